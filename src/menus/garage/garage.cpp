/*
 * Builds the garage scene and runs it until the drive starts. One controller holds the number of
 * the vehicle on stage and the stage's measures, and the cards, the panel and the backdrop find it
 * through the world, so it has to exist before them. A tap on an open card changes that number and
 * the saved choice, sends the old vehicle out to the right, brings the new one in from the left
 * and has the stars laid out again. The Play button and a touch on the resting vehicle both leave
 * for the drive.
 */
#include "menus/garage/garage.h"

#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/outlines.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/touch/blocker.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprite_table.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/garage.h"
#include "vehicles/garage_life.h"
#include "vehicles/race_progress.h"

#include "assets/frame/audio.h"
#include "assets/menus/garage.h"
#include "assets/stages/drive.h"
#include "assets/vehicles.h"

#include <algorithm>
#include <cmath>

namespace {

// The scene's layers, back to front.
constexpr double bg_layer = 10;
constexpr double instances_layer = 0;
constexpr double button_layer = -5;

constexpr double play_reach = 300; ///< right of the scene's middle
constexpr double home_inset = 75;
constexpr double off_stage = 300; ///< where a vehicle comes from, left of the scene, and goes to on the right
// Less than `off_stage`, so a vehicle that ends its drive 300 past the scene passes the test, and
// one that ends at `stage_x()` does not.
constexpr double gone_at = 250;   ///< right of the scene, a vehicle that has driven out is removed
constexpr double loader_arrow_shift = 8;
constexpr Vec2 bar_offset{-5, 45};
constexpr Vec2 bar_star_offset{-68, -2};
// Counted from the scene's left edge and not from the panel: the ten stars run from 346 to 679.
constexpr double first_star_x = 346;
constexpr double star_spacing = 37;
constexpr int star_count = 10;
constexpr double panel_drop = 10;
constexpr double tray_sink = 20; ///< the tray's bottom edge, below the scene
constexpr double arrow_lift = 2;
// Closer than this the arrow jumps onto its target, as steps of a tenth of what is left grow ever
// smaller.
constexpr double arrow_snap = 2;
constexpr double arrow_share = 0.1;

// A row's place in the table is the machine number, the same number `vehicle_at` takes, so the
// rows must keep that order.
struct GarageVehicle {
    Sprite button;
    Sound drive;
};

/// The controller's list of the vehicles' buttons, each with the sound it drives with on stage.
constexpr GarageVehicle btn_machine_list[obj_controller_garage::machine_count] = {
    {spr_mulcher_static, snd_all_caterpillars_move}, {spr_destroyer_static, snd_all_caterpillars_move},
    {spr_truck_static, snd_all_wheels_move},         {spr_air_platform_static, snd_all_wheels_move},
    {spr_loader_static, snd_all_loader_move},
};

// Dereferenced without a test: call it only while the controller exists.
obj_controller_garage& controller(const World& world) {
    return *world.first<obj_controller_garage>();
}

// The progress counts the open vehicles from the first on: at 3, machines 0, 1 and 2 are open and
// 3 is closed.
bool is_open(const Progress& progress, int machine) {
    return progress[saved::tran_progress] > machine;
}

/// The drive sound of a skeleton on stage; none for one that is not in the garage's table.
std::optional<Sound> drive_sound(Sprite rig) {
    for (int machine = 0; machine < obj_controller_garage::machine_count; ++machine)
        if (carArrayAnim[vehicle_at(machine)] == rig)
            return btn_machine_list[machine].drive;
    // The vehicle then drives without a sound.
    return {};
}

// The vehicle is not passed on here: `selectAssCar` already holds it, set when the garage was
// built or by the last card tapped.
void start_drive(Game& game) {
    remove_help(game);
    game.state().debug = false;
    room_goto_f(game, rm_game);
}

} // namespace

void set_up_garage(Game& game) {
    setup_view(game);
    game.state().help_gui = false;
    game.state().endless = true;
    game.world().create<obj_controller_garage>({0, 0}, -1);
}

// Reads the level back from the card of the vehicle on stage. Level 4 is stored as 3/9, about
// 0.33, which is over 0.3 and not over 0.4, so it gives 4 stars; level 10 is stored as 1 and falls
// through the loop to 10.
int calculation_complited(const World& world) {
    const int on_stage = controller(world).machines_use_now;
    const auto* button = world.first<obj_machine_btn_garage>(
        [&](const obj_machine_btn_garage& it) { return it.machine_number == on_stage; });
    // Without a card for that vehicle the answer is 1 star.
    const double p = button ? button->progress : 0;
    // 1 up to a tenth, then one more for each tenth begun.
    for (int count = 1; count < star_count; ++count)
        if (p <= 0.1 * count + 1e-9)
            return count;
    return star_count;
}

