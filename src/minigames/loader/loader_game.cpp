/*
 * Runs the loader's scene from its set-up to the story's end, one goal vehicle at a time. The
 * controller brings a vehicle and marks it finished once enough boxes have stayed in the counting
 * rectangle. The vehicle then drives off, advances `loaded_car_num` and replaces the controller
 * with a new one, whose constructor brings the next vehicle. That number picks the vehicle's row,
 * box target, progress step and colliders, so it must change before they are looked up. The
 * progress checker counts the same boxes separately, to feed the bar and to set the loader's
 * `decisive_box`.
 */
#include "minigames/loader/loader_game.h"

#include "assets/minigames/loader.h"
#include "assets/vehicles.h"
#include "frame/ads/ad_break.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/analytics/reports.h"
#include "frame/audio/sounds.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/progress_bar.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "minigames/loader/boxes.h"
#include "minigames/loader/figures.h"
#include "minigames/loader/loader_car.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Vec2 backdrop_place{512, 256};
constexpr Vec2 stack_place{450, 305};
constexpr double reloader_beyond_scene = 300;
constexpr double reloader_y = 280;
constexpr std::array lamp_places{Vec2{160, -128}, Vec2{480, -128}, Vec2{832, -128}};
constexpr Vec2 bar_place{35, 235.5};
constexpr Vec2 loader_place{240, 334};
constexpr Vec2 foreman_place{790, 286};
constexpr Vec2 dressing_place{-208, -78};

// A squarer display sees the hall a little wider than the scene, so that the parked truck's front stands
// clear of its right edge.
constexpr double least_view_width = 1184;
constexpr double usual_aspect = 16.0 / 9; ///< for a display whose size is not known yet
/// The goal vehicles stop with their loading place about here, each by its own offset.
constexpr double goal_stop_x = 870;
constexpr double backdrop_depth = 500;
constexpr double stack_depth = 1;
constexpr double lamp_depth = 0;
constexpr double controller_depth = -1;
constexpr double next_controller_depth = 0;
constexpr double figure_depth = 5;
constexpr double goal_depth = -10;
constexpr double home_depth = 0;
constexpr double loader_depth = -1;
constexpr double beyond_scene_to_leave = 200;

// clang-format off
constexpr GoalCarRow coords_spawn_goal_cars[goal_car_count] = {
    {{1600, 448}, spr_truckAnim, {-0.69, 0.69}, 0},
    {{1600, 419}, spr_pickupAnim, {1, 1}, -18},
    {{1600, 438}, spr_motoblockAnim, {1, 1}, -40},
};
// clang-format on

// A vehicle standing with its animation stopped still breathes and blinks.
constexpr Frames breath_period = 70;
// The body's height swings between 0.988 and 1.012 of its posed height.
constexpr double breath_depth = 0.012;
constexpr Frames blink_every = 130;
constexpr Frames blink_shut_for = 4;
constexpr Frames blink_again_after = 9;
constexpr double shut_eyes = 0.1;
constexpr Frames double_blink_every = 3; ///< blinks, the second of each round of them

// Eyes are shut for the last 4 frames of each 130, so at 126 to 129. In rounds 1, 4, 7 and so on
// they also shut 9 to 12 frames in, so that first blink is followed by another at 139 to 142.
bool eyes_shut(Frames still_for) {
    // Twice in a row now and then.
    const Frames in_turn = still_for % blink_every;
    const bool twice = still_for / blink_every % double_blink_every == 1;
    return (in_turn >= blink_every - blink_shut_for) ||
           (twice && in_turn >= blink_again_after && in_turn < blink_again_after + blink_shut_for);
}

// These are row numbers in `coords_spawn_goal_cars` and values of `loaded_car_num`, so reordering
// the table means changing them too.
constexpr int motoblock = 2;
constexpr int truck = 0;

// Null while no loader exists, which is how the first controller knows that it has to make one.
obj_loaderCar* loader_of(const World& world) {
    return world.first<obj_loaderCar>();
}

} // namespace

bool in_rectangle(const CheckRectangle& rect, Vec2 point) {
    return point.x >= rect[0] && point.x <= rect[2] && point.y >= rect[1] && point.y <= rect[3];
}

int count_boxes_in_rectangle(const World& world, const CheckRectangle& rect) {
    int count = 0;
    for (obj_loaderBox& box : world.all<obj_loaderBox>())
        if (in_rectangle(rect, box.position))
            ++count;
    return count;
}

