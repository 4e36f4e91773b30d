/*
 * Runs the truck one frame at a time: it plays out any jolt, lane change or rebound under way,
 * drives up the road, then looks for cars and pits under the truck. A hit does not move the truck
 * at once; it sets the speed, the sideways target or the pit flag, and the next step acts on them.
 * Lane changes and rebounds share startx, so a change broken off by a car turns into a slide back.
 * Hits also knock the boxes on the bed, and each box carries out its own fall in its own step.
 */
#include "minigames/truck_road/road_truck.h"

#include "assets/minigames/truck_road.h"
#include "assets/vehicles.h"
#include "assets/voice/mini_game.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/older_buttons.h"
#include "frame/effects/sparks.h"
#include "minigames/truck_road/road_game.h"
#include "minigames/truck_road/road_pieces.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"

namespace {

constexpr double truck_scale = 0.7;
constexpr double truck_frame_speed = 0.5;
constexpr double acceleration = 0.2;
// Negative speed rolls the truck back down the road. Gaining 0.2 a step from -1.5, it moves
// forward again on the eighth step, at 0.1.
constexpr double pushed_back = -1.5;
constexpr double pit_speed = 3;
constexpr double camera_above_truck = 100;

// These steps are shares of a curve that runs from 0 to 1, so a lane change takes about 20 frames,
// a rebound about 50 and a pit jolt 17.
constexpr double lane_step = 0.05;
constexpr double rebound_step = 0.02;
constexpr double rebound_tilt = 10;
constexpr double pit_step = 0.06;
constexpr double pit_tilt = 10;
constexpr double rebound_curve_start = 0.2;
constexpr double exhaust_inset = 8;

/// A car whose back is this close below the truck's front was run into from behind.
constexpr double rear_end_reach = 13;
constexpr Frames car_hit_pause = seconds(1);
constexpr Frames pit_knock_wait = 5;
constexpr Frames rocks_every = 15;
constexpr double rocks_reach = 70;
constexpr double rocks_below_top = 30;
constexpr int burst_count = 15;
constexpr int obstacles_without_box = 4;

constexpr double developer_up = 7;
constexpr double developer_down = 17;

const ParticleType road_rocks{
    .sprite = spr_truckRocks,
    .size = {0.2, 0.5, 0.01},
    .speed = {3, 7, -0.1},
    .direction = {0, 180},
    .orientation = {0, 359},
    .life = {10, 30},
};

const ParticleType exhaust{
    .sprite = particle_shapes::puff,
    .size = {0.01, 0.2, 0.02},
    .colour = rgb(0x808080),
    .alpha = {1, 0.01},
    .additive = true,
    .speed = {1, 3},
    .direction = {250, 250},
    .life = {5, 10},
};

const ParticleType spark = struck_spark({3, 8});

} // namespace

obj_truckMG::obj_truckMG(const Birth& birth)
    : Actor(birth), rocks(*this, depth + 1), smoke(*this, depth + 1), spark2(*this, depth - 1) {
    set_sprite(spr_truckMGAnim);
    scale = {truck_scale, truck_scale};
    frame_speed = truck_frame_speed;
    skeleton().play("idle_0");
    // A lower depth is drawn on top. Each box loaded takes this value and lowers it by one, so
    // later boxes lie over earlier ones and all of them over the truck.
    cargoDepth = depth - 1;
    tail_pipe = right_edge();
    task_voice.start(1);
}

double obj_truckMG::right_edge() const {
    return box().right - exhaust_inset;
}

void obj_truckMG::play_task_voice() {
    if (!state().endless)
        play_file(game(), voice::mini_game::mini_game_truck_task);
}

void obj_truckMG::on_destroy() {
    snd_stop(game(), moving_snd);
}

// Side is -1 or 1, since it is multiplied by the lane distance. With the middle lane at x = c the
// truck may stand at c - 160, c or c + 160, and a move outward from an outer lane is refused.
void obj_truckMG::start_lane_change(int side, bool from_tap) {
    if (changing_lane())
        return;
    const double centre = world().scene_centre().x;
    if (side > 0 && !(position.x < centre + obj_truckMain::move_to_dist))
        return;
    if (side < 0 && !(position.x > centre - obj_truckMain::move_to_dist))
        return;
    move_to = side * obj_truckMain::move_to_dist;
    startx = position.x;
    // A tap plays the curve from its start. A key leaves curv_pos as it stands, which is 0.2 after
    // a car has broken off a lane change.
    if (from_tap)
        curv_pos = 0;
}

