// The loader: the child pulls its platform down and lets go, and the box on it is thrown.
#pragma once

#include "frame/help/idle_hint.h"
#include "frame/touch/receiver.h"
#include "minigames/loader/loader_game.h"

#include <optional>

/// A throw's impulse, in metres a second, with y upwards negative.
struct Impulse {
    double x = 0;
    double y = 0;
};

/// What a pull of `power` (0 to 52) gives, before any correction.
Impulse throw_impulse(double power);

/// A goal vehicle's landing window: the horizontal impulse and the size of the vertical one.
struct LandingWindow {
    double x_low, x_high;
    double y_low, y_high;
};
const LandingWindow& landing_window(int goal);

/// Below the hard level, a value that misses its window by less than the margin is put inside it, by
/// `r` (0 to 0.8) from the bound that it missed. `draw` gives a fresh `r` for each correction.
double correct_into(double value, double low, double high, const std::function<double()>& draw);
Impulse assisted(Impulse impulse, const LandingWindow& window, const std::function<double()>& draw);

class obj_loaderCar final : public mtObj {
public:
    explicit obj_loaderCar(const Birth& birth);

    static constexpr double drawn_scale = 0.5;
    static constexpr double rest_offset = -50;
    static constexpr double column_top = -85;
    static constexpr double platform_top = -182.5;
    static constexpr double max_power = 52;
    static constexpr double throw_lift = -200;
    static constexpr double lift_speed = 0.2;
    static constexpr double aim_threshold = 13;
    static constexpr Frames hint_after = 150;
    static constexpr Rect rct_for_drag = Rect::between({130, 95}, {460, 470});

    double angl = -5;
    double colum_up = rest_offset;
    double colum_shift = 0;
    double platform_up = rest_offset;
    double platform_shift = 0;
    Sprite boxSprite;
    bool loaded = false;
    double boxScale = 1;
    double boxShiftX = 0;
    double boxShiftY = 0;

    bool start_drop = false;
    Vec2 pew_mouse_point;
    bool aim = false;
    double aimStartX = 0;
    double aimStartY = 0;
    double aimDis = 0;

    double lift = 0;
    double curv_posy = 0;
    double curve_speed = lift_speed;
    bool get_box_now = false;

    int help_couner = 0;
    bool help_hand_never_created = true;
    double click_time = 0;
    Vec2 prew_pos;

    bool decisive_box = false;
    int decisive_box_counter = 1500;

    int counter_goalCar = 1;
    bool game_ended = false;
    int destroyed_boxes_counter = 0;
    int all_destroyed_boxes_counter = 0;

    // A short drive of the developers' arrow keys.
    double move_to_load = 0;
    double startx = 0;
    double curv_pos = 0;

    double column_offset() const { return colum_up + colum_shift; }
    double platform_offset() const { return platform_up + platform_shift; }
    /// Where the loader's right edge stands: the mast, the fork and the launch point hang off it.
    double right_edge() const;
    /// Where a box on the platform is launched from.
    Vec2 launch_point() const;

    bool check_all() const;
    void CalculateBoxShift();
    /// The box that the next launch throws.
    Sprite held_box() const { return boxSprite; }
    /// How a box just taken from the stack is drawn as it comes down onto the fork: how far above its place,
    /// squashed how, and how solid.
    struct BoxArrival {
        double above = 0;
        Vec2 squash{1, 1};
        double alpha = 1;
    };
    BoxArrival box_arrival_look() const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_scene_end() override { remove(); }

    void greet();
    void take_box();
    void begin_aim();
    void step_lift();
    void launch();
    void release();
    void drive_by(double length);
    bool platform_empty() const;
    void stop_mechanism();
    /// The clock, in milliseconds.
    double now_ms() const;

    Timer start_voice{*this, &obj_loaderCar::greet};
    SoundInstance snd_mechanizm;
    bool released_this_frame = false;
    /// Frames since the box on the platform was taken: it is drawn dropping onto the fork, then settling.
    int box_arrival = 0;
};