void obj_controller_garage::on_create() {
    setup_view(game(), {.mirrored_from = bg_layer});
    // The measures come first, since `stage_x()` and `stage_line()` are worked out from them.
    garage_w = world().scene_size().x;
    garage_h = world().scene_size().y;
    depth = -1;
    send_with_twin(game(), {"main_menu", "racing_free", "enter"});

    // A saved choice that is not one of the five, or is still closed, gives way to machine 0; the
    // loop over the cards then writes the vehicle really shown back to the state.
    const int chosen = index_of(state().selectAssCar);
    machines_use_now = chosen < machine_count && is_open(progress(), chosen) ? chosen : 0;

    const double w = garage_w;
    const double h = garage_h;
    create<obj_bg_garage>({w / 2, h / 2}, bg_layer);
    const double tray_top = h + tray_sink - game().sprites().size(spr_btn_garage_bg).y / 2;
    create<GarageLife>({}, bg_layer - 1).floor_covered_below = tray_top;
    create<obj_home_btn>({w - home_inset, home_inset + state().v_delta_h});
    create<obj_garagePlay>({w / 2 + play_reach, h / 2}).depth = instances_layer - 1;

    auto& machine = create<obj_machine_garage>({stage_x(), stage_line()}, instances_layer,
                                               carArrayAnim[vehicle_at(machines_use_now)]);
    machine.skeleton().play("idle_0");

    const double button_w = game().sprites().size(spr_air_platform_static).x * btn_machine_scale;
    // Five cards leave six equal gaps, the outer two included. In a scene 1100 wide with cards of
    // 100 the gap is 100, and the cards' middles stand at 150, 350, 550, 750 and 950.
    const double gap = (w - machine_count * button_w) / (machine_count + 1);
    for (int i = 0; i < machine_count; ++i) {
        auto& button = create<obj_machine_btn_garage>(
            {gap + button_w / 2 + i * (gap + button_w), h - btn_machine_raised}, button_layer);
        button.machine_open = is_open(progress(), i);
        button.set_sprite(btn_machine_list[i].button);
        // Level 1 gives 0, level 4 a third and level 10 gives 1; higher levels stay at 1.
        button.progress = std::min((race_level(game(), vehicle_at(i)) - 1) / 9.0, 1.0);
        button.machine_number = i;
        if (i == machines_use_now) {
            state().selectAssCar = vehicle_at(i);
            arrow_x = button.position.x;
        }
    }
    // The arrow starts in its place instead of sliding there from 0.
    cur_arrow_x = arrow_x;

    const double panel_y = game().sprites().size(spr_panel_garage).y / 2 - panel_drop;
    // Made after the cards, because its stars are counted from the progress stored in them.
    create<obj_star_panel_garage>({w / 2, panel_y}, instances_layer);
    // The first hint comes after half the usual wait, the later ones after the whole of it.
    help_counter = help_timer / 2;
}

void obj_controller_garage::on_step() {
    // Covers a tenth of the remaining way each step: from 100 to 200 it passes 110, 119 and 127.1.
    if (cur_arrow_x != arrow_x) {
        const double left = arrow_x - cur_arrow_x;
        cur_arrow_x = std::abs(left) < arrow_snap ? arrow_x : cur_arrow_x + arrow_share * left;
    }
    if (help_counter > 0 && --help_counter == 0) {
        if (const auto* play = world().first<obj_garagePlay>())
            set_help(game(), play->position, {.replace = true});
        help_counter = help_timer;
    }
}

void obj_controller_garage::on_draw(Painter& painter) {
    const double tray_h = game().sprites().size(spr_btn_garage_bg).y;
    painter.sprite(spr_arrow_garage, {cur_arrow_x, garage_h + tray_sink - tray_h / 2 + arrow_lift},
                   {.scale = uniform(arrow_scale)});
}

void obj_bg_garage::on_create() {
    picture = loadSprite(game(), spr_bg_garage_png, garage_origin);
    set_sprite(picture);
}

void obj_controller_garage::on_draw_beside_view(Painter& painter, const Rect&) {
    if (const auto* backdrop = world().first<obj_bg_garage>())
        backdrop->draw_tray(painter);
}

void obj_bg_garage::on_draw(Painter& painter) {
    draw_self(painter);
    draw_tray(painter);
}

// Draws nothing unless the picture is loaded.
void obj_bg_garage::draw_tray(Painter& painter) const {
    if (!picture)
        return;
    const auto& garage = controller(world());
    const double tray_h = game().sprites().size(spr_btn_garage_bg).y;
    // Drawn at half size, so a quarter of the picture's height is half of what is seen: a picture
    // 200 high shows 100 high, its middle 50 above the bottom edge.
    painter.sprite(spr_btn_garage_bg, {garage.garage_w / 2, garage.garage_h + tray_sink - tray_h / 4},
                   {.scale = uniform(0.5)});
}

