/*
 * Shows the garage's vehicles as a row with one in the centre and turns taps, swipes and buttons
 * into a shift of the row or the start of a story. The controller keeps current_cars in order from
 * left to right and hands out distances through shift_by(); the vehicles then drive by themselves,
 * and arrive() settles or removes them. A newly won vehicle goes through a longer chain: it drives
 * in, its padlock falls, goto_timer runs out, and play_trigger() changes the scene.
 */
#include "menus/garage/carousel.h"

#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/dialogs/exit_dialog.h"
#include "frame/drawing/outlines.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "menus/map/story_road.h"
#include "menus/older/buttons.h"
#include "menus/older/entry.h"
#include "menus/older/older_menu.h"
#include "menus/parents/gate.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprite_table.h"
#include "platform/skeleton/skeleton.h"

#include "assets/frame/audio.h"
#include "assets/menus/garage.h"
#include "assets/menus/map.h"
#include "assets/vehicles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double cars_depth = -1;
constexpr double arrows_depth = -2;
constexpr double help_spacing = 120;
constexpr double wiggle_turn = 60;
constexpr double wiggle_swell = 1.9; ///< times the curve's "scale", frame upon frame
constexpr double fall_turn = 60;
constexpr Vec2 fall_reach{60, 300};
constexpr double lock_lift = 120;    ///< above the vehicle's bottom, per unit of the padlock's scale
constexpr double comes_from = 0.8;   ///< of the incoming vehicle's width, beyond the camera's side
constexpr double comes_height = 0.4; ///< of the camera's height, below the scene's middle
constexpr Frames release_pause = seconds(0.5) + 1;
constexpr Frames pause_before_play = seconds(0.5);

/// The drive sound of a vehicle's skeleton; none for those that have none here.
std::optional<Sound> drive_sound(Sprite rig) {
    if (rig == spr_truckAnim || rig == spr_airPlatformAnim)
        return snd_all_wheels_move;
    if (rig == spr_destroyerAnim || rig == spr_mulcherAnim)
        return snd_all_caterpillars_move;
    if (rig == spr_loaderAnim)
        return snd_all_loader_move;
    return {};
}

/// On a shift every vehicle on show drives at once. Their loops share this gain between them, so that
/// together they stay a little under the music and well under a voice, whether one drives or four.
constexpr double drive_loops_gain = 0.4;

/// Where the vehicle's story goes on: the stage it was left at, or its job once the stages are done.
Scene story_scene(const RunState& state, Vehicle vehicle) {
    const int stage = state.tran_progress[vehicle];
    // A stage outside room_order, such as one equal to its size, falls through to the vehicle's
    // entry on the road; without such an entry, rm_assamble opens.
    if (stage >= 0 && stage < int(room_order.size()))
        return room_order[stage];
    for (const RoadEntry& entry : btn_new_menu)
        if (entry.is_vehicle && entry.vehicle == vehicle)
            return entry.scene;
    return rm_assamble;
}

obj_menu_controller* carousel(const World& world) {
    return world.first<obj_menu_controller>();
}

} // namespace

void place_carousel(Game& game) {
    World& world = game.world();
    // The older menu's objects go first. The controller makes its own obj_menu_btn arrows and
    // later walks through all that the world holds, so leftovers would be switched along with
    // them.
    world.remove_all<obj_menu_ctrl>();
    world.remove_all<obj_menu_slk>();
    world.remove_all<obj_menu_btn>();
    world.remove_all<obj_menu_help>();
    world.remove_all<obj_direct_race>();
    world.remove_all<obj_minigame_btn>();
    world.create<obj_menu_controller>(controller_place, 0);
}

obj_menu_controller::obj_menu_controller(const Birth& birth) : mtObj(birth), cars_count(vehicle_count) {
    mt_global = true;
}

