// The loader's boxes: the thrown box, the pieces it breaks into, the stack of five beside the loader, and
// the second loader that brings a new stack.
#pragma once

#include "frame/actor.h"
#include "platform/physics/body.h"

#include <map>
#include <string>
#include <vector>

/// The empty sprite: no box on the platform, or none left in the stack.
inline constexpr Sprite spr_dot{};

/// A thrown box: it lands, counts, brings praise and reports, or breaks on the ground or a head.
class obj_loaderBox final : public Actor {
public:
    using Actor::Actor;

    static constexpr double frict = 2.2;
    static constexpr double scl = 0.8;
    static constexpr int event_wait = 60;

    struct Piece {
        Sprite sprite;
        double distance = 0;  ///< of its offset, at the box's scale
        double direction = 0; ///< of its offset, degrees counter-clockwise
        Vec2 size;
        double angle = 0;
    };

    double x_impulse = 0;
    double y_impulse = 0;
    bool is_pulled = false;
    std::vector<Piece> part;
    bool played_box_landing = false;
    bool prorab_say = false;
    bool in_rectangle = false;
    int send_event_counter = event_wait;
    bool sended_event = false;
    std::string num_this_box = "-4";
    int destroyed_num_box_before = 0;

    /// Builds its body and throws it.
    void set_up();
    Body& physics() { return body; }

    /// At each step of its vehicle's leaving: its body is switched off and it moves right with the vehicle.
    /// One still in the air, or falling again after touching down, drops its picture, settling, onto what
    /// stands below it on the vehicle; one with nothing of the vehicle below it drops its picture towards
    /// the road, fading as it falls.
    void carry_off(double by);
    /// How far below its place its picture has dropped so far.
    double drawn_drop() const { return drop; }

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    void step_drop();
    void on_scene_end() override { remove(); }

    void land();
    void land_at(Vec2 at);
    void break_up(bool on_head);
    void report();

    Body body{*this};
    bool dropping = false;
    double drop = 0;
    double drop_speed = 0;
    double drop_to = 0; ///< where it comes to rest
    bool drop_lands = false;
    double drop_from_angle = 0;
    double drop_to_angle = 0;
};

/// A piece of a broken box. It lies a while, then fades.
class obj_loaderBoxPart final : public Actor {
public:
    using Actor::Actor;

    static constexpr int lying = 300;
    static constexpr double fade = 0.03;

    double phy_ang = 0;
    double sizew = 0; ///< of its fixture; 0 for the piece sprite's size
    double sizeh = 0;
    Sprite papaSpr;
    int live_counter = lying;

    void set_up();

private:
    void on_step() override;
    void on_scene_end() override { remove(); }

    Body body{*this};
};

/// Five boxes beside the loader, taken from the bottom.
class obj_loaderAmmo_control final : public Actor {
public:
    using Actor::Actor;

    static constexpr int count_boxes = 5;
    static constexpr double box_scale = 0.8;
    static constexpr double fall_speed = 5;

    struct Entry {
        Sprite sprite;
        double offset = 0; ///< of its centre, from the stack's point, upwards negative
        double height = 0; ///< as drawn
    };

    std::vector<Entry> ammo;
    bool fall = false;
    bool reload = false;
    double start_y = 0;
    /// As hazed as the second loader while it rides its fork on the gallery, clearing once it stands on the
    /// table; 0 to 1.
    double hazed = 0;

    /// The bottom box, or no sprite once the stack is empty.
    Sprite get_box();

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;
    void on_scene_end() override { remove(); }
};

/// The second loader, which drives in along the gallery with a new stack on its fork.
class obj_loaderReloader final : public Actor {
public:
    using Actor::Actor;

    static constexpr double distance = -780;
    static constexpr double curve_speed = 0.018;
    static constexpr double drawn_scale = 0.5;
    static constexpr double stack_left_of_hand = 40;

    double move_to_load = 0;
    double startx = 0;
    double curv_pos = 0;
    bool reload = false;
    bool need_move = false;
    Handle<obj_loaderAmmo_control> stack;

    /// The stack is empty: a new one comes now, or as soon as the reloader stands.
    void call();
    /// Where its fork holds a stack: its bone "6_hand", as `get_bone` reads it.
    Vec2 hand();
    /// The named bone's place in the scene, read into `map` by coordinate; one the bone lacks reads 0.
    Vec2 get_bone(std::string_view name, std::map<std::string, double, std::less<>>& map);

    std::map<std::string, double, std::less<>> boneM;
    Vec2 targetBone;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
    void on_step() override;
    void on_key_up(Key key) override;
    void on_destroy() override;
    void on_scene_end() override;

    void deliver();
    void drive(double length);

    SoundInstance move_snd;
};
