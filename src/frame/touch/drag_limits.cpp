/*
 * Computes the banner's corner and the pushes that keep a dragged object clear of things. The
 * pushes in `keep_in_reach` run in order, each from the box the last one left, so the home button
 * has the final say.
 */
#include "frame/touch/drag_limits.h"

#include "frame/ads/banner.h"
#include "frame/dialogs/home_button.h"

namespace {

Rect camera_corner(const Game& game, Vec2 size) {
    constexpr Vec2 ios_margin{30, 30};
    const Rect view = game.world().camera.view();
    const Vec2 corner{view.right, view.bottom};
    return Rect::between(corner - size - (game.device().is_ios() ? ios_margin : Vec2{}), corner);
}

// The box's top right corner decides. For a button spanning 0 to 100 across, a box whose right
// edge is at 60 moves 70 left, which leaves a gap of 10. At 30 the sidestep would be 40, under the
// least, so it drops until its top meets the button's foot.
Vec2 push_off_button(const Rect& button, const Rect& box) {
    constexpr double beyond = 200;
    constexpr double gap = 10;
    constexpr double least_sidestep = 50;
    if (!Rect{button.left, button.top - beyond, button.right + beyond, button.bottom}.contains(
            Vec2{box.right, box.top}))
        return {};
    const double sidestep = box.right - button.left + gap;
    return sidestep >= least_sidestep ? Vec2{-sidestep, 0} : Vec2{0, button.bottom - box.top};
}

} // namespace

std::optional<Rect> reserved_banner_corner(const Game& game) {
    constexpr Vec2 usual_banner{325, 55}; // pixels
    constexpr Vec2 android_margin{20, 0};
    if (!scr_check_ad_enable(game))
        return std::nullopt;
    const Vec2 scene = game.world().scene_size();
    const Vec2 display = game.device().display;
    // From pixels to scene units: a scene 1024 wide on a display of 2048 makes the width 162.5.
    // The Android margin is added afterwards, unscaled.
    const Vec2 size = scaled(usual_banner, {scene.x / display.x, scene.y / display.y});
    return camera_corner(game, game.device().is_android() ? size + android_margin : size);
}

Rect measured_banner_corner(const Game& game) {
    return camera_corner(game, banner_size(game, game.world().scene_size()));
}

// The left and top edges win if the box is too large: 20 to 140 in an area of 0 to 100 moves by
// -20, not -40.
Vec2 push_into(const Rect& area, const Rect& box) {
    return {std::max(std::min(0.0, area.right - box.right), area.left - box.left),
            std::max(std::min(0.0, area.bottom - box.bottom), area.top - box.top)};
}

void keep_off_home_button(Actor& dragged) {
    if (const auto* home = dragged.world().first<obj_home_btn>())
        dragged.position += push_off_button(home->box(), dragged.box());
}

void keep_in_reach(Actor& dragged, std::optional<Rect> banner) {
    if (banner && dragged.overlaps(*banner))
        dragged.position.y -= dragged.box().bottom - banner->top;
    dragged.position += push_into(dragged.view(), dragged.box());
    keep_off_home_button(dragged);
}
