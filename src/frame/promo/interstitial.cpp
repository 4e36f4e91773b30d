/*
 * Runs a full-screen promotion from choice to close. `load_next` picks a link and a picture, then
 * `show` hides the banner, mutes the game and sets `shower`, the flag on which touch handling and
 * drawing depend. While it is set, `on_early_step` takes the new touches and hands one to
 * `tapped`, which closes the promotion or opens its link. `close` undoes the mute and posts an
 * advertising answer.
 */
#include "frame/promo/interstitial.h"

#include "assets/frame/ads.h"
#include "assets/frame/sprites.h"
#include "frame/ads/mediation.h"
#include "frame/analytics/events.h"
#include "frame/analytics/metrica_controller.h"
#include "platform/extensions/advertising.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/promotion.h"
#include "platform/extensions/settings.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

namespace {

constexpr double promotion_depth = -11111;
// In display pixels.
constexpr double close_box_inset = 50;
constexpr double close_box_side = 70;

// In display pixels, the space of the seized touches. With the viewport's right at 1920 and its
// top at 0, the centre is (1870, 50).
Rect close_box(const Game& game) {
    const Rect pixels = game.world().camera.viewport(game.device().display);
    return Rect::around({pixels.right - close_box_inset, pixels.top + close_box_inset},
                        uniform(close_box_side));
}

} // namespace

void obj_InterPromo_control::on_create() {
    persistent = true;
    depth = promotion_depth;
    url = game().extensions().settings().addresses.promotion_placeholder;
    game().extensions().interstitial_promotion().start();
}

bool obj_InterPromo_control::load_next() {
    // The desktop asks no supply and loads no picture, so the gear is drawn; holding Shift plays
    // the case of nothing to show.
    if (game().device().is_desktop())
        return !game().input().shift();
    Promotion& supply = game().extensions().interstitial_promotion();
    // `next` has to come before `current`, which then gives the entry it moved to.
    if (supply.next() == Promotion::empty_promo)
        return false;
    url = supply.current().link;
    bundle = supply.application_id(url);
    spr_asset = game().sprites().load(supply.current().picture);
    return bool(spr_asset);
}

void obj_InterPromo_control::show() {
    if (auto* ads = world().first<mediation>())
        ads->hide_banner();
    if (auto* metrica = world().first<obj_metrica_controller>())
        metrica->before_inter();
    send_event(game(), "InterPromo", {bundle, "show"});
    shower = true;
    game().audio().pause_all();
    game().audio().set_master_gain(0);
}

void obj_InterPromo_control::close() {
    game().audio().set_master_gain(1);
    shower = false;
    spr_asset = {};
    // Has the advertising id and the type "inter", so a listener for an interstitial's close can
    // treat this one alike.
    world().post_answer(
        Value::Map{{"id", Advertising::answer_id}, {"type", "inter"}, {"action", "close"}, {"sta", 1}});
}

// This controller is older than the touch dispatcher, and so sees each touch first.
void obj_InterPromo_control::on_early_step() {
    if (!shower)
        return;
    game().input().seize_key_down(Key::back);
    const std::vector<Vec2> touches = game().input().seize_new_touches();
    // One touch is acted on in a step; the others are taken from the game all the same.
    if (!touches.empty())
        tapped(touches.front());
}

void obj_InterPromo_control::tapped(Vec2 pixel) {
    if (close_box(game()).contains(pixel))
        return close();
    // Anywhere outside the close box counts as a click, and the promotion stays up after it.
    send_event(game(), "InterPromo", {bundle, "click"});
    if (game().device().is_desktop())
        game().device().show_message(url);
    else
        game().device().open_page(url);
}

void obj_InterPromo_control::on_key_down(Key key) {
    if (key != Key::enter)
        return;
    if (shower && state().is_inter_visible)
        close();
    else
        shower = !shower;
}

void obj_InterPromo_control::on_draw_overlay(Painter& painter) {
    if (!shower)
        return;
    const Camera& camera = world().camera;
    const Vec2 display = game().device().display;
    const Rect page = Rect::at({}, camera.overlay_size);
    painter.rectangle(page, {colours::grey});
    painter.sprite_stretched(spr_asset ? spr_asset.get() : spr_gear, page);
    // The box is in display pixels and the overlay has units of its own, hence the way through the
    // scene. An overlay 960 wide over a viewport of 1920 draws the cross at 0.5.
    painter.sprite(spr_close_interPromo,
                   camera.to_overlay(camera.to_scene(close_box(game()).centre(), display)),
                   {.scale = uniform(page.width() / camera.viewport(display).width())});
}
