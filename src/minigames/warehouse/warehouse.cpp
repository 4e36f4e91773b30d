/*
 * Runs the warehouse round: a forklift slides its forks under a box, the player's taps raise it,
 * and once the box is above its shelf's line the forklift drives in and sets it down.
 * set_up_warehouse frames the view and creates the bar, the home button and the controller, whose
 * constructor lays out shelves and boxes in linked pairs and hands the forklift its first goal.
 * From there step_load moves the job from stage to stage through start_load, which the carried box
 * also writes when it has risen far enough. Lifts and drives are started by setting a length, and
 * a later stage waits until that length is zero again. The scenery follows the forklift by moving
 * one long strip ahead and laying new props on its far part.
 */
#include "minigames/warehouse/warehouse.h"

#include "vehicles/lift_curve.h"

#include "assets/minigames/loader.h"
#include "assets/minigames/warehouse.h"
#include "assets/vehicles.h"
#include "assets/voice/mini_game.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/dialogs/older_buttons.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/touch/blocker.h"
#include "frame/touch/push_button.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Vec2 bar_place{35, 255.5};
constexpr Vec2 home_place{960, 64};
constexpr Vec2 car_place{220, 450};
constexpr Vec2 strip_place{-1440, 256};
constexpr Vec2 first_lamp{400, -90};
constexpr Vec2 first_decor{200, 450};
// A larger depth lies further back: the strip at 15 is behind the lamps and racks at 12, and the
// goods at -1 pass in front of the forklift at 0.
constexpr double scenery_depth = 12;
constexpr double strip_depth = 15;
constexpr double front_depth = -1;
constexpr double front_scale = 1.5;
constexpr double floor_y = 490;
constexpr double first_shelf = 700;
constexpr double shelf_spacing = 612;
constexpr int shelf_jitter = 100;
constexpr double box_gap = 30;

constexpr Vec2 camera_lead{300, 430};
constexpr double slow_drive = 0.01;
constexpr double long_drive = 0.02;
constexpr double usual_drive = 0.05;
constexpr double long_drive_from = 150;
constexpr double forks_under_box = 78;
constexpr double forks_under_shelf = 35;
constexpr double back_off = -96;
constexpr double box_on_forks = 42;
constexpr double floor_margin = 8;
constexpr double above_level = 5;
constexpr double tilt_step = 0.1;
constexpr double tilt_most = 3;
// A tap's lift gathers speed by this much a step up to the limit below; both are negative in
// effect because a smaller y is higher on the screen.
constexpr double tap_speed_step = 0.2;
constexpr double tap_speed_most = -5;
constexpr double sink_speed = 1;
constexpr Frames hand_after = seconds(5);
constexpr double hand_left_of_middle = 250;
constexpr double hand_above = 60;
// The developers' keys: the keypad's and the arrows' lifts, and the arrows' drives back and ahead.
constexpr double keypad_lift = 45, arrow_lift = 50;
constexpr double arrow_drive_back = 320, arrow_drive_ahead = -110;

constexpr double column_left_of_edge = 152;
constexpr double column_below = 60;
constexpr double platform_left_of_edge = 138;
constexpr double platform_below = 50;

constexpr double lamp_speed = 0.003;
constexpr double lamp_swing = 5;
constexpr double gone_left_of = -100;
// The hall's conveyor: its top in the strip's picture, and how its parcels ride it.
constexpr double parcel_belt_y = -150;
constexpr double parcel_spacing = 130;
constexpr double parcel_speed = 0.7;

// The conveyor's hangers, across the strip's tile, and how its lamps take turns.
constexpr std::array<double, 4> belt_hangers{181, 541, 901, 1261};
constexpr std::int64_t belt_lamp_frames = 18;
constexpr std::int64_t belt_lamp_cycle = 3;

// How far the belt has rolled by a frame, worked out from the frame number instead of being summed
// up, so drawing the strip twice in a frame does not move it twice. Frame 100 gives 70 units.
double belt_travel(std::int64_t frame) {
    return double(frame) * parcel_speed;
}

// The cats: small, riding the conveyor in every tenth of its places, about one for each length of the strip,
// their tails' roots at their rumps; each swishes and blinks in its own time.
constexpr std::int64_t cat_every = 10, cat_slot = 3;
// Places left of the belt's start have negative numbers, and % keeps their sign, so ten is added
// before the second remainder. Place -7 gives -7, then 3, and holds a cat just as places 3 and 13
// do.
bool cat_place(std::int64_t n) {
    return ((n % cat_every) + cat_every) % cat_every == cat_slot;
}
constexpr double cat_scale = 0.5;
constexpr Vec2 cat_tail_root{24, -8};
constexpr double cat_swish_frames = 1 / 0.035;
constexpr double cat_swish = 18;
constexpr std::int64_t cat_blink_frames = 7;
constexpr std::int64_t cat_blink_every = 163;
constexpr double cone_reach = 160;
// Dust that drifts in a lamp's cone of light.
constexpr ParticleType lamp_mote{
    .sprite = particle_shapes::disc,
    .size = {0.06, 0.11, 0, 0.015},
    .colour = rgb(0xfff3c4),
    .alpha = {0, 0.9, 0},
    .speed = {0.1, 0.3},
    .direction = {0, 360, 0, 40},
    .life = {140, 220},
};
constexpr int mote_every = 9;
constexpr Vec2 light_middle{0, 330};
constexpr Vec2 light_size{200, 130};
constexpr double far_factor = 5;

