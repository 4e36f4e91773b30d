// The roller race's physics roller: a hull on two sprung wheels whose motors drive it along the road.
#pragma once

#include "frame/actor.h"
#include "frame/audio/engine_sounds.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/body.h"
#include "platform/physics/joint.h"

/// An unseen wheel of the roller.
class obj_rWheel final : public Actor {
public:
    obj_rWheel(const Birth& birth, double radius);

    Body body{*this};

private:
    void on_draw(Painter& painter) override;
};

class obj_MGroller final : public Actor {
public:
    explicit obj_MGroller(const Birth& birth);

    /// On a closed road it stops with its middle this far before the piece without ground.
    static constexpr double stop_before_gap = 320;
    /// Where it rests on a closed road, from the road block.
    static constexpr double closed_road_rest = stop_before_gap + 100;

    double wheel_height = 40;
    double whRad = 50;
    double torque = 2000;
    double wspeed = 50; ///< radians a second, as the drive's motors; clockwise: forwards
    double mFreq = 11;
    double dampRat = 0.82;
    double wx = -30;
    double wx2 = 40;

    Body body{*this};
    Handle<obj_rWheel> frontWheel;
    Handle<obj_rWheel> backWheel;
    Joint frontWheel_j;
    Joint backWheel_j;
    /// It chugs as the drive's roller does: idling when it stands, driving when it rolls.
    EngineSounds engine;
    /// The dust its drum raises from the road behind it as it rolls.
    ParticleSystem dust;
    Frames running = 0; ///< since it was made

private:
    /// Where each wheel sits on its spring at rest, in the picture's own frame.
    Vec2 front_rest;
    Vec2 back_rest;
    /// The drum and the back wheel are drawn where the springs hold the wheels, so both stand on the road.
    void follow_the_wheels();
    double allowed_speed() const;
    void keep_level_over_the_gap();
    /// Its top speed as it sets off: it putters beside the runner a moment, then pulls away gently.
    double setting_off() const;
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    /// Ahead of the runner it is seen whole, with its dust, in the bands of a wide display.
    void on_draw_beside_view(Painter& painter, const Rect&) override;
};
