// The worker in the basket, who fixes the goals and carries the rescued ones down.
#pragma once

#include "frame/actor.h"

class obj_airPlatform;
class obj_goalAP;

/// Stands where the arrows put it; near a goal it takes over from the child, works, and gives control
/// back. It counts the goals, and after the story's last it starts the celebration.
class obj_worker final : public Actor {
public:
    obj_worker(const Birth& birth, obj_airPlatform& platform);

    enum Act { free = -1, settle = 0, arrive = 1, reach = 2, align = 3, work = 4, carry = 5, back = 6 };

    static constexpr double rest_xx = 30;
    static constexpr double start_yy = 90;
    static constexpr double highest_yy = -105, lowest_yy = 230; ///< the arrows stay strictly between

    double xx = rest_xx;
    double yy = start_yy;
    Handle<obj_goalAP> obj;
    int act = free;
    int cur_goal = 0;
    int goal_cnt = 0;
    Frames ending = -1;
    int hlp_cnt = 0;

    /// How far through the job on `obj` he is, 0 to 1; 0 unless he is doing it.
    double job_share() const;
    /// Where the front or back hand of his drawing is in the street.
    Vec2 hand(bool front) const;

    /// A tapped goal whose help time is up: the platform goes and does it.
    void take_over(obj_goalAP& goal);
    /// The story's end at once, as the developers' End key gives it.
    void story_end();
    /// Draws him once more, over what stands in front of the vehicle.
    void draw_again(Painter& painter) { on_draw(painter); }

private:
    void on_step() override;
    void on_animation_end() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;

    void follow_platform();
    void count_down_to_celebration();
    void act_on_goal();
    void count_goal();
    void return_to_rest();
    void check_take_over();
    void move();
    void start_move(double to_xx, double to_yy);
    /// The next goal ahead that still needs the worker, leaving out the easy drive's own target.
    const obj_goalAP* get_next_prop_id() const;
    void note_next_goal();
    double return_height();

    Handle<obj_airPlatform> platform;
    /// Its depth beside the cab, as it was made.
    double street_depth;
    bool move_to = false;
    double startx = 0, starty = 0, mx = 0, my = 0;
    double move_position = 0;
    double to_y_obj_prop = 0;
    double to_y_obj_prop_goaly = 0;
    Frames cheered_for = 0; ///< since a job was done: he hops for joy in the basket
};

/// The little clouds over every goal that is still to do.
class obj_sight final : public Actor {
public:
    using Actor::Actor;

private:
    void on_draw(Painter& painter) override;
};
