#include "menus/map/icon_layout.h"

#include "menus/map/icon.h"
#include "menus/map/map_menu.h"
#include "menus/map/story_road.h"
#include "platform/storage/value.h"

#include "assets/menus/map.h"

namespace {

constexpr int icons_per_screen = 19;
constexpr double icon_rise = 20;
constexpr double icon_depth = -15;

/// Gives each icon its role from its picture and from the icons before it.
class RoleDealer {
public:
    explicit RoleDealer(const Progress& progress) : progress(progress) {}

    IconRole next(Sprite picture) {
        if (picture == spr_button_game_road)
            return free_play(IconKind::endless_race);
        if (picture == spr_button_game_minigame)
            return free_play(IconKind::endless_minigame);
        if (picture == spr_icon_shift_to_playground)
            return {IconKind::to_playground, now_btn_index, last_lock};
        if (picture == spr_button_game_finish)
            return {IconKind::finish_flag, now_btn_index, last_lock};
        if (++now_btn_index >= playable_entry_count)
            return {IconKind::coming_soon, now_btn_index, true};
        return {IconKind::story, now_btn_index, !entry_is_open(progress, now_btn_index)};
    }

private:
    IconRole free_play(IconKind kind) {
        const bool finished = entry_is_finished(progress, now_btn_index);
        last_lock |= !finished;
        return {kind, now_btn_index, !finished || !entry_is_open(progress, now_btn_index)};
    }

    const Progress& progress;
    int now_btn_index = -1;
    bool last_lock = false; ///< some story so far has not ended
};

} // namespace

void create_map_icons(obj_new_menu_controller& menu, const Value& spawn_arr) {
    RoleDealer roles(menu.progress());
    int index = 0;
    for (const Value& row : spawn_arr.list()) {
        const int screen = index++ / icons_per_screen;
        const Sprite picture = menu.game().sprites().named(row["sprite"].text());
        const Vec2 home{row["x"].number() + screen * MapScreens::spacing, row["y"].number() - icon_rise};
        const Vec2 scale{row["scale_x"].number(), row["scale_y"].number()};
        menu.create<obj_new_menu_car_icon>(home, icon_depth, menu, picture, scale, roles.next(picture));
    }
}
