// What stands along the street for the platform: lamps and wires to mend, people and animals to bring
// down, and the bridge pieces that it drives over.
#pragma once

#include "minigames/aerial_platform/street_piece.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"

class obj_airPlatform;
class obj_worker;

/// A part of a goal's picture drawn at a depth of its own, so that it stands in front of the basket that
/// comes up beside it; the goal draws it in its `draw_head`.
template <class Goal>
class GoalHead final : public Component {
public:
    explicit GoalHead(Goal& goal) : Component(goal), goal(goal) {}
    double depth = 0;

private:
    const double* draw_depth() const override { return &depth; }
    void on_draw(Painter& painter) override { goal.draw_head(painter); }

    Goal& goal;
};

/// The worker finishes a goal when the basket comes near its goal point, by the worker's rules.
class obj_goalAP : public obj_streetPiece {
public:
    using obj_streetPiece::obj_streetPiece;

    static constexpr Frames help_time = seconds(20);

    double goalx = 0, goaly = 0;
    bool save = false;      ///< a rescue, which the worker carries down
    bool complited = false; ///< the worker has done it
    bool grab = false;      ///< it rides with the worker
    double grabx = 0, graby = 0;
    double saveShiftX = 0, saveShiftY = 0;
    bool chActive = false; ///< once set down, it stands just in front of the platform
    bool dChange = false;  ///< it has been set down
    /// Frames since it was set down in front of the platform: it hops off the road onto the lawn, out of
    /// the wheels' way, as the platform drives on.
    Frames hopped_for = 0;
    bool dis = false; ///< the platform is near
    Frames hlpTimer = help_time;
    bool is_not_help_obj = false; ///< no search for the next goal finds it

    Vec2 goal_point() const { return position + Vec2{goalx, goaly}; }
    /// How the worker's hands are as he does it: what his front and his back hand show.
    struct Grip {
        std::string_view front = "open", back = "open";
        Sprite tool; ///< in his front hand, if any
    };
    virtual Grip grip() const { return {}; }

protected:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_touch_down() override;

    obj_airPlatform* platform() const;
    obj_worker* worker() const;
    /// How far through this job the worker is, 0 to 1; 0 unless he is doing it.
    double job_share() const;

    /// Where it is drawn, from its place: a rescue climbing into the basket.
    Vec2 drawn_shift{0, 0};

    Frames snd_delay = -1;
};

/// A street lamp whose bulb has gone.
class obj_lampfix final : public obj_goalAP {
public:
    using obj_goalAP::obj_goalAP;
    /// A new bulb in his fingers, which he turns into the socket.
    Grip grip() const override;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    ParticleSystem sparks{*this};
    Frames spark_wait = 0;
    Frames crackle_left = 0; ///< of the flash round the bulb that comes with each burst
    double light = 0;
    double light_position = 0;
    bool lit_sound = false;

    /// The flash round its broken bulb, drawn in front of the basket that comes up beside it.
    void draw_head(Painter& painter) const;
    friend class GoalHead<obj_lampfix>;
    GoalHead<obj_lampfix> head{*this};
};

/// A wire between two poles that has come apart and sparks.
class obj_whireFix final : public obj_goalAP {
public:
    using obj_goalAP::obj_goalAP;
    Grip grip() const override { return {.front = "fist", .back = "fist"}; } ///< a wire's end in each

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    ParticleSystem sparks{*this};
    int spark_clock = 0;
    int spark_rounds = 0;
    double swing_position = 0;
    bool joined_sound = false;

    /// The near pole's hooks and the wire's ends on them, drawn in front of the basket that comes up
    /// beside them, so that the worker is seen working at them; the crossarms show over his hat.
    void draw_head(Painter& painter) const;
    friend class GoalHead<obj_whireFix>;
    GoalHead<obj_whireFix> head{*this};
};

/// What a rescue waits on, which stays when it is carried away.
enum class Perch { none, tree, balcony, pit };