void obj_menu_controller::on_create() {
    RunState& run = state();
    // With a progress of 5 or more the row opens at its first vehicle, otherwise at the one chosen
    // last.
    central_car = progress()[saved::tran_progress] >= 5 ? 0 : index_of(run.selectAssCar);
    send_with_twin(game(), {"main_menu", "enter"});

    for (const bool right : {false, true}) {
        auto& arrow = create<obj_menu_btn>({}, arrows_depth, right);
        arrow.depth = arrows_depth;
        arrow.start_position = arrow.position;
        // The callbacks hold a Handle and test it, because an arrow or a play button may still be
        // pressed after the controller is gone.
        arrow.step_other = [self = Handle<obj_menu_controller>(*this)](bool forward) {
            if (self)
                forward ? self->next() : self->previous();
        };
    }
    for (obj_play_menu& play : world().all<obj_play_menu>())
        play.start_other = [self = Handle<obj_menu_controller>(*this)] {
            if (self)
                self->play_pressed();
        };

    const Vec2 centre = world().scene_centre();
    const double cw0 = game().sprites().size(carArrayAnim[run.selectAssCar]).x * max_scale;
    for (int slot = 0; slot < 3; ++slot) {
        // The slots stand for the left neighbour, the centre and the right neighbour. At either
        // end of the row one of them has no vehicle and is passed over, so current_cars may start
        // with two entries, and its front may be the central vehicle itself.
        const int numb = central_car + slot - 1;
        if (numb < 0 || numb >= cars_count)
            continue;
        const double s = game().sprites().size(carArrayAnim[vehicle_at(numb)]).x * min_scale;
        // slot - 1 is -1, 0 or 1, so the centre vehicle gets no offset, and a neighbour stands
        // half of both widths plus the gap to its side.
        obj_menu_car& car =
            make_car(numb, {centre.x + (slot - 1) * (gap + s / 2 + cw0 / 2), centre.y + floor_drop});
        car.scale = uniform(slot == 1 ? max_scale : min_scale);
        current_cars.emplace_back(car);
        // Marked before next() below brings it in, so that it drives to the centre still grey and
        // under its padlock.
        if (run.next_tran && slot == 2)
            car.to_unlock = true;
    }
    update_arrows();
    if (run.next_tran)
        next();
    // The flag is taken and cleared at once, so the help appears for one visit.
    if (std::exchange(run.show_help, false))
        for (obj_racing_btn& button : world().all<obj_racing_btn>()) {
            create<obj_menu_help>(button.position - Vec2{help_spacing, 0}, button.depth - 1);
            button.pulse = true;
        }
}

obj_menu_car& obj_menu_controller::make_car(int numb, Vec2 at) {
    return create<obj_menu_car>(at, cars_depth, numb);
}

void obj_menu_controller::update_arrows() {
    for (obj_menu_btn& arrow : world().all<obj_menu_btn>())
        arrow.visible = arrow.right ? central_car < cars_count - 1 : central_car > 0;
}

obj_menu_car* obj_menu_controller::centre() const {
    // central_car changes at the start of a shift, so this already gives the incoming vehicle
    // while it is still driving. It is null when that vehicle is not in the row.
    for (const Handle<obj_menu_car>& car : current_cars)
        if (car && car->numb == central_car && !car->to_destroy)
            return car.get();
    return nullptr;
}

bool obj_menu_controller::shifting() const {
    // A move_to other than 0 means that a vehicle is under way; arrive() sets it back to 0.
    for (const obj_menu_car& car : world().all<obj_menu_car>())
        if (car.move_to != 0)
            return true;
    return false;
}

