/*
 * Runs the road mini-game: the controller places the truck, arrows, road tiles and bar, turns taps
 * on the arrows into lane changes, and points a hand at an arrow when something blocks the way. A
 * tap is stored on release and read by on_step once the truck is not changing lanes. Two
 * countdowns also run in on_step, one to the next hint and one to the end of the road; at zero or
 * below they are idle. Arrows and buttons live in world coordinates and are moved along with the
 * view, while the bar is drawn on the overlay.
 */
#include "minigames/truck_road/road_game.h"

#include "assets/frame/hints.h"
#include "assets/minigames/truck_road.h"
#include "frame/ads/banner.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/debug_output.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/touch/blocker.h"
#include "frame/touch/push_button.h"
#include "minigames/truck_road/road_pieces.h"
#include "minigames/truck_road/road_truck.h"

namespace {

// Smaller depths are drawn nearer the viewer, so the arrows cover the truck and the truck covers
// the road tiles.
constexpr double arrow_depth = -15;
constexpr double bar_depth = -10;
constexpr double truck_depth = -2;
constexpr double tile_depth = 10;
constexpr double tile_spacing = 800;

constexpr double arrow_inset = 130;
constexpr double arrow_above_bottom = 90;
constexpr double arrow_scale = 0.75;
constexpr Vec2 arrow_origin{88, 0};
constexpr double home_inset = 64;
constexpr double bar_inset = 100;
constexpr double truck_above_bottom = 50;

/// A release this far from where the finger went down counts where it was let go.
constexpr double slid_tap = 50;
/// A remembered tap is read only while the last touch is this far from the truck, to either side.
constexpr double beside_truck = 100;

// The hint looks ahead of the truck, from the camera's top less this, down to the truck.
constexpr double look_above_camera = 50;
constexpr double look_behind_truck = 50;
// A truck farther than this from the scene's centre is taken to have no lane beyond it on that
// side.
constexpr double lane_open_reach = 100;
// A pit or vehicle more than 110 and less than 210 units to one side closes that side. With the
// truck at 690, this means 480 to 580 on the left and 800 to 900 on the right.
constexpr double side_near = 110;
constexpr double side_far = 210;
constexpr double ahead_half_width = 50;
constexpr double hand_beside_arrow = 30;
constexpr Vec2 hand_on_arrow{20, -20};
constexpr double hand_above_edge = 6;
constexpr Frames next_look = seconds(1);

constexpr double pulse_growth = 0.1;
constexpr double pulse_reach = 0.2;

constexpr double bar_top_above_arrows = 30;
constexpr double bar_banner_share = 0.8;

} // namespace

// The view is set up first because the controller's constructor places its objects by the view
// size in the run state.
void set_up_truck_road(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = true;
    game.world().create<obj_truckMain>(controller_place, 0);
}

void send_road_event(Game& game, std::string_view step) {
    send_story_step(game, {"task", Word(std::string(step))});
}

// The controller.

obj_truckMain::obj_truckMain(const Birth& birth) : mtObj(birth) {
    mt_global = true;
    const RunState& run = state();
    const Vec2 scene = world().scene_size();

    // The arrows have to exist before the progress bar is made, since the bar's lay_out measures
    // its room from the top of an arrow.
    auto& right = create<obj_truckArrows>(
        {run.view_delta_w + run.view_width - arrow_inset, run.view_height - arrow_above_bottom}, arrow_depth);
    right.angle = 90;
    auto& left = create<obj_truckArrows>(
        {run.view_delta_w + arrow_inset, run.view_height - arrow_above_bottom}, arrow_depth);
    left.angle = -90;
    auto& home = create<obj_home_btn>({scene.x - home_inset, home_inset});
    // on_late_step adds start_position.y to the view's top, so this must hold the button's height
    // on the screen.
    home.start_position = home.position;

    create<obj_truckBG>(scene / 2, tile_depth);
    create<obj_truckBG>(scene / 2 - Vec2{0, tile_spacing}, tile_depth);
    if (!run.endless)
        create<obj_truck_progressBar>({bar_inset, run.view_height / 2}, bar_depth);
    car = create<obj_truckMG>({scene.x / 2, scene.y - truck_above_bottom}, truck_depth);
    send_road_event(game(), "enter");
}