void obj_bg_garage::on_scene_end() {
    sprite_delete_save(picture);
}

void obj_garagePlay::on_create() {
    set_sprite(spr_play_menu);
}

void obj_garagePlay::on_tap() {
    start_drive(game());
}

obj_machine_garage::obj_machine_garage(const Birth& birth, Sprite rig) : mtObj(birth) {
    set_sprite(rig);
}

void obj_machine_garage::on_create() {
    // Set before `stand_on_stage`, which measures the box of the scaled vehicle. The negative x
    // mirrors it.
    scale = {-obj_controller_garage::machines_scale, obj_controller_garage::machines_scale};
    start_x = tar_x = position.x;
    stand_on_stage();
}

void obj_machine_garage::stand_on_stage() {
    // Moves by the distance between the box's bottom and the stage line: with the line at 500 and
    // the bottom at 540 the vehicle goes up by 40.
    position.y += controller(world()).stage_line() - box().bottom;
}

// Leaves `curv_pos` alone, which is 0 for a vehicle at rest. Called in the middle of a drive, it
// would go on from the middle of the curve, so the cards refuse taps until the drive is over.
void obj_machine_garage::drive_to(double x) {
    start_x = position.x;
    tar_x = x;
    go_right = true;
}

void obj_machine_garage::on_step() {
    Skeleton& rig = skeleton();
    // Each animation is started only from the other one, so a running one is not begun again at
    // every step.
    if (go_right && rig.animation() == "idle_0")
        rig.play("action_0");
    else if (!go_right && rig.animation() == "action_0")
        rig.play("idle_0");

    if (!go_right) {
        snd_stop(game(), std::exchange(move_snd, {}));
        curv_pos = 0;
        return;
    }
    // The loop starts with the first step of the drive, and again if it has stopped before the
    // end.
    if (!snd_is_playing(game(), move_snd))
        if (const std::optional<Sound> sound = drive_sound(sprite()))
            move_snd = snd_loop(game(), *sound);
    // The curve takes one second whatever the distance, so the vehicle leaving and the one
    // arriving keep time with each other.
    curv_pos = std::min(curv_pos + curve_speed, 1.0);
    position.x = start_x + (tar_x - start_x) * crv_garage_drive(curv_pos);
    if (at_least(curv_pos, 1)) {
        curv_pos = 0;
        go_right = false;
        snd_stop(game(), std::exchange(move_snd, {}));
        if (position.x >= controller(world()).garage_w + gone_at) {
            // Its pictures go with it, rather than stay beside those of each vehicle that comes after.
            game().graphics().end_scene();
            remove();
        }
    }
}

// A moving vehicle does not answer, and `one_click` lets one touch through, so a second touch
// cannot ask for the change of scene again.
void obj_machine_garage::on_touch_down() {
    if (go_right || !one_click)
        return;
    one_click = false;
    start_drive(game());
}

// Stops the loop of a vehicle still driving when the scene ends, as no later step will do it.
void obj_machine_garage::on_scene_end() {
    snd_stop(game(), move_snd);
}

void obj_machine_btn_garage::on_create() {
    scale = uniform(obj_controller_garage::btn_machine_scale);
    frame_speed = 0;
    // The controller fills in `progress` and `machine_open` after it has created the card, and the
    // bar copies both, so the bar waits for the timer.
    bar_timer.start(1);
}

void obj_machine_btn_garage::make_bar() {
    auto& bar = create<obg_progress_garage>(position + bar_offset, 0);
    bar.progress = progress;
    bar.machine_open = machine_open;
}

void obj_machine_btn_garage::on_touch_down() {
    const std::string_view name = event[vehicle_at(machine_number)];
    // A closed card, or any card while a blocker is up, only reports the touch; the button's own
    // handler is not reached.
    if (!machine_open || world().exists<obj_block>()) {
        send_with_twin(game(), {"main_menu", "racing_free", name, "close_tap"});
        return;
    }
    send_with_twin(game(), {"main_menu", "racing_free", name, "open_tap"});
    remove_help(game());
    // A touch on an open card puts the next hint off by the full wait.
    controller(world()).help_counter = obj_controller_garage::help_timer;
    // One click a touch: the pulse clicks as it starts, so the card clicks by itself only when another
    // card's pulse keeps this one from pulsing.
    if (world().first<obj_machine_btn_garage>([](const obj_machine_btn_garage& it) { return it.pulsing(); }))
        snd_play(game(), snd_system_click_button);
    obj_btn::on_touch_down();
}

