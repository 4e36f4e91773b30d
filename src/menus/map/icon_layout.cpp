#include "menus/map/icon_layout.h"

#include "frame/debug_output.h"
#include "frame/word.h"
#include "menus/map/icon.h"
#include "menus/map/map_menu.h"
#include "menus/map/story_road.h"
#include "platform/storage/value.h"

#include "assets/menus/map.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int icons_per_screen = 19;
constexpr double icon_rise = 20;
constexpr double icon_depth = -15;

/// Its story icon's picture names each entry: an entry that is not on the map has no icon.
int road_index_of(Sprite picture) {
    const auto found = std::ranges::find(btn_new_menu, picture, &RoadEntry::picture);
    return found == std::end(btn_new_menu) ? -1 : int(found - std::begin(btn_new_menu));
}

/// Gives each icon its role from its picture and from the icons before it.
class RoleDealer {
public:
    explicit RoleDealer(const Progress& progress) : progress(progress) {}

    /// Nothing for a picture that no icon has.
    std::optional<IconRole> next(Sprite picture) {
        if (picture == spr_button_game_road)
            return free_play(IconKind::endless_race);
        if (picture == spr_button_game_minigame)
            return free_play(IconKind::endless_minigame);
        if (picture == spr_icon_shift_to_playground)
            return IconRole{IconKind::to_playground, now_btn_index, last_lock};
        if (picture == spr_button_game_finish)
            return IconRole{IconKind::finish_flag, now_btn_index, last_lock};
        const int road_index = road_index_of(picture);
        if (road_index < 0)
            return std::nullopt;
        now_btn_index = road_index;
        if (road_index >= playable_entry_count)
            return IconRole{IconKind::coming_soon, road_index, true};
        return IconRole{IconKind::story, road_index, !entry_is_open(progress, road_index)};
    }

private:
    IconRole free_play(IconKind kind) {
        const bool finished = now_btn_index >= 0 && entry_is_finished(progress, now_btn_index);
        last_lock |= !finished;
        return {kind, now_btn_index, !finished || !entry_is_open(progress, now_btn_index)};
    }

    const Progress& progress;
    int now_btn_index = -1;
    bool last_lock = false; ///< some story so far has not ended
};

struct IconRow {
    Sprite picture;
    Vec2 place;
    Vec2 scale;
};

/// Nothing unless it names a picture, a place and a scale on both axes.
std::optional<IconRow> read_row(Game& game, const Value& row) {
    const Sprite picture = game.sprites().named(row["sprite"].text());
    const auto numbers = {&row["x"], &row["y"], &row["scale_x"], &row["scale_y"]};
    if (!picture || !std::ranges::all_of(numbers, &Value::is_number))
        return std::nullopt;
    return IconRow{
        picture, {row["x"].number(), row["y"].number()}, {row["scale_x"].number(), row["scale_y"].number()}};
}

} // namespace

void create_map_icons(obj_new_menu_controller& menu, const Value& spawn_arr) {
    RoleDealer roles(menu.progress());
    int index = 0; ///< the layout index (`index_btn_all`, the icon's `index_all_btn` and `path_move_index`)
    for (const Value& row : spawn_arr.list()) {
        const int screen = std::min(index++ / icons_per_screen, 1);
        const std::optional<IconRow> read = read_row(menu.game(), row);
        // A picture that is known keeps its role, so that the icons after a damaged row keep theirs.
        const std::optional<IconRole> role = roles.next(menu.game().sprites().named(row["sprite"].text()));
        if (!read || !role) {
            sdm(menu.game(), joined("The map's layout has a damaged icon row: ", row.json()));
            continue;
        }
        const Vec2 home{read->place.x + screen * MapScreens::spacing, read->place.y - icon_rise};
        menu.create<obj_new_menu_car_icon>(home, icon_depth, menu, read->picture, read->scale, *role);
    }
}