// A touch does not count while a blocker exists or when it lies on a button, so pressing the home
// button neither steers the truck nor restarts the wait for a hint.
bool obj_truckMain::heeds_touch() const {
    if (world().exists<obj_block>())
        return false;
    return !world().first<obj_button>([&](const obj_button& button) { return button.contains(touch()); });
}

// Removes the hint and parks the countdown at -1, which on_step leaves alone, so no new hint
// appears while the finger is down. The press position is stored only if the touch begins on an
// arrow.
void obj_truckMain::on_global_touch_down() {
    if (!heeds_touch())
        return;
    remove_help(game());
    help_counter = -1;
    if (world().first<obj_truckArrows>(
            [&](const obj_truckArrows& arrow) { return arrow.contains(touch()); })) {
        press_x = mt_mouse_x;
        press_y = mt_mouse_y;
    }
}

// The release decides whether a tap counts: it must end on an arrow. The wait for the next hint
// starts over even when it does not.
void obj_truckMain::on_global_touch_up() {
    if (!heeds_touch())
        return;
    help_counter = help_timer;
    auto* arrow =
        world().first<obj_truckArrows>([&](const obj_truckArrows& arrow) { return arrow.contains(touch()); });
    if (!arrow)
        return;
    arrow->pulse();
    // A press at 300 let go at 340 has slid 40 units and counts as 300; let go at 380, it counts
    // as 380.
    touch_memory.push_back(std::abs(mt_mouse_x - press_x) > slid_tap ? mt_mouse_x : press_x);
    // Keeping a single entry lets the newest tap replace one not yet read, so quick taps do not
    // queue up several lane changes.
    if (touch_memory.size() == 2)
        touch_memory.pop_front();
}

void obj_truckMain::on_step() {
    // Testing for a positive value before the decrement makes each countdown fire once, on
    // reaching 0, and then rest until it is set again.
    if (help_counter > 0 && --help_counter == 0)
        give_hint();
    if (ending > 0 && --ending == 0)
        finish_road();
    read_touch_memory();
}

// Leaves the tap in memory while the truck is changing lanes, so a tap made during one change can
// start the next.
void obj_truckMain::read_touch_memory() {
    if (touch_memory.empty() || !car || car->changing_lane())
        return;
    if (std::abs(mt_mouse_x - car->position.x) <= beside_truck)
        return;
    const double x = touch_memory.front();
    // The tap is used up even if its x is within 100 units of the truck, where it starts no lane
    // change. With the truck at 690, a tap at 1250 steers right and one at 130 steers left.
    touch_memory.pop_front();
    if (x > car->position.x + beside_truck)
        car->start_lane_change(1, true);
    else if (x < car->position.x - beside_truck)
        car->start_lane_change(-1, true);
}

