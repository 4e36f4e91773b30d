/*
 * Lays out a row of picture buttons on a stretched background and moves them. `func_init` fixes
 * the count, the spacing and the panel's left edge, and has to run before `func_create_icon`,
 * which places a button by them. Up to three pictures stand still; more are moved in each step, by
 * the automatic scroll or by the finger, and `func_move_icons` brings those that leave round to
 * the other side. The buttons are entities of their own, so the panel also has to remove them.
 */
#include "frame/promo/panel.h"

#include "assets/frame/promo.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/promo/panel_button.h"
#include "frame/touch/blocker.h"
#include "frame/word.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/settings.h"
#include "platform/graphics/painter.h"

namespace {

constexpr double panel_scale = 0.3;
constexpr int maxIconsPerRow = 3;
// Scene units for each step, to the right.
constexpr double iconSpeed = 2.0 / 3;
constexpr double iconPadding = 2;
constexpr double single_icon_widening = 1.4;
constexpr double label_angle = -15;
// As the pictures are drawn, before `panel_scale`.
constexpr double icon_gap = 15;
constexpr double end_cap = 100;
constexpr double label_inset = 30;

/// Where one, two or three pictures stand, as shares of the panel's width.
constexpr double standing_places[maxIconsPerRow][maxIconsPerRow]{{0.5}, {0.275, 0.725}, {0.185, 0.5, 0.815}};

constexpr std::string_view placeholders[]{static_promo_panel_icon_0_png, static_promo_panel_icon_1_png,
                                          static_promo_panel_icon_2_png, static_promo_panel_icon_3_png};

} // namespace

void obj_static_promo_panel::on_create() {
    mt_global = true;
    // `spr_panel`.
    set_sprite(load_sprite(game(), "spromo_panel", static_promo_spromo_panel_png,
                           {.x_origin = CachedLoad::near_edge}));
    spr_icon_outline = load_sprite(game(), "spromo_icon_outline", static_promo_spromo_icon_outline_png);
    spr_icon_ads = load_sprite(game(), "spromo_ads_label", static_promo_spromo_ads_label_png);
    // Comes last, since `func_init` measures the sprites loaded above.
    if (game().device().is_desktop())
        fill_with_placeholders();
}

void obj_static_promo_panel::on_destroy() {
    // Without this the buttons would outlive the panel they stand on.
    world().remove_all<obj_static_promo_btn>();
}

void obj_static_promo_panel::fill_with_placeholders() {
    func_init(random().whole(1, int(std::size(placeholders))));
    for (int index = 0; index < iconCount; ++index) {
        const Sprite picture = load_sprite(game(), joined("panel_icon_", index), placeholders[index]);
        func_create_icon(game().extensions().settings().addresses.promotion_placeholder, "", index,
                         OwnedSprite(picture));
    }
}

void obj_static_promo_panel::func_init(int count) {
    world().remove_all<obj_static_promo_btn>();
    const Vec2 outline = game().sprites().size(spr_icon_outline);
    iconCount = count;
    panelHeight = outline.y * panel_scale;
    iconSpacing = (outline.x + icon_gap) * panel_scale;
    // Room for three pictures at most. With an outline 200 wide, `iconSpacing` is (200 + 15) * 0.3
    // = 64.5, and three pictures or more give 3 * (64.5 + 4) + 4.5 = 210.
    const double panelWidth =
        std::min(count, maxIconsPerRow) * (iconSpacing + 2 * iconPadding) + icon_gap * panel_scale;
    // Reckoned from `start_position`, which stays put, so that a second call does not shift the
    // panel further.
    position.x = start_position.x - panelWidth / 2;
    scale = {panelWidth / game().sprites().size(sprite()).x, panel_scale};
    if (count == 1)
        scale.x *= single_icon_widening;
}

void obj_static_promo_panel::func_create_icon(std::string url, std::string bundle, int index,
                                              OwnedSprite picture) {
    auto& button = create<obj_static_promo_btn>({icon_x(index), position.y}, depth - 1, *this, std::move(url),
                                                std::move(bundle), std::move(picture));
    // As high as the panel (`iconScaleFactor` 1).
    button.scale = uniform(panelHeight / button.size().y);
}