// The hard level leaves the switch and is the only one whose numbers depend on `endless`. The
// fourth entry is reached in the story, where `loaded_car_num` becomes 3 once the last vehicle has
// gone.
std::array<int, 4> final_count_boxes(Difficulty difficulty, bool endless) {
    switch (difficulty) {
    case Difficulty::low: return {8, 5, 3, 3};
    case Difficulty::medium: return {10, 7, 5, 5};
    case Difficulty::hard: break;
    }
    return endless ? std::array{17, 10, 6, 6} : std::array{15, 8, 5, 5};
}

std::array<int, 3> step_val(Difficulty difficulty, bool endless) {
    switch (difficulty) {
    case Difficulty::low: return {8, 5, 3};
    case Difficulty::medium: return {10, 7, 5};
    case Difficulty::hard: break;
    }
    return endless ? std::array{17, 9, 6} : std::array{15, 8, 5};
}

// An index out of range gives the nearest row, so 3, the story's value after the last vehicle,
// gives the walking tractor's.
const GoalCarRow& goal_car_row(int index) {
    return coords_spawn_goal_cars[std::clamp(index, 0, goal_car_count - 1)];
}

std::string car_layer(int goal) {
    return "car_number_" + std::to_string(goal);
}

// The scene.

void set_up_loader(Game& game) {
    const Vec2 display = game.device().display;
    // A display of unknown size reports no positive sides, and the check also avoids a division by
    // zero. At 16:9 the value passed on below is 1184 / 1.78, about 666; at 4:3 it is 888.
    const double aspect = display.x > 0 && display.y > 0 ? display.x / display.y : usual_aspect;
    setup_view_uw(game, least_view_width / aspect);
    World& world = game.world();
    world.physics().start(loader_physics);
    game.state().help_gui = false;
    // Reset before the controller is created, since its constructor chooses the first vehicle by
    // this number.
    game.state().loaded_car_num = 0;
    place_loader_colliders(game);

    world.create<obj_bg_LC>(backdrop_place, backdrop_depth);
    world.create<obj_loaderAmmo_control>(stack_place, stack_depth);
    world.create<obj_loaderReloader>({world.scene_size().x + reloader_beyond_scene, reloader_y}, stack_depth);
    for (const Vec2 place : lamp_places)
        world.create<obj_loader_lamp>(place, lamp_depth);
    if (!game.state().endless)
        world.create<obj_progressBar>(bar_place, 0);
    obj_home_btn& home = create_home_button(game);
    home.depth = home_depth;
    // Looks both objects up when the child leaves, not now: neither exists yet at this point. If
    // either is missing then, no event is sent.
    home.on_leave = [&game] {
        const auto* checker = game.world().first<obj_progress_checker>();
        const auto* loader = loader_of(game.world());
        if (checker && loader)
            send_loader_leave_event(game, checker->all_boxes, loader->destroyed_boxes_counter);
    };
    world.create<obj_loaderMain>(controller_place, controller_depth);
    world.create<obj_Loader_prorab>(foreman_place, figure_depth);
    world.create<obj_progress_checker>(foreman_place, figure_depth);
    world.create<obj_loader_dust>(controller_place, 0);
    // Leaves on only the truck's colliders and those that are always there; later vehicles switch
    // theirs in `change_collision_borders`.
    for (obj_loader_static& collider : world.all<obj_loader_static>())
        collider.set_active(collider.on_layer_of(0));
}

// The controller.

obj_loaderMain::obj_loaderMain(const Birth& birth) : Actor(birth) {
    game().random().reseed();
    final_count_boxes_ = final_count_boxes(difficulty(), state().endless);
    // The loader outlives the controllers: the first one makes it, and each later one finds it and
    // leaves its state alone.
    if (!loader_of(world())) {
        auto& loader = create<obj_loaderCar>(loader_place, loader_depth);
        loader.boxScale = boxScale;
        loader.CalculateBoxShift();
    }
    const obj_loaderCar* loader = loader_of(world());
    const int goal = state().loaded_car_num;
    // The counter starts at 1 and grows with each change of vehicle, so the story ends after three
    // changes even when the space key made them without advancing `loaded_car_num`. Endless play
    // ignores the counter, as its number wraps to 0.
    if ((loader->counter_goalCar <= goal_car_count || state().endless) && goal < goal_car_count) {
        const GoalCarRow& row = goal_car_row(goal);
        auto& car = create<obj_goalCar>(row.start, goal_depth);
        car.index = goal;
        car.x_for_stop = goal_stop_x + row.stop_offset;
    }
}