void obj_menu_controller::previous() {
    // The front vehicle must still exist, since its number and its width decide the whole shift.
    if (central_car == 0 || current_cars.empty() || !current_cars.front())
        return;
    --central_car;
    const Vec2 centre = world().scene_centre();
    const double half_camera = state().game_w / 2;
    obj_menu_car& leftmost = *current_cars.front();
    // The front vehicle is the one about to take the centre, so the gaps beside it are reckoned
    // from its full-size width.
    const double cw = game().sprites().size(leftmost.sprite()).x * max_scale;
    const auto width = [this](const obj_menu_car& car) {
        return game().sprites().size(car.sprite()).x * min_scale;
    };

    if (leftmost.numb > 0) {
        obj_menu_car& added = make_car(leftmost.numb - 1, {centre.x - half_camera - comes_from * cw,
                                                           centre.y + comes_height * state().game_h});
        added.scale = uniform(min_scale);
        // Inserting in front moves the others up by one: index 1 is now the new centre, 2 the old
        // centre and 3 the old right neighbour, which drives off.
        current_cars.insert(current_cars.begin(), Handle<obj_menu_car>(added));
        added.created = true;
        // The distance is the target less the present place. With the centre at 500, cw 300, the
        // newcomer 200 wide and a gap of 20, the target is 500 - 100 - 150 - 20 = 230.
        added.shift_by(centre.x - added.position.x - width(added) / 2 - cw / 2 - gap);
        if (current_cars.size() > 1 && current_cars[1])
            current_cars[1]->shift_by(centre.x - current_cars[1]->position.x);
        if (current_cars.size() > 2 && current_cars[2]) {
            obj_menu_car& old = *current_cars[2];
            old.shift_by(centre.x - old.position.x + width(old) / 2 + cw / 2 + gap);
        }
        if (current_cars.size() > 3 && current_cars[3]) {
            obj_menu_car& old = *current_cars[3];
            // to_destroy makes arrive() remove the vehicle once it is out of view.
            old.to_destroy = true;
            old.shift_by(centre.x - old.position.x + half_camera + comes_from * width(old));
        }
    } else {
        // The first vehicle is on show already: nothing comes in.
        leftmost.shift_by(centre.x - leftmost.position.x);
        // Without a newcomer the indices stay as they were: 1 is the old centre and 2 the one that
        // leaves.
        if (current_cars.size() > 1 && current_cars[1]) {
            obj_menu_car& old = *current_cars[1];
            old.shift_by(centre.x - old.position.x + old.size().x / 2 + cw / 2 + gap);
        }
        if (current_cars.size() > 2 && current_cars[2]) {
            obj_menu_car& old = *current_cars[2];
            old.to_destroy = true;
            old.shift_by(centre.x - old.position.x + half_camera + comes_from * old.size().x);
        }
    }
    // The vehicles play their driving motion until arrive() puts them back to idle.
    for (const Handle<obj_menu_car>& car : current_cars)
        if (car)
            car->skeleton().play("action_0");
    update_arrows();
}

void obj_menu_controller::next() {
    if (central_car + 1 >= cars_count || current_cars.empty() || !current_cars.back())
        return;
    ++central_car;
    const Vec2 centre = world().scene_centre();
    const double half_camera = state().game_w / 2;
    obj_menu_car& rightmost = *current_cars.back();
    // When the last vehicle is already on show, the row moves up without a newcomer.
    const bool last = rightmost.numb == cars_count - 1;
    const double cw = game().sprites().size(rightmost.sprite()).x * max_scale;
    const auto width = [this](const obj_menu_car& car) {
        return game().sprites().size(car.sprite()).x * min_scale;
    };

    if (!last) {
        obj_menu_car& added = make_car(rightmost.numb + 1, {centre.x + half_camera + comes_from * cw,
                                                            centre.y + comes_height * state().game_h});
        added.scale = uniform(min_scale);
        added.created = true;
        current_cars.emplace_back(added);
    }
    // Leaving the first vehicle, the row is 0 and 1 plus the new 2: three entries, and nobody has
    // to drive off. Further on there are four, and the leftmost leaves.
    const bool short_list = current_cars.size() <= 3 && !last;
    std::vector<std::function<void(obj_menu_car&)>> moves;
    // A negative distance drives to the left.
    const auto old_left = [&](obj_menu_car& car) {
        car.to_destroy = true;
        car.shift_by(car.position.x - centre.x - half_camera - comes_from * width(car));
    };
    // This counts on the vehicle standing at the centre, where the first two terms cancel and
    // leave the distance to the left neighbour's place.
    const auto old_centre = [&](obj_menu_car& car) {
        car.shift_by(car.position.x - centre.x - width(car) / 2 - cw / 2 - gap);
    };
    const auto new_centre = [&](obj_menu_car& car) { car.shift_by(centre.x - car.position.x); };
    const auto new_right = [&](obj_menu_car& car) {
        car.shift_by(centre.x - car.position.x + width(car) / 2 + cw / 2 + gap);
    };
    if (short_list)
        moves = {old_centre, new_centre, new_right};
    else
        moves = {old_left, old_centre, new_centre, new_right};
    // Moves are matched to vehicles by their order from the left. At the end of the row there are
    // three vehicles for four moves, and new_right is left over.
    for (std::size_t i = 0; i < moves.size() && i < current_cars.size(); ++i)
        if (current_cars[i])
            moves[i](*current_cars[i]);
    for (const Handle<obj_menu_car>& car : current_cars)
        if (car)
            car->skeleton().play("action_0");
    update_arrows();
}

