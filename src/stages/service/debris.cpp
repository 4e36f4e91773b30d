/*
 * Moves a piece of debris from its place on the vehicle into the bucket or out of the picture, and
 * tells the scenario when the last piece goes. throw_away, drop_by and roll_out choose the phase,
 * and on_step runs it once the delay is over. Falling and rolling share source, target and
 * curv_pos, which advance() carries forward.
 */
#include "stages/service/debris.h"

#include "assets/stages/service.h"
#include "frame/audio/sounds.h"
#include "stages/service/bucket.h"
#include "stages/service/scenario.h"

namespace {

constexpr double curve_speed = 0.02;
constexpr Vec2 landing_in_bucket{-50, 0};
constexpr double highest_y = 120;
constexpr double roll_way = -800;
constexpr double final_spin = 50; ///< degrees a frame

} // namespace

obj_servGarbige::obj_servGarbige(const Birth& birth, ServiceScenario& car, Sprite picture)
    : mtObj(birth), car(car), drop(crv_service_drop, curve_speed) {
    set_sprite(picture);
}

void obj_servGarbige::drop_by(double way) {
    phase = Phase::dropping;
    drop.start_by(position.y, way);
}

void obj_servGarbige::roll_out() {
    phase = Phase::rolling;
    source = position;
    target = position + Vec2{roll_way, 0};
}

void obj_servGarbige::on_step() {
    if (delay > 0) {
        --delay;
        return;
    }
    switch (phase) {
    case Phase::stuck: break;
    case Phase::due: begin_fall(); break;
    case Phase::falling: fall(); break;
    case Phase::rolling: roll(); break;
    case Phase::dropping:
        if (drop.step(position.y))
            throw_away();
        break;
    }
}

void obj_servGarbige::begin_fall() {
    const obj_servBuscket* bucket = world().first<obj_servBuscket>();
    // The phase stays due while something is lacking, so this is tried again on the next step.
    if (!bucket || !car || !car->stands_still())
        return;
    phase = Phase::falling;
    source = position;
    // While the bucket is still sliding, the target is the piece's own place: it shrinks there,
    // and fall() leaves out both the toss and take_in().
    target = bucket->at_rest() ? bucket->position + landing_in_bucket : position;
}

bool obj_servGarbige::advance() {
    // At 0.02 a step the way takes about 50 frames.
    curv_pos += curve_speed;
    position.x = mix(source.x, target.x, curv_pos);
    return at_least(curv_pos, 1);
}

void obj_servGarbige::fall() {
    const bool landed = advance();
    const double toss = source == target ? 0 : toss_share * crv_service_toss.channel("lift")(curv_pos);
    // y grows downwards, so the max keeps the toss from rising above 120, or above the start if
    // that is higher still: a piece from y 300 stops at 120, one from y 90 at 90.
    position.y =
        std::max(mix(source.y, target.y, crv_service_toss(curv_pos)) - toss, std::min(highest_y, source.y));
    scale = uniform(1 - curv_pos / 2);
    if (landed) {
        snd_play(game(), snd_service_trash);
        if (obj_servBuscket* bucket = world().first<obj_servBuscket>(); bucket && source != target)
            bucket->take_in();
        remove();
    }
}

void obj_servGarbige::roll() {
    const bool gone = advance();
    // The turn speeds up along the way, from 50 * 0.02 = 1 degree on the first frame to about 50
    // on the last.
    angle += final_spin * curv_pos;
    if (gone)
        remove();
}

void obj_servGarbige::on_destroy() {
    // The piece being destroyed still counts itself here, so 1 means that no other is left.
    if (car && world().count<obj_servGarbige>() == 1)
        car->on_debris_cleared();
}
