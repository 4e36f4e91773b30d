/*
 * Shows a promoted app's icon on the map menu. A persistent control checks whether an icon may
 * appear and creates it; the icon arrives, idles and departs, and its destruction asks the control
 * to try again after a pause. The two loading functions at the end scale a picture to a fixed
 * width.
 */
#include "frame/promo/icon.h"

#include "assets/frame/promo.h"
#include "frame/promo/picture.h"
#include "frame/touch/blocker.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/promotion.h"
#include "platform/extensions/settings.h"
#include "platform/skeleton/skeleton.h"

namespace {

constexpr std::string_view arrival = "0_action_0";
constexpr std::string_view idling = "0_action_0_";
constexpr std::string_view departure = "0_action_1";

constexpr Frames answer_wait = seconds(2);
constexpr Frames poll_interval = seconds(5);
constexpr Frames usual_life = seconds(15); ///< `time_life`, unless the promotion gives its own
constexpr Vec2 from_top_right{-150, -20};
constexpr double icon_depth = -10;
constexpr double picture_width = 113;
constexpr double small_icon_width = 60;

} // namespace

void obj_ipromo_control::on_create() {
    persistent = true;
    // A desktop device is ready at once, without waiting for the answer.
    ready = game().device().is_desktop();
    game().extensions().icon_promotion().start();
}

void obj_ipromo_control::on_answer(const Value& answer) {
    if (answer["id"] != "IPromo")
        return;
    ready = true;
    try_in(answer_wait);
}

void obj_ipromo_control::poll() {
    const Extensions& extensions = game().extensions();
    // Desktop counts as having content because its icon uses a placeholder address, not the
    // promotion's supply.
    const bool has_content = game().device().is_desktop() || extensions.icon_promotion().valid_count() > 0;
    // Only the map menu is on the `room_list`.
    if (!ready || !in_scene(rm_new_menu) || !menu || !extensions.online() || !state().ad_enable ||
        !has_content)
        return try_in(poll_interval);
    const Rect camera = state().fitted_view();
    // No new try is set here; the icon's `on_destroy` does that, so this path does not stack
    // icons.
    create<obj_ipromo>(Vec2{camera.right, camera.top} + from_top_right, icon_depth);
}

void obj_ipromo::on_create() {
    set_sprite(spr_ipromo);
    skeleton().play(arrival);
    if (game().device().is_desktop()) {
        url = game().extensions().settings().addresses.promotion_placeholder;
        spr_asset = set_icon(*this, {});
        life.start(usual_life);
        return;
    }
    Promotion& supply = game().extensions().icon_promotion();
    if (supply.next() == Promotion::empty_promo)
        return remove();
    const PromotedApp& app = supply.current();
    url = app.link;
    // Turns seconds into frames, as is done for the life below.
    time_pause = app.pause * frame_rate;
    spr_asset = set_icon(*this, app.picture);
    life.start(app.life * frame_rate);
}

void obj_ipromo::on_destroy() {
    if (auto* control = world().first<obj_ipromo_control>())
        control->try_in(time_pause);
}

void obj_ipromo::leave() {
    skeleton().play(departure);
}

// The end of the arrival and of each idle round leads to another idle round; only the end of the
// departure removes the icon.
void obj_ipromo::on_animation_end() {
    if (skeleton().animation() == departure)
        remove();
    else
        skeleton().play(idling);
}

void obj_ipromo::on_touch_down() {
    // While a block exists, the touch does nothing.
    if (world().exists<obj_block>())
        return;
    if (game().extensions().icon_promotion().plays_ads())
        game().device().show_message("IT IS PLAY ADS");
    else
        game().device().open_page(url);
}

OwnedSprite set_icon(Actor& entity, std::string_view path) {
    OwnedSprite picture = load_promoted_picture(entity.game(), path);
    // A picture 226 wide gets 113 / 226 = 0.5, used for both axes, so it keeps its proportions.
    const double fitted = picture_width / entity.game().sprites().size(picture).x;
    entity.skeleton().attach("box", picture, 0, {.scale = uniform(fitted)});
    return picture;
}

ScaledIcon get_icon(Game& game, std::string_view path) {
    OwnedSprite picture = load_promoted_picture(game, path);
    // Measured before the picture is moved into the result; one 120 wide gives 0.5.
    const double fitted = small_icon_width / game.sprites().size(picture).x;
    return {std::move(picture), fitted};
}
