// A cloud of particles that moves, sleeps and ends with its entity, and is drawn at a depth of its own.
#pragma once

#include "platform/particles/particle_type.h"
#include "platform/world/component.h"

#include <vector>

/// The region that particles are born in.
struct Emitter {
    enum class Shape { rectangle, ellipse, line /* from the region's (left, top) to its (right, bottom) */ };
    enum class Spread { even, centred, at_edges };

    Rect region;
    Shape shape = Shape::rectangle;
    Spread spread = Spread::even;
};

class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(Entity& owner, double depth = 0) : Component(owner), depth(depth) {}

    double depth;
    /// Particles are drawn moved by this.
    Vec2 origin;
    /// Off, they show only where a handler calls `draw`.
    bool drawn_at_depth = true;
    /// Below 1, they are drawn into a picture with this share of the pixels along each side, which is then
    /// stretched over them: a heap of soft billows looks the same, and costs a fraction of the pixels.
    double resolution = 1;

    void emit(const ParticleType& type, Vec2 at, int count = 1);
    void burst(const ParticleType& type, const Emitter& emitter, int count);
    void clear() { particles.clear(); }
    int count() const { return int(particles.size()); }

    void draw(Painter& painter) const;

private:
    struct Particle {
        ParticleType type;
        Vec2 position;
        double speed, direction, size, orientation;
        double wiggle_phase;
        int frame;
        int life;
        int age = 0;

        double wiggle(double period) const;
        void move();
    };

    void on_motion() override;
    const double* draw_depth() const override { return drawn_at_depth ? &depth : nullptr; }
    void on_draw(Painter& painter) override { draw(painter); }
    /// At `shift + (origin + its place) * zoom`, `zoom` times its size.
    void draw(Painter& painter, const Particle& particle, Vec2 shift, double zoom) const;
    void draw_all(Painter& painter, Vec2 shift, double zoom) const;
    /// Around every particle drawn, in the scene.
    Rect bounds() const;

    std::vector<Particle> particles;
};
