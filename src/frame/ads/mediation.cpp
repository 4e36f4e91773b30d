/*
 * Runs the game's advertising from one entity that persists across scenes. Timers ask for a banner
 * or an interstitial, the extension's replies come back through on_answer, and a failed load
 * starts its timer again. An interstitial needs interTimer at 0; it goes out through
 * try_interstitial and ends in interstitial_closed, which wakes the suspended world and restarts
 * the countdown. RunState carries what others read: the banner's size, and is_inter_visible, which
 * tells a curtain whether to wait.
 */
#include "frame/ads/mediation.h"

#include "frame/ads/ad_curtain.h"
#include "frame/ads/banner.h"
#include "frame/ads/banner_frame.h"
#include "frame/analytics/events.h"
#include "frame/analytics/metrica_controller.h"
#include "frame/audio/sound_controller.h"
#include "frame/helpers.h"
#include "frame/promo/interstitial.h"
#include "frame/run/run_controller.h"
#include "frame/scenes/scene_change.h"
#include "platform/extensions/advertising.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/settings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double banner_frame_depth = -11000;
constexpr Frames first_request_wait = seconds(5);
constexpr Frames retry_wait = seconds(15);
constexpr Frames reload_wait = seconds(2);
constexpr Frames loaded_banner_wait = 10;
constexpr Frames entry_banner_wait = 40;
constexpr Frames second_resume_wait = 5;
constexpr Frames loyalty_wait = 30;
constexpr double longest_loyal_absence = 60; // seconds
constexpr double longest_timeout = 86'400;   // seconds

/// The value comes from outside, and one below 0 would never run out.
Frames timeout_frames(double timeout) {
    // The upper limit is a day: 200000 seconds becomes 86400.
    return seconds(std::clamp(timeout, 0.0, longest_timeout));
}

template <class... Types>
bool is_one_of(const Entity& entity) {
    return (dynamic_cast<const Types*>(&entity) || ...);
}

void count(const World& world, void (obj_metrica_controller::*counter)()) {
    for (obj_metrica_controller& metrica : world.all<obj_metrica_controller>())
        (metrica.*counter)();
}

} // namespace

// Suspends all but the caller and the entities that serve the whole game. Mediation has to stay
// awake, since its interstitial_closed is what resumes the others.
void deact_all(Entity& caller) {
    caller.world().suspend_all([&](const Entity& entity) {
        return &entity == &caller || is_one_of<mediation, obj_InterPromo_control, obj_metrica_controller,
                                               obj_sound_controller, obj_main>(entity);
    });
}

void mediation::on_create() {
    persistent = true;
    depth = banner_frame_depth;
    state().ad_enable = true;
    measure_banner();
    const AdvertisingSettings& settings = game().extensions().settings().advertising;
    advertising().start(game().device().is_ios() ? settings.ios_keys : settings.other_keys);
    banner_request.start(first_request_wait);
    interstitial_loading.start(first_request_wait);
}

void mediation::on_scene_end() {
    const Scene ending = world().scene();
    // rm_transition is passed over, so after a change through it room_pre still names the scene
    // that was really left.
    if (ending != rm_transition)
        state().room_pre = ending;
    // The banner is kept only between scenes that both have a place for it, with rm_transition
    // allowed as the one being left. Any other change hides it.
    if (banner_place(state().room_next_) && (banner_place(ending) || ending == rm_transition)) {
        if (state().ad_enable)
            set_banner_position(state().room_next_);
    } else {
        hide_banner();
        need_show_banner_after_transition = false;
    }
}

void mediation::on_scene_start() {
    entry_interstitial_due = std::exchange(now_check_inter, false);
    // Covers arrival from a scene without a banner, where there was none to carry over.
    if (!banner_place(state().room_pre) && banner_place(world().scene()))
        place_banner_in(entry_banner_wait);
}

// Suspending any sooner would rob the scene's entities of their scene-start handlers.
void mediation::on_early_step() {
    // Cleared as it is read, so one scene entry makes one attempt.
    if (!std::exchange(entry_interstitial_due, false))
        return;
    if (!is_among(state().room_pre, rooms_nointer_on_leave) && !is_among(world().scene(), rooms_nointer) &&
        interTimer == 0)
        deact_all(*this);
    try_interstitial();
}

void mediation::on_step() {
    if (in_scene(rm_new_menu) && advertising().banner_on_display())
        hide_banner();
    // Stops at exactly 0, which the tests for interTimer == 0 depend on: 0.4 left less a step of 1
    // gives 0, not -0.6.
    interTimer = std::max(0.0, interTimer - frame_step());
}

void mediation::on_answer(const Value& answer) {
    // Replies with another id belong to other extensions.
    if (answer["id"] != Advertising::answer_id)
        return;
    const std::string type = answer["type"].text();
    const std::string action = answer["action"].text();
    if (type == "ad_info" && answer["ad_format"] == "banner")
        count(world(), &obj_metrica_controller::show_banner_t);
    else if (type == "inter" && action == "load")
        interstitial_loaded(answer["sta"].flag());
    else if (type == "inter" && action == "close")
        interstitial_closed();
    else if (type == "banner" && action == "load")
        answer["sta"] == 1 ? place_banner_in(loaded_banner_wait) : banner_request.start(retry_wait);
}

void mediation::on_key_down(Key key) {
    if (key == Key::o)
        game().device().show_message(world().scene().name);
}

