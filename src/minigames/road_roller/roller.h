// The road roller that drives the traced route, the wipe of clouds that brings the next level, and the
// light clouds that drift over the town.
#pragma once

#include "frame/actor.h"
#include "frame/audio/engine_sounds.h"
#include "platform/graphics/canvas.h"
#include "platform/motion/path.h"
#include "platform/particles/particle_system.h"

#include <memory>

/// Drives the route at 5 units a frame once `go` is set, turning smoothly at the corners, puffing smoke
/// and steam; at the route's end it rolls on a little, stops its engine and ends the level.
class obj_road_roller_machine final : public Actor {
public:
    explicit obj_road_roller_machine(const Birth& birth);

    static constexpr double speed = 5;
    static constexpr Frames roll_out_frames = 10;
    static constexpr double roll_out_length = 25;
    static constexpr Frames engine_off_at = 11;
    static constexpr Frames level_end_at = 12;
    /// From then on whatever gravel it missed is gone.
    static constexpr Frames gravel_gone_at = 30;

    Path path_move;
    double now_path_pos = 0;
    double max_speed_move = 0;
    double direction_move = 0;
    Vec2 next_pos_move;
    bool go = false;
    int timer_to_finish = 0;
    Vec2 step_size;
    EngineSounds engine;

    /// Once `path_move` is given.
    void set_up();

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_destroy() override;

    void drive();
    void roll_out();
    void end_level();
    /// The body behind the hinge follows the hinge as a trailer follows its hitch.
    void pull_body();
    Vec2 hinge() const;

    ParticleSystem smoke;
    int blink_clock = 0;
    double rolled = 0; ///< units, for the drum's ribs
    Vec2 body_back;    ///< a point on the body's middle line, behind the hinge
};

/// One a visit: the wipe of clouds, the switch to the next level behind them, and the story's end.
class obj_road_roller_restart_controller final : public Actor {
public:
    explicit obj_road_roller_restart_controller(const Birth& birth);

    static constexpr int wipe_cloud_count = 250;
    static constexpr double wipe_speed = 34;
    static constexpr double cloud_reach = 315;

    /// Frames, kept whole or not: a 1440-wide camera waits 51.6 of them, so the switch comes on the 52nd.
    double counter_restart = -1;
    double counter_destroy_clouds = -1;
    int next_lvl = 0;
    bool bol_voice = true;

    /// Plays the roller's last voice the first time in a story visit, and wipes when it has been said.
    void start_level_end();
    void level_wipe();
    void level_switch();
    /// Waits for the roller's last voice.
    Timer voice_wait{*this, &obj_road_roller_restart_controller::level_wipe};

private:
    void on_step() override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;

    int following_level() const;
    void story_end();
    /// The wipe's clouds all sail at one speed, so they are drawn once into one picture that the first of
    /// them carries across the town: one sprite a frame in place of all of them, looking the same.
    void bake_wipe();
};

/// One cloud of the wipe.
class obj_cloud_restart_level final : public Actor {
public:
    using Actor::Actor;
    double hspeed = 0;
    /// The picture of the whole wipe, drawn by its first cloud at this offset; the others draw nothing.
    std::unique_ptr<Canvas> band;
    Vec2 band_offset;
    bool in_band = false;

private:
    void on_step() override { position.x += hspeed; }
    void on_draw(Painter& painter) override;
};

/// A light cloud drifting over the town.
class obj_road_roller_cloud final : public Actor {
public:
    explicit obj_road_roller_cloud(const Birth& birth, Sprite sprite);
    /// Drawn small, so that they drift over the town as light wisps and keep the streets in view.
    static constexpr double drawn_scale = 0.5;
    double hspeed = 0;

private:
    void on_step() override;
};

/// One of the seven clouds, at random.
Sprite any_road_roller_cloud(Random& random);
