/*
 * Builds the promotion panel once its supply has answered and the menu has room. An answer sets
 * `ready`, and the timer started by `try_in` runs `check`, which calls `build` if every condition
 * holds at that moment. A failed check starts no other.
 */
#include "frame/promo/panel_control.h"

#include "frame/promo/icon.h"
#include "frame/promo/panel.h"
#include "frame/promo/picture.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/promotion.h"
#include "platform/extensions/settings.h"

namespace {

constexpr Vec2 from_top_right{-174, 65};

} // namespace

void obj_SPromo::on_create() {
    persistent = true;
    game().extensions().panel_promotion().start();
}

void obj_SPromo::on_answer(const Value& answer) {
    // Once set it stays set, whatever other answers follow.
    ready |= answer["id"] == "SPromo";
}

void obj_SPromo::check() {
    const Extensions& extensions = game().extensions();
    const bool welcome = in_scene(rm_new_menu) && menu && state().ad_enable && extensions.online();
    const bool corner_is_free = !world().exists<obj_static_promo_panel>() && !world().exists<obj_ipromo>() &&
                                extensions.icon_promotion().valid_count() == 0;
    if (ready && welcome && corner_is_free && extensions.panel_promotion().valid_count() > 0)
        build();
}

void obj_SPromo::build() {
    Promotion& supply = game().extensions().panel_promotion();
    int count = 0;
    // A first pass counts what the supply really yields, because the panel must be sized before
    // any button is placed. The second pass fetches the pictures.
    for (int left = supply.valid_count(); left > 0; --left)
        count += supply.next() != Promotion::empty_promo;

    const Rect camera = state().fitted_view();
    // This point becomes the panel's centre in `func_init`: a view with its right at 1280 and its
    // top at 0 gives (1106, 65).
    auto& panel = create<obj_static_promo_panel>(Vec2{camera.right, camera.top} + from_top_right);
    panel.func_init(count);
    for (int index = 0; index < count && supply.next() != Promotion::empty_promo; ++index) {
        const PromotedApp& app = supply.current();
        panel.func_create_icon(app.link, supply.application_id(app.link), index,
                               load_promoted_picture(game(), app.picture));
    }
}