// The dust and the stars. The wheels touch the floor this far from the forklift's origin; dust rises just
// behind the one that trails.
constexpr Vec2 rear_wheel{-196, 68};
constexpr Vec2 front_wheel{68, 68};
constexpr int dust_every = 2;
constexpr int most_motes = 80;
constexpr double settle_squash = 0.14;
/// A box wobbling on the forks: the turn of its sway a frame, how much of the sway each frame keeps, and
/// the least sway that is still seen.
constexpr double wobble_step = 0.45, wobble_keeps = 0.94, wobble_least = 0.002;
/// The wheel dust drifts up and back, these headings behind the wheel that trails as it drives ahead or back.
constexpr double dust_heading_ahead = 150, dust_heading_back = 30;
// The heading comes in as a parameter since the dust has to blow away from the direction of
// travel; 150 gives a fan from 125 to 175 degrees.
ParticleType wheel_dust(double away) {
    return {
        .sprite = particle_shapes::puff,
        .size = {0.3, 0.55, 0.02},
        .colour = rgb(0xe6dccb),
        .alpha = {0.6, 0.0},
        .speed = {0.8, 2.0},
        .direction = {away - 25, away + 25},
        .gravity = 0.015,
        .gravity_direction = 90,
        .orientation = {0, 359},
        .life = {16, 28},
    };
}
const ParticleType landing_puff{
    .sprite = particle_shapes::puff,
    .size = {0.18, 0.32, 0.012},
    .colour = rgb(0xe9e2cf),
    .alpha = {0.5, 0.0},
    .speed = {0.8, 2.2},
    .direction = {0, 180},
    .gravity = 0.03,
    .gravity_direction = 90,
    .orientation = {0, 359},
    .life = {14, 24},
};

// Its waiting, acted out. The pupils look up at the box (towards the mast, which is the rig's left) and the
// brows come down while it strains.
constexpr Vec2 exhaust_in_rig{280, -39};
constexpr double strain_brows = 6;
constexpr Vec2 look_at_box{-7, -7};
constexpr double strain_shiver = 1.2;
constexpr double shiver_rate = 2.3; ///< radians a frame
constexpr int smoke_every = 5;
constexpr int shed_every = 11;
/// Each shedding lands this share of the box's bottom edge further along it, wrapping round.
constexpr double shed_step = 0.37;
constexpr double tap_wobble = 0.07;
constexpr double sink_wobble = 0.03;
const ParticleType exhaust_smoke{
    .sprite = particle_shapes::puff,
    .size = {0.6, 0.85, 0.035},
    .colour = rgb(0xf6f2ea),
    .alpha = {0.6, 0.0},
    .speed = {1.3, 2.1},
    .direction = {72, 92},
    .orientation = {0, 359, 3},
    .life = {26, 36},
};
// Grit that the box, shaken on the sinking forks, sheds from its bottom edge.
const ParticleType shed_grit{
    .sprite = particle_shapes::disc,
    .size = {0.05, 0.09},
    .colour = rgb(0xcdbf9f),
    .alpha = {0.9, 0.0},
    .speed = {0.3, 0.9},
    .direction = {250, 290},
    .gravity = 0.12,
    .gravity_direction = 270,
    .life = {18, 28},
};
const ParticleType sink_puff{
    .sprite = particle_shapes::puff,
    .size = {0.1, 0.18, 0.008},
    .colour = rgb(0xe6dccb),
    .alpha = {0.4, 0.0},
    .speed = {0.3, 0.8},
    .direction = {0, 180},
    .orientation = {0, 359},
    .life = {14, 22},
};

// The shelf's slot for the box: its outline stands this far in from the shelf's left, and pulses out and
// fades in a cycle; the pulse's curve gives its swell in hundredths.
constexpr double slot_inset = 39;
constexpr double slot_pulse_speed = 0.01;
constexpr double pulse_hundredths = 100;
constexpr double pulse_fade = 40;

// One full sway for `at` running from 0 to 1: 0.25 gives 5 degrees, 0.75 gives -5, and both ends
// give 0, so a caller can wrap its position without a jerk.
double swing(double at) {
    return lamp_swing * std::sin(2 * std::numbers::pi * at);
}

// Null when the scene has no bar, so callers test the result before using it.
obj_progressBar* bar_of(const World& world) {
    return world.first<obj_progressBar>();
}

/// The corner of the drawn screen on the overlay: on a display wider than the picture the hall goes on beside
/// it, and the bar's place is measured from the screen's edge, not the picture's.
Vec2 drawn_screen_corner(const Game& game) {
    // The viewport's corner is measured in display units and has to be turned into overlay units.
    // If the picture starts 160 in from the left, is 1600 wide there and 800 wide on the overlay,
    // the result is -80 across.
    const Camera& camera = game.world().camera;
    const Rect viewport = camera.viewport(game.device().display);
    return scaled(-viewport.corner(),
                  {camera.overlay_size.x / viewport.width(), camera.overlay_size.y / viewport.height()});
}

/// On a display as narrow as 4:3 or narrower the older fit fills its whole width, so that the forklift, kept
/// 300 units from the picture's left edge, would reach the bar there. The hall is framed a little taller
/// instead: the picture stands narrower by this much on each side, in picture units, and the hall goes on
/// beside it.
constexpr double side_room = 24;

// Changes the camera only when the picture would take up more of the display's width than the side
// room allows. With a view and a display of 1024 by 768, the limit is 976, the view grows to about
// 805.8 high and its corner rises by about 37.8.
void leave_room_beside_the_picture(Game& game) {
    Camera& camera = game.world().camera;
    const Vec2 display = game.device().display;
    // A display without a size has no proportions to fit, and a width of zero would end up as the
    // divisor of the new height.
    if (display.x <= 0 || display.y <= 0)
        return;
    const double width_on_screen = display.y * camera.size.x / camera.size.y;
    const double narrowed = display.x * (1 - 2 * side_room / camera.size.x);
    // The picture already stands narrow enough to leave the room at its sides, so the framing made
    // by setup_view is kept.
    if (width_on_screen <= narrowed)
        return;
    const double height = camera.size.x * display.y / narrowed;
    const double grown = height - camera.size.y;
    camera.corner.y -= grown; // above: the floor ends a little below the view
    camera.size.y = height;
    // The overlay takes the same size as the view, so a unit on it equals a unit of the scene. The
    // run state has to change along with the camera: follow_with_camera adds v_delta_h at each
    // step, and without it the raised corner would be lost as soon as the forklift sets the
    // camera.
    camera.overlay_size = camera.size;
    RunState& state = game.state();
    state.game_h = height;
    state.v_delta_h = camera.corner.y;
}

