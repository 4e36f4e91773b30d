/*
 * Swings two lids from shut to upright, as a pair. Once the entrance is in its turning phase, its
 * drive step advances one curve and hands the same share to itself and to its partner, so the exit
 * keeps no curve of its own. An armed lid first waits for the vehicle to come near. Pairing has to
 * come before the opening, or the exit stays where it is.
 */
#include "stages/drive/gadgets/shutters.h"

#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

#include "assets/frame/motion.h"
#include "assets/stages/drive.h"

namespace {

constexpr double curve_speed = 0.03;
constexpr double opens_within = 1068;
constexpr Frames look_ahead = seconds(0.6);
constexpr Vec2 second_gear{30, 60};
constexpr double shut_exit_rotation = 180;
constexpr double unpaired_rotation = 140;
constexpr double quarter_turn = 90;
constexpr double button_scale = 0.7;

} // namespace

obj_shutter::obj_shutter(const Birth& birth, End end) : OnTheRoad(birth), end(end) {
    set_sprite(spr_shutter);
    const Rect lid = box().moved(-position);
    if (end == End::entrance) {
        pave({{lid.left, lid.top}, {lid.right, lid.top}});
    } else {
        angle = -unpaired_rotation;
        // Shut, the exit lies turned by 180 degrees, so its bottom edge is on top; in this order
        // the road there still runs left to right.
        pave({{lid.right, lid.bottom}, {lid.left, lid.bottom}});
    }
}

void obj_shutter::pair_with(obj_shutter& exit) {
    partner = exit;
    exit.body.set_rotation(shut_exit_rotation);
}

void obj_shutter::arm() {
    if (phase == Phase::closed)
        phase = Phase::armed;
}

void obj_shutter::open() {
    if (phase == Phase::turning || phase == Phase::open)
        return;
    phase = Phase::turning;
    snd_play(game(), snd_race_zatvorka);
}

void obj_shutter::on_drive(obj_car& car) {
    if (phase == Phase::turning && end == End::entrance)
        turn();
    // A standing vehicle opens it 1068 units ahead, a moving one sooner by the way it covers in
    // 0.6 seconds.
    if (phase == Phase::armed &&
        car.position.x + look_ahead * car.gear.hull.velocity().x >= position.x - opens_within)
        open();
    const Input& input = game().input();
    if (const int by_keys = input.key(Key::right).held - input.key(Key::left).held)
        body.set_rotation(body.rotation() + by_keys);
}

void obj_shutter::turn() {
    // The last share is exactly 1, which turn_to() needs to call the lid open. At 0.03 a step that
    // is the 34th call, with curv_pos at 0.99.
    const double share = curv_pos + curve_speed < 1 ? crv_ease(curv_pos) : 1;
    curv_pos += curve_speed;
    turn_to(share);
    if (partner)
        partner->turn_to(share);
}

void obj_shutter::turn_to(double share) {
    // At half the share the entrance stands at 45 degrees and the exit at 135; both end at 90.
    body.set_rotation(end == End::entrance ? quarter_turn * share
                                           : shut_exit_rotation - quarter_turn * share);
    phase = share < 1 ? Phase::turning : Phase::open;
    // Standing up, it would wall in a vehicle that has jumped the entrance.
    if (phase == Phase::open)
        body.set_enabled(false);
}

void obj_shutter::on_draw(Painter& painter) {
    if (!in_sight(size().x))
        return;
    const double side = end == End::entrance ? 1 : -1;
    painter.sprite(spr_hide_vert_line, position);
    draw_self(painter);
    painter.sprite(spr_shesternya_1, position, {.angle = 2 * angle});
    painter.sprite(spr_shesternya_2, position + scaled(second_gear, {side, 1}), {.angle = -2 * angle});
}

obj_downhill_up_shtr_btn::obj_downhill_up_shtr_btn(const Birth& birth, obj_shutter& entrance)
    : PickUp(birth, spr_downhill_up_shtr_btn, button_scale), shutter_id(entrance) {}

void obj_downhill_up_shtr_btn::on_taken(obj_car&, By how) {
    snd_play(game(), snd_press_shutter_up_btn);
    if (shutter_id)
        how == By::tap ? shutter_id->arm() : shutter_id->open();
}