// Looks for a pit or vehicle in the truck's own lane and, if a side is free, points the hand at
// the arrow leading there. y grows downwards, so "ahead" means a smaller y than the truck's.
void obj_truckMain::give_hint() {
    if (!car)
        return;
    const Vec2 centre = world().scene_centre();
    const double xx = car->position.x;
    const double yy = car->position.y + look_behind_truck;
    const double top = view().top - look_above_camera;
    // A side starts out open unless the truck already stands in the outer lane there. The pits and
    // vehicles checked below can close a side but not open it again.
    bool left_open = xx >= centre.x - lane_open_reach;
    bool right_open = xx <= centre.x + lane_open_reach;
    const auto ahead = [&](const Actor& thing) { return thing.position.y > top && thing.position.y < yy; };
    const auto close_sides = [&](const Actor& thing) {
        if (!ahead(thing))
            return;
        const double x = thing.position.x;
        if (x > xx - side_far && x < xx - side_near)
            left_open = false;
        else if (x > xx + side_near && x < xx + side_far)
            right_open = false;
    };
    for (const obj_truckHole& pit : world().all<obj_truckHole>())
        close_sides(pit);
    for (const obj_truckTrafic& other : world().all<obj_truckTrafic>())
        close_sides(other);
    const auto in_the_way = [&](const Actor& thing) {
        return ahead(thing) && thing.position.x > xx - ahead_half_width &&
               thing.position.x < xx + ahead_half_width;
    };
    bool blocked = world().first<obj_truckHole>(in_the_way) != nullptr;
    if (blocked) {
        sd(game(), "hole detected!");
        sd(game(), "try run out hole");
    } else if (world().first<obj_truckTrafic>(in_the_way)) {
        blocked = true;
        sd(game(), "trafic detected!");
        sd(game(), "try run out trafic");
    }
    // With nothing to avoid, or no free side to point at, no hand is shown and the road is looked
    // at again after a second.
    if (!blocked || (!left_open && !right_open)) {
        if (blocked)
            sd(game(), "no way!");
        help_counter = next_look;
        return;
    }
    // The hand is drawn on the overlay: it taps beside the arrow as the screen shows it.
    const auto on_screen = [&](bool right) -> Vec2 {
        // Arrow positions are in world units; subtracting the view's corner turns them into a
        // point on the overlay.
        const auto* arrow = world().first<obj_truckArrows>(
            [right](const obj_truckArrows& it) { return it.is_right() == right; });
        return arrow ? arrow->position - view().corner() : Vec2{};
    };
    Vec2 point;
    if (left_open && right_open) {
        // With both sides free either arrow will do. The horizontal offset is mirrored for the
        // left one, so the hand sits towards the outer edge in both cases.
        const bool right = random().chance(0.5);
        point = on_screen(right) + Vec2{right ? hand_on_arrow.x : -hand_on_arrow.x, hand_on_arrow.y};
    } else {
        sd(game(), left_open ? "to left" : "to right");
        // Exactly one side is open at this point, so right_open alone tells which arrow to use.
        point = on_screen(right_open) + Vec2{right_open ? hand_beside_arrow : -hand_beside_arrow, 0};
    }
    sd(game(), "create help");
    // The arrows stand low on the screen: the hand is made smaller where it would reach below its edge.
    const double room_below = world().camera.overlay_size.y - (point.y - state().v_delta_h) - hand_above_edge;
    // The hand shrinks only when it has to: with a reach of 120 at full size and 90 units of room,
    // its size is 0.75; with room to spare it stays at 1.
    const double hand_size = std::min(1.0, room_below / obj_help_hand::reach_below(game(), 1));
    set_help(game(), point, {.replace = true, .size = hand_size});
    help_counter = help_timer;
}

// Starts the closing delay once the goal is met. on_step leaves ending at 0 when the delay is
// over, which is no longer below 0, so repeated calls neither restart the delay nor finish the
// road twice.
void obj_truckMain::count_down_to_end() {
    if (cur_goal >= goal_cnt && ending < 0)
        ending = end_delay;
}

void obj_truckMain::finish_road() {
    send_event(game(), "funnel", {rm_truck, "finish"});
    send_road_event(game(), "item_last");
    record_finish();
    send_active_event(game(), Finished::transport);
}

// The space key on a desktop calls this directly, so leaving that way skips the three events sent
// by finish_road.
void obj_truckMain::record_finish() {
    room_goto_f(game(), rm_main);
    record_story_end(game());
    progress().save_setting();
    state().next_tran = true;
}

// Keeps buttons and arrows fixed on the screen while the view moves: x comes from the view's
// edges, y from the starting height plus the view's top. An arrow that started at 830 stands at
// 530 when the top is -300. All buttons get the same x, so only their starting heights keep them
// apart.
void obj_truckMain::on_late_step() {
    const Rect seen = view();
    for (obj_button& button : world().all<obj_button>())
        button.position = {seen.left + seen.width() - home_inset, button.start_position.y + seen.top};
    for (obj_truckArrows& arrow : world().all<obj_truckArrows>())
        arrow.position = {arrow.is_right() ? seen.left + seen.width() - arrow_inset : seen.left + arrow_inset,
                          arrow.start_position.y + seen.top};
}