void obj_truckMG::on_step() {
    follow_with_camera();
    // The next three may all write the angle, and the last to do so wins: a lane change under way
    // hides the tilt of a jolt.
    jolt();
    change_lane();
    rebound();
    drive();
    if (!snd_is_playing(game(), moving_snd))
        moving_snd = snd_loop(game(), snd_all_wheels_move);
    for (obj_btn_home& button : world().all<obj_btn_home>())
        button.position.y = button.start_position.y + view().top;
    smoke.emit(exhaust, {tail_pipe, box().bottom});

    if (game().device().is_desktop()) {
        const auto held = [&](Key key) { return game().input().key(key).held; };
        if (held(Key::up))
            position.y -= developer_up;
        if (held(Key::down))
            position.y -= developer_down;
        if (held(Key::space))
            spark_at_nearest_car();
    }

    // What the truck runs into, as it stands after this frame's move.
    if (!hit_pause.running())
        if (world().first<obj_truckTrafic>([&](const obj_truckTrafic& car) { return overlaps(car); }))
            if (auto* nearest = world().nearest<obj_truckTrafic>(position))
                hit_car(*nearest);
    for (obj_truckHole& pit : world().all<obj_truckHole>())
        if (overlaps(pit))
            hit_pit(pit);
}

// Sideways the view stays on the scene's centre. Its bottom edge lies 100 below the truck's
// position: with the truck at y = 1000 and a view 800 high, the corner is at 300 and the bottom at
// 1100.
void obj_truckMG::follow_with_camera() {
    Camera& camera = world().camera;
    camera.corner = {world().scene_centre().x - camera.size.x / 2,
                     position.y - camera.size.y + camera_above_truck};
}

void obj_truckMG::jolt() {
    if (!pit_detected) {
        snd_stop(game(), std::exchange(pit_snd, {}));
        return;
    }
    if (!snd_is_playing(game(), pit_snd))
        pit_snd = snd_loop(game(), snd_mg_truck_fall_in_hole);
    curv_pit_pos += pit_step;
    angle = -pit_tilt * crv_road_pit(std::min(curv_pit_pos, 1.0));
    if (at_least(curv_pit_pos, 1)) {
        curv_pit_pos = 0;
        angle = 0;
        pit_detected = false;
    }
}

void obj_truckMG::change_lane() {
    if (move_to == 0) {
        snd_stop(game(), std::exchange(lane_snd, {}));
        return;
    }
    if (!snd_is_playing(game(), lane_snd))
        lane_snd = snd_loop(game(), snd_mg_truck_change_movement);
    curv_pos += lane_step;
    const double at = std::min(curv_pos, 1.0);
    position.x = startx + move_to * crv_road_lane.channel("across")(at);
    angle = -turn_angle * sign(move_to) * crv_road_lane.channel("tilt")(at);
    // The exhaust's x is stored, not read afresh each frame, so whatever moves the truck sideways
    // must update it as well.
    tail_pipe = right_edge() - turn_angle * sign(move_to);
    if (at_least(curv_pos, 1)) {
        curv_pos = 0;
        // Landing exactly on the lane matters: start_lane_change compares x with the outer lanes,
        // and a truck a hair short of one could set off for a lane beyond it.
        position.x = startx + move_to;
        angle = 0;
        tail_pipe = right_edge();
        move_to = 0;
    }
}

void obj_truckMG::rebound() {
    if (move_return == 0)
        return;
    curv_rebound_pos += rebound_step;
    curv_rebound_angle_pos += rebound_step;
    const double tilt = crv_road_rebound_tilt(std::min(curv_rebound_angle_pos, 1.0));
    position.x = startx + move_return * crv_road_rebound(std::min(curv_rebound_pos, 1.0));
    angle = -rebound_tilt * sign(move_return) * tilt;
    tail_pipe = right_edge() - rebound_tilt * sign(move_return) * tilt;
    if (at_least(curv_rebound_pos, 1)) {
        curv_rebound_pos = 0;
        curv_rebound_angle_pos = 0;
        tail_pipe = right_edge();
        angle = 0;
        position.x = startx + move_return;
        move_return = 0;
    }
}

void obj_truckMG::drive() {
    if (spd < top_speed)
        spd += acceleration;
    position.y -= spd;
}

