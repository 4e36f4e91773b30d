#include "text/language_screen.h"

#include "assets/frame/effects.h"
#include "assets/frame/parents.h"
#include "assets/text.h"
#include "frame/dialogs/home_button.h"
#include "frame/dialogs/no_internet.h"
#include "frame/drawing/backdrop.h"
#include "frame/drawing/street.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/touch/blocker.h"
#include "platform/graphics/graphics.h"
#include "platform/math/numbers.h"
#include "platform/skeleton/skeleton.h"
#include "text/drawing.h"
#include "text/languages.h"
#include "text/tables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int columns = 4;
constexpr double startxbtn = 130;
constexpr Vec2 grid_step{250, 120};
constexpr double button_depth = -5;
constexpr double size_text = 29;
constexpr Vec2 caption_offset{0, 3};
constexpr double tick_inset = 30;

// The chosen button's cheer: a hop that rings down, and stars that burst from the tick and fade.
constexpr int cheer_frames = 36;
constexpr double cheer_lift = 0.12;  ///< of the button's size, at the first swing
constexpr double cheer_swings = 2.5; ///< over the cheer
constexpr int sparkle_count = 7;
constexpr double sparkle_reach = 70; ///< from the tick, at the cheer's end
constexpr double sparkle_size = 1.5;
constexpr Colour sparkle_gold = rgb(0xffdb4d);

constexpr double menu_caption_room = 176; ///< the inside of the older room's button, clear of its rims
constexpr double shelf_depth = -1;        ///< over the street, behind the buttons
constexpr double plank_drop = 44;         ///< from a row's middle to its plank's top
constexpr double pavement_y = 500;
/// The inner posts stand between the columns.
constexpr double posts_x[] = {255, 505, 755};
constexpr double post_length = 100; ///< as drawn
/// The shelf's two end uprights stand behind the outer buttons, well in from the screen's sides, and
/// rise from the pavement to the top plank, so they show only between the rows and end below the back
/// button. The rails reach a little past them, and the outer buttons a little past the rails, so the
/// wood keeps a clear strip of street beside it on every display.
constexpr double uprights_x[] = {54, 956};
constexpr double plank_ends[] = {26, 998}; ///< as drawn
constexpr double rail_ends[] = {44, 966};

/// The street's worker stands in the shelf's empty cell, where its rails would cross him: he is
/// taken out of the street and drawn again, alone, in front of the shelf, in step with it.
constexpr double worker_depth = shelf_depth - 1;
constexpr std::string_view worker_slots = "worker/";

void stand_worker_before_shelf(World& world, Backdrop& street) {
    Backdrop& worker = world.create<Backdrop>(street.position, worker_depth, parental_street_json);
    for (const std::string_view slot : street.skeleton().slot_names()) {
        if (slot.starts_with(worker_slots))
            street.skeleton().empty_slot(slot);
        else
            worker.skeleton().empty_slot(slot);
    }
}

} // namespace

void set_up_language_screen(Game& game) {
    World& world = game.world();
    setup_view_uw(game);
    world.create<Backdrop>(world.scene_centre(), 0, spr_parental_back_png, Backdrop::full_scene_origin);
    stand_worker_before_shelf(world,
                              create_street_life(world, world.scene_centre(), 0, parental_street_json));
    create_home_button(game);
    world.create<obj_langMain>(world.scene_centre());
}

void obj_langMain::on_create() {
    const Vec2 first{startxbtn, state().view_delta_h + obj_home_btn::usual_inset + grid_step.y};
    create<obj_langShelf>(Vec2{0, first.y}, shelf_depth);
    for (int index = 0; index < int(supp.size()); ++index) {
        const auto row = index / columns;
        const Vec2 cell{double(index % columns), double(row)};
        // At (`carX`, `carY`).
        create<obj_langBtn>(first + scaled(cell, grid_step), button_depth, supp[index]);
    }
}

