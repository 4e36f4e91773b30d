// The parents' button of a menu, and the sum that keeps a child out of the settings behind it.
#pragma once

#include "frame/dialogs/gate.h"
#include "frame/touch/push_button.h"
#include "frame/touch/tap_watch.h"

/// Tells a menu to ignore taps, or to take them again.
using MenuLock = std::function<void(bool locked)>;

/// It puts itself in the camera's top-left corner.
class obj_parental_btn final : public obj_button {
public:
    using obj_button::obj_button;

    MenuLock lock_menu = [](bool) {};

private:
    void on_create() override;
    void on_press() override;
    void on_tap() override;
};

/// The right answer leads to the parents' settings. A wrong one, or a tap beside the panel, closes it.
class obj_captcha final : public GrownUpGate {
public:
    obj_captcha(const Birth& birth, MenuLock lock_menu)
        : GrownUpGate(birth), lock_menu(std::move(lock_menu)) {}

    int val1 = 0;
    int val2 = 0;

    int res() const { return val1 + val2; }
    void answer(int number);
    /// Closes it, and gives the menu its taps back.
    // A tap beside the panel or a wrong answer closes it at once, with no destroy_false flag.
    void dismiss();

private:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter& painter) override;

    void report(std::string_view step);
    void offer_answers();

    MenuLock lock_menu;
    OwnedSprite sprite_text;
    TapWatch tap;
};

class obj_captcha_btn final : public obj_button {
public:
    obj_captcha_btn(const Birth& birth, int numb);

    const int numb;

private:
    void on_step() override;
    void on_tap() override;
    void on_draw(Painter& painter) override;

    OwnedSprite sprite_text;
};