int obj_loaderMain::target() const {
    return final_count_boxes_[std::clamp(state().loaded_car_num, 0, int(final_count_boxes_.size()) - 1)];
}

void obj_loaderMain::on_step() {
    // The `::` matters: the class has its own rectangle of the same name, which starts at x 570
    // and would miss boxes between 550 and 570.
    const int n = count_boxes_in_rectangle(world(), ::rectangle_for_check);
    const int t = target();
    if (!start_fin && n >= t)
        start_fin = true;
    obj_goalCar* car = world().first<obj_goalCar>();
    // The engine starts one box early, as a sign that the next one may complete the load. This
    // runs on each step that the count holds, which drives the vehicle's countdown to its idle
    // sound.
    if (car && n >= t - 1)
        car->start_engine_and_idle();
    if (!start_fin)
        return;
    ++fin_counter;
    for (obj_loaderBoxPart& piece : world().all<obj_loaderBoxPart>())
        piece.live_counter = std::min(piece.live_counter, 0);
    // One step below the target throws away the whole hold, so a box that bounces out makes the
    // count begin again from zero.
    if (n < t) {
        start_fin = false;
        fin_counter = 0;
        return;
    }
    // The counter is already 1 on the step that reaches the target, so the vehicle is finished on
    // the 51st step in a row. `finish` then keeps this block from running again and adding the
    // boxes twice.
    if (fin_counter > hold_steps && car && !car->finish) {
        car->skeleton().play("action_1");
        car->finish = true;
        // Frees the sound handle from the engine's idle loop; otherwise `start_moving_sound` would
        // find it in use and the vehicle would leave to the idle sound.
        car->stop_moving_sound();
        // The vehicle's fixed step is added, not the boxes really on it, so surplus boxes don't
        // push the total past `max_boxes`. The checker stops adding the live count once `finish`
        // is set.
        if (auto* checker = world().first<obj_progress_checker>())
            checker->count_all_boxes += checker->step_val_[std::clamp(state().loaded_car_num, 0, 2)];
    }
}

void obj_loaderMain::on_draw(Painter& painter) {
    painter.sprite(spr_stal_Loader, dressing_place);
}

// Developers' keys: x sends the vehicle off without crediting its boxes to the progress, and t
// removes the pickup's colliders.
void obj_loaderMain::on_key_down(Key key) {
    if (key == Key::x)
        if (obj_goalCar* car = world().first<obj_goalCar>()) {
            car->skeleton().play("action_1");
            car->finish = true;
        }
    if (key == Key::t)
        for (obj_loader_static& collider : world().all<obj_loader_static>())
            if (collider.layer == car_layer(1))
                collider.remove();
}

// The goal vehicles.

void obj_goalCar::on_create() {
    const GoalCarRow& row = goal_car_row(state().loaded_car_num);
    // Must be set before `start_moving_sound`, which picks the sound by it: left at 0, the walking
    // tractor would sound like the truck.
    index = state().loaded_car_num;
    set_sprite(row.sprite);
    scale = row.scale;
    skeleton().set_skin("skin_1");
    skeleton().play("action_1");
    if (index == truck) {
        skeleton().attach("truck_4", spr_truck_body);
        // Boxes thrown over the bed slide along the cab's roof: its lamp and horn sit below it here.
        skeleton().show_attachment("roof_lamps", "front");
    }
    // Runs after the pose is made, so that breath and blink are laid over it.
    skeleton().after_posing = [this] { live_while_still(); };
    start_moving_sound();
}

// Does nothing while the animation runs. `drive_in` doesn't stop the walking tractor's, so that
// one keeps to its own animation.
void obj_goalCar::live_while_still() {
    if (frame_speed != 0)
        return;
    const std::string_view body_bone = index == truck ? "truck_5" : "body";
    BoneLocal body = skeleton().local(body_bone);
    body.scale.y *=
        1 + breath_depth * std::sin(2 * std::numbers::pi * double(still_for) / double(breath_period));
    skeleton().set_local(body_bone, body);
    if (!eyes_shut(still_for))
        return;
    BoneLocal eyes = skeleton().local("eyes");
    eyes.scale.y *= shut_eyes;
    skeleton().set_local("eyes", eyes);
}

