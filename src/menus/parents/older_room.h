// The older parents' room, with its three buttons. Nothing in the game leads to it.
#pragma once

#include "frame/touch/push_button.h"

/// The set-up of `rm_parental`.
void set_up_older_parents_room(Game& game);

/// Leads to the difficulty screen.
class obj_complexity_btnMenu final : public obj_button {
public:
    using obj_button::obj_button;

private:
    void on_create() override;
    void on_tap() override;
    void on_draw(Painter& painter) override;

    OwnedSprite caption;
};
