// The fourth stage: the vehicle does its job in a cartoon, which a tap anywhere moves on.
#pragma once

#include "frame/touch/receiver.h"

class Cartoon;

/// The set-up of `rm_action`.
void set_up_action_stage(Game& game);

class obj_actionControl final : public mtObj {
public:
    using mtObj::mtObj;

private:
    void on_create() override;
    void on_key_down(Key key) override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;

    void speak_entry();
    void show_hint();
    void finish();

    Handle<Cartoon> obj;
    SoundInstance intro;
    bool pressed = false; ///< a touch went down while the cartoon waited
    bool tapped = false;
    Timer first_frame{*this, &obj_actionControl::speak_entry};
    Timer wait{*this, &obj_actionControl::show_hint};
};
