// The crane magnet, which rolls in over the conveyor and lifts the scrap.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"
#include "platform/particles/particle_system.h"

#include <optional>

class obj_mulcher_magnet final : public Actor {
public:
    explicit obj_mulcher_magnet(const Birth& birth);

    /// Where caught scrap hangs.
    static constexpr Vec2 hanging_point{500, 117};

    /// Brings it and its button into view, unless they are there.
    void show_up();
    /// Switches it on for two seconds, which a second call does not lengthen.
    void activate();
    bool is_active() const { return active_counter > 0; }
    bool reaches(Vec2 point) const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;

    Slide arrival;
    /// How far past the view's right it waits, until it is called.
    std::optional<double> waits_beyond_view;
    Frames active_counter = 0; ///< frames left
    static constexpr double waves_in_front = 100;

    ParticleSystem ps_magnet{*this, depth - waves_in_front};
};
