/*
 * Runs the street editor in the game's own scene: a key starts it, the next step puts two choosers
 * near the platform, and each chooser steps through a list and creates the selected item as a live
 * actor. The scene itself is the document being edited, so saving gathers the pieces and goals
 * that exist at that moment and writes them out as text. The choosers share one base, which
 * handles selection, preview and placing, while the derived classes supply the list.
 */
#include "minigames/aerial_platform/editor.h"

#include "assets/minigames/aerial_platform.h"
#include "frame/developer/project_dir.h"
#include "minigames/aerial_platform/goals.h"
#include "minigames/aerial_platform/platform.h"
#include "minigames/aerial_platform/scenery.h"
#include "minigames/aerial_platform/street_map.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/text_style.h"
#include "platform/input/input.h"
#include "platform/world/type_name.h"

#include <fstream>

namespace {

/// The street's source text in the project, which Ctrl+S writes back.
constexpr const char* street_map_source = "content/minigames/aerial_platform/street.map";
constexpr Vec2 decor_chooser_from_platform{-100, -320};
constexpr Vec2 goal_chooser_from_platform{50, -320};
constexpr double chooser_depth = -25;
// Added to a chooser's own place. With the choosers where they open, scenery appears at the
// platform's place plus (0, -70) and goals at plus (150, -70).
constexpr Vec2 placed_from_chooser{100, 250};
constexpr double placed_depth = 10;
constexpr double tallest_preview = 65;
constexpr Vec2 preview_from_chooser{60, 30};
constexpr double preview_alpha = 0.8;
constexpr double type_name_below = 30;
constexpr Colour editing_red = rgb(0xff0000);
constexpr TextStyle fnt_small{.size = 14, .bold = false};

// Runs parallel to goal_array(), as select indexes both: 7 is obj_saveAir here and there. A type
// added, removed or moved in one list needs the same change in the other, or the preview shows the
// wrong goal or reads past the end.
constexpr Sprite ob_spr[] = {spr_goalLamp, spr_ball,     spr_bridge,     spr_sqer,      spr_sqer,
                             spr_sqer,     spr_airSnake, spr_airBuscket, spr_sqer,      spr_char4,
                             spr_char3,    spr_char8,    spr_char5,      spr_decorStolb};

} // namespace

void obj_platformEdit::on_create() {
    if (!game().device().is_desktop())
        remove();
}

void obj_platformEdit::on_step() {
    if (init != 1)
        return;
    if (const obj_airPlatform* lift = world().first<obj_airPlatform>()) {
        // While this chooser exists, obj_rescue::bob() leaves the balloons' positions alone, so
        // they stay where they are dragged.
        create<obj_decorChoose>(lift->position + decor_chooser_from_platform, chooser_depth);
        create<obj_goalChoose>(lift->position + goal_chooser_from_platform, chooser_depth);
    }
    // Moves on even when no platform was found. Space acts only at 0, so the choosers are made at
    // most once.
    init = 2;
}

void obj_platformEdit::on_key_up(Key key) {
    if (key == Key::space && init == 0)
        init = 1;
    if (key == Key::s && game().input().control()) {
        // Binary mode keeps line ends as write_street made them; text mode on Windows would turn
        // each \n into \r\n.
        std::ofstream file(get_project_dir() / street_map_source, std::ios::binary);
        file << street_text();
    }
}

std::string obj_platformEdit::street_text() const {
    StreetMap street;
    for (const obj_platformDec& piece : world().all<obj_platformDec>())
        street.decor.push_back({piece.sprite(), piece.position, piece.depth});
    for (const obj_goalAP& goal : world().all<obj_goalAP>()) {
        const std::string name = type_name(goal);
        const auto types = goal_array();
        const auto type = std::ranges::find(types, name, &GoalType::name);
        // The pointer outlives the local span, which only views a static table. A goal whose name
        // is not in that table goes in with a null type.
        street.goal.push_back({type == types.end() ? nullptr : &*type, goal.position, goal.depth});
    }
    return write_street(street);
}

obj_chooser::obj_chooser(const Birth& birth, int last) : mtObj(birth), last(last) {
    set_sprite(spr_editorChooser);
}

void obj_chooser::choose(int index) {
    // Stops at either end of the list rather than wrapping. The list must not be empty, since a
    // last of -1 would reverse the bounds.
    select = std::clamp(index, 0, last);
    const double height = game().sprites().size(preview()).y;
    // Shrinks tall sprites only: one 130 high gets 0.5, one 40 high stays at 1.
    scale_of_preview = height > tallest_preview ? tallest_preview / height : 1;
}

void obj_chooser::on_right_release(int by) {
    if (contains(game().input().pointer()))
        choose(select + by);
}

void obj_chooser::on_key_up(Key key) {
    if (key == place_key())
        place(position + placed_from_chooser);
}

void obj_chooser::on_draw(Painter& painter) {
    draw_self(painter);
    painter.text(caption(), position, fnt_small, {.tint = editing_red});
    painter.sprite(preview(), position + preview_from_chooser,
                   {.scale = uniform(scale_of_preview), .alpha = preview_alpha});
}

obj_decorChoose::obj_decorChoose(const Birth& birth) : obj_chooser(birth, int(decor_sprites().size()) - 1) {
    // Called here and not in the base constructor, because choose() calls preview(), which is
    // still pure virtual there.
    choose(0);
}

void obj_decorChoose::on_key_up(Key key) {
    if (key == Key::right_button)
        on_right_release(1);
    obj_chooser::on_key_up(key);
}

Sprite obj_decorChoose::preview() const {
    return decor_sprites()[std::size_t(select)];
}

std::string obj_decorChoose::caption() const {
    return "decor\n" + std::to_string(select);
}

void obj_decorChoose::place(Vec2 at) {
    create<obj_platformDec>(at, placed_depth).set_sprite(preview());
}

obj_goalChoose::obj_goalChoose(const Birth& birth) : obj_chooser(birth, int(goal_array().size()) - 1) {
    choose(0);
}

void obj_goalChoose::on_key_up(Key key) {
    // Steps back, as a plain release steps forward; the scenery chooser has the two the other way
    // round.
    if (key == Key::right_button)
        on_right_release(-1);
    obj_chooser::on_key_up(key);
}

Sprite obj_goalChoose::preview() const {
    return ob_spr[select];
}

std::string obj_goalChoose::caption() const {
    return "obj\n" + std::to_string(select);
}

void obj_goalChoose::on_draw(Painter& painter) {
    obj_chooser::on_draw(painter);
    painter.text(goal_array()[std::size_t(select)].name, position + Vec2{0, type_name_below}, fnt_small,
                 {.tint = editing_red});
}

void obj_goalChoose::place(Vec2 at) {
    goal_array()[std::size_t(select)].make(world(), at, placed_depth);
}