// Handles one collision. Cut off in mid-change, the truck slides back to the lane it left;
// otherwise it is thrown backwards.
void obj_truckMG::hit_car(obj_truckTrafic& nearest) {
    snd_play(game(), snd_mg_truck_hit);
    spark2.burst(spark, {Rect::around((position + nearest.position) / 2, {})}, burst_count);
    knock_boxes();
    if (auto* controller = world().first<obj_truckMain>())
        controller->touch_memory.clear();
    hit_pause.start(car_hit_pause);

    const auto push_back = [&] {
        // Every car speeds up, not just the one hit, and loses 0.05 a frame, so it takes about 60
        // frames to fall from 6 to 3. A truck already rebounding keeps its own speed.
        for (obj_truckTrafic& car : world().all<obj_truckTrafic>())
            car.trafic_speed = obj_truckTrafic::bumped_speed;
        if (move_return == 0)
            spd = pushed_back;
    };
    // Y grows downwards, so this is how far the truck's front has got past the car's back. A car
    // ending at 500 and a truck starting at 490 give 10, a hit from behind; 30 would be a hit from
    // the side.
    const double gap = nearest.box().bottom - box().top;
    if (gap > 0 && gap < rear_end_reach)
        push_back();
    if (move_to != 0) {
        angle = 0;
        // Take the way back before startx is overwritten. Leaving x = 400 and hit at 460, the
        // truck gets move_return = -60 and startx = 460, and rebound brings it to 400.
        move_return = startx - position.x;
        startx = position.x;
        move_to = 0;
        curv_pos = rebound_curve_start;
    } else {
        push_back();
    }
    const bool right_and_below = position.x > nearest.position.x && position.y > nearest.position.y;
    const bool left_and_above = position.x < nearest.position.x && position.y < nearest.position.y;
    nearest.flash(right_and_below || left_and_above);
    count_obstacle(nearest);
}

// Called in every frame the truck overlaps the pit, so the knock and the rocks are held back by
// their timers while the speed is pinned again each time.
void obj_truckMG::hit_pit(obj_truckHole& pit) {
    if (!pit_knock.running()) {
        pit_knock.start(pit_knock_wait);
        knock_boxes();
    }
    // A truck being thrown back keeps its negative speed; setting it to 3 here would drive it
    // forward into the car again.
    if (spd > 0)
        spd = pit_speed;
    pit_detected = true;
    if (!rock_burst.running())
        rock_burst.start(1);
    count_obstacle(pit);
}

// Only renews the wait and knocks nothing, so during a jolt hit_pit finds the timer running and
// leaves the boxes alone.
void obj_truckMG::pit_knock_again() {
    if (pit_detected)
        pit_knock.start(pit_knock_wait);
}

void obj_truckMG::throw_rocks() {
    const auto* pit = world().nearest<obj_truckHole>(position);
    if (!pit_detected || !pit || distance(pit->position, position) >= rocks_reach)
        return;
    const double rig_half = game().sprites().size(spr_truckMGAnim).y / 2;
    const Rect seen = box();
    rocks.burst(road_rocks,
                {Rect{seen.left, position.y - rig_half + rocks_below_top, seen.right, position.y}},
                burst_count);
    // Restarts itself every 15 frames until the jolt ends or the nearest pit is 70 or more away,
    // which the check at the top tests.
    rock_burst.start(rocks_every);
}

// An obstacle touched for many frames in a row counts once, because its id is remembered until
// another one is met. A riding box resets the count in each of its steps, so the event needs four
// obstacles met with none on board.
void obj_truckMG::count_obstacle(const Entity& obstacle) {
    if (obstacle.id() == last_inst_detect)
        return;
    last_inst_detect = obstacle.id();
    if (++count_detect_stolcnovenii == obstacles_without_box) {
        count_detect_stolcnovenii = not_counting;
        send_road_event(game(), "progress_0");
    }
}

// Loosens riding boxes, each of which must lie above the last one loosened. With the truck at
// depth 10, boxes met at 9, 8, 7 are all loosened, but met at 8, 9, 7 the one at 9 is passed over.
void obj_truckMG::knock_boxes() {
    double reference = depth;
    for (obj_truckGoal& box : world().all<obj_truckGoal>()) {
        if (!box.follow || !(box.depth < reference))
            continue;
        reference = box.depth;
        ++box.stage_pre_drop;
        box.stage_animation = true;
        if (box.stage_pre_drop >= obj_truckGoal::drop_after) {
            // Clearing the flag on the others leaves at most one box to fall per knock, the last
            // one reached here. Loading a new box sets every box's stage back to 0.
            for (obj_truckGoal& other : world().all<obj_truckGoal>())
                other.drop = false;
            box.drop = true;
            box.DropEvent();
        }
    }
}

void obj_truckMG::spark_at_nearest_car() {
    if (const auto* car = world().nearest<obj_truckTrafic>(position))
        spark2.burst(spark, {Rect::around((position + car->position) / 2, {})}, burst_count);
}

void obj_truckMG::on_key_up(Key key) {
    if (!game().device().is_desktop())
        return;
    switch (key) {
    case Key::left: start_lane_change(-1, false); break;
    case Key::right: start_lane_change(1, false); break;
    case Key::keypad_1: {
        const double x = right_edge();
        const double half = game().sprites().size(spr_truckMGAnim).y / 2;
        smoke.burst(exhaust, {Rect{x, position.y, x, position.y + half}, Emitter::Shape::line}, 1);
        break;
    }
    default: break;
    }
}
