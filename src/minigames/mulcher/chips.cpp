/*
 * Throws chips, sawdust, smoke and sparks around the saws by firing bursts of fixed size into
 * three particle systems. A bite is turned into a pair of counts and matched against a table of
 * plain wood colours, and each colour that the plank contains is burst in front and behind. Smoke
 * and the breaking of the saws reuse the sawdust system, and sparks have one of their own. Two
 * running counters thin out the dust and the smoke, so spray and smoke count in calls and expect
 * one a frame.
 */
#include "minigames/mulcher/chips.h"

#include "assets/minigames/mulcher.h"
#include "minigames/mulcher/pedal_rules.h"
#include "platform/world/entity.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Emitter at_the_saws{{340, 330, 364, 378}};
constexpr Emitter behind{{93, 336, 106, 388}};

constexpr int spark_count = 15;
// Taken off the machine's depth, and a smaller depth is nearer: a machine at 0 gets its sparks at
// -50 and its chips and dust at -1, so sparks cover chips.
constexpr double sparks_in_front = 50, chips_in_front = 1; ///< of the machine
// Each system emits where it is told, so there are no emitters like pe_sparks_part.
constexpr ParticleType pt_sparks_part{
    .sprite = particle_shapes::line,
    .size = {0.1},
    .colour = {colours::white, colours::white, Colour{128, 255, 255}},
    .alpha = {1, 1, 0},
    .speed = {5},
    .direction = {-94, 84},
    .oriented_along_motion = true,
    .life = {10, 20},
};

// back_chips and front_chips make pt_back_particles_white, pt_front_particles_white, pt_back_particles_brown
// and pt_front_particles_brown from the plank's pictures, for the emitters pe_back_particles_white,
// pe_front_particles_white, pe_back_particles_brown, pe_front_particles_brown.
constexpr ParticleType back_chips(Sprite pictures) {
    return {.sprite = pictures,
            .frames = ParticleFrames::random,
            .size = {0.5, 0.8},
            .alpha = {0.43, 1, 0},
            .speed = {10},
            .direction = {158, 201},
            .gravity = 0.1,
            .gravity_direction = 248,
            .oriented_along_motion = true,
            .life = {10, 20}};
}

constexpr ParticleType front_chips(Sprite pictures) {
    return {.sprite = pictures,
            .frames = ParticleFrames::random,
            .size = {0.5, 0.6},
            .alpha = {0, 1, 0},
            .speed = {3, 4},
            .direction = {0, 360},
            .oriented_along_motion = true,
            .life = {5, 10}};
}

constexpr ParticleType sawdust_of(Colour colour) {
    return {.sprite = particle_shapes::puff,
            .size = {0.22, 0.34, 0.008},
            .colour = colour,
            .alpha = {0.5, 0.3, 0},
            .speed = {0.6, 1.2},
            .direction = {95, 200},
            .life = {20, 30}};
}

// Counts matched sprays, not all frames, because the counter stands still while the wrong pedals
// are held.
constexpr Frames sawdust_every = 3;
constexpr Emitter sawdust_at_the_saws{{344, 330, 364, 372}, Emitter::Shape::ellipse};

constexpr ParticleType saw_smoke{
    .sprite = particle_shapes::puff,
    .size = {0.24, 0.34, 0.01},
    .colour = {rgb(0xc4c8d2), rgb(0x9ea3b1)},
    .alpha = {0.6, 0.35, 0},
    .speed = {0.8, 1.4},
    .direction = {70, 125, 0, 10},
    .life = {30, 45},
};
constexpr ParticleType broken_bit{
    .sprite = particle_shapes::square,
    .size = {0.08, 0.13},
    .colour = rgb(0x6b7490),
    .speed = {3, 6},
    .direction = {30, 150},
    .gravity = 0.35,
    .orientation = {0, 360, 0, 60},
    .life = {18, 28},
};
// The gap at no wear is the longer one and shrinks to the shorter at full wear.
constexpr int fewest_frames_between_smoke = 3, most_frames_between_smoke = 9;
constexpr int breaking_smoke = 14, breaking_bits = 10, breaking_sparks = 20;
constexpr Emitter smoking_saws{{330, 320, 370, 380}, Emitter::Shape::ellipse};

struct ChipColour {
    Wood kind;
    ParticleType front;
    ParticleType back;
    ParticleType dust;
};

// One row for each plain colour. Mixed wood has no row; it takes its chips from the rows that its
// pedals cover.
constexpr ChipColour chip_colours[] = {
    {Wood::white, front_chips(spr_mulcher_white_particles_front),
     back_chips(spr_mulcher_white_particles_back), sawdust_of(rgb(0xf3ecdf))},
    {Wood::brown, front_chips(spr_mulcher_brown_particles_front),
     back_chips(spr_mulcher_brown_particles_back), sawdust_of(rgb(0xdcb789))},
};

/// Of each colour in the plank.
struct ChipCount {
    int front;
    int back;
};

// The counts are for each colour, so a mix plank gets smaller ones: matched, 5 white and 5 brown
// in front make the same 10 that a plain plank throws.
constexpr ChipCount count_for(const Bite& bite) {
    if (bite.kind == Wood::mix)
        return bite.matched ? ChipCount{5, 2} : ChipCount{2, 1};
    return bite.matched ? ChipCount{10, 3} : ChipCount{3, 1};
}

} // namespace

Chips::Chips(Entity& machine)
    : ps_mulcher(machine, machine.depth - sparks_in_front),
      mulcher_part_sys(machine, machine.depth - chips_in_front),
      sawdust(machine, machine.depth - chips_in_front) {}

void Chips::spray(const Bite& bite) {
    const ChipCount count = count_for(bite);
    // The increment stands behind the && on purpose of the count: an unmatched bite leaves it
    // alone. Matched calls 1 and 2 give no dust and call 3 does.
    const bool dusty = bite.matched && ++sprays % sawdust_every == 0;
    for (const ChipColour& colour : chip_colours) {
        // A brown plank skips the white row here, while a mix goes through both.
        if (!Pedals::of(bite.kind).cover(colour.kind))
            continue;
        mulcher_part_sys.burst(colour.front, at_the_saws, count.front);
        mulcher_part_sys.burst(colour.back, behind, count.back);
        if (dusty)
            sawdust.burst(colour.dust, sawdust_at_the_saws, 1);
    }
}

void Chips::strike_sparks() {
    ps_mulcher.burst(pt_sparks_part, at_the_saws, spark_count);
}

void Chips::smoke(double wear) {
    // Wear 0 gives a puff every 9 calls, 0.5 gives 9 - 3 = 6, and 1 gives 9 - 6 = 3.
    const int every = most_frames_between_smoke -
                      int(std::lround((most_frames_between_smoke - fewest_frames_between_smoke) * wear));
    // The gap is held at 1 or more because wear of 1.5 would make it 9 - 9 = 0, and a remainder by
    // zero is undefined.
    if (++smokes % std::max(every, 1) == 0)
        sawdust.burst(saw_smoke, smoking_saws, 1);
}

// One burst of everything at once, independent of both counters, so it is meant to be called once
// for each breakdown.
void Chips::break_apart() {
    sawdust.burst(saw_smoke, smoking_saws, breaking_smoke);
    mulcher_part_sys.burst(broken_bit, smoking_saws, breaking_bits);
    ps_mulcher.burst(pt_sparks_part, at_the_saws, breaking_sparks);
}