bool obj_static_promo_panel::scrolls() const {
    return iconCount > maxIconsPerRow;
}

double obj_static_promo_panel::icon_x(int index) const {
    return position.x + (scrolls() ? index * (iconSpacing + iconPadding)
                                   : standing_places[iconCount - 1][index] * size().x);
}

void obj_static_promo_panel::func_move_icons(double amount) {
    const auto buttons = world().all<obj_static_promo_btn>();
    for (obj_static_promo_btn& button : buttons)
        button.position.x += amount;

    // A button that has left at one side comes back at the other: `func_sort_icons_move_right` for a
    // scroll to the right, `func_sort_icons_move_left` for one to the left.
    const double way = sign(amount);
    // Runs after all have moved, so that the places compared belong to the same step.
    for (obj_static_promo_btn& button : buttons) {
        // The whole button must be past the edge, so it does not vanish while part of it still
        // shows.
        const bool has_left = way > 0 ? button.box().left >= box().right : button.box().right <= box().left;
        if (way == 0 || !has_left)
            continue;
        // The last in the row, seen against the scroll: the leftmost when moving right, the
        // rightmost when moving left. Buttons already brought round in this pass count too, so two
        // that leave together queue up and do not overlap.
        double hindmost = button.position.x;
        for (const obj_static_promo_btn& other : buttons)
            hindmost = way > 0 ? std::min(hindmost, other.position.x) : std::max(hindmost, other.position.x);
        // With a spacing of 64.5 the step is 68.5: behind a leftmost button at 100 the returning
        // one goes to 31.5, and on a scroll to the left, behind one at 300, to 368.5.
        button.position.x = hindmost - way * (iconSpacing + 2 * iconPadding);
    }
}

void obj_static_promo_panel::on_step() {
    // Without a drag (`mouse_down`), the automatic scroll runs (`move_icons`).
    if (!pressed_x) {
        if (scrolls())
            func_move_icons(iconSpeed);
        return;
    }
    // A finger that landed on a picture is held by that picture's button.
    const mtObj* holder =
        world().first<obj_static_promo_btn>([](const mtObj& button) { return button.held(); });
    const Vec2 finger = (holder ? holder : this)->touch();
    // Leaving the panel ends the drag, and the automatic scroll resumes with the next step.
    if (!contains(finger))
        return pressed_x.reset();
    // Moves by the change since the last step, not since the press: from 400 to 412 the row shifts
    // by 12, and 412 is kept for the next step.
    func_move_icons(finger.x - *pressed_x);
    pressed_x = finger.x;
}

void obj_static_promo_panel::on_global_touch_down() {
    // A panel that does not scroll never starts a drag, nor does one under an `obj_block`.
    if (scrolls() && !pressed_x && contains(touch()) && !world().exists<obj_block>())
        pressed_x = touch().x;
}

// Only the middle is stretched, so that the corners stay round at any width.
void obj_static_promo_panel::on_draw(Painter& painter) {
    const Vec2 art = game().sprites().size(sprite());
    const Rect area = box();
    const double cap = end_cap * panel_scale;
    const Look cap_look{.scale = uniform(panel_scale)};
    // The caps keep `panel_scale` and the middle fills what they leave. For art 600 wide on a
    // panel of 210, the caps take 30 each and the middle is scaled by 150 / 400 = 0.375.
    const Look middle_look{.scale = {(area.width() - 2 * cap) / (art.x - 2 * end_cap), panel_scale}};
    painter.sprite_part(sprite(), {0, 0, end_cap, art.y}, area.corner(), cap_look);
    painter.sprite_part(sprite(), {end_cap, 0, art.x - end_cap, art.y}, {area.left + cap, area.top},
                        middle_look);
    painter.sprite_part(sprite(), {art.x - end_cap, 0, art.x, art.y}, {area.right - cap, area.top}, cap_look);
    painter.sprite(spr_icon_ads, {area.right - label_inset * panel_scale, area.top},
                   {.scale = uniform(panel_scale), .angle = label_angle});
}