void place_bar_on_the_drawn_screen(Game& game) {
    if (obj_progressBar* bar = bar_of(game.world()))
        bar->measured_from = drawn_screen_corner(game);
}

/// Where the bar, drawn on the overlay, stands in the scene.
Vec2 bar_in_scene(const World& world, const obj_progressBar& bar) {
    // The camera's corner already contains v_delta_h, so that is taken off the bar's place before
    // the corner is added; otherwise the raised view would count twice.
    const Camera& camera = world.camera;
    return camera.corner +
           scaled(bar.measured_from + bar.position - Vec2{0, bar.state().v_delta_h},
                  {camera.size.x / camera.overlay_size.x, camera.size.y / camera.overlay_size.y});
}

} // namespace

// The order matters: the view is set up first, then made taller, and only then is the bar placed,
// because its place is worked out from the finished camera.
void set_up_warehouse(Game& game) {
    // Beside the picture on a wide display: the wall, its skirting and the floor, in their colours; the
    // controller lays the hall going on over them.
    setup_view(game, {.bands = {{-1000, 20, rgb(0xf2dece), rgb(0xf2dece)},
                                {20, 366, rgb(0xf2dece), rgb(0xf4e2d3)},
                                {366, 456, rgb(0xd6eadf), rgb(0xd6eadf)},
                                {456, 465, rgb(0xb8a48c), rgb(0xb8a48c)},
                                {465, 595, rgb(0xdccdb8), rgb(0xd3c2ac)},
                                {595, 2000, rgb(0xd3c2ac), rgb(0xd3c2ac)}},
                      .mirrored = false});
    leave_room_beside_the_picture(game);
    game.state().help_gui = true;
    World& world = game.world();
    world.create<obj_progressBar>(bar_place, 0);
    place_bar_on_the_drawn_screen(game);
    obj_home_btn& home = create_home_button(game);
    // start_position is set together with position, since the controller's late step rebuilds a
    // button's position from start_position and would otherwise move it off this place.
    home.position = home.start_position = home_place;
    home.depth = 0;
    world.create<obj_controlWH>(controller_place, 0);
}

// The controller.

obj_controlWH::obj_controlWH(const Birth& birth) : Actor(birth), cam(world().camera) {
    random().reseed();
    car = create<obj_carWH>(car_place, 0);
    create<obj_bg_WH>(strip_place, strip_depth);
    create<obj_lamp>(first_lamp, scenery_depth);
    create<obj_whDecor>(first_decor, scenery_depth);
    int level = 0;
    for (int kind = 0; kind < int(box_arr.size()); ++kind)
        for (int j = 0; j < 2; ++j) {
            const int k = 2 * kind + j;
            // Pair k stands near 700 + 612 * k, moved by up to 100 either way: k = 3 gives 2536,
            // give or take 100. Neighbouring shelves are therefore at least 412 apart.
            const double x = first_shelf + shelf_spacing * k + random().whole(-shelf_jitter, shelf_jitter);
            auto& shelf = create<obj_shelf>({x, floor_y}, shelfDepth);
            shelf.set_sprite(random().pick(shelf_arr));
            // The first shelf of a kind gets level 0 or 1 and the second one level more, so a
            // kind's second box has to go higher than its first, and levels stay within 0 to 2.
            level = j == 0 ? random().whole(0, 1) : level + 1;
            shelf.polka = level;
            shelf.polkay = shelf.level_line();
            shelf.stroke = box_stroke_arr[kind];
            const double width = game().sprites().size(box_arr[kind]).x;
            // The box waits to the left of its shelf, on the side from which the forklift comes.
            // With a shelf at 1312 and a box 200 wide, the box stands at 1082.
            auto& one = create<obj_boxWH>({x - width - box_gap, floor_y}, boxDepth);
            one.set_sprite(box_arr[kind]);
            one.weight = weith[kind];
            // The two are linked both ways: through its shelf the box learns the height to reach
            // and the forklift the place to drive to.
            one.shelf = shelf;
            shelf.box = one;
            box[k] = one;
        }
    car->goal = box[0];
    car->goal_count = goal_count;
    // on_step measures the camera's travel from this value.
    cx = cam.corner.x;
}

void obj_controlWH::BarBoard::on_draw(Painter& painter) {
    if (const obj_progressBar* bar = bar_of(controller.world()))
        painter.sprite(spr_whBarBoard, bar_in_scene(controller.world(), *bar), {.scale = bar->scale});
}

// Draws from state that is already there. Shelves go through draw_marked and lamps through
// draw_self, not through on_draw, because on_draw also moves their pulse and sway on, and these
// would run faster if it were called again here.
void obj_controlWH::on_draw_beside_view(Painter& painter, const Rect&) {
    // The hall as it goes on beside the picture, deepest first: the back wall with its windows and racks, the
    // lamps, cones and tyres, and the shelves with their boxes.
    std::vector<const Entity*> hall;
    // Takes what lies as deep as the boxes or deeper; the forklift and the goods in front are left
    // out of this list.
    for (const Entity& entity : world().all<Entity>())
        if (entity.visible && entity.depth >= boxDepth)
            hall.push_back(&entity);
    // Deepest first, so nearer things cover farther ones. The stable sort keeps the order of
    // things at the same depth from changing between frames, which would show as flicker where
    // they overlap.
    std::ranges::stable_sort(hall, std::greater{}, &Entity::depth);
    for (const Entity* entity : hall)
        if (const auto* strip = dynamic_cast<const obj_bg_WH*>(entity))
            strip->draw_tiles(painter);
        else if (const auto* shelf = dynamic_cast<const obj_shelf*>(entity))
            shelf->draw_marked(painter);
        else
            entity->draw_self(painter);
    // The goods passing close in front go on past the picture's edges rather than being cut at them.
    for (const obj_whDecorPar& front : world().all<obj_whDecorPar>())
        if (front.visible)
            front.draw_self(painter);
    // The bar on its board and the home button at the picture's edges, over all of it.
    if (const obj_progressBar* bar = bar_of(world())) {
        painter.sprite(spr_whBarBoard, bar_in_scene(world(), *bar), {.scale = bar->scale});
        draw_progress_bar(painter, game(), bar_in_scene(world(), *bar), bar->scale.y, bar->progress);
    }
    for (const obj_home_btn& home : world().all<obj_home_btn>())
        if (home.visible)
            home.draw_self(painter);
}

