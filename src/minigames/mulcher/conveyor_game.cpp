/*
 * Builds the scene in which planks are mulched and keeps its level. The set-up function makes the
 * controller first, and that makes the machine, backdrops, panels and tutorial; the set-up then
 * adds controls, belt, planks and magnet. A timer calls begin a frame later for the voice, the
 * music and multi-touch, and the end of the scene undoes the last two. The layout has two forms,
 * chosen by whether a banner is shown, and both functions that place things must agree on it.
 */
#include "minigames/mulcher/conveyor_game.h"

#include "assets/minigames/mulcher.h"
#include "assets/voice/mini_game.h"
#include "frame/ads/banner.h"
#include "frame/analytics/events.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/backdrop.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/touch/dispatcher.h"
#include "minigames/mulcher/controls.h"
#include "minigames/mulcher/conveyor.h"
#include "minigames/mulcher/help.h"
#include "minigames/mulcher/lamp.h"
#include "minigames/mulcher/machine.h"
#include "minigames/mulcher/magnet.h"
#include "minigames/mulcher/music.h"
#include "minigames/mulcher/scoreboard.h"
#include "minigames/mulcher/wear.h"
#include "minigames/mulcher/wood_drawer.h"

namespace {

// Depths, from back to front.
constexpr double backdrop_depth = 50;
constexpr double yard_life_depth = 45; ///< the animals, over the still picture
constexpr double lighter_depth = 40;
constexpr double magnet_depth = 30;
constexpr double slivers_depth = 0;
constexpr double platform_depth = -10;
constexpr double pedal_depth = -100;
constexpr double panel_depth = -150;
constexpr double on_panel_depth = -160;
constexpr double home_button_depth = -180;
constexpr double top_panel_depth = -800;
constexpr double on_top_panel_depth = -820;
// In front of the top panel and its bar as well as the controls, the smaller depth being the
// nearer.
constexpr double wood_depth = -999;
constexpr double help_depth = 16000; ///< it draws nothing itself

// Where the yard's parts stand, in scene units.
constexpr Vec2 platform_place{387, 372};
constexpr Vec2 wood_place{365, 370};
constexpr Vec2 slivers_place{-58, 410};
constexpr Vec2 lighter_place{576, 384};
constexpr Vec2 scoreboard_place{280, 177};
constexpr double machine_start_left_of_view = 200;
constexpr double machine_y = 331;
constexpr double magnet_beyond_right = 80;
constexpr double magnet_y = -13;

// Where the controls and panels stand, from the view's edges.
constexpr double pedal_inset = 95;
constexpr double magnet_button_inset = 234;
constexpr double controls_above_bottom = 81;
// Applied to insets from the left edge: the left pedal goes from 95 to 85.5 and the magnet's
// button from 234 to 210.6. The right pedal keeps its place.
constexpr double squeeze_beside_banner = 0.9;
constexpr Vec2 wear_from_bottom_right{290, 100};
constexpr Vec2 lives_from_bottom_right{379, 63};
constexpr Vec2 lives_on_top_panel{284.7, 39};
// How far the bottom panel sticks out past the view on each side.
constexpr double panel_overhang = 208;
constexpr double panel_below_bottom = 77;
constexpr Vec2 progress_from_bottom_left{366, 64};
constexpr double progress_on_top_panel_x = 15.6;
constexpr double top_panel_bottom_rim = 15; ///< of its picture, left out when centring the bar

// The dispatcher's flag has the opposite sense, hence the negation. A world without a dispatcher
// is left as it is.
void set_multi_touch(World& world, bool on) {
    if (obj_mtPool* dispatcher = world.first<obj_mtPool>())
        dispatcher->mt_singleMode = !on;
}

} // namespace

void set_up_mulcher_game(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    World& world = game.world();
    const Rect view = world.camera.view();
    // The banner lies between the controls, and takes the place of the bottom panel.
    const bool advertising = scr_check_ad_enable(game);
    const double squeeze = advertising ? squeeze_beside_banner : 1;
    const double controls_y = view.bottom - controls_above_bottom;

    // Must come before the magnet's button, whose on_create looks the controller up without a null
    // check and reads its level to decide whether to show itself.
    world.create<obj_mulcher_controller>();
    create_home_button(game).depth = home_button_depth;
    constexpr Edges bottom_left{Edges::Across::left, Edges::Down::bottom};
    constexpr Edges bottom_right{Edges::Across::right, Edges::Down::bottom};
    world.create<obj_mulcher_magnet_btn>({view.left + magnet_button_inset * squeeze, controls_y}, panel_depth)
        .keep_to_edges(bottom_left);
    world.create<obj_mulcher_right_btn>({view.right - pedal_inset, controls_y}, pedal_depth)
        .keep_to_edges(bottom_right);
    world
        .create<obj_mulcher_saw_wear>(
            {view.right - wear_from_bottom_right.x, view.bottom - wear_from_bottom_right.y}, pedal_depth)
        .keep_to_edges(bottom_right);
    world.create<obj_mulcher_platform>(platform_place, platform_depth);
    // Lives are made on hard alone, so other code cannot count on finding them at the other
    // difficulties.
    if (game.progress().difficulty() == Difficulty::hard) {
        if (advertising)
            world.create<obj_mulcher_saw_lives>(view.corner() + lives_on_top_panel, on_top_panel_depth)
                .keep_to_edges({Edges::Across::left, Edges::Down::top});
        else
            world
                .create<obj_mulcher_saw_lives>(
                    {view.right - lives_from_bottom_right.x, view.bottom - lives_from_bottom_right.y},
                    on_panel_depth)
                .keep_to_edges(bottom_right);
    }
    world.create<obj_wood_drawer>(wood_place, wood_depth);
    world.create<obj_mulcher_decor>(slivers_place, slivers_depth, spr_mulcher_trash_slivers);
    world.create<obj_mulcher_magnet>({view.right + magnet_beyond_right, magnet_y}, magnet_depth);
    world.create<obj_mulcher_left_btn>({view.left + pedal_inset * squeeze, controls_y}, pedal_depth)
        .keep_to_edges(bottom_left);
}

