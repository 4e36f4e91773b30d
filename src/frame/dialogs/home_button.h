// The button that leaves a scene, and answers the back key there.
#pragma once

#include "frame/touch/push_button.h"

#include <functional>

/// It leads to the menu, and from a parents' sub-page to their settings. It sends the endless drive's
/// leave event and drops the mulcher's saved game by itself.
class obj_home_btn final : public obj_button {
public:
    using obj_button::obj_button;

    static constexpr double usual_inset = 64;

    /// Runs as the child leaves by this button: the place for a scene's leave events.
    std::function<void()> on_leave;

    /// Puts it at the top-right corner of what the display shows, and keeps it there should the display take
    /// another shape. A scene whose camera moves does so after each move.
    void pin_to_camera(double inset = usual_inset);

private:
    void on_create() override;
    void on_tap() override;
    void on_key_up(Key key) override;
};

/// Makes the home button at the camera's top-right corner.
obj_home_btn& create_home_button(Game& game, double inset = obj_home_btn::usual_inset);
