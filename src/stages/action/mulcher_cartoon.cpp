/*
 * Adds to the mulcher's cartoon what its skeleton does not draw: sawdust, piles, exhaust, clouds,
 * and onlookers moved for tall screens. Events in the animation steer it: "start" turns the spray
 * on and lays a pile, "finish" stops both, and "rotate" flips the side that particles fly to. The
 * spray runs at each step while it is on, whereas the exhaust runs on a timer that restarts itself
 * and follows the cartoon's waiting and working.
 */
#include "stages/action/mulcher_cartoon.h"

#include "assets/stages/action.h"
#include "assets/stages/drive.h"
#include "frame/effects/sky.h"
#include "frame/word.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/smoke.h"

namespace {

constexpr double pile_speed = 0.2;
constexpr Frames pile_growing_time = 65;
constexpr double pile_drop = 80;
constexpr int last_plant = 13;
constexpr Vec2 last_pile{170, 90}; ///< across from the scene's middle, and down from the saws

constexpr double sawdust_reach = 40;
constexpr double sawdust_top = -5;
constexpr double sawdust_bottom = 50;

constexpr Frames idle_puff_gap = 15;
constexpr Frames working_puff_gap = 5;
constexpr int quiet_phase = 3;
constexpr double quiet_reach = 150; ///< no exhaust this near the scene's middle, in that phase

// The direction here, as in the two types below, is for the vehicle before it turns: 170 to 180
// throws the chips left. They pass through aimed before use.
constexpr ParticleType chip(Sprite sprite) {
    return {.sprite = sprite,
            .frames = ParticleFrames::random,
            .size = {.least = 0.5, .wiggle = 0.1},
            .speed = {5, 15},
            .direction = {170, 180},
            .gravity = 2,
            .orientation = {0, 359, 15, 10},
            .life = {6, 7}};
}

constexpr ParticleType dust_cloud{.sprite = spr_sawdust_puff,
                                  .size = {.least = 0.5, .growth = 0.05},
                                  .colour = Colour{168, 118, 68},
                                  .alpha = {0.3, 0.05},
                                  .speed = {0.3, 1.1},
                                  .direction = {170, 180},
                                  .gravity = 0.01,
                                  .gravity_direction = 90,
                                  .orientation = {0, 359},
                                  .oriented_along_motion = true,
                                  .life = {20, 30}};

constexpr ParticleType exhaust_puff{.sprite = spr_snort_puff,
                                    .size = {0.3, 0.4, 0.01},
                                    .colour = {smoke::fresh, smoke::spent},
                                    .alpha = {0.8, 0.3, 0},
                                    .speed = {2.5, 3},
                                    .direction = {65, 80, 0, 10}, ///< up, and back from the cab
                                    .gravity = 0.01,
                                    .gravity_direction = 90,
                                    .life = {60, 70}};
constexpr Varying idle_exhaust_speed{0.5, 1};

// A screen taller than the scene shows more ground in front: the onlookers step down onto it, nearer
// and so larger, and a little in from the sides. All of it on a 4:3 screen, less on a wider one.
constexpr double full_spare_height = 96; ///< above and below the scene, on a 4:3 screen
constexpr double onlookers_step_down = 66;
constexpr double onlookers_growth = 0.4;
struct Onlooker {
    std::string_view bone;
    double step_in; ///< toward the middle
};
constexpr Onlooker onlookers[] = {{"girl", 14}, {"boy", 4}, {"foreman", -34}};

struct CloudLayer {
    int count;
    double behind, alpha, scale, spd, lay;
};
// The first layer lies further back, and its clouds are fainter, smaller and slower than those of
// the second, which gives the sky depth.
constexpr CloudLayer cloud_layers[] = {{10, 3, 0.3, 0.2, -0.2, 0.95}, {5, 2, 0.9, 0.4, -0.5, 0.75}};

} // namespace

void obj_pile::on_create() {
    set_sprite(spr_pile);
    // The parity of the pile count picks "sawdust_1" or "sawdust_2", so neighbouring piles differ
    // as long as none is removed.
    skeleton().play(joined("sawdust_", world().count<obj_pile>() % 2 + 1));
    frame_speed = pile_speed;
    growing.start(pile_growing_time);
}