void obj_controlWH::on_scene_start() {
    play_file(game(), voice::mini_game::mini_game_forklift_task);
}

void obj_controlWH::on_step() {
    // Goods in front are shifted against the camera by as much as it moved. When the camera goes
    // 10 to the right they go 10 to the left in the scene, which makes 20 on the screen, twice the
    // speed of the floor, so they seem close.
    const double moved = cam.corner.x - cx;
    cx = cam.corner.x;
    if (moved != 0)
        for (obj_whDecorPar& decor : world().all<obj_whDecorPar>())
            decor.position.x -= moved;
}

// Works in the late step because the forklift moves the camera in its own step; taking the corner
// earlier would leave the buttons trailing behind the view.
void obj_controlWH::on_late_step() {
    for (obj_button& button : world().all<obj_button>())
        button.position = button.start_position + cam.corner;
    place_bar_on_the_drawn_screen(game());
}

// The shelves and boxes.

void obj_shelf::on_draw(Painter& painter) {
    // The line is refreshed at each draw, and the box compares its height with this same field in
    // its step. The pulse moves on only while the slot is marked and takes 100 draws for a cycle.
    polkay = level_line();
    if (active) {
        curv_pos += slot_pulse_speed;
        if (curv_pos >= 1)
            curv_pos -= 1;
    }
    draw_marked(painter);
}

void obj_shelf::draw_marked(Painter& painter) const {
    draw_self(painter);
    if (!active)
        return;
    // The curve is in hundredths: a value of 2 gives f = 0.02, an outline 1.02 times as wide and
    // 1.04 times as high at an alpha of 0.2. The steady outline is drawn over it, so the slot
    // stays visible when the pulse has faded.
    const double f = crv_shelf_pulse.channels.front()(curv_pos) / pulse_hundredths;
    const Vec2 outline = game().sprites().size(stroke);
    // Half the outline's width is added so that its left side, not its middle, stands slot_inset
    // from the shelf's left.
    const Vec2 at{position.x + slot_inset + outline.x / 2, polkay};
    painter.sprite(stroke, at, {.scale = {1 + f, 1 + 2 * f}, .alpha = 1 - pulse_fade * f});
    painter.sprite(stroke, at);
}

void obj_boxWH::on_step() {
    // The hand-over from the player to the forklift. A smaller y is higher, so the test holds once
    // the box is above the shelf's line. start_load must still be 0, the waiting stage; otherwise
    // a drive that has already begun could be started over.
    if (active && search && shelf && position.y < shelf->polkay)
        if (auto* car = world().first<obj_carWH>(); car && car->upp && car->start_load == 0)
            car->start_load = 5;
    if (polka_off && shelf)
        shelf->active = false;
    // Settling goes before wobbling, so a landed box finishes its squash first. At a quarter of
    // the way the squash is 0.105, wide and low; at three quarters it is -0.035, narrow and tall;
    // at the end it is 0, which leaves the scale at 1.
    if (settling < settle_frames) {
        ++settling;
        const double t = double(settling) / settle_frames;
        const double squash = settle_squash * std::sin(2 * std::numbers::pi * t) * (1 - t);
        scale = {1 + squash / 2, 1 - squash};
    } else if (wobbling > wobble_least) {
        wobble_phase += wobble_step;
        const double squash = wobbling * std::sin(wobble_phase);
        scale = {1 - squash / 2, 1 + squash};
        wobbling *= wobble_keeps;
    } else if (wobbling > 0) {
        // Puts the exact size back once, as the last sway would otherwise leave the box slightly
        // stretched.
        wobbling = 0;
        scale = {1, 1};
    }
}

// The forklift.

obj_carWH::obj_carWH(const Birth& birth) : mtObj(birth) {
    mt_global = true;
}

void obj_carWH::on_create() {
    set_sprite(spr_loaderAnim);
    // The negative width mirrors the rig, so its left, where the mast is, points right, towards
    // the shelves. Offsets measured in the rig need their x turned round, as act_out_waiting does
    // for the exhaust.
    scale = {-drawn_scale, drawn_scale};
    skeleton().set_skin("skin_1");
    // Its flag would stand tight against the progress bar at the left edge.
    skeleton().empty_slot("flag");
    // Its light build for the hall: an open cab and a clear windscreen, through which the racks show.
    skeleton().attach("cabin", spr_forklift_cage);
    skeleton().attach("hull", spr_forklift_hull);
    // The face is changed after the animation has posed the bones; done earlier, the animation's
    // own pose would replace it.
    skeleton().after_posing = [this] { pose_face(); };
    skeleton().play("idle_2");
    startx = position.x;
    send_story_step(game(), {"task", "enter"});
}

// The order carries data. Lift, drive and taps move the forklift and its forks first, step_load
// then sees whether they have finished, and carry comes after it, so the box sits on the forks
// where they now are. A box let go in step_load is no longer moved by carry in that same step.
void obj_carWH::on_step() {
    follow_with_camera();
    step_lift();
    step_drive();
    step_taps();
    step_load();
    carry();
    raise_dust();
    act_out_waiting();
}

