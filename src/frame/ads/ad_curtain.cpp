/*
 * Runs a break by closing over the scene, advertising and opening again. The end of the closing
 * animation holds the curtain still, a step then advertises, and inter_callback sets it moving: at
 * once if nothing is shown, otherwise when mediation reports the interstitial closed.
 */
#include "frame/ads/ad_curtain.h"

#include "frame/ads/mediation.h"
#include "frame/debug_output.h"

#include <utility>

namespace {

constexpr Frames banner_wait = 40;

} // namespace

void obj_scr_transition_inter::inter_callback() {
    frame_speed = 1;
    // Emptied before the call, so a second inter_callback cannot repeat it.
    if (const auto action = std::exchange(afterwards, {}); action && cb_obj) {
        sd(game(), joined("the break in ", world().scene(), " calls back"));
        action();
    }
}

void obj_scr_transition_inter::on_step() {
    if (std::exchange(advertising_due, false))
        advertise();
    if (has_opened())
        remove();
}

void obj_scr_transition_inter::on_animation_end() {
    if (!is_closing())
        return;
    begin_opening();
    frame_speed = 0;
    advertising_due = true;
}

void obj_scr_transition_inter::advertise() {
    if (auto* ads = world().first<mediation>()) {
        deact_all(*this);
        ads->try_interstitial();
        ads->place_banner_in(banner_wait);
    }
    if (!state().is_inter_visible)
        inter_callback();
}