void obj_anim_mulcher::on_create() {
    Cartoon::on_create();
    // The view's height difference is negative on a screen taller than the scene. At -48 this
    // gives 0.5, so the girl moves 7 across and 33 down and grows by a fifth; at 0 or above the
    // hook is not set at all.
    const double nearer = std::min(std::max(-state().view_delta_h, 0.0) / full_spare_height, 1.0);
    if (nearer > 0)
        skeleton().after_posing = [this, nearer] { bring_onlookers_forward(nearer); };
    find_saws();
    make_clouds();
    exhaust.start(idle_puff_gap);
}

// Changes the bones relative to the pose they have just been given, so it belongs after posing,
// not in a step of its own.
void obj_anim_mulcher::bring_onlookers_forward(double nearer) {
    for (const Onlooker& onlooker : onlookers) {
        BoneLocal bone = skeleton().local(onlooker.bone);
        bone.position += Vec2{onlooker.step_in, onlookers_step_down} * nearer;
        bone.scale = bone.scale * (1 + onlookers_growth * nearer);
        skeleton().set_local(onlooker.bone, bone);
    }
}

void obj_anim_mulcher::make_clouds() {
    constexpr int left_edge = -300;
    constexpr int band = 50;
    for (const CloudLayer& layer : cloud_layers) {
        for (int made = 0; made < layer.count; ++made) {
            // Spreads the clouds over twice the scene's width, starting 300 left of it, so that
            // some begin out of sight on either side.
            const double x = left_edge + random().whole(2 * int(world().scene_size().x));
            obj_cloud& cloud =
                create<obj_cloud>({x, double(random().whole(-band, band))}, depth + layer.behind);
            cloud.alpha = layer.alpha;
            cloud.scale = uniform(layer.scale);
            cloud.spd = layer.spd;
            cloud.lay = layer.lay;
        }
    }
}

void obj_anim_mulcher::on_step() {
    if (godust)
        spray_sawdust();
}

void obj_anim_mulcher::on_animation_event(std::string_view name) {
    if (name == "start") {
        start_plant();
    } else if (name == "finish") {
        godust = false;
        for (obj_pile& pile : world().all<obj_pile>())
            pile.stop_growing();
    } else if (name == "rotate") {
        // A toggle, not a set direction: each "rotate" must reach it, or the particles fly to the
        // wrong side from then on.
        turned = !turned;
    }
}

void obj_anim_mulcher::start_plant() {
    godust = true;
    find_saws();
    // The count goes up with every plant, whichever place is chosen. When it reaches 13, the pile
    // lies 170 across from the scene's middle and 90 below the saws; otherwise it lies 40 beside
    // the saws and 80 below them.
    const Vec2 place = ++plants_started == last_plant
                           ? Vec2{world().scene_centre().x, targetBone.y} + last_pile
                           : Vec2{beside_saws(sawdust_reach), targetBone.y + pile_drop};
    create<obj_pile>(place, depth - 1);
}

ParticleType obj_anim_mulcher::aimed(ParticleType type) const {
    // Mirrors the angles left to right. The ends swap so that the least stays below the most: 170
    // to 180 becomes 0 to 10, and 65 to 80 becomes 100 to 115.
    if (turned)
        type.direction = {180 - type.direction.most, 180 - type.direction.least, 0, type.direction.wiggle};
    return type;
}

void obj_anim_mulcher::spray_sawdust() {
    find_saws();
    const double x = beside_saws(sawdust_reach);
    const Emitter saws{{x, targetBone.y + sawdust_top, x, targetBone.y + sawdust_bottom},
                       Emitter::Shape::line};
    particles.burst(aimed(chip(spr_flinder)), saws, 1);
    particles.burst(aimed(chip(spr_flinder2)), saws, 3);
    particles.burst(aimed(dust_cloud), saws, 5);
}

void obj_anim_mulcher::puff_exhaust() {
    // Restarted before the early return below; otherwise the first quiet moment would end the
    // exhaust for good.
    exhaust.start(waits() ? idle_puff_gap : working_puff_gap);
    // From the pipe's mouth behind the cab, so that a puff it drives or hops past never crosses the
    // crocodile's face or the cab's glass.
    const Vec2 at = bone_position("mulcher/exhaust");
    if (phase == quiet_phase && std::abs(at.x - world().scene_centre().x) < quiet_reach)
        return;
    ParticleType puff = aimed(exhaust_puff);
    // At rest the puffs drift out at 0.5 to 1 instead of 2.5 to 3, and come a third as often.
    if (waits())
        puff.speed = idle_exhaust_speed;
    particles.emit(puff, at);
}