Sound obj_goalCar::moving_sound() const {
    return index == motoblock ? snd_motoblok_move : snd_all_caterpillars_move;
}

// The truck's headboard rises to a load guard behind it, as tall as the boxes meet it.
void obj_goalCar::on_draw(Painter& painter) {
    if (index == truck && visible)
        painter.sprite(spr_loaderTruckGuard, position, look());
    draw_self(painter);
}

// `leave` calls this on every step, so the check is what keeps one loop from becoming many.
void obj_goalCar::start_moving_sound() {
    if (!snd_is_registered(game(), move_snd))
        move_snd = snd_loop(game(), moving_sound());
}

void obj_goalCar::stop_moving_sound() {
    snd_stop(game(), move_snd);
    move_snd = {};
}

void obj_goalCar::start_engine_and_idle() {
    // Keeps `on_step` from calling `stop_moving_sound` while the vehicle waits, which would cut
    // off the idle loop started below.
    start_finish = true;
    if (!start_snd_played) {
        start_snd_played = true;
        start_snd = snd_play(game(), snd_mg_track_engine_start);
    }
    --st_count;
    // The idle loop waits for the 20th call, giving the start sound time to be heard, and for the
    // handle's earlier sound to end.
    if (st_count <= 0 && start_snd_played && !snd_is_playing(game(), move_snd))
        move_snd = snd_loop(game(), snd_all_caterpillars_idle);
}

// A finished vehicle waits until the child isn't aiming and the lift is back at 0. Without a
// loader there is nothing to wait for.
bool obj_goalCar::permitted_finish() const {
    const obj_loaderCar* loader = loader_of(world());
    return !loader || (loader->lift == 0 && !loader->aim);
}

void obj_goalCar::on_step() {
    still_for = frame_speed == 0 ? still_for + 1 : 0;
    if (start)
        drive_in();
    if (!start && !finish && !start_finish)
        stop_moving_sound();
    if (finish && permitted_finish())
        leave();
}

// Braking begins only past `x_for_stop`, so the vehicle rests beyond it. The truck comes from 1600
// at 10 a step to 860, the first place below 870, then moves 9, 8, down to 1, and stands at 815.
void obj_goalCar::drive_in() {
    if (position.x < x_for_stop)
        x_speed = std::max(0.0, x_speed - 1);
    position.x -= x_speed;
    if (x_speed > 0)
        return;
    start = false;
    skeleton().play("idle_1");
    if (index != motoblock)
        frame_speed = 0;
}

void obj_goalCar::leave() {
    // Speeds up by 1 a step from rest to 20; the pulled boxes get the same speed, so that they
    // stay on the bed.
    x_speed = std::min(x_speed + 1, leave_speed);
    for (obj_loaderBox& box : world().all<obj_loaderBox>())
        if (box.is_pulled)
            box.carry_off(x_speed);
    position.x += x_speed;
    start_moving_sound();
    // `finish_bol` lets the rest run once. The vehicle goes on driving during an ad break, and
    // each further step would otherwise advance `loaded_car_num` again.
    if (!finish_bol || box().left <= world().scene_size().x + beyond_scene_to_leave)
        return;
    finish_bol = false;
    int& goal = state().loaded_car_num;
    ++goal;
    if (state().endless && goal == goal_car_count)
        goal = 0;
    // The number has already advanced, so this is the moment after the pickup has left. With an ad
    // break, the change of vehicle waits for its callback.
    if (state().endless && goal == motoblock && progress()[saved::loyal_inter] && ad_break_due(game()))
        start_ad_break(game(), Handle<Entity>(*this), [this] { change_vehicle(); });
    else
        change_vehicle();
}

// The order counts: the old controller goes before the new one comes, and the loader's counter and
// the colliders are updated first because the new controller's constructor reads the counter and
// brings the next vehicle.
void obj_goalCar::change_vehicle() {
    for (obj_loaderBox& box : world().all<obj_loaderBox>())
        if (box.is_pulled)
            box.remove();
    world().remove_all<obj_loaderMain>();
    obj_loaderCar* loader = loader_of(world());
    if (loader)
        ++loader->counter_goalCar;
    change_collision_borders(game());
    create<obj_loaderMain>(controller_place, next_controller_depth);
    remove();
}

void obj_goalCar::punch() {
    skeleton().play("punch");
}

void obj_goalCar::on_animation_end() {
    if (skeleton().animation() == "punch")
        skeleton().play("idle_1");
}

