// The workers of the building site, who get out of the bulldozer's way; the manholes and the pipe.
#pragma once

#include "minigames/bulldozer/horn.h"
#include "minigames/bulldozer/keyframes.h"
#include "platform/motion/path.h"
#include "platform/motion/sequence.h"

#include <array>

class obj_tractor;
class obj_tractor_hatch_hole;
class obj_tractor_wheelbarrow;
class obj_pipe;

/// What every worker shares: it faces its target smoothly, and leaves footprints.
class SiteWorker : public obj_parent_humans {
public:
    using obj_parent_humans::obj_parent_humans;

protected:
    obj_tractor* bulldozer() const;
    double distance_to_bulldozer() const;
    /// Turns a little toward facing that direction.
    void face(double direction);
    void footprints();

    int particle_counter = 0;
};

/// Flees along a grid path to one of two flight points, waits there, and walks home.
class obj_tractor_human_standard_stay : public SiteWorker {
public:
    explicit obj_tractor_human_standard_stay(const Birth& birth);

    static constexpr double dist_to_run = 150;
    static constexpr double come_back_beyond = 300;

    enum class State { nothing, run_away, wait_tractor_pass, come_back };
    State state = State::nothing;
    std::array<Vec2, 2> points_to_run{Vec2{829, 538}, Vec2{986, 289}};
    int run_to_point = 0;
    Path flight;
    PathFollower path{*this};

    void on_horn() override;

protected:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    /// Which flight point, by where the bulldozer is.
    virtual int flight_point() const;
    virtual void on_first_flight() {}
    virtual void draw_standing(Painter& painter);
    void come_back_check();

private:
    seq_struct seq;
    std::array<seq_element, 8> limbs;
};

/// The standing worker's ways, with a cement bag that it drops when it first flees.
class obj_tractor_human_with_cement final : public obj_tractor_human_standard_stay {
public:
    explicit obj_tractor_human_with_cement(const Birth& birth);

    bool cement_in_hand = true;

private:
    int flight_point() const override;
    void on_first_flight() override;
    void draw_standing(Painter& painter) override;
};

/// Shuttles a wheelbarrow up and down the site; flees off the top or into the pipe.
class obj_tractor_human_with_wheelbarrow final : public SiteWorker {
public:
    explicit obj_tractor_human_with_wheelbarrow(const Birth& birth);

    enum class State { move_down, action, move_up, run_away, run_in_pipe, stay_in_pipe, nothing };
    State state = State::move_down;
    Handle<obj_tractor_wheelbarrow> wheelbarrow;
    Handle<obj_pipe> pipe;
    Path flight;
    PathFollower path{*this};

    void on_horn() override;

private:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;

    void play(std::string_view name);
    void walk_to(double share);
    void hold_wheelbarrow();

    OwnedSprite skeleton_file;
    std::string animation = "walk";
    double curv_pos = 0;
    double top_y_coord = 0;
    double bottom_y_coord = 479;
};

/// Two workers carrying a beam up and down the right edge; they jump aside once each way.
class obj_tractor_humans_with_beam final : public SiteWorker {
public:
    explicit obj_tractor_humans_with_beam(const Birth& birth);

    static constexpr double radius_to_jump = 250;

    bool now_jump = false;
    bool now_is_top = false;
    bool walking_down = true;
    void on_horn() override;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;

    void turn(bool down);

    static constexpr double anim_speed = 0.5;
    double curv_pos = 0;
    double current_x_offset = 0;
    double speed_humans = 2;
    seq_struct seq;
    std::array<seq_element, 14> limbs;
};

/// Jumps into its manhole, and climbs out of the other one (the first layout) or the same one.
class obj_tractor_human_hatch : public SiteWorker {
public:
    obj_tractor_human_hatch(const Birth& birth, obj_tractor_hatch_hole& hatch);

    static constexpr double dist_to_run = 190;
    static constexpr Vec2 out_of_hatch{12, -55};

    bool human_in_hatch = false;
    Handle<obj_tractor_hatch_hole> id_hatch;
    void on_horn() override;

protected:
    enum class State { nothing, move_down, move_up };

    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;

    /// How long the wait in the manhole is stretched while the bulldozer is near, or 0.
    virtual bool bulldozer_near_exit() const;
    virtual Frames stretched_wait() const { return 45; }
    virtual void come_out();

    State state = State::nothing;
    double curv_pos = 0;
    Timer wait{*this, &obj_tractor_human_hatch::climb};

private:
    void climb();
};

class obj_tractor_human_hatch_lvl_2 final : public obj_tractor_human_hatch {
public:
    obj_tractor_human_hatch_lvl_2(const Birth& birth, obj_tractor_hatch_hole& hatch);

    static constexpr double radius_to_check_move_up = 120;

private:
    bool bulldozer_near_exit() const override;
    Frames stretched_wait() const override { return 30; }
    void come_out() override;
};

/// Runs to the tower crane, which carries it along its boom into the sand.
class obj_tractor_human_on_cran final : public SiteWorker {
public:
    explicit obj_tractor_human_on_cran(const Birth& birth);

    static constexpr double dist_to_run = 170;
    static constexpr Vec2 move_to{464, 475};
    static constexpr std::string_view layer = "human_standard_stay";

    bool running = false;
    void on_horn() override;

private:
    void on_create() override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    double pos = 0;
    Vec2 start;
    Vec2 last;
    Handle<Sequence> walker;
};

/// A manhole; the second of the first layout, and the one of the second, has a worker.
class obj_tractor_hatch_hole final : public Actor {
public:
    using Actor::Actor;

    int id_num = 0;
    bool draw_cover = true;
    Vec2 hatch_cup_position;

    Vec2 open_cover_place() const { return position + Vec2{-38, -14}; }
    void draw_cover_sprite(Painter& painter) const;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override { remove(); }
};

/// The pipe that the wheelbarrow's worker dives into; it shakes once when it does.
class obj_pipe final : public Actor {
public:
    explicit obj_pipe(const Birth& birth);

    Timer shake{*this, [this] { frame_speed = 1; }};

private:
    void on_animation_end() override;

    OwnedSprite skeleton_file;
};