void obj_carWH::act_out_waiting() {
    if (straining())
        skeleton().show_attachment("mouth", "grin");
    else if (sinking())
        skeleton().show_attachment("mouth", "oh");
    else
        skeleton().restore_slot("mouth");
    // True for the one step in which the forks reach the bottom while the player is in charge. The
    // memory is updated before the return below, so a step that skips the dust does not leave it
    // out of date.
    const bool came_down = upp && forks_were_up && platform_up >= 0;
    forks_were_up = platform_up < 0;
    if (!goal || !goal->active || dust.count() >= most_motes)
        return;
    const Rect drawn = goal->box();
    // Sunk all the way, the box bumps down on the floor.
    if (came_down) {
        dust.burst(landing_puff,
                   {.region = {drawn.left + 24, drawn.bottom - 4, drawn.right + 6, drawn.bottom},
                    .spread = Emitter::Spread::at_edges},
                   6);
        goal->settle();
    }
    const std::uint64_t frame = game().frame_number();
    if (straining() && frame % smoke_every == 0)
        dust.emit(exhaust_smoke, position + Vec2{-exhaust_in_rig.x, exhaust_in_rig.y} * drawn_scale, 1);
    if (sinking()) {
        goal->wobble(sink_wobble);
        if (frame % shed_every == 0) {
            // The fraction of the product picks the place along the box's bottom edge: at frame
            // 110 it is 40.7, which gives 0.7 of the way across.
            const double across = std::fmod(double(frame) * shed_step, 1.0);
            dust.emit(shed_grit, {mix(drawn.left + 34, drawn.right - 4, across), drawn.bottom}, 1);
            dust.emit(sink_puff, {drawn.left + 40, drawn.bottom + 6}, 1);
        }
    }
}

void obj_carWH::pose_face() {
    if (!straining() && !sinking())
        return;
    Skeleton& rig = skeleton();
    BoneLocal pupils = rig.local("pupils");
    pupils.position += look_at_box;
    rig.set_local("pupils", pupils);
    if (!straining())
        return;
    BoneLocal brows = rig.local("brows");
    brows.position.y += strain_brows;
    rig.set_local("brows", brows);
    BoneLocal body = rig.local("body");
    body.position.x += strain_shiver * std::sin(double(game().frame_number()) * shiver_rate);
    rig.set_local("body", body);
}

// Dust needs a drive in progress. Driving ahead, the rear wheel trails and the puffs head back to
// the left; driving back, the front wheel trails and they head to the right. The limit on motes is
// shared with the smoke and grit, which use the same emitter.
void obj_carWH::raise_dust() {
    if (move_to_load == 0 || game().frame_number() % dust_every != 0 || dust.count() >= most_motes)
        return;
    const bool ahead = move_to_load > 0;
    dust.emit(wheel_dust(ahead ? dust_heading_ahead : dust_heading_back),
              position + (ahead ? rear_wheel : front_wheel), 2);
}

void obj_carWH::puff_under(const obj_boxWH& box) {
    const Rect drawn = box.box();
    dust.burst(landing_puff,
               {.region = {drawn.left - 6, drawn.bottom - 4, drawn.right + 6, drawn.bottom},
                .spread = Emitter::Spread::at_edges},
               10);
}

void obj_carWH::follow_with_camera() {
    // Keeps the forklift at a fixed place in the view: from (220, 450), with no extra height, the
    // corner becomes (-80, 20). It runs before the movement in on_step, so the view follows the
    // place reached in the step before.
    world().camera.corner = {position.x - camera_lead.x, position.y - camera_lead.y + state().v_delta_h};
    for (obj_btn_home& home : world().all<obj_btn_home>())
        home.position.x = home.start_position.x + world().camera.corner.x;
}

// `lift` is the travel asked for, and 0 means that the forks are at rest; step_load waits for
// that. Negative values raise and positive ones lower, as the arrow keys show.
void obj_carWH::step_lift() {
    if (lift == 0) {
        snd_stop(game(), lift_snd);
        lift_snd = {};
        return;
    }
    // The loop is started only if its handle is not already playing, so a long lift does not pile
    // up a new sound at each step.
    if (!snd_is_registered(game(), lift_snd))
        lift_snd = snd_loop(game(), snd_race_loader_mechanism);
    if (lift_along_lift_curve(
            lift, curv_posy, curve_speed,
            {{colum_up, colum_shift, column_top}, {platform_up, platform_shift, platform_top}}))
        lift = 0;
}

// Folds a lift's shift into the base height and clears it, so that their sum stays as it was: -60
// with a shift of -15 becomes -75 with 0. The forks keep their place while the next lift starts
// from a clean shift.
void obj_carWH::take_in_shifts() {
    colum_up += colum_shift;
    platform_up += platform_shift;
    colum_shift = platform_shift = 0;
}

// Switches between two loops, the idling engine at rest and the driving sound on the move, and
// stops one before the other goes on.
void obj_carWH::step_drive() {
    if (move_to_load == 0) {
        snd_stop(game(), move_snd);
        move_snd = {};
        if (!snd_is_registered(game(), engine_snd))
            engine_snd = snd_loop(game(), snd_all_loader_idle);
        return;
    }
    if (!snd_is_registered(game(), move_snd))
        move_snd = snd_loop(game(), snd_all_loader_move);
    snd_stop(game(), engine_snd);
    engine_snd = {};
    if (!drive_along_lift_curve(position.x, startx, move_to_load, curv_pos, curve_speed))
        return;
    snd_stop(game(), move_snd);
    move_snd = {};
    skeleton().keep_playing("action_2");
}

void obj_carWH::step_taps() {
    // lift_up is the height still owed for taps. Owing -10, the speed goes -0.2, -0.4 and so on,
    // and after ten steps the forks have risen 11 and lift_up is 1; that surplus is taken off the
    // next tap. The clamps hold the mast between its top and the floor, where 0 is down.
    if (lift_up < 0) {
        imp_up = std::max(tap_speed_most, imp_up - tap_speed_step);
        lift_up -= imp_up;
        colum_up = std::clamp(colum_up + imp_up, column_top, 0.0);
        platform_up = std::clamp(platform_up + imp_up, platform_top, 0.0);
        return;
    }
    // With nothing owed the speed starts from zero again for the next tap. The forks sink one unit
    // a step only while the player is in charge, so a box the forklift is bringing in keeps its
    // height.
    imp_up = 0;
    if (upp) {
        colum_up = std::min(0.0, colum_up + sink_speed);
        platform_up = std::min(0.0, platform_up + sink_speed);
    }
}

// Starts a drive from where the forklift stands now. startx and curv_pos are reset along with the
// length, because the drive follows its curve from startx and would otherwise jump to a place on
// the old one.
void obj_carWH::drive_by(double length, double speed) {
    move_to_load = length;
    startx = position.x;
    curv_pos = 0;
    curve_speed = speed;
    skeleton().keep_playing("action_2");
}