// Developers' key: changes the vehicle without advancing `loaded_car_num`, so the same kind comes
// again.
void obj_goalCar::on_key_down(Key key) {
    if (key == Key::space)
        change_vehicle();
}

void obj_goalCar::on_destroy() {
    snd_stop(game(), start_snd);
    stop_moving_sound();
}

void obj_goalCar::on_scene_end() {
    snd_stop(game(), start_snd);
    stop_moving_sound();
    remove();
}

// The progress.

obj_progress_checker::obj_progress_checker(const Birth& birth) : Actor(birth) {
    // The steps add up to the full bar: 16 on low, 22 on medium, and 28 on hard, or 32 when
    // endless. None is zero, so `max_boxes` can divide.
    step_val_ = step_val(difficulty(), state().endless);
    for (const int step : step_val_)
        max_boxes += step;
}

void obj_progress_checker::on_step() {
    const obj_goalCar* car = world().first<obj_goalCar>();
    double value = double(count_all_boxes) / max_boxes;
    if (car && !car->finish) {
        const int b = count_boxes_in_rectangle(world(), ::rectangle_for_check);
        // On medium, with the truck gone and 3 boxes on the pickup, this is (3 + 10) / 22, about
        // 0.59. Boxes that fall off lower it again.
        value = double(b + count_all_boxes) / max_boxes;
        all_boxes = b + count_all_boxes;
        if (obj_loaderCar* loader = loader_of(world()))
            loader->decisive_box = b >= step_val_[std::clamp(car->index, 0, 2)] - 1;
    }
    // Once the last story vehicle has gone the bar stays full: it shows the boxes sent off, as while a
    // vehicle leaves.
    if (state().endless)
        return;
    obj_progressBar* bar = world().first<obj_progressBar>();
    // A new change is handed over only when the last one is used up, so that two don't overlap; it
    // is negative when boxes were lost.
    if (bar && !same(bar->progress, value) && same(bar->progressAdd, 0))
        bar->progressAdd = value - bar->progress;
}

// The colliders.

void obj_loader_static::set_active(bool on) {
    body.set_enabled(on);
    visible = on;
}

bool obj_loader_static::on_layer_of(int goal) const {
    return layer == always || layer == car_layer(goal);
}

void obj_loader_groundStatic::on_draw(Painter& painter) {
    body.draw_shapes(painter);
}

void obj_loader_moto_headStatic::on_draw(Painter& painter) {
    body.draw_shapes(painter);
}

// After the story's last vehicle the number is 3, which matches none of the three vehicles'
// layers, so all their colliders go off.
void change_collision_borders(Game& game) {
    const int goal = game.state().loaded_car_num;
    for (obj_loader_static& collider : game.world().all<obj_loader_static>())
        if (collider.layer != obj_loader_static::always)
            collider.set_active(collider.layer == car_layer(goal));
}

// The end of the story.

void loader_story_end(Game& game) {
    RunState& state = game.state();
    send_event(game, "funnel", {rm_loader, "finish"});
    state.tran_progress[state.selectAssCar] = 0;
    // Worked out before `selectAssCar` is changed below. Saved progress only ever rises: index 2
    // gives 3, and a replay with 3 or more already saved skips the block and keeps the selected
    // vehicle.
    const int reached = index_of(state.selectAssCar) + 1;
    if (game.progress()[saved::tran_progress] < reached) {
        state.show_help = true;
        game.progress().set(saved::tran_progress, reached);
        game.progress().set(saved::last_play, 0);
        state.move_menu_to_start = true;
        game.progress().save_setting();
        state.selectAssCar = Vehicle::mulcher;
    }
    state.next_tran = false;
    state.move_menu_to_playground = true;
    send_active_event(game, Finished::transport);
    room_goto_f(game, rm_main);
}

// Unlike the full ending, this sends no events, leaves `last_play` alone and takes the menu to its
// start even on a replay.
void loader_story_end_short(Game& game) {
    RunState& state = game.state();
    state.tran_progress[state.selectAssCar] = 0;
    const int reached = index_of(state.selectAssCar) + 1;
    if (game.progress()[saved::tran_progress] < reached) {
        state.next_tran = false;
        game.progress().set(saved::tran_progress, reached);
        game.progress().save_setting();
        state.selectAssCar = Vehicle::mulcher;
    }
    state.move_menu_to_start = true;
    state.show_help = true;
    room_goto_f(game, rm_main);
}
