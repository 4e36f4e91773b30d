#include "stages/drive/gadgets/balance_board.h"

#include "frame/audio/sounds.h"
#include "stages/drive/depths.h"
#include "stages/drive/gadgets/bonus.h"

#include "assets/stages/drive.h"

namespace {

constexpr double axle_height = 60;
constexpr double board_mass = 2;
constexpr double board_density = 0.35;
constexpr Vec2 heavy_end{-30, 0};
/// An unseen lip runs on under the road, to scoop up the back wheel along with the front one.
constexpr double lip = 140;

constexpr Motor resting{false, -5, 100};
/// In radians a second. Any faster, and its end would pass through a wheel between two steps.
constexpr double launch_speed = 4.5;
constexpr double launch_overlap = 60; ///< how far over its near edge the vehicle is when it launches
// Outside a launch the board rests on its motor's resting setting, standard_max_motor_torque.
constexpr ByVehicle<double> jump_max_motor_torque{
    {1350, 1350, 2400, 1350, 2000, 1350, 1350, 2000, 2000, 2000}};
constexpr Frames launch_time = 90;
constexpr double push_angle = 19;
constexpr double dead_end = 40;
constexpr double full_push = 70;
/// Whatever the vehicle's weight: low enough to keep the road in sight, and long enough in the air for the
/// whole somersault with a stretch to spare, which it falls level.
constexpr double throw_speed = 11;

constexpr double button_scale = 0.7;
constexpr double too_near_a_bonus = 180;
constexpr double clear_of_a_bonus = 190;
constexpr double support_height = 112; ///< of its picture, unstretched
constexpr double support_sinks = 10;   ///< into the ground
constexpr double least_support_stretch = 0.6, most_support_stretch = 1.6;

} // namespace

obj_sup_panel::obj_sup_panel(const Birth& birth, double ground) : OnTheRoad(birth) {
    set_sprite(spr_sup_panel);
    body.add({.shape = box().moved(-position), .density = 0});
    scale.y = std::clamp((ground + support_sinks - position.y) / support_height, least_support_stretch,
                         most_support_stretch);
}

obj_rot_panel::obj_rot_panel(const Birth& birth, obj_sup_panel& pivot) : OnTheRoad(birth) {
    set_sprite(spr_rot_panel);
    const Rect plank = box().moved(-position);
    pave({{plank.left - lip, plank.top}, {plank.right, plank.top}});
    // Only its top is solid, so nothing can wedge under it. This gives it its weight.
    body.add({.shape = plank, .density = board_density, .sensor = true});
    body.set_mass(board_mass, heavy_end);
    self_joint = Joint::revolute(pivot.body, body, position, AngleLimits{-max_angle, max_angle}, resting);
    body.set_rotation(-max_angle);
}

void obj_rot_panel::hold_down(bool on) {
    if (!enable_jump && std::exchange(held_down, on) != on)
        self_joint.switch_motor(on);
}

void obj_rot_panel::launch() {
    enable_jump = true;
    button_pushed = held_down = false;
    self_joint.set_motor({true, launch_speed, jump_max_motor_torque[vehicle()]});
    if (!std::exchange(has_sounded, true))
        snd_play(game(), snd_tramplin_race);
}

void obj_rot_panel::on_drive(obj_car& car) {
    if (enable_jump)
        swing(car);
    if (button_pushed && car.position.x - launch_overlap + 2 * car.gear.hull.velocity().x > box().left)
        launch();
}

void obj_rot_panel::swing(obj_car& car) {
    if (body.rotation() >= push_angle && !std::exchange(car_pushed, true))
        push(car);
    if (++pushed_counter > launch_time) {
        enable_jump = false;
        pushed_counter = 0;
        self_joint.set_motor(resting);
    }
}

void obj_rot_panel::push(obj_car& car) {
    const double half = size().x / 2;
    const double along = car.position.x - box().left;
    if (along < dead_end || along > half || car.position.y > position.y)
        return;
    car.gear.set_velocity({car.gear.hull.velocity().x, -throw_speed});
    car.gear.add_velocity({full_push * (1 - along / half) / car.gear.total_mass(), 0});
    car.recovery.start_somersault();
}

obj_btn_panel_push::obj_btn_panel_push(const Birth& birth, obj_rot_panel& board)
    : PickUp(birth, spr_btn_panel_push, button_scale), panel_id(board) {}

void obj_btn_panel_push::on_taken(obj_car&, By) {
    snd_play(game(), snd_press_shutter_up_btn);
    if (panel_id)
        panel_id->button_pushed = true;
}

void obj_btn_panel_push::on_drive(obj_car& car) {
    PickUp::on_drive(car);
    const auto* bonus = taken() ? nullptr : world().nearest<obj_bonus>(position);
    if (bonus && std::abs(bonus->position.x - position.x) < too_near_a_bonus)
        position.x =
            bonus->position.x + (bonus->position.x > position.x ? -clear_of_a_bonus : clear_of_a_bonus);
}

obj_rot_panel& create_board(World& world, Vec2 site, double ground_under_axle) {
    const Vec2 axle = site - Vec2{0, axle_height};
    auto& pivot = world.create<obj_sup_panel>(axle, depths::boards, ground_under_axle);
    return world.create<obj_rot_panel>(axle, depths::boards, pivot);
}