void obj_menu_controller::play_trigger() {
    obj_menu_car* car = centre();
    // A closed vehicle never starts, whoever asks.
    if (!car || car->locked() || car->to_unlock || scene_is_changing(game()))
        return;
    const Vehicle vehicle = vehicle_at(car->numb);
    // The choice is stored before the scene changes; on_create() also reads it to centre the row
    // on a later visit.
    state().selectAssCar = vehicle;
    state().endless = false;
    room_goto_f(game(), story_scene(state(), vehicle));
}

void obj_menu_controller::play_pressed() {
    // A closed vehicle at rest answers with the wiggle. While it is busy the call goes on to
    // play_trigger(), which turns it away silently.
    if (obj_menu_car* car = centre(); car && car->locked() && !car->to_unlock && !car->busy)
        return refuse(*car);
    play_trigger();
}

void obj_menu_controller::refuse(obj_menu_car& car) {
    snd_play(game(), snd_all_wrong);
    // The sound repeats with each refusal, but a wiggle under way is left to finish.
    if (car.lock_wiggle)
        return;
    if (central_car != 0 && central_car > progress()[saved::tran_progress])
        play_trigger();
    car.start_wiggle();
}

void obj_menu_controller::on_step() {
    // The timer gains a half per step, so a press of 10 steps counts as 5, and a swipe of 200 in
    // that time has a speed of 40. swipe_speed is measured on this scale.
    if (pressed)
        swipe_timer += 0.5;
    if (presscount > 0)
        --presscount;
}

void obj_menu_controller::on_global_touch_down() {
    // next_tran lets arrive() start the story without a tap. It is cleared ahead of the checks, so
    // even a touch that a blocker swallows ends that.
    state().next_tran = false;
    if (world().exists<obj_block>() || scene_is_changing(game()))
        return;
    // While a press is on, a further touch does not move its starting point.
    if (!pressed) {
        pressed = true;
        press_x = touch().x;
        press_y = touch().y;
    }
}

void obj_menu_controller::end_press() {
    pressed = false;
    swipe_timer = 0;
}

void obj_menu_controller::on_global_touch_up() {
    // A release that is turned away must still end the press, or the next touch would keep the old
    // starting point and time.
    if (world().exists<obj_block>() || scene_is_changing(game()) || presscount > 0 || shifting() || !pressed)
        return end_press();
    // Further releases are ignored until on_step() has counted this down, a little over half a
    // second.
    presscount = release_pause;
    const double dx = std::abs(touch().x - press_x);
    const double dy = std::abs(touch().y - press_y);
    const double moved_right = touch().x > press_x;
    if (std::hypot(dx, dy) < tap_reach)
        tap(touch());
    else if (swipe_timer > 0 && dx / swipe_timer > swipe_speed && dy < dx / 2)
        moved_right ? previous() : next();
    end_press();
}

void obj_menu_controller::tap(Vec2 point) {
    obj_menu_car* tapped = nullptr;
    double nearest = 0;
    for (obj_menu_car& car : world().all<obj_menu_car>()) {
        if (!car.box().contains(point))
            continue;
        const double distance = length(car.position - point);
        // Where boxes overlap, the vehicle whose position is nearest to the finger takes the tap.
        if (!tapped || distance < nearest) {
            tapped = &car;
            nearest = distance;
        }
    }
    if (!tapped || tapped->to_unlock || tapped->busy)
        return;
    // Tested before the sides are compared, so a closed neighbour wiggles where it stands and is
    // not brought to the centre.
    if (tapped->locked())
        return refuse(*tapped);
    snd_play(game(), snd_system_click_button);
    if (tapped->numb < central_car)
        previous();
    else if (tapped->numb > central_car)
        next();
    else
        play_trigger();
}