void obj_truckMain::on_key_down(Key key) {
    if (key == Key::space && game().device().is_desktop())
        record_finish();
}

// The arrows.

obj_truckArrows::obj_truckArrows(const Birth& birth) : Actor(birth) {
    picture = loadSprite(game(), mg_windows_spr_tip_orig_2_png, arrow_origin);
    // The origin moves to the middle of the picture, so that the arrow turns and swells about its
    // own position.
    game().sprites().set_origin(picture, game().sprites().size(picture) / 2);
    set_sprite(picture);
    scale = {arrow_scale, arrow_scale};
}

void obj_truckArrows::pulse() {
    // A pulse runs its course, and the next grows from the arrow's own size again: taps in quick
    // succession never make it swell further.
    if (activ)
        return;
    activ = true;
    b_s = true;
    b_al = standard_image_scale;
}

void obj_truckArrows::on_step() {
    if (activ) {
        if (!b_s) {
            activ = false;
        } else {
            // The arrow grows by 0.1 a step until it is more than 0.2 above its standard size,
            // fading as it grows: a scale of 1.1 gives an alpha of 0.9. The next step only clears
            // activ, and the shrinking starts on the one after.
            b_al += pulse_growth;
            if (b_al > standard_image_scale + pulse_reach)
                b_s = false;
            scale = {b_al, b_al};
            alpha = 2 - b_al;
        }
        return;
    }
    b_al = standard_image_scale;
    if (scale.x > standard_image_scale) {
        scale.x = scale.y = scale.x - pulse_growth;
        alpha = std::min(1.0, alpha + pulse_growth);
        // Setting the exact size and full alpha removes the rounding error left by repeated steps
        // of 0.1, and ends the shrinking.
        if (at_most(scale.x, standard_image_scale)) {
            scale = {standard_image_scale, standard_image_scale};
            alpha = 1;
        }
    }
}

// The bar.

obj_truck_progressBar::obj_truck_progressBar(const Birth& birth) : Actor(birth), filling(crv_road_bar) {
    set_sprite(spr_progressBar);
    frame_speed = 0;
    lay_out();
}

// Fits the bar between the banner and the arrows, with its lower edge at y_max, and shrinks it if
// the banner would cover its top. bar_scale is changed in place, so another call starts from the
// reduced size.
void obj_truck_progressBar::lay_out() {
    if (const auto* arrow = world().first<obj_truckArrows>())
        y_max = arrow->box().top - bar_top_above_arrows;
    // The banner's height in the units of the overlay, on which the bar is drawn.
    const auto banner = banner_rect(game());
    banner_bottom = banner ? banner->height() : 0;
    const double full_height = game().sprites().size(spr_progressBar).y;
    position.y = y_max - full_height * bar_scale / 2;
    if (banner_bottom > position.y - full_height * bar_scale / 2) {
        // Takes 80% of the banner's height off the bar: one 500 tall under a banner of 100 is
        // multiplied by 0.84 and becomes 420 tall.
        bar_scale *= 1 - bar_banner_share * banner_bottom / (full_height * bar_scale);
        // The centre has to be worked out again for the new height, or the lower edge would no
        // longer meet y_max.
        position.y = y_max - full_height * bar_scale / 2;
    }
    scale = {bar_scale, bar_scale};
}

void obj_truck_progressBar::on_step() {
    filling.take(progress, progressAdd);
}

// The overlay does not scroll with the view, so the bar keeps the place lay_out gave it and needs
// no moving in on_late_step.
void obj_truck_progressBar::on_draw_overlay(Painter& painter) {
    draw_progress_bar(painter, game(), position, bar_scale, progress);
}
