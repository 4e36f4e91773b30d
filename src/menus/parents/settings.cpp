/*
 * Fills the parents' pages once, when their controller is created. Backdrop and home button come
 * first on either page; the scene then decides between the roadmap's milestones and the settings.
 * The settings stand in two framed columns, title and rows on the left, picture and text links on
 * the right. The rows handle their own touches afterwards.
 */
#include "menus/parents/settings.h"

#include "frame/dialogs/home_button.h"
#include "frame/scenes/screen_fit.h"
#include "menus/parents/page.h"
#include "menus/parents/roadmap.h"
#include "menus/parents/settings_button.h"
#include "text/label.h"

#include "assets/menus/parents.h"

namespace {

constexpr double backdrop_depth = 100;
constexpr double frame_depth = 50;
constexpr double home_inset = 63;

constexpr double left_column = 278;
constexpr double right_column = 689;
constexpr double frame_y = 288;
constexpr double picture_y = 212;
constexpr double title_y = 76;
constexpr double terms_y = 405;
constexpr double privacy_y = 450;
constexpr double text_room = 320; // clear of the frames' rims

// This is the order of the rows from the top, and it need not follow the enum, since a button
// finds its frame and caption by value. A setting that is not listed gets no row.
constexpr Setting offered[] = {Setting::sound, Setting::music, Setting::language, Setting::difficulty,
                               Setting::other_games};
constexpr double first_row_y = 170;
constexpr double row_spacing = 65;

} // namespace

void set_up_parents_page(Game& game) {
    setup_view_uw(game);
    game.world().create<obj_parent_controller>();
}

void obj_parent_controller::on_create() {
    create<obj_parental_back>(world().scene_centre(), backdrop_depth, world().scene());
    create_home_button(game(), home_inset);
    if (in_scene(rm_parental_roadmap))
        create_milestones(game());
    else
        build_settings();
}

void obj_parent_controller::build_settings() {
    create<obj_parental_decor>({left_column, frame_y}, frame_depth, spr_pc_rama);
    create<obj_parental_decor>({right_column, frame_y}, frame_depth, spr_pc_rama);
    // A smaller depth is nearer the viewer: backdrop 100, frame 50, picture 49, truck 48.
    create<obj_parental_decor>({right_column, picture_y}, frame_depth - 1, spr_pc_picture);
    create<Backdrop>(Vec2{right_column, picture_y}, frame_depth - 2, parental_pc_truck_json);

    obj_text_only& title = create<obj_text_only>({left_column, title_y});
    title.string_name = "settings";
    title.need_height = 45;
    title.light_shadow = true;
    title.control_width_need = text_room;
    title.set_text(40);

    int row = 0;
    // The rows stand at y 170, 235, 300, 365 and 430.
    for (const Setting setting : offered)
        create<obj_parental_btn_new>({left_column, first_row_y + row_spacing * row++}, 0, setting);

    // On iOS only the privacy link is made, and it keeps its place at y 450.
    if (!game().device().is_ios())
        add_link("terms", {right_column, terms_y});
    add_link("privacy", {right_column, privacy_y});
}

void obj_parent_controller::add_link(std::string_view key, Vec2 at) {
    obj_text_only& link = create<obj_text_only>(at);
    link.string_name = key;
    link.is_clickable = true;
    link.need_height = 21;
    link.separation = 35;
    link.outline_width = 4;
    link.big_bbox = true;
    link.color_text = rgb(0x945123);
    link.control_width_need = text_room;
    link.set_text(40);
}
