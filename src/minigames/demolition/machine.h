// The destroyer, its wrecking ball and the rope that hangs the ball from its boom.
#pragma once

#include "frame/touch/receiver.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/body.h"
#include "platform/physics/joint.h"

#include <optional>

class obj_ball;
class obj_ancorDem;

/// Drives in, moves up to the back column, and drives off when the house is gone.
class obj_destrMG final : public Actor {
public:
    explicit obj_destrMG(const Birth& birth);

    static constexpr double curve_speed = 0.02;
    static constexpr double drive_in = -650;
    static constexpr double column_move = -180;
    static constexpr double drawn_scale = 0.5;

    double move_to = 0;
    double startx = 0;
    double curv_pos = 0;
    bool intro = true;
    Handle<obj_ball> ball;
    Handle<obj_ancorDem> ancor;
    Vec2 boneM; ///< where the boom's tip is drawn, read after each draw

    void move_by(double length);
    /// Off past the house, which has gone.
    bool driving_off() const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_destroy() override;
    void on_scene_end() override;

    void arrive();
    void build_ball();
    void stop_move_sound();
    /// Its engine runs all the time: it puffs from its pipe, and its body trembles a little.
    void run_engine();

    SoundInstance move_snd;
    ParticleSystem exhaust;
    Frames engine_time = 0;
};

/// The wrecking ball: a heavy circle on the rope, which the child drags away from the house.
class obj_ball final : public mtObj {
public:
    explicit obj_ball(const Birth& birth);

    static constexpr double taut = 190; ///< from the anchor: the rope is drawn straight, and creaks beyond
    /// The rope gives a little past its links' length as it comes taut, and no further, however hard the
    /// ball is pushed; it is longer only while a finger or the hand holds the ball further out.
    static constexpr double rope_reach = 196;
    static constexpr double push_threshold = 190;
    static constexpr double push_factor = 100;
    static constexpr double slow_speed = 10;
    static constexpr Frames first_hint = seconds(5);
    static constexpr Frames hint_again = seconds(8);

    bool drag = false;
    double xx = 0;
    double yy = 0;
    bool wind = false;
    double forcex = 0;
    double forcey = 0;
    double ancordist = 0;
    Frames counter = seconds(60);
    Frames help_counter = first_hint;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Handle<obj_ancorDem> ancor;

    Body& physics() { return body; }
    double radius() const;
    Vec2 anchor_point() const;
    /// Where a drag towards `touch_point` puts the ball, from the anchor.
    Vec2 drag_offset(Vec2 touch_point) const;
    /// The ball and its shadow.
    void draw_ball(Painter& painter) const;

private:
    void on_create() override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void carry_to(Vec2 point) override;

    void show_hint();
    void follow_finger();
    /// A finger or the hand holds it there, from the anchor, in this frame.
    void hold_at(Vec2 offset, bool by_finger);
    /// Let go further out than the rope reaches, it comes in, and the rope with it.
    void take_in_rope();
    /// Rising past the hook on its own, it is stopped there.
    void stop_at_hook();
    /// Carried off by the machine, it swings about the boom as a heavy ball does.
    void hang_back_heavily();
    void stop_tension();

    Body body{*this};
    SoundInstance rope_snd;
    double reach = rope_reach;   ///< how far the rope lets it go from the anchor
    std::optional<Vec2> held_at; ///< from the anchor, where a finger or the hand holds it in this frame
    bool held_by_finger = false;
    bool touched = false; ///< a finger went down on it, and has not lifted yet
    double was_at_y = 0;  ///< before the physics of this frame
};

/// A link of the rope. Drawn as a strip to the next link toward the ball while the rope hangs slack.
class obj_rope final : public Actor {
public:
    using Actor::Actor;

    static constexpr double dist = 3;
    static constexpr double link_gap = 18;
    static constexpr int count = 11;

    Handle<Actor> parent;
    Joint joint; ///< to the parent
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    Body& physics() { return body; }
    /// Its stretch of the slack rope.
    void draw_link(Painter& painter) const;

private:
    void on_create() override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;
    /// The air's drag on it: hard but while the ball swings freely.
    void hold_back();

    Body body{*this};
    Frames swinging_for = 0;
    double was_at_y = 0; ///< before the physics of this frame
};

/// Hangs the rope from the boom: its body follows the machine, and it draws the rope's hook at the boom's
/// tip, and the whole rope while it is taut.
class obj_ancorDem final : public Actor {
public:
    using Actor::Actor;

    Handle<obj_destrMG> machine;
    Handle<obj_ball> ball;
    Joint joint;
    Joint rope; ///< holds the ball within the rope's reach, whatever the links do

    Body& physics() { return body; }
    /// The whole rope while it is taut, and the hook at the boom's tip.
    void draw_rope(Painter& painter) const;
    void draw_hook(Painter& painter) const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    Body body{*this};
};

/// An invisible mark at the top of the scene, made with the ball.
class obj_demolition_block final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override { alpha = 0; }
    void on_draw(Painter&) override {}
};