/// What each kind of rescue is and says.
struct RescueTraits {
    Sprite figure;
    bool animated = true; ///< a skeleton with "idle_0" and "idle_1"
    Vec2 grab;
    Vec2 set_down;
    Sprite ground_figure;
    Vec2 ground_offset{0, 0};
    Sound call;
    Sound second_call;
    Sound thanks;
    Sound other_thanks;
    bool thanks_only_near = false;
    Sprite figure_when_done;
    double thanks_pitch = 1;
    bool balloon = false;
    double drop = 45;
    /// How far above its place the figure stands while it waits in the balloon's basket, so that a
    /// small one shows over the rim rather than below the bottom; below it, in a pit, so that it stands
    /// down in the hole, its legs behind the near bank, until it climbs out.
    double rides_up = 0;
    /// Where the figure is drawn from its carried place while the worker carries it, so that one that
    /// small rides up on his shoulder in sight rather than behind him; set down, it jumps off.
    Vec2 on_shoulder{0, 0};
    /// Carried, it looks out past the worker, so that its face shows beside his rather than behind it; set
    /// down, it goes on looking that way, and lands `lands_aside` from its place, where it stood facing in.
    bool looks_out_when_carried = false;
    Vec2 lands_aside{0, 0};
    bool stays_in_front = false;
    bool only_ground_cheers = false;
    Perch perch = Perch::none;
};

/// Someone or something to bring down from up high.
class obj_rescue : public obj_goalAP {
public:
    obj_rescue(const Birth& birth, const RescueTraits& traits) : obj_goalAP(birth), traits(traits) {}
    /// Where a balloon member's balloon and basket are drawn, with or without the one who rode in it.
    Vec2 balloon_at() const;

protected:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

private:
    void cheer();
    void call_while_near();
    void bob();
    void draw_perch_behind(Painter& painter) const;
    static void draw_house_front(Painter& painter, Vec2 balcony, double street);
    void draw_perch_in_front(Painter& painter) const;

    const RescueTraits& traits;
    Handle<Actor> ground;
    SoundInstance alarm_snd;
    SoundInstance second_snd;
    bool sounded = false;
    bool cheered = false;
    double bob_position = 0;
    Vec2 bob_offset;
    Frames down_for = 0; ///< frames since it was set down
};

class obj_saveBall final : public obj_rescue {
public:
    explicit obj_saveBall(const Birth& birth);
};

class obj_saveCat final : public obj_rescue {
public:
    explicit obj_saveCat(const Birth& birth);
};

class obj_saveAir final : public obj_rescue {
public:
    explicit obj_saveAir(const Birth& birth);
};

class obj_saveAirSnake final : public obj_rescue {
public:
    explicit obj_saveAirSnake(const Birth& birth);
};

class obj_saveMan final : public obj_rescue {
public:
    explicit obj_saveMan(const Birth& birth);
};

class obj_saveIdiot final : public obj_rescue {
public:
    explicit obj_saveIdiot(const Birth& birth);
};

class obj_saveSport final : public obj_rescue {
public:
    explicit obj_saveSport(const Birth& birth);
};

class obj_saveAirPig final : public obj_rescue {
public:
    explicit obj_saveAirPig(const Birth& birth);
};

class obj_saveExtrim final : public obj_rescue {
public:
    explicit obj_saveExtrim(const Birth& birth);
};

class obj_saveExtrimPig final : public obj_rescue {
public:
    explicit obj_saveExtrimPig(const Birth& birth);
};

/// A name that the editor offers among the rescues; it does nothing.
class obj_saveGirl final : public obj_goalAP {
public:
    using obj_goalAP::obj_goalAP;
};

/// A piece of bridge: the platform rises and tilts over it. It is no job, and never done.
class obj_bridge final : public obj_goalAP {
public:
    using obj_goalAP::obj_goalAP;
    /// The near edge of its road at `x`, in the scene.
    double edge_y(double x) const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    /// Another piece lies over this one, as where the street's double bridge is laid.
    bool under_another() const { return piece_above() != nullptr; }
    const obj_bridge* piece_above() const;
    /// The stones, the river, its banks and its ducks.
    void draw_pieces(Painter& painter);

    Frames swim_clock = 0; ///< the ducks' way to and fro under the arch

    /// The shadow of a basket let down beside the bridge, on its stones.
    void draw_basket_shadow(Painter& painter) const;
    /// The coping along the road's near edge, drawn in front of the vehicle: a boom that lets the basket
    /// down beside the bridge reaches over it, and the basket hangs in front of the stones.
    void draw_head(Painter& painter) const;
    friend class GoalHead<obj_bridge>;
    GoalHead<obj_bridge> face{*this};
};

/// A figure on the street beside a rescue, who cheers when it is done.
class obj_platfDecor final : public Actor {
public:
    obj_platfDecor(const Birth& birth, Sprite figure) : Actor(birth) { set_sprite(figure); }

private:
    void on_scene_end() override { remove(); }
};
