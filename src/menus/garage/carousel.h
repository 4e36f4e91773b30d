// The three-vehicle carousel: the vehicle in the middle large, its neighbours smaller; swipes and taps
// bring the others round, and a tap on the middle one starts its story where it was left.
#pragma once

#include "frame/touch/receiver.h"

#include <vector>

class obj_menu_car;

/// Nothing in the game makes it. It takes the place of the older menu's own carousel, among that menu's
/// buttons, as developers place it; the scene must be the older menu's.
void place_carousel(Game& game);

/// Judges every touch, and shifts the vehicles.
class obj_menu_controller final : public mtObj {
public:
    explicit obj_menu_controller(const Birth& birth);

    static constexpr double max_scale = 0.4;
    static constexpr double min_scale = 0.3;
    static constexpr double floor_drop = 200; ///< from the scene's middle down to where the vehicles stand
    static constexpr double gap = 50;         ///< between neighbours

    const int cars_count;
    /// Left to right; four only during a shift.
    std::vector<Handle<obj_menu_car>> current_cars;
    int central_car = 0;

    /// The previous vehicle comes to the middle.
    void previous();
    /// The next one does.
    void next();
    /// Starts the middle vehicle's story where it was left, unless it is closed.
    void play_trigger();
    /// The Play button: a closed vehicle in the middle answers as a tap on it does, and starts nothing.
    void play_pressed();
    /// Any vehicle is moving.
    bool shifting() const;
    obj_menu_car* centre() const;

private:
    static constexpr double tap_reach = 30;
    static constexpr double swipe_speed = 50; ///< of the distance, per unit of `swipe_timer`
    static constexpr double exit_dialog_depth = -30;

    void on_create() override;
    void refuse(obj_menu_car& car);
    void on_step() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_key_up(Key key) override;
    void on_scene_end() override;

    void tap(Vec2 point);
    void end_press();
    obj_menu_car& make_car(int numb, Vec2 at);
    void update_arrows();

    bool pressed = false;
    double press_x = 0;
    double press_y = 0;
    double swipe_timer = 0;
    Frames presscount = 0;
};

/// One vehicle of the carousel, grey with a padlock while its story is not reached.
class obj_menu_car final : public Actor {
public:
    obj_menu_car(const Birth& birth, int numb);

    static constexpr double curv_speed = 0.1;
    static constexpr double resting_lock_scale = 0.5;

    const int numb;
    bool to_unlock = false;
    bool busy = false;
    double move_from = 0;
    double move_to = 0;
    bool created = false;
    bool to_destroy = false;
    bool lock_wiggle = false;
    bool lock_fall = false;
    double img_sc = resting_lock_scale;
    Frames goto_timer = -1;

    bool locked() const;
    /// Where the padlock is drawn: on the vehicle, until it falls off it.
    Vec2 lock_place() const;
    /// Moves by `distance` along the curve of its kind of move.
    void shift_by(double distance);
    void start_wiggle();

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override;

    void arrive();
    /// How many vehicles on show are driving with a sound of their own, this one among them.
    int vehicles_driving() const;
    void step_wiggle();
    void step_fall();
    double lock_y() const;

    double curv_pos = 0;
    double curv_pos_2 = 0;
    double curv_pos_3 = 0;
    double img_an = 0;
    double img_an_2 = 0;
    double img_pos_x = 0;
    double img_pos_y = 0;
    double img_start_pos_x = 0;
    double img_start_pos_y = 0;
    SoundInstance move_snd;
};