void obj_langShelf::on_draw(Painter& painter) {
    const double top = position.y + plank_drop;
    for (const double x : posts_x) {
        painter.sprite(spr_lang_post, {x, top}, {.scale = {1, (pavement_y - top) / post_length}});
        painter.sprite(spr_lang_foot, {x, pavement_y});
        painter.sprite(spr_lang_knob, {x, top});
    }

    for (const double x : uprights_x) {
        painter.sprite(spr_lang_post, {x, top}, {.scale = {1.3, (pavement_y - top) / post_length}});
        painter.sprite(spr_lang_foot, {x, pavement_y});
    }
    const double stretch = (rail_ends[1] - rail_ends[0]) / (plank_ends[1] - plank_ends[0]);
    const double rail_x = rail_ends[0] - plank_ends[0] * stretch;
    for (int rail = 0; rail < 3; ++rail)
        painter.sprite(spr_lang_plank, {rail_x, top + rail * grid_step.y}, {.scale = {stretch, 1}});
}

obj_langBtn::obj_langBtn(const Birth& birth, std::string_view lang) : obj_btn(birth), lang(lang) {
    set_sprite(spr_btn_big);
    // The caption (`text_rnd`).
    text = text_method_draw(game(), "",
                            {.size = 28,
                             .max_height = 45,
                             .max_width = 400,
                             .lang = lang,
                             .self_set_text = t_lang(game(), lang).text});
}

void obj_langBtn::on_tap() {
    state().local = lang;
    progress().set(saved::locale, lang);
    progress().save_setting();
    cheer_age = 0;
}

void obj_langBtn::on_touch_down() {
    if (cheer_age >= 0) {
        cheer_age = -1;
        scale = uniform(1);
    }
    obj_btn::on_touch_down();
}

void obj_langBtn::on_step() {
    obj_btn::on_step();
    if (cheer_age < 0 || pulsing())
        return;
    if (++cheer_age > cheer_frames) {
        cheer_age = -1;
        scale = uniform(1);
        return;
    }
    const double t = double(cheer_age) / cheer_frames;
    scale = uniform(1 + cheer_lift * (1 - t) * std::sin(t * cheer_swings * 2 * pi));
}

void obj_langBtn::draw_sparkles(Painter& painter) const {
    const double t = double(cheer_age) / cheer_frames;
    const double reach = sparkle_reach * std::sin(t * pi / 2);
    const Vec2 tick{box().right - tick_inset, position.y};
    for (int index = 0; index < sparkle_count; ++index) {
        const double angle = 2 * pi * (index + 0.5 * t) / sparkle_count;
        const Vec2 at = tick + Vec2{std::cos(angle), std::sin(angle)} * reach;
        painter.sprite(spr_spark, at,
                       {.scale = uniform(sparkle_size * (1 - 0.5 * t)),
                        .angle = 180 * t,
                        .tint = index % 2 ? sparkle_gold : colours::white,
                        .alpha = 1 - t * t});
    }
}

void obj_langBtn::on_draw(Painter& painter) {
    obj_btn::on_draw(painter);
    if (!painter.fills_pixels())
        return;
    if (text.sprite) {
        painter.sprite(text.sprite, position + caption_offset, {.scale = scale, .tint = caption_colour});
    } else {
        TextStyle font_text = font_for(lang);
        font_text.horizontal = font_text.vertical = Align::centre;
        const double fitted = size_text / game().graphics().measure_text(text.text, font_text).y;
        painter.text(text.text, position + caption_offset, font_text,
                     {.scale = uniform(fitted * scale.x), .tint = caption_colour});
    }
    if (ticked())
        painter.sprite(spr_sl, {box().right - tick_inset, position.y}, {.scale = scale});
    if (cheer_age >= 0)
        draw_sparkles(painter);
}

obj_langMenu::obj_langMenu(const Birth& birth) : obj_btn(birth) {
    depth = button_depth;
    set_sprite(spr_btn_big);
    const SizedText name = t_lang(game(), state().local);
    spr_tname = _text_to_sprite(game(), name.text, name.size, caption_style, size().x * 0.95);
}

void obj_langMenu::on_touch_down() {
    if (!is_blocked(*this) && !scene_is_changing(game()))
        obj_btn::on_touch_down();
}

void obj_langMenu::on_tap() {
    if (!world().exists<obj_no_internet>())
        room_goto_f(game(), rm_lang);
}

void obj_langMenu::on_draw(Painter& painter) {
    obj_btn::on_draw(painter);
    const double fitted = std::min(1.0, menu_caption_room / text_render_get_width(game(), spr_tname));
    painter.sprite(spr_tname, position, {.scale = scale * fitted, .tint = caption_colour});
}
