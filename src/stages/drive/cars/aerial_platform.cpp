/*
 * Swings a basket ahead of the vehicle and draws the jointed arm that carries it. The action
 * button starts a swing, which work() advances along a curve while the basket hits the props it
 * overlaps. The swing sets the angle ddr; the worker's position catches up in follow(), in the
 * late step, and on_draw() then works the arm back from that position.
 */
#include "stages/drive/cars/aerial_platform.h"

#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "stages/drive/props/prop.h"

#include "assets/stages/drive.h"
#include "assets/vehicles.h"

namespace {

constexpr double swing_speed = 0.05;
constexpr double swing_angle = 45;
constexpr double hits_from = 0.3;
constexpr Rect basket_reach{-40, -30, 100, 20};

constexpr double crane_scale = 0.76; ///< of the offsets below, as they are drawn
constexpr Vec2 basket_from_worker{-10, -15};
constexpr double shortest_arm = 200;
constexpr double closed_arm = 273;
constexpr double piston_travel = 0.23;
constexpr double piston_lean = 45;
// A ddr of -10 squeezes the piston by 0.1 of its scale; from -23 on, piston_travel holds it at
// 0.23.
constexpr double swing_for_whole_squeeze = 100; ///< degrees of the worker's swing that would fold the piston
/// Where the arm's and the piston's bases are, as reach and direction from the vehicle's position.
constexpr double arm_reach = 160, arm_direction = 141.5;
// piston_reach and piston_direction are pdis and pdir.
constexpr double piston_reach = 96, piston_direction = 154;
constexpr double worker_distance = 190;
constexpr double worker_direction = 26;
constexpr Frames cross_fade = seconds(0.5);

} // namespace

void obj_demWorker::follow(const Entity& car) {
    position = car.position + polar(worker_distance, worker_direction + car.angle + ddr);
}

void obj_demWorker::swing(double curve_speed) {
    if (!move_to)
        return;
    curv_pos += curve_speed;
    ddr = swing_angle * crv_basket_swing(curv_pos);
    // The early part of the curve hits nothing. The test uses the position from the last follow(),
    // not the ddr just set.
    if (is_above(curv_pos, hits_from))
        for (obj_box1& prop : world().all<obj_box1>())
            if (prop.overlaps(basket_reach.moved(position)) && prop.hitt_box())
                snd_play(game(), snd_race_cradle_hit);
    // Both go back to zero, so that the basket rests and the next swing starts from the beginning
    // of the curve.
    if (at_least(curv_pos, 1)) {
        curv_pos = ddr = 0;
        move_to = false;
    }
}

void obj_airPRace::on_create() {
    obj_car::on_create();
    skeleton().set_skin("skin_2");
    skeleton().set_cross_fade("idle_2", "action_2", cross_fade);
    skeleton().set_cross_fade("action_2", "idle_2", cross_fade);
    worker = create<obj_demWorker>(position, depth + 1);
    worker->follow(*this);
}

void obj_airPRace::work() {
    // Latched, so letting the button go does not cut a swing short; holding it starts the next
    // swing a frame after one ends.
    worker->move_to |= acting;
    worker->swing(boosting() ? 2 * swing_speed : swing_speed);
}

void obj_airPRace::on_late_step() {
    obj_car::on_late_step();
    worker->follow(*this);
}

void obj_airPRace::on_draw(Painter& painter) {
    obj_car::on_draw(painter);
    const Vec2 origin = drawn().position;
    const Vec2 arm_base = polar(arm_reach, arm_direction + angle);
    const Vec2 piston_base = polar(piston_reach, piston_direction + angle);
    const Vec2 target = worker->position - position + basket_from_worker;
    const double dir = direction(arm_base, target);
    const double reach = std::max(distance(arm_base, target), shortest_arm);
    // The arm's sections slide along dir by what the reach exceeds closed_arm: at a reach of 333
    // the outer one moves 60 and the middle one 30. At the shortest, 200, the outer one is drawn
    // 73 back.
    const Vec2 telescope = polar(reach - closed_arm, dir);

    const double size = scale.y;
    const auto draw = [&](Sprite sprite, int frame, Vec2 offset, double turn, double squeeze = 0) {
        painter.sprite(sprite, origin + offset * crane_scale,
                       {.frame = double(frame), .scale = {size, size - squeeze}, .angle = turn});
    };
    draw(spr_porshen, 0, piston_base, angle - piston_lean,
         std::clamp(-worker->ddr / swing_for_whole_squeeze, 0.0, piston_travel));
    draw(spr_mufta, 0, piston_base, angle - piston_lean);
    draw(spr_crane, 3, arm_base + telescope, dir);
    draw(spr_crane, 2, arm_base + telescope / 2, dir);
    draw(spr_crane, 1, arm_base, dir);
    draw(spr_crane, 0, arm_base, angle);
    draw(spr_platform, 0, arm_base + polar(reach, dir), 0);
}