void obj_menu_controller::on_key_up(Key key) {
    if (key != Key::back)
        return;
    state().next_tran = false;
    if (scene_is_changing(game()))
        return;
    // An open gate takes the back key for itself; the exit dialog comes up when there is no gate
    // and no such dialog yet.
    if (obj_captcha* gate = world().first<obj_captcha>())
        return gate->dismiss();
    if (!world().exists<obj_menu_dialog>())
        create<obj_menu_dialog>(world().camera.overlay_size / 2, exit_dialog_depth);
}

void obj_menu_controller::on_scene_end() {
    // Left set, the flag would make the next on_create() shift the row and open a vehicle again.
    state().next_tran = false;
}

obj_menu_car::obj_menu_car(const Birth& birth, int numb) : Actor(birth), numb(numb) {
    set_sprite(carArrayAnim[vehicle_at(numb)]);
}

void obj_menu_car::on_create() {
    skeleton().play("idle_0");
    keep_jib_under_play(*this);
    move_from = position.x;
    img_pos_x = position.x;
}

bool obj_menu_car::locked() const {
    // Numbers count from 0, so a progress of 2 leaves 0, 1 and 2 open. A vehicle waiting for its
    // padlock to fall is not locked here, which is why callers test to_unlock as well.
    return !to_unlock && numb > progress()[saved::tran_progress];
}

void obj_menu_car::shift_by(double distance) {
    // A shift starts from wherever the vehicle is now, and the distance is relative to that.
    move_from = position.x;
    move_to = distance;
    curv_pos = 0;
}

void obj_menu_car::start_wiggle() {
    lock_wiggle = true;
    img_an = angle;
}

void obj_menu_car::on_step() {
    const Vec2 centre = world().scene_centre();
    // The size follows from the place: max_scale at the centre, 0.1 less a quarter of the scene's
    // width away, 0.2 less at half. A scale set when the vehicle was made lasts until its first
    // step.
    scale = uniform(obj_menu_controller::max_scale -
                    0.1 * std::abs(position.x - centre.x) / (world().scene_size().x / 4));
    // Done after the scaling, so that the wheels stay on the floor: a box whose bottom is 15 too
    // high moves down by 15.
    position.y += centre.y + obj_menu_controller::floor_drop - box().bottom;

    if (move_to != 0) {
        if (!snd_is_playing(game(), move_snd))
            if (const std::optional<Sound> sound = drive_sound(sprite()))
                move_snd = snd_loop(game(), *sound);
        if (snd_is_playing(game(), move_snd))
            game().audio().set_gain(move_snd, drive_loops_gain / double(vehicles_driving()));
        busy = true;
        curv_pos = std::min(curv_pos + curv_speed, 1.0);
        const std::string_view channel = created ? "tran_in" : to_destroy ? "tran_out" : "tran_central";
        position.x = move_from + move_to * crv_menu_car_move.channel(channel)(curv_pos);
        if (at_least(curv_pos, 1))
            arrive();
    } else if (snd_is_playing(game(), move_snd)) {
        snd_stop(game(), std::exchange(move_snd, {}));
    }
    // arrive() may just have removed this vehicle, and the padlock and the timer below must not
    // run for it.
    if (removed())
        return;
    if (lock_wiggle)
        step_wiggle();
    if (lock_fall)
        step_fall();
    else
        img_pos_x = position.x;
    if (goto_timer > 0 && --goto_timer == 0) {
        // -1 marks the timer as spent. play_trigger() then makes its own checks on whichever
        // vehicle is in the centre.
        goto_timer = -1;
        if (obj_menu_controller* menu = carousel(world()))
            menu->play_trigger();
    }
}

int obj_menu_car::vehicles_driving() const {
    int driving = 0;
    for (const obj_menu_car& car : world().all<obj_menu_car>())
        driving += car.move_to != 0 && drive_sound(car.sprite()).has_value();
    // At least 1, because the caller divides by it.
    return std::max(driving, 1);
}