void obj_carWH::show_hand() {
    set_help(game(), Vec2{world().scene_size().x / 2 - hand_left_of_middle, position.y - hand_above},
             {.replace = true, .timeout = hand_after, .repeat = true});
}

// The forklift's job as a chain of stages: 1 to 4 fetch the box, 0 leaves it to the player's taps,
// 5 to 8 bring it in and set it down, 9 and 10 back away and choose the next one, 11 ends the
// round. At most one stage runs in a step, so a lift or drive set here gets its first movement in
// the next step before a later stage asks whether it is done.
void obj_carWH::step_load() {
    obj_boxWH* box = goal ? &*goal : nullptr;
    const auto idle = [this] { return move_to_load == 0; };
    if (start_load == 1 && box) {
        // Brings the forks down to the floor under the box. With the box at 490, the forklift at
        // 450 and the forks raised to -100, the lift is 490 + 100 - 450 + 8 = 148, downwards.
        lift = box->position.y - platform_up - position.y + floor_margin;
        start_load = 2;
    } else if (start_load == 2 && lift == 0) {
        start_load = 3;
    } else if (start_load == 3 && box) {
        // Stops with the box 78 ahead of the forklift, which is the distance that carry uses, so
        // the box does not jump when it is taken up. From 220 to a box at 1082 the drive is 784.
        drive_by(box->position.x - position.x - forks_under_box, slow_drive);
        start_load = 4;
    } else if (start_load == 4 && idle() && box) {
        curve_speed = usual_drive;
        skeleton().keep_playing("idle_2");
        upp = true;
        // `active` ties the box to the forks and `search` makes it watch for the shelf's line.
        // Stage 0 then has no branch here: the box itself sets stage 5.
        box->search = box->active = true;
        show_hand();
        start_load = 0;
    } else if (start_load == 5 && box && box->shelf) {
        remove_help(game());
        // The player's part ends at once. Height still owed for taps is dropped, or step_taps
        // would go on raising the forks during the drive to the shelf.
        upp = false;
        lift_up = imp_up = 0;
        take_in_shifts();
        // From 1004 to a shelf at 1312 the drive is 273, longer than 150, so it takes the slower
        // curve speed of 0.02; a short one takes 0.05.
        const double length = box->shelf->position.x - position.x - forks_under_shelf;
        drive_by(length, std::abs(length) > long_drive_from ? long_drive : usual_drive);
        box->search = false;
        start_load = 6;
    } else if (start_load == 6 && idle()) {
        curve_speed = usual_drive;
        skeleton().keep_playing("idle_2");
        start_load = 7;
    } else if (start_load == 7 && box && box->shelf) {
        // Lowers the box to 5 above the shelf's line: with the box at 250 and the line at 270, the
        // lift is 15. The lift's curve is set back to its start first.
        lift = box->shelf->polkay - box->position.y - above_level;
        curv_posy = 0;
        start_load = 7.1;
    } else if (same(start_load, 7.1) && lift == 0 && box) {
        // The box leans while it is carried and has to be level before it is let go. From 3
        // degrees at 0.1 a step this takes about 30 steps, and returning keeps the stage at 7.1
        // until then.
        if (angl > 0) {
            angl = std::max(0.0, angl - tilt_step);
            box->angle = angl;
            return;
        }
        // Sets the angle to exactly 0 and then releases the box, so carry leaves it on the shelf
        // when the forklift drives away.
        angl = box->angle = 0;
        box->active = false;
        snd_play(game(), snd_loader_box_right);
        puff_under(*box);
        box->settle();
        start_load = 8;
    } else if (start_load == 8 && box) {
        box->active = false;
        // Tells the box's own step to switch off its shelf's marked slot.
        box->polka_off = true;
        // Equal shares, so goal_count boxes fill the bar; with ten boxes one adds 0.1.
        if (auto* bar = bar_of(world()))
            bar->progressAdd = 1.0 / goal_count;
        drive_by(back_off, usual_drive);
        start_load = 9;
    } else if (start_load == 9 && idle()) {
        start_load = 10;
    } else if (start_load == 10 && lift == 0) {
        skeleton().keep_playing("idle_2");
        if (++goal_number == 1)
            send_story_step(game(), {"task", "item_first"});
        // goal_number has just been raised, so it now serves both as the number of boxes done and
        // as the index of the next one.
        next_box();
    } else if (start_load == 11 && lift == 0 && !ending) {
        // start_load stays at 11 after this, so `ending` is what keeps the events and the change
        // of scene from being repeated in the steps that follow.
        end_job();
    }
}

void obj_carWH::next_box() {
    // With ten boxes, indexes 0 to 9 fetch a box, while 10 lowers the forks and heads for the end.
    // The check has to come before the box array is read.
    if (goal_number > goal_count - 1) {
        lift = position.y - platform_up + floor_margin;
        curv_posy = 0;
        start_load = 11;
        return;
    }
    if (const auto* controller = world().first<obj_controlWH>())
        goal = controller->box[goal_number];
    start_load = 1;
}

void obj_carWH::carry() {
    if (!goal || !goal->active)
        return;
    // The lean shifts the box sideways in proportion to the height of the forks. Raised to -200 at
    // 3 degrees, it moves about 10.5 to the left, in line with the mast as on_draw places it.
    goal->position = {position.x + forks_under_box + platform_offset() * std::sin(to_radians(angl)),
                      position.y + platform_offset() + box_on_forks};
    // The lean grows by 0.1 a step while the player lifts, up to 3 degrees; stage 7.1 takes it
    // away again.
    if (goal->search && angl < tilt_most) {
        angl = std::min(tilt_most, angl + tilt_step);
        goal->angle = angl;
    }
}

