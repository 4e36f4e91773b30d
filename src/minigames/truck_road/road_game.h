// The three-lane road seen from above: the truck drives up it by itself, the child moves it a lane to
// either side with two arrows, and ten boxes loaded end the story.
#pragma once

#include "frame/help/progress_bar.h"
#include "frame/touch/receiver.h"
#include "platform/graphics/sprites.h"

#include <deque>

class obj_truckMG;

/// The set-up of `rm_truck`.
void set_up_truck_road(Game& game);

/// "other" / "racing_script" / the vehicle / "task" / `step`, with its first-session twin.
void send_road_event(Game& game, std::string_view step);

/// Lays out the scene, turns taps on the arrows into lane changes, hints at a way round what lies ahead,
/// and ends the story a second after the last box.
class obj_truckMain final : public mtObj {
public:
    explicit obj_truckMain(const Birth& birth);

    static constexpr double move_to_dist = 160; ///< between the lanes
    static constexpr int goal_cnt = 10;
    static constexpr Frames help_timer = seconds(8);
    static constexpr Frames end_delay = seconds(1);

    int cur_goal = 0;
    bool first_goal = true;
    Frames ending = -1;
    Frames help_counter = seconds(1);
    /// The last arrow tap that is still to become a lane change: one at most.
    std::deque<double> touch_memory;
    double press_x = 0;
    double press_y = 0;
    Handle<obj_truckMG> car;

    /// Ten boxes are on board: the story ends a second later.
    void count_down_to_end();

private:
    void on_step() override;
    void on_late_step() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_key_down(Key key) override;
    void on_draw(Painter&) override {}

    /// Neither behind a popup nor on a button.
    bool heeds_touch() const;
    void read_touch_memory();
    void give_hint();
    void finish_road();
    /// The story's end less its analytics, as the developer's Space key has it.
    void record_finish();
};

/// A lane arrow at a bottom corner of the screen. It pulses when it is tapped.
class obj_truckArrows final : public Actor {
public:
    explicit obj_truckArrows(const Birth& birth);

    double standard_image_scale = 0.75;
    double b_al = 0.75;
    bool b_s = false;
    bool activ = false;

    bool is_right() const { return angle > 0; }
    /// Starts the pulse.
    void pulse();

private:
    void on_step() override;

    OwnedSprite picture;
};

/// The story's bar at the left edge of the screen, which fills by a tenth with every box on board.
class obj_truck_progressBar final : public Actor {
public:
    explicit obj_truck_progressBar(const Birth& birth);

    double progress = 0;
    double progressAdd = 0; ///< an amount put here is taken in the next step
    double y_max = 600;
    double banner_bottom = 0;

private:
    void on_step() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    /// Stands above the arrows, and shrinks beside a banner that reaches below its top.
    void lay_out();

    double bar_scale = 0.8;
    BarFill filling;
};
