// A button that shrinks while it is pressed, and acts when the finger lifts without having travelled.
#pragma once

#include "frame/touch/receiver.h"

/// It ignores touches behind a modal blocker and while a curtain runs. A type that overrides one of the
/// handlers below calls this one's too, unless it means to replace it.
class obj_button : public mtObj {
public:
    /// Its depth is -10 whatever the creator asked for, and may be changed afterwards.
    explicit obj_button(const Birth& birth);

    bool need_internet = false; ///< offline, a tap opens the no-internet popup instead
    Frames idle = 0;            ///< touch-downs are ignored until this has counted down
    bool pressed = false;

protected:
    /// The button's action.
    virtual void on_tap();
    /// Runs at every touch-down, before any guard.
    virtual void on_press() {}

    /// Also holds the scale within 0.95 to 1.
    void on_step() override;
    void on_touch_down() override;
    void on_global_touch_up() override;

    /// How far the finger is from where it went down, across the screen.
    double travel() const;

private:
    Vec2 press_point; ///< from the camera's corner
};
