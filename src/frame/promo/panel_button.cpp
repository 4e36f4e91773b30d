/*
 * Turns a tap on a promoted picture into a visit to its page, and then watches for the
 * installation. A press is remembered in `prev_x`, and the release decides between a tap and a
 * drag of the panel. After a tap, `check_installed` restarts its own timer until the application
 * is there, then removes the panel and asks `obj_SPromo` for a new one. Drawing cuts the picture
 * to the panel's window, so that it slides in and out under the rounded ends.
 */
#include "frame/promo/panel_button.h"

#include "frame/debug_output.h"
#include "frame/dialogs/gate.h"
#include "frame/dialogs/no_internet.h"
#include "frame/promo/panel_control.h"
#include "frame/touch/blocker.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/system_services.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

#include <utility>

namespace {

constexpr double tap_reach = 10;
constexpr double popup_depth = -1000;
constexpr Frames first_check_wait = 5;
constexpr Frames check_interval = 15;
constexpr double picture_radius = 75;

/// Shows only what lies in both rounded boxes, each given as its centre and half its size.
constexpr Shader shd_round_rect_mask{"shd_round_rect_mask", R"(
    uniform vec4 window;
    uniform vec4 picture;
    uniform vec2 radii;

    float within(vec4 box, float radius) {
        vec2 beyond = abs(scene_position - box.xy) - box.zw + radius;
        float gap = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
        return 1.0 - smoothstep(-0.5, 0.5, gap);
    }

    vec4 shade() { return sprite_colour() * within(window, radii.x) * within(picture, radii.y); }
)"};

void set_box(Painter& painter, std::string_view name, Vec2 centre, Vec2 size) {
    painter.set_uniform(name, {centre.x, centre.y, size.x / 2, size.y / 2});
}

} // namespace

obj_static_promo_btn::obj_static_promo_btn(const Birth& birth, obj_static_promo_panel& panel, std::string url,
                                           std::string bundle, OwnedSprite picture)
    : mtObj(birth), panel(panel), url(std::move(url)), bundle(std::move(bundle)),
      picture(std::move(picture)) {
    // The member, not the parameter of the same name, which has been moved from by now.
    set_sprite(this->picture);
}

// Tunes this button's mask by 1 for each press of an arrow key, the radius with Alt held and the
// inset without, and prints the new value.
void obj_static_promo_btn::on_key_down(Key key) {
    if (key != Key::left && key != Key::right)
        return;
    const bool alt = game().input().key(Key::left_alt).held || game().input().key(Key::right_alt).held;
    double& tuned = alt ? window_radius : window_inset;
    tuned += key == Key::right ? 1 : -1;
    sd(game(), joined(alt ? "s2 " : "s1 ", tuned));
}

void obj_static_promo_btn::on_touch_down() {
    // A press under a blocker leaves `prev_x` empty, so its release does nothing.
    if (!world().exists<obj_block>())
        prev_x = touch().x;
}

void obj_static_promo_btn::on_global_touch_up() {
    // Emptied on every release, even one that is then ignored, so that an old press cannot pair
    // with a later release.
    const std::optional<double> pressed_at = std::exchange(prev_x, std::nullopt);
    if (!pressed_at || !panel || world().exists<GrownUpGate>())
        return;
    // Only sideways travel is measured, the way the panel scrolls: from 400 to 406 is a tap, to
    // 412 a drag.
    const bool tapped = is_below(std::abs(touch().x - *pressed_at), tap_reach) && panel->contains(touch());
    // The network is asked for only after a real tap, since the test stops at the first reason to
    // leave.
    if (!tapped || !require_network(game(), popup_depth))
        return;
    game().device().open_page(url);
    installed_check.start(first_check_wait);
}

void obj_static_promo_btn::check_installed() {
    if (!game().extensions().system().is_installed(bundle))
        return installed_check.start(check_interval);
    // The panel takes its buttons along, this one included. The new try waits a frame because
    // `obj_SPromo` builds nothing while a panel exists.
    panel.remove();
    if (auto* control = world().first<obj_SPromo>())
        control->try_in(1);
}

// The mask and the outline follow the panel's scale, since a promoted picture may come in any size.
void obj_static_promo_btn::on_draw(Painter& painter) {
    if (!panel)
        return draw_self(painter);
    // The vertical scale, since the horizontal one changes with the number of pictures. At 0.3 the
    // window loses 26.5 * 0.3 = 7.95 at each side.
    const double unit = panel->scale.y;
    const auto masked = painter.shader(shd_round_rect_mask);
    set_box(painter, "window", panel->box().centre(), panel->size() - Vec2{2 * window_inset * unit, 0});
    set_box(painter, "picture", position, size());
    painter.set_uniform("radii", {window_radius * unit, picture_radius * unit});
    draw_self(painter);
    // The outline is drawn with square picture corners, so that its own corners are not cut; the
    // window still clips it.
    painter.set_uniform("radii", {window_radius * unit, 0});
    painter.sprite_stretched(panel->spr_icon_outline, box());
}