void obj_menu_car::arrive() {
    busy = false;
    // Set outright, so that the vehicle lands exactly on its target whatever value the curve ends
    // on.
    position.x = move_from + move_to;
    curv_pos = 0;
    move_to = 0;
    move_from = position.x;
    created = false;
    obj_menu_controller* menu = carousel(world());
    if (to_destroy) {
        // A removed vehicle takes no further step that could end its loop, so it is stopped here.
        snd_stop(game(), std::exchange(move_snd, {}));
        if (menu)
            std::erase_if(menu->current_cars,
                          [this](const Handle<obj_menu_car>& car) { return car.get() == this; });
        remove();
        return;
    }
    skeleton().play("idle_0");
    if (to_unlock) {
        img_start_pos_x = position.x;
        img_start_pos_y = lock_y();
        img_pos_x = img_start_pos_x;
        img_pos_y = img_start_pos_y;
        // to_unlock stays set during the fall, which keeps the vehicle grey and closed to play
        // until step_fall() is done.
        lock_fall = true;
        snd_play(game(), snd_fanfara);
    } else if (state().next_tran && menu && menu->centre() == this) {
        menu->play_trigger();
    }
}

void obj_menu_car::step_wiggle() {
    curv_pos_2 += 1.0 / seconds(1);
    img_an = wiggle_turn * crv_menu_car_wiggle.channel("rot")(curv_pos_2);
    // The size builds on that of the frame before: a curve value of 0.5 gives 0.95, a shrinking by
    // 5 percent per frame. The end of the wiggle therefore has to restore the resting size.
    img_sc = crv_menu_car_wiggle.channel("scale")(curv_pos_2) * img_sc * wiggle_swell;
    if (at_least(curv_pos_2, 1)) {
        img_an = angle;
        img_sc = resting_lock_scale;
        curv_pos_2 = 0;
        lock_wiggle = false;
    }
}

void obj_menu_car::step_fall() {
    curv_pos_3 += 1.0 / seconds(2);
    img_an_2 = fall_turn * crv_menu_car_fall.channel("rot")(curv_pos_3);
    img_pos_x = position.x + fall_reach.x * crv_menu_car_fall.channel("pos_x")(curv_pos_3);
    img_pos_y = img_start_pos_y + fall_reach.y * crv_menu_car_fall.channel("pos_y")(curv_pos_3);
    if (at_least(curv_pos_3, 1)) {
        curv_pos_3 = 0;
        lock_fall = false;
        img_pos_x = img_start_pos_x + fall_reach.x * crv_menu_car_fall.channel("pos_x")(1);
        img_pos_y = img_start_pos_y + fall_reach.y * crv_menu_car_fall.channel("pos_y")(1);
        img_an_2 = angle;
        // Cleared before the timer starts, because play_trigger() refuses a vehicle that still has
        // to be opened.
        to_unlock = false;
        goto_timer = pause_before_play;
    }
}

double obj_menu_car::lock_y() const {
    // The lift grows with the padlock: 120 at a scale of 1, 60 at a half.
    return box().bottom - lock_lift * img_sc;
}

Vec2 obj_menu_car::lock_place() const {
    // While it drives in to be opened, the padlock still sits on it; its fall starts from there.
    if (to_unlock && lock_fall)
        return {img_pos_x, img_pos_y};
    return {img_pos_x, lock_y()};
}

void obj_menu_car::on_draw(Painter& painter) {
    // locked() is false for a vehicle about to be opened, so to_unlock is needed to keep it grey
    // until the padlock is off.
    const bool grey = locked() || to_unlock;
    Look look = this->look();
    look.paint = grey ? shd_desaturate : Paint::normal;
    if (grey)
        look.tint = waiting_tint;
    painter.skeleton(skeleton(), position, look);
    if (grey)
        draw_waiting_padlock(painter, lock_place(), img_sc, lock_fall ? img_an_2 : img_an, alpha);
}

void obj_menu_car::on_scene_end() {
    // A vehicle may still be driving when the scene ends, and its loop would have no later step to
    // stop it.
    snd_stop(game(), move_snd);
}