void obj_carWH::end_job() {
    ending = true;
    send_event(game(), "funnel", {rm_warehouse, "finish"});
    send_story_step(game(), {"task", "item_last"});
    room_goto_f(game(), rm_main);
    RunState& run = state();
    run.tran_progress[run.selectAssCar] = 0;
    // Progress is stored as one more than the vehicle's index and is written only when it grows.
    // At index 2, a saved value of 2 becomes 3, while a saved 3 or more is left alone, so playing
    // the round again takes nothing back.
    const int reached = index_of(run.selectAssCar) + 1;
    if (progress()[saved::tran_progress] < reached) {
        run.show_help = true;
        run.next_tran = false;
        progress().set(saved::tran_progress, reached);
        progress().save_setting();
        // Changed last, because the lines above still need the vehicle that was just played.
        run.selectAssCar = Vehicle::mulcher;
    }
}

// Two things keep a touch from the forklift: a blocker at its depth or nearer, and a button under
// the finger. Without the second, pressing the home button would raise the box too.
bool obj_carWH::ignores_touch() const {
    for (const obj_block& block : world().all<obj_block>())
        if (depth >= block.depth)
            return true;
    for (const obj_button& button : world().all<obj_button>())
        if (button.contains(touch()))
            return true;
    return false;
}

void obj_carWH::on_global_touch_down() {
    if (ignores_touch() || !upp || !goal)
        return;
    remove_help(game());
    // Taps add up: one that comes before the last has been worked off increases the height still
    // owed, so quick tapping lifts further without a pause. The weight has to be negative to raise
    // the forks, as step_taps acts on values below zero.
    lift_up += goal->weight;
    goal->wobble(tap_wobble);
}

// Letting go brings the hand's hint back with a fresh delay, so it appears when the player has
// stopped tapping for a while.
void obj_carWH::on_global_touch_up() {
    if (ignores_touch() || !upp)
        return;
    show_hand();
}

void obj_carWH::on_key_down(Key key) {
    if (key == Key::keypad_multiply)
        lift = keypad_lift;
    if (key == Key::keypad_divide)
        lift = -keypad_lift;
}

void obj_carWH::on_key_up(Key key) {
    switch (key) {
    case Key::up: lift = -arrow_lift; break;
    case Key::down: lift = arrow_lift; break;
    case Key::left: drive_by(arrow_drive_back, usual_drive); break;
    case Key::right: drive_by(arrow_drive_ahead, usual_drive); break;
    case Key::keypad_1: start_load = 1; break;
    // Skips the current box at whatever stage it is. The box is released where it stands, and the
    // bar gets its share just as for a delivered one, so the bar and goal_number stay in step.
    case Key::keypad_plus:
        // On the last box there is no next one: the job ends as after the tenth box.
        if (auto* bar = bar_of(world()))
            bar->progressAdd = 1.0 / goal_count;
        if (goal)
            goal->active = goal->search = false;
        upp = false;
        remove_help(game());
        ++goal_number;
        next_box();
        break;
    default: break;
    }
}

void obj_carWH::on_draw(Painter& painter) {
    // The mast's moving parts are shifted sideways by their own height times this, so the higher
    // one is raised, the further it leans. At 100 up and 3 degrees the shift is about 5.2 to the
    // left. The crane's base does not rise, so it gets no shift, and the body is drawn last, over
    // them.
    const double tilt = std::sin(to_radians(angl));
    const double edge = box().right;
    const Look part{.scale = uniform(drawn_scale), .angle = angl};
    painter.sprite(
        spr_car_yellow_stick,
        {edge - column_left_of_edge + column_offset() * tilt, position.y + column_below + column_offset()},
        part);
    painter.sprite(spr_car_hand,
                   {edge - platform_left_of_edge + platform_offset() * tilt,
                    position.y + platform_below + platform_offset()},
                   part);
    painter.sprite(spr_car_Crane, {edge - column_left_of_edge, position.y + column_below}, part);
    draw_self(painter);
}

// These loops play until they are stopped, so they have to be ended with the scene.
void obj_carWH::on_scene_end() {
    snd_stop(game(), lift_snd);
    snd_stop(game(), move_snd);
    snd_stop(game(), engine_snd);
}

// The scenery.

void obj_bg_WH::on_create() {
    set_sprite(spr_warehouseBG);
}

void obj_bg_WH::on_step() {
    const auto* car = world().first<obj_carWH>();
    const double w = size().x;
    // The strip waits until the forklift reaches its position plus half a width. With a width of
    // 1440 and a start at -1440, that point is -720, so the forklift at 220 moves the strip to 0,
    // and the next move comes at 720.
    if (!car || car->position.x < position.x + w / 2)
        return;
    position.x += w;
    const double x = position.x;
    Random& dice = random();
    // New props go a full width or more beyond the strip's new position, on its last tile, which
    // lies well ahead of the forklift, so they are not seen to appear.
    create<obj_lamp>({x + w + 200 + dice.whole(0, 300), -90}, scenery_depth);
    create<obj_whDecor>({x + w + 600 + dice.whole(0, 100), 455}, scenery_depth);
    create<obj_whDecor>({x + w + 400 + dice.whole(0, 100), 455}, scenery_depth);
    create<obj_whDecor>({x + w + 400 + dice.whole(0, 200), 450}, scenery_depth);
    create<obj_whDecor>({x + w + 200 + dice.whole(0, 100), 455}, scenery_depth);
    create<obj_whDecor>({x + w + dice.whole(0, 200), 450}, scenery_depth);
    auto& front = create<obj_whDecorPar>({x + w + 300 + dice.whole(0, 300), 700}, front_depth);
    front.set_sprite(spr_whDecorFront);
    front.scale = uniform(front_scale);
    front.tint = rgb(0x808080);
}

