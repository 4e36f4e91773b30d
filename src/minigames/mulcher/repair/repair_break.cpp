#include "minigames/mulcher/repair/repair_break.h"

#include "assets/vehicles.h"
#include "assets/voice/mini_game.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/scenes/screen_fit.h"
#include "minigames/mulcher/music.h"
#include "minigames/mulcher/repair/garage_life.h"
#include "minigames/mulcher/repair/service_mulcher.h"
#include "minigames/mulcher/repair/tool_column.h"
#include "minigames/mulcher/repair/trash.h"
#include "vehicles/garage.h"

#include <algorithm>

namespace {

constexpr double mulcher_start_right_of_view = 300;
constexpr double mulcher_y = 360;
constexpr double mulcher_depth = -2;
constexpr double column_depth = -11;
constexpr Vec2 skip_place{960, 520};
constexpr double skip_depth = -10;
constexpr Vec2 mechanic_place{236, 512}; ///< beside the mulcher's back, clear of its track
constexpr double mechanic_depth = -1.5;
constexpr double hoist_depth = -19; ///< their cables run behind the screwdrivers
constexpr double washing_column_right =
    90; ///< of the garage's washing side, with the garage at the view's middle

/// How far left the garage goes so that its washing column is wholly behind the tool column: on the
/// widest screens the view reaches so far left that the washing column would show its edge past it.
double garage_shift(const Rect& view) {
    return std::max(0.0, washing_column_right - (view.left + obj_mulcher_menu_selector::width));
}

} // namespace

void set_up_mulcher_repair(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    game.world().create<obj_mulch_service_controller>();
    create_home_button(game);
}

obj_bg_mulch_service::obj_bg_mulch_service(const Birth& birth)
    : Backdrop(birth, spr_bg_garage_png, garage_origin) {}

void obj_mulch_service_controller::on_create() {
    const Vec2 garage = view().centre() - Vec2{garage_shift(view()), 0};
    create<obj_bg_mulch_service>(garage, depth);
    create<obj_service_mulcher>({view().right + mulcher_start_right_of_view, mulcher_y}, mulcher_depth);
    create<obj_mulcher_menu_selector>(view().corner(), column_depth);
    create<obj_mulcher_trash>(skip_place, skip_depth);
    create<RepairMechanic>(mechanic_place, mechanic_depth);
    create<RepairHoists>({garage.x, mulcher_y}, hoist_depth);
    first_frame.start(1);
}

void obj_mulch_service_controller::begin() {
    play_file(game(), voice::mini_game::mulcher_game_fix_start);
    lower_music(game());
}

void obj_mulch_service_controller::on_scene_end() {
    restore_music(game());
}
