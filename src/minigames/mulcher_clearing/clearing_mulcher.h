// The mulcher of the clearing, seen from above: it drives towards the child's finger and grinds what its
// cutting zone meets.
#pragma once

#include "frame/audio/engine_sounds.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/touch/receiver.h"
#include "platform/particles/particle_system.h"

class obj_mulcherDestrRectangle;
class obj_mulcherGoal;

class obj_mulcherMG final : public mtObj {
public:
    explicit obj_mulcherMG(const Birth& birth);

    static constexpr double drawn_scale = 0.5;
    static constexpr double zone_ahead = 90;
    static constexpr double home_button_clearance = 145;
    static constexpr double wide_outline_top = 180;
    static constexpr double wide_outline_bottom = 100;

    enum Mulching { free = -1, approach = 0, turn = 1, grind = 2 };

    int act = 0;
    bool go = false;
    double spd = 0;
    int mulching = free;
    Handle<obj_mulcherGoal> goal;
    int mulch_step = 0;
    bool auto_drive = false;
    bool start = true;
    double prgAdd = 0;
    bool play_voice = false;
    Handle<obj_mulcherDestrRectangle> destrRect;
    SoundInstance mulcher_snd;
    bool part_emitt = false;
    double smokeknt = 0;

    /// Where the steering aims, clamped to the older fit's visible area less the margins.
    Vec2 steering_target(Vec2 at) const;
    /// One spark at the front.
    void sparks();
    /// The zone met a goal while a finger is down.
    void catch_goal(obj_mulcherGoal& caught);

private:
    void on_create() override;
    void on_destroy() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    /// Driving in from the left and off to the right, it is seen in the bands of a wide display too.
    void on_draw_beside_view(Painter& painter, const Rect&) override { on_draw(painter); }

    void drive_off();
    void emit_grinding();
    void exhaust();
    void steer();
    void grinding_state();
    void finish_grinding();
    void move();
    void show(std::string_view animation);
    /// Reads and clears the zone's rock flag.
    bool met_rock();
    void knock_against_rock();
    Vec2 on_line(double reach, double angle_off) const;

    OwnedSprite spr;
    EngineSounds engine;
    ParticleSystem sowdust;
    ParticleSystem garb;
    int knock = 0; ///< frames left of the jolt from running into a rock
};

/// The cutting zone, ahead of the mulcher. It catches goals and feels rocks.
class obj_mulcherDestrRectangle final : public Actor {
public:
    using Actor::Actor;

    bool rock = false;

private:
    void on_create() override;
    void on_step() override;
    void on_late_step() override;
};
