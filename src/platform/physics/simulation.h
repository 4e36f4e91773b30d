// The physics library's world and the units that it is spoken to in. Private to this folder.
#pragma once

#include "platform/physics/body.h"

#include <box2d/box2d.h>

#include <cmath>

struct Physics::Simulation final : b2ContactFilter, b2DestructionListener {
    explicit Simulation(const PhysicsSettings& settings);
    ~Simulation() override;

    static Body& body_of(b2Body* body) { return *reinterpret_cast<Body*>(body->GetUserData().pointer); }
    static b2Vec2 plain(Vec2 vector) { return {float(vector.x), float(vector.y)}; }

    float metres(double units) const { return float(units / settings.pixels_per_metre); }
    b2Vec2 metres(Vec2 units) const { return plain(units / settings.pixels_per_metre); }
    Vec2 units(b2Vec2 metres) const { return Vec2{metres.x, metres.y} * settings.pixels_per_metre; }

    /// For points, where the three above are for lengths and vectors.
    b2Vec2 to_world(Vec2 point) const { return metres(point - origin); }
    Vec2 to_scene(b2Vec2 point) const { return origin + units(point); }

    void step();
    /// The body is leaving: its contacts of this frame must not be told.
    void forget(const Body& body);

    PhysicsSettings settings;
    Frames rate = frame_rate; ///< the scene's frames a second
    b2World world;
    Vec2 origin; ///< of the library's world, in the scene

private:
    struct Touch {
        Body* a;
        Body* b;
        Contact contact;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void note_touches();
    void tell(Body* const& body, Body* const& other, const Contact& contact);

    std::vector<Touch> touches;
};
