// The curtain of a break for advertising, which closes over a scene and opens on the same one.
#pragma once

#include "frame/scenes/curtain.h"

/// Made by `start_ad_break`.
class obj_scr_transition_inter final : public Curtain {
public:
    obj_scr_transition_inter(const Birth& birth, Handle<Entity> owner, std::function<void()> afterwards)
        : Curtain(birth), cb_obj(std::move(owner)), afterwards(std::move(afterwards)) {}

    /// The break is over: calls back, once, and opens.
    void inter_callback();

private:
    void on_step() override;
    void on_animation_end() override;

    void advertise();

    Handle<Entity> cb_obj;
    std::function<void()> afterwards; ///< called once, then emptied: the callback that `cb_ev` numbered
    bool advertising_due = false;
};
