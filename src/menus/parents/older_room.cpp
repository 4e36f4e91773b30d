#include "menus/parents/older_room.h"

#include "frame/audio/sound_buttons.h"
#include "frame/dialogs/home_button.h"
#include "frame/dialogs/no_internet.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "menus/parents/page.h"
#include "text/language_screen.h"
#include "text/tables.h"

#include "assets/menus/parents.h"
#include "assets/text.h"

#include <algorithm>

namespace {

constexpr double row_rise = 65;
constexpr Vec2 half_spacing{120, 0};
constexpr double row_depth = -20;
constexpr double caption_share = 0.95; ///< of the button's width
constexpr double caption_room = 176;   ///< the inside of the button, clear of its rims
constexpr double board_depth = -1;     ///< in front of the street, behind the buttons
constexpr double chains_depth = -3;    ///< over the board and its picture, behind the buttons

} // namespace

void set_up_older_parents_room(Game& game) {
    World& world = game.world();
    setup_view_uw(game);
    world.create<obj_parental_back>(world.scene_centre(), 0, world.scene());
    world.create<obj_parental_decor>(world.scene_centre(), board_depth, spr_parental_room_board);
    world.create<Backdrop>(world.scene_centre(), board_depth - 1, parental_room_picture_json);
    world.create<obj_btn_sound>(world.camera.corner + uniform(obj_home_btn::usual_inset));
    create_home_button(game);
    const Vec2 row{world.scene_centre().x, world.scene_size().y - row_rise};
    // The buttons hang by chains from the board's bottom rim, clear of the road, so nothing stands
    // under them for the bottom edge to cut.
    world.create<obj_parental_decor>(row, chains_depth, spr_parental_room_chains);
    world.create<obj_langMenu>(row - half_spacing, row_depth);
    world.create<obj_complexity_btnMenu>(row + half_spacing, row_depth);
}

void obj_complexity_btnMenu::on_create() {
    set_sprite(spr_btn_big);
    const SizedText title = t_level_difficulty(game());
    caption = _text_to_sprite(game(), title.text, title.size, caption_style, size().x * caption_share);
}

void obj_complexity_btnMenu::on_tap() {
    if (!world().exists<obj_no_internet>())
        room_goto_f(game(), rm_change_lvl_difficulty);
}

void obj_complexity_btnMenu::on_draw(Painter& painter) {
    draw_self(painter);
    const double fitted = std::min(1.0, caption_room / text_render_get_width(game(), caption));
    painter.sprite(caption, position, {.scale = scale * fitted, .tint = caption_colour});
}