void mediation::on_draw_overlay(Painter& painter) {
    if (advertising().banner_on_display())
        draw_banner_frame(game(), painter);
}

Advertising& mediation::advertising() const {
    return game().extensions().advertising();
}

bool mediation::promotion_shows() const {
    const auto* promotion = world().first<obj_InterPromo_control>();
    return promotion && promotion->showing();
}

void mediation::hide_banner() {
    // Counted only when it was visible, so hiding it again adds nothing; show_banner counts in the
    // same way.
    if (advertising().banner_visible())
        count(world(), &obj_metrica_controller::after_banner);
    advertising().set_banner_visible(false);
}

void mediation::show_banner() {
    // A banner that has not loaded cannot be shown, and must not be counted as if it had been.
    if (promotion_shows() || !advertising().banner_loaded())
        return;
    if (!advertising().banner_visible())
        count(world(), &obj_metrica_controller::before_banner);
    advertising().set_banner_visible(true);
    measure_banner();
}

// Copies the size into RunState, where banner_size and banner_rect read it.
void mediation::measure_banner() {
    state().banner_width = advertising().banner_size().x;
    state().banner_height = advertising().banner_size().y;
}

void mediation::set_banner_position(Scene scene, bool show_now) {
    if (promotion_shows())
        return;
    const std::optional<BannerPlace> place = banner_place(scene);
    if (place)
        advertising().set_banner_position(*place);
    // A scene without a place lands in the else branch even with show_now, and clears the flag.
    if (place && show_now)
        show_banner();
    else
        need_show_banner_after_transition = place.has_value();
}

void mediation::place_banner() {
    if (!state().ad_enable)
        return;
    // A loaded banner is shown at once unless the scene is changing. One not loaded is asked for
    // on the next frame, but a request already waiting keeps its time, so the 15 seconds after a
    // failure are not cut short.
    if (advertising().banner_loaded())
        set_banner_position(world().scene(), !scene_is_changing(game()));
    else if (!banner_request.running())
        banner_request.start(1);
}

void mediation::request_banner() {
    advertising().request_banner();
}

void mediation::load_interstitial() {
    if (!int_load)
        advertising().load_interstitial();
}

// The world may have been suspended just before this call, so the ways out that show nothing must
// resume it. Otherwise it would stay frozen, with no closing interstitial to wake it.
void mediation::try_interstitial() {
    if (!state().ad_enable || !progress()[saved::loyal_inter] || interTimer != 0)
        return world().resume_all();
    if (int_load)
        return show_interstitial();

    // No interstitial is ready: another load is set for two seconds from now, and the game's own
    // promotion takes the place if it has one to show.
    interstitial_loading.start(reload_wait);
    auto* promotion = world().first<obj_InterPromo_control>();
    if (!promotion || !promotion->load_next())
        return world().resume_all();
    state().is_inter_visible = true;
    promotion->show();
}

void mediation::show_interstitial() {
    state().is_inter_visible = true;
    // From the first one shown, interstitial_loaded uses inter_timeout in place of
    // first_inter_timeout.
    ++interNmb;
    game().audio().pause_all();
    count(world(), &obj_metrica_controller::before_inter);
    advertising().show_interstitial("default");
    // Saved at once, so the time outlives the game if the player leaves during the interstitial.
    // check_loyalty compares it with the clock.
    progress().set(saved::show_inet_time, game().device().now());
    progress().save_setting();
    loyalty_check.start(loyalty_wait);
}

void mediation::interstitial_loaded(bool loaded) {
    int_load = loaded;
    // A finished load starts the countdown afresh. With inter_timeout at 60 and the next one
    // loaded 5 seconds after a close, it is due 65 seconds after that close.
    if (loaded)
        interTimer = timeout_frames(interNmb > 0 ? state().inter_timeout : state().first_inter_timeout);
    else
        interstitial_loading.start(retry_wait);
}

void mediation::interstitial_closed() {
    state().is_inter_visible = false;
    // Comes before the curtains are called, so that their callbacks act on a world that is running
    // again.
    world().resume_all();
    game().audio().resume_all();
    audio_resuming.start(second_resume_wait);
    interstitial_loading.start(reload_wait);
    interTimer = timeout_frames(state().inter_timeout);
    // While this is set load_interstitial does nothing, so the load started above would be
    // skipped.
    int_load = false;
    // Brings the check forward to the next frame instead of waiting out the rest of loyalty_wait.
    loyalty_check.start(1);
    for (obj_scr_transition_inter& curtain : world().all<obj_scr_transition_inter>())
        curtain.inter_callback();
    count(world(), &obj_metrica_controller::after_inter);
}

void mediation::check_loyalty() {
    const double shown_at = progress()[saved::show_inet_time];
    // A time of 0 means that no interstitial is waiting to be judged.
    if (!state().inter_only_loyal || !progress()[saved::loyal_inter] || shown_at == 0)
        return;
    // Shown at 1000 and checked at 1075, the player was away 75 seconds, over the limit of 60, and
    // loyal_inter goes off, which stops try_interstitial from then on. Checked at 1030, the time
    // goes back to 0 and interstitials continue. The absolute value makes a clock set far back
    // count as an absence too.
    const bool stayed_away = std::abs(game().device().now() - shown_at) > longest_loyal_absence;
    if (stayed_away)
        progress().set(saved::loyal_inter, false);
    else
        progress().set(saved::show_inet_time, 0);
    progress().save_setting();
    send_event(game(), "loyal", {stayed_away ? "inter_disabled" : "user_is_back"});
}