void obj_mulcher_controller::on_create() {
    // Read before the scoreboard is made, which is given the level as it stands.
    mulcher_lvl = progress()[saved::mulcher_minigame_lvl];
    create<obj_mulcher_minigame>({view().left - machine_start_left_of_view, machine_y}, depth - 10);
    // Outside endless mode the handle stays empty, and pulse_board tests for that.
    if (state().endless)
        score_board = create<obj_mulcher_scoreboard>(scoreboard_place, panel_depth, mulcher_lvl);
    // The backdrop owns the background picture, bg_sprite.
    create<Backdrop>(world().scene_centre(), backdrop_depth, mulcher_minigame_bg_mulcher_png);
    create<Backdrop>(world().scene_centre(), yard_life_depth, mulcher_minigame_yard_life_json);
    create<obj_mulcher_lighter>(lighter_place, lighter_depth);
    create_wear_panel();
    // The hands entity finds itself where it is wanted, so the controller keeps no help_center.
    create<obj_mulcher_help>({}, help_depth);
    // begin runs by this timer rather than here, after the set-up function has made the remaining
    // entities.
    first_frame.start(1);
}

void obj_mulcher_controller::create_wear_panel() {
    const Rect area = view();
    if (scr_check_ad_enable(game())) {
        // The top panel and its bar keep to the corner of what is shown, a resized window's too.
        constexpr Edges top_left{Edges::Across::left, Edges::Down::top};
        auto& panel = create<obj_mulcher_decor>(area.corner(), top_panel_depth, spr_under_plate_top);
        panel.scale = uniform(top_panel_scale);
        panel.keep_to_edges(top_left);
        // Half the picture's height without its rim, at the panel's scale. A picture 115 high
        // would give (115 - 15) / 2 = 50, times the scale.
        const double middle =
            (game().sprites().size(spr_under_plate_top).y - top_panel_bottom_rim) / 2 * top_panel_scale;
        create<obj_mulcher_progressbar>(area.corner() + Vec2{progress_on_top_panel_x, middle},
                                        on_top_panel_depth)
            .keep_to_edges(top_left);
    } else {
        auto& panel = create<obj_mulcher_decor>(
            {area.left - panel_overhang, area.bottom + panel_below_bottom}, panel_depth, spr_under_plate);
        // Stretches the picture across the view and both overhangs: a view 1000 wide needs 1000 +
        // 2 * 208 = 1416, divided by the picture's own width. The size has to be read while the
        // scale is still untouched if size() takes it into account.
        panel.scale.x = (area.width() + 2 * panel_overhang) / panel.size().x;
        create<obj_mulcher_progressbar>(
            {area.left + progress_from_bottom_left.x, area.bottom - progress_from_bottom_left.y},
            on_panel_depth);
    }
}

void obj_mulcher_controller::begin() {
    // A mix plank needs both pedals held at once, which takes two fingers.
    set_multi_touch(world(), true);
    start_voice = play_file(game(), voice::mini_game::mulcher_game_start);
    lower_music(game());
}

// Lets the tutorial's hint keep its own voice back while the opening one is playing.
bool obj_mulcher_controller::is_introducing() const {
    return file_is_playing(game(), start_voice);
}

void obj_mulcher_controller::level_up() {
    // Raised in either mode, but reported and saved in endless mode alone; elsewhere the new level
    // ends with the scene.
    ++mulcher_lvl;
    if (state().endless)
        send_event(game(), "funnel", {"endless", rm_mulcher_minigame, "lvl", mulcher_lvl});
    pulse_board();
}

void obj_mulcher_controller::pulse_board() {
    if (score_board)
        score_board->announce(mulcher_lvl);
}

void obj_mulcher_controller::on_scene_end() {
    // Puts back single touch for the scenes that follow, as restore_music below does for the gain.
    set_multi_touch(world(), false);
    if (state().endless) {
        // The level is written at the end of the scene, not at each level_up, and save_setting has
        // to come after set to include it.
        progress().set(saved::mulcher_minigame_lvl, mulcher_lvl);
        progress().save_setting();
    }
    restore_music(game());
}

void obj_mulcher_controller::on_key_down(Key key) {
    // The S key jumps straight to the service scene.
    if (key == Key::s)
        room_goto_f(game(), rm_mulcher_service);
}
