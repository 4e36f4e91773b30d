/*
 * Emits the vehicle's smoke, flames and bonus sparks through two particle systems, one of them for
 * trailing smoke. The car passes the pipe's position in the scene, and emit() turns the particle's
 * direction with the car and moves the position to the system's origin. Puffs are spaced by a
 * countdown that runs faster as the car accelerates, while flames come out at every call.
 */
#include "stages/drive/cars/exhaust.h"

#include "assets/stages/drive.h"
#include "vehicles/smoke.h"

namespace {

constexpr double rate_change = 0.1;
// Directions are in degrees, with 180 straight behind a level car.
constexpr Varying straight_back{170, 190, 0, 15};
constexpr Varying back_and_up{160, 170, 0, 15};

constexpr ParticleType part_vihlop2{.sprite = spr_road_puff,
                                    .size = {0.1, 0.2, 0.01},
                                    .colour = {smoke::fresh, smoke::spent},
                                    .alpha = {0.6, 0.75, 0},
                                    .speed = {1.5, 2.3},
                                    .direction = straight_back,
                                    .gravity = 0.01,
                                    .gravity_direction = 90,
                                    .life = {40, 55}};

constexpr ParticleType part_vihlop0{.sprite = spr_road_puff,
                                    .size = {0.1, 0.2, 0.01},
                                    .colour = {colours::yellow, rgb(0xff9346), smoke::spent},
                                    .alpha = {1, 0.75, 0},
                                    .speed = {1.5, 2},
                                    .direction = straight_back,
                                    .gravity = 0.01,
                                    .gravity_direction = 90,
                                    .life = {60, 70}};

constexpr ParticleType part_vihlop3{.sprite = spr_road_puff,
                                    .size = {0.25, 0.35, 0.03},
                                    .colour = {smoke::blast, smoke::blast_spent},
                                    .alpha = {0.5, 0.6, 0},
                                    .speed = {3, 4},
                                    .direction = {124, 228, 0, 15},
                                    .gravity = 0.01,
                                    .gravity_direction = 90,
                                    .orientation = {0, 359},
                                    .life = {20, 35}};

constexpr ParticleType pt_bonusSpeed{.sprite = spr_bonusPartSpeed,
                                     .size = {0.25, 0.3, -0.003, 0.05},
                                     .alpha = {1, 1, 0},
                                     .additive = true,
                                     .speed = {2, 3},
                                     .direction = {0, 360, 5},
                                     .orientation = {0, 0, 0, 20},
                                     .life = {20, 35}};
constexpr Rect sparkle_region{-89, -43, 89, 33};
constexpr int sparkle_count = 15;

} // namespace

Exhaust::Exhaust(Entity& car)
    : car(car), new_smoke(car, car.depth + 0.2), part_sys_cr(car, car.depth + 0.1) {}

double Exhaust::next_rate(double rate, bool accelerating) {
    // The rate moves by 0.1 a call towards top_rate or back to 1, so the smoke thickens and thins
    // gradually.
    return approach(rate, accelerating ? top_rate : 1, rate_change);
}

const ParticleType& Exhaust::grey_puff() {
    return part_vihlop2;
}

// The type is taken by value, because the constants are shared and must stay as they are for a
// level car. At an angle of 20, a spread of 170 to 190 becomes 190 to 210.
void Exhaust::emit(ParticleType type, Vec2 at, bool trailing) {
    type.direction.least += car.angle;
    type.direction.most += car.angle;
    ParticleSystem& system = trailing ? part_sys_cr : new_smoke;
    system.emit(type, at - system.origin);
}

void Exhaust::puff_if_due(Vec2 pipe, bool trailing) {
    if (smoke_wait > 0) {
        // At a smoke_speed of 1 the wait lasts top_rate calls; at top_rate it lasts a single one,
        // so a puff comes at every second call.
        smoke_wait -= smoke_speed;
        return;
    }
    smoke_wait = top_rate;
    ParticleType puff = part_vihlop2;
    if (!trailing)
        puff.direction = back_and_up;
    emit(puff, pipe, trailing);
}

void Exhaust::flame(Vec2 pipe, bool trailing) {
    emit(part_vihlop0, pipe, trailing);
}

void Exhaust::ram_smoke(Vec2 pipe) {
    part_sys_cr.emit(part_vihlop3, pipe);
}

void Exhaust::sparkle() {
    // All the sparks appear at once, spread over a region around the car's position, which is also
    // taken from the system's origin.
    new_smoke.burst(pt_bonusSpeed, {sparkle_region.moved(car.position - new_smoke.origin)}, sparkle_count);
}
