/*
 * Tosses props with the loader's fork and the tractor's arm. Both go through TossingCar::toss(),
 * which picks the nearest prop not in flight and throws it if it is at the nose. The loader tosses
 * as its fork leaves the bottom, the tractor early in its swing, and a new stroke waits until the
 * last one is over. Drawing and posing read the dis and curv_pos that work() moves.
 */
#include "stages/drive/cars/tossers.h"

#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "stages/drive/props/prop.h"

#include "assets/stages/drive.h"
#include "assets/vehicles.h"

namespace {

constexpr double toss_ahead = 130;
constexpr double toss_behind = 250;
constexpr double toss_height = 150;

struct ForkSpeeds {
    double up;
    double down;
};

// The fall is taken off in the climb as well, so the usual fork rises 45.6 - 7.6 = 38 a frame,
// then sinks from 152 to 0 in 20 frames.
constexpr ForkSpeeds usual_fork{45.6, 7.6};
constexpr ForkSpeeds boosted_fork{76, 22.8};
constexpr double fork_top = 152;
// The fork's and the mast's lifts (actX1, actY1, actX2, actY2, dis2) are drawn from dis below, from the
// fork's base (frkX, frkY).
constexpr double mast_top = 60.8;

// The arm's angle (anim_angle) is set on the skeleton's local bone, with no bone_map.
constexpr std::string_view arm_bone = "loader_part_2";
constexpr double arm_speed = 0.08;
constexpr double arm_rest = 180;
constexpr double arm_swing = 60;
constexpr double tosses_from = 0.1;
constexpr double tosses_until = 0.3;

} // namespace

bool TossingCar::toss() {
    // One that is already up is left to fall, or a held button would juggle it for ever.
    obj_box1* prop = nullptr;
    for (obj_box1& other : world().all<obj_box1>())
        if (!other.in_flight() &&
            (!prop || distance(other.position, position) < distance(prop->position, position)))
            prop = &other;
    // No other prop is tried: if the nearest is out of reach, a farther one is not tossed either.
    // For a big prop the height does not count.
    if (!prop || !at_nose(*prop, toss_ahead, toss_behind) ||
        !(prop->big || std::abs(prop->position.y - position.y) < toss_height))
        return false;
    snd_play(game(), snd_race_tossing_up);
    prop->toss();
    return true;
}

obj_loaderRace::obj_loaderRace(const Birth& birth) : TossingCar(birth, Vehicle::loader) {
    accForce = 20;
}

void obj_loaderRace::work() {
    const ForkSpeeds speeds = boosting() ? boosted_fork : usual_fork;
    // The fork has to be right down before it starts again, so a held button tosses once a stroke.
    // It goes up even when toss() finds nothing.
    if (acting && same(dis, 0)) {
        disSpd = speeds.up;
        toss();
    }
    if (disSpd > 0 && is_above(dis, fork_top)) {
        disSpd = 0;
        dis = fork_top;
    }
    dis = std::max(dis + disSpd - speeds.down, 0.0);
}

void obj_loaderRace::on_draw(Painter& painter) {
    const Vec2 mast = polar(38.608, 323.81);
    const Vec2 fork = polar(40.28, 340);
    const Look look{.scale = uniform(scale.y), .angle = angle};
    // A boosted fork climbs 53.2 a frame and stands at 159.6 for a frame before work() sets it
    // back, hence the limit here.
    const double lift = std::min(dis, fork_top);
    painter.sprite(spr_car_yellow_stick, drawn_at(mast - Vec2{0, std::min(lift, mast_top)}), look);
    painter.sprite(spr_car_hand, drawn_at(fork - Vec2{0, lift}), look);
    painter.sprite(spr_car_Crane, drawn_at(mast), look);
    obj_car::on_draw(painter);
}

void obj_tractorRace::on_create() {
    obj_car::on_create();
    skeleton().after_posing = [this] {
        BoneLocal arm = skeleton().local(arm_bone);
        // A curve value of 0 leaves the arm at 180, and 1 brings it to 120.
        arm.angle = arm_rest - arm_swing * crv_arm_swing(curv_pos);
        skeleton().set_local(arm_bone, arm);
    };
}

void obj_tractorRace::work() {
    if (anim_started)
        swing_arm();
    // Set after the swing has moved, so a finished swing starts over at once if the tool is still
    // acting. One short press is enough for a whole swing.
    anim_started |= acting;
}

void obj_tractorRace::swing_arm() {
    if (at_least(curv_pos, 1)) {
        curv_pos = 0;
        anim_started = obstacle_push = false;
        return;
    }
    curv_pos = std::min(curv_pos + arm_speed, 1.0);
    // Steps of 0.08 give two tries, at 0.16 and 0.24, and the second is made only if the first
    // tossed nothing.
    if (!obstacle_push && curv_pos > tosses_from && curv_pos < tosses_until)
        obstacle_push = toss();
}