void obj_machine_btn_garage::on_tap() {
    auto& garage = controller(world());
    const obj_machine_garage* first = world().first<obj_machine_garage>();
    // Testing the first vehicle is enough: both start together, and once the old one is removed
    // the new one is the first. A tap on the card already chosen changes nothing.
    if ((first && first->go_right) || garage.machines_use_now == machine_number)
        return;
    // Set before the stars are rebuilt, since their count is looked up by this number.
    garage.machines_use_now = machine_number;
    garage.arrow_x = position.x - (sprite() == spr_loader_static ? loader_arrow_shift : 0);
    state().selectAssCar = vehicle_at(machine_number);

    // Done before the next vehicle is made, so that only those already there are sent out.
    for (obj_machine_garage& machine : world().all<obj_machine_garage>())
        machine.drive_to(garage.garage_w + off_stage);
    auto& next = create<obj_machine_garage>({-off_stage, garage.stage_line()}, instances_layer,
                                            carArrayAnim[vehicle_at(machine_number)]);
    next.skeleton().play("idle_0");
    next.drive_to(garage.stage_x());
    if (auto* panel = world().first<obj_star_panel_garage>())
        panel->rebuild_stars();
}

void obj_machine_btn_garage::on_draw(Painter& painter) {
    obj_btn::on_draw(painter);
    // The grey copy is laid over the card already drawn in colour.
    if (!machine_open)
        painter.sprite(sprite(), position, {.scale = scale, .paint = shd_desaturate});
}

void obg_progress_garage::on_create() {
    set_sprite(spr_progress_garage);
    frame_speed = 0;
    scale = uniform(bar_scale);
}

void obg_progress_garage::on_draw(Painter& painter) {
    const Vec2 star = position + bar_star_offset;
    const Look star_look{.scale = uniform(star_scale)};
    painter.sprite(spr_progress_garage, position, {.frame = 0, .scale = scale});
    // Eight copies, each one unit off the star's place, make its rim; the middle one is left out
    // because the star itself is drawn there next.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                painter.sprite(spr_mini_star_garage, star + Vec2{double(dx), double(dy)},
                               {.scale = star_look.scale, .paint = shd_colf});
    painter.sprite(spr_mini_star_garage, star, {.frame = machine_open ? 0.0 : 1.0, .scale = star_look.scale});
    draw_outline(painter, *this, 1);
    // A closed vehicle's bar is covered in grey and gets no fill.
    if (!machine_open) {
        painter.sprite(spr_progress_garage, position, {.scale = scale, .paint = shd_desaturate});
        return;
    }
    // The fill grows from the left and shows the right-hand part of the fill picture.
    const Rect bounds = box();
    // The width left unfilled. At a progress of 0.25 a bar drawn 100 wide leaves 75 empty, and the
    // fill takes the picture from 0.75 to 1, so it slides in without being stretched.
    const double empty = game().sprites().size(spr_progress_garage).x * bar_scale * (1 - progress);
    const double left = bounds.left + 2;
    const double top = bounds.top + 3;
    const double bottom = bounds.bottom - 3;
    const Vertex corners[] = {
        {.position = {left, top}, .uv = {1 - progress, 0}},
        {.position = {bounds.right - 1 - empty, top}, .uv = {1, 0}},
        {.position = {left, bottom}, .uv = {1 - progress, 1}},
        {.position = {bounds.right - empty, bottom}, .uv = {1, 1}},
    };
    // At 0 the right corners would lie left of the left ones, so nothing is drawn.
    if (progress > 0)
        painter.strip(corners, spr_progress_garage, 2);
    painter.sprite(spr_progress_garage, position, {.frame = 1, .scale = scale});
}

void obj_star_panel_garage::on_create() {
    set_sprite(spr_panel_garage);
    scale = uniform(obj_controller_garage::star_panel_scale);
    rebuild_stars();
}

void obj_star_panel_garage::rebuild_stars() {
    // The old stars go first, or the new ones would be stacked on them.
    world().remove_all<obj_top_star_garage>();
    const int count = calculation_complited(world());
    // With a count of 4, stars 0 to 3 are lit, at 346, 383, 420 and 457, and the other six are
    // grey.
    for (int i = 0; i < star_count; ++i)
        create<obj_top_star_garage>({first_star_x + star_spacing * i, position.y}, button_layer).complited =
            i < count;
}

void obj_top_star_garage::on_create() {
    set_sprite(spr_top_star_garage);
    scale = uniform(0.5);
}

void obj_top_star_garage::on_draw(Painter& painter) {
    draw_outline(painter, *this, 2);
    if (!complited)
        painter.sprite(sprite(), position, {.scale = scale, .paint = shd_desaturate});
}