void obj_bg_WH::draw_tiles(Painter& painter) const {
    const double w = size().x;
    // Neighbouring tiles overlap by two units, so no gap opens between them.
    for (int tile = 0; tile < 3; ++tile)
        painter.sprite(sprite(), {position.x + tile * (w - 2), position.y});
    // The conveyor's signal lamps light one after another along it.
    const auto beat = game().frame_number() / belt_lamp_frames;
    for (int tile = 0; tile < 3; ++tile) {
        const double start = position.x + tile * (w - 2) - w;
        // Numbers the lamps by their place in the hall, not on the strip, so a lamp keeps its
        // number and its turn when the strip moves on by a width. Rounding absorbs the few units
        // that the tiles' overlap adds up to.
        const auto first_lamp = static_cast<std::int64_t>(std::lround(start / w)) * belt_hangers.size();
        for (std::size_t i = 0; i < belt_hangers.size(); ++i) {
            // One lamp in three is lit, and the light passes on after 18 frames: at frame 36 the
            // beat is 2 and lamps 2, 5 and 8 are lit; at frame 54 it is lamps 3, 6 and 9.
            const bool lit = (std::int64_t(first_lamp + i) - beat) % belt_lamp_cycle == 0;
            painter.sprite(spr_whBeltLamp, {start + belt_hangers[i], position.y + parcel_belt_y},
                           {.frame = lit ? 1.0 : 0.0});
        }
    }
    // The parcels on the conveyor under the windows roll on along the whole strip, each keeping its kind;
    // a cat rides in some of its places.
    const std::int64_t now = game().frame_number();
    const double rolled = belt_travel(now);
    // Finds the last place at or before the strip's left end, so a parcel rolls in from outside.
    // If that end is at 0 and the belt has rolled 70, the result is -1, a parcel at -60. The
    // number travels with its parcel, which is how it keeps its kind.
    const auto first = static_cast<std::int64_t>(std::floor((position.x - w - rolled) / parcel_spacing));
    for (std::int64_t n = first; n * parcel_spacing + rolled < position.x + 2 * w; ++n) {
        const Vec2 at{n * parcel_spacing + rolled, position.y + parcel_belt_y};
        if (!cat_place(n)) {
            // Brings negative numbers into 0 to 2 as well: place -1 gives 2, a valid picture.
            const auto kind = static_cast<int>(((n % 3) + 3) % 3);
            painter.sprite(spr_whBeltParcel, at, {.frame = double(kind)});
            continue;
        }
        // The place number shifts the time, so cats ten places apart are 110 frames apart in their
        // swishing. The blink below is shifted in the same way and shuts the eyes for 7 frames in
        // 163.
        const double swish = double(now + 11 * n) / cat_swish_frames;
        const double wag = cat_swish * std::sin(2 * std::numbers::pi * swish);
        painter.sprite(spr_whCatTail, at + cat_tail_root * cat_scale,
                       {.scale = uniform(cat_scale), .angle = wag});
        const bool blinking =
            ((now + 47 * n) % cat_blink_every + cat_blink_every) % cat_blink_every < cat_blink_frames;
        painter.sprite(spr_whCat, at, {.frame = blinking ? 1.0 : 0.0, .scale = uniform(cat_scale)});
    }
}

void obj_whDecor::on_create() {
    set_sprite(spr_whDecor);
    set_frame(random().whole(0, 1));
    // Frames 0 and 1 are two different pictures here, not an animation, so the chosen one is held
    // still.
    frame_speed = 0;
}

void obj_whDecor::on_step() {
    if (position.x < gone_left_of)
        remove();
}

void obj_lamp::on_create() {
    set_sprite(spr_light);
}

void obj_lamp::on_step() {
    if (position.x < gone_left_of)
        remove();
    if (game().frame_number() % mote_every == 0)
        motes.burst(lamp_mote, {Rect::around(position + light_middle, light_size), Emitter::Shape::ellipse},
                    1);
}

void obj_lamp::on_draw(Painter& painter) {
    // The sway moves on as the lamp is drawn; on_draw_beside_view calls draw_self instead and
    // shows the angle that was set last.
    curv_pos += lamp_speed;
    if (curv_pos >= 1)
        curv_pos = 0;
    angle = swing(curv_pos);
    draw_self(painter);
}

void obj_lampExp::on_create() {
    obj_lamp::on_create();
    const int lamps = world().count<obj_lamp>() - 1; // itself is one
    l = lamps;
    const obj_lamp* before = nullptr;
    int index = 0;
    for (const obj_lamp& lamp : world().all<obj_lamp>())
        if (&lamp != this && index++ == lamps - 2)
            before = &lamp;
    // Kept as a distance from this lamp, because on_draw adds it to the lamp's x. The dark strip
    // then reaches to -800 when there is no lamp before it, or else to 600 beyond that lamp.
    d = (lamps == 1 || !before ? -800 : before->position.x + 600) - position.x;
}

void obj_lampExp::on_draw(Painter& painter) {
    curv_pos += lamp_speed;
    if (curv_pos >= 1)
        curv_pos = 0;
    angle = swing(curv_pos);
    // Degrees run anticlockwise while y grows downwards, hence the minus. 270 points straight
    // down, so 260 and 280 are the cone's two sides, 10 degrees off, and adding the lamp's angle
    // makes the cone sway with it.
    const auto at = [this](double degrees, double reach) {
        const double radians = to_radians(degrees + angle);
        return position + Vec2{std::cos(radians), -std::sin(radians)} * reach;
    };
    const Vec2 left = at(260, cone_reach), right = at(280, cone_reach);
    const Vec2 far_left = at(260, cone_reach * far_factor), far_right = at(280, cone_reach * far_factor);
    const Colour black = rgb(0x000000);
    const Vertex cone[] = {{position, {}, black, 0.5}, {left, {}, black, 0.5}, {right, {}, black, 0.5}};
    painter.strip(cone);
    draw_self(painter);
    // Two scene heights below the lamp, so the strips' outer ends lie well below the view.
    const double bottom = position.y + 2 * world().scene_size().y;
    // The corners alternate between the cone's side and the far side, as a triangle strip needs to
    // fill the whole area. The dark deepens from 0.5 at the cone to 0.8 at the far side.
    const Vertex left_strip[] = {{position, {}, black, 0.5},
                                 {{position.x + d, position.y}, {}, black, 0.8},
                                 {far_left, {}, black, 0.5},
                                 {{position.x + d, bottom}, {}, black, 0.8}};
    const Vertex right_strip[] = {{position, {}, black, 0.5},
                                  {{position.x + 600, position.y}, {}, black, 0.8},
                                  {far_right, {}, black, 0.5},
                                  {{position.x + 600, bottom}, {}, black, 0.8}};
    painter.strip(left_strip);
    painter.strip(right_strip);
}
