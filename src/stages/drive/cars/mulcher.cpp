/*
 * Runs the mulcher's tool: while it acts, debris and props at the nose are drawn in, and chips
 * leave the chute behind. Intake and spray are joined by the spray_owed counters alone: swallow()
 * adds frames to the counter of a material, and work() spends them through spray(). The counters
 * are spent whether or not the tool is on, so chips still fly after it stops.
 */
#include "stages/drive/cars/mulcher.h"

#include "frame/audio/sounds.h"
#include "platform/skeleton/skeleton.h"
#include "stages/drive/props/debris.h"
#include "stages/drive/props/prop.h"

#include "assets/stages/drive.h"
#include "assets/vehicles.h"

namespace {

constexpr std::string_view driving_drum = "action_2";
constexpr std::string_view standing_drum = "action_3";
constexpr double suction_reach = 200;
constexpr double suction_height = 180;
constexpr double grip_ahead = 30;
constexpr double grip_behind = 170;
constexpr Frames spray_per_piece = 2;
constexpr Frames drum_cross_fade = seconds(0.2);
constexpr int dust_per_spray = 5;

/// A point of the machine, as seen from its origin while it stands level.
struct Bearing {
    double distance;
    double direction;

    // The vehicle's own angle is added, so the point stays fixed to the machine on a slope. At an
    // angle of 0 the chute's top, {129, 180}, lies 129 straight behind the origin.
    Vec2 on(const Entity& car) const { return car.position + polar(distance, direction + car.angle); }
};

constexpr Bearing mouth{89.5, 333.5};
constexpr Bearing chute_bottom{144, 207};
constexpr Bearing chute_top{129, 180};

/// In the order of `Chips`.
constexpr std::array<Sprite, 2> chip_sprites[] = {{spr_flinder, spr_flinder2},
                                                  {spr_stoneParts, spr_stoneParts},
                                                  {spr_metaParts, spr_metaParts},
                                                  {spr_metalpartsG, spr_metalpartsG},
                                                  {spr_metalpartsB, spr_metalpartsB}};

constexpr ParticleType chip{.frames = ParticleFrames::random,
                            .size = {0.5, 0.5, 0, 0.1},
                            .speed = {30, 50},
                            .direction = {170, 180},
                            .gravity = 2,
                            .orientation = {0, 359, 15, 10},
                            .life = {6, 7}};

} // namespace

void obj_mulcherRace::on_create() {
    obj_car::on_create();
    skeleton().set_cross_fade(driving_drum, standing_drum, drum_cross_fade);
    skeleton().set_cross_fade(standing_drum, driving_drum, drum_cross_fade);
}

std::string_view obj_mulcherRace::wanted_animation() const {
    if (!acting)
        return obj_car::wanted_animation();
    return moving() ? driving_drum : standing_drum;
}

Vec2 obj_mulcherRace::intake() const {
    return mouth.on(*this);
}

void obj_mulcherRace::swallow(Chips chips) {
    // Chips::none is also the length of spray_owed, so using it as an index would write past the
    // end.
    if (chips != Chips::none)
        spray_owed[std::size_t(chips)] += spray_per_piece;
}

void obj_mulcherRace::work() {
    // The two calls stay apart on purpose: joined by ||, a piece of debris in reach would keep the
    // props from being drawn in.
    const bool takes_debris = acting && draw_in_debris();
    const bool takes_props = acting && draw_in_props();
    const bool runs_empty = acting && !takes_debris && !takes_props;
    if (runs_empty && !act_snd)
        act_snd = snd_loop(game(), snd_race_mulcher_shnek);
    if (!runs_empty && act_snd)
        snd_stop(game(), *std::exchange(act_snd, {}));

    // Materials drain side by side. Three pieces of stone swallowed together owe 6 frames, but one
    // piece each of three materials is sprayed out in 2.
    for (std::size_t chips = 0; chips < spray_owed.size(); ++chips) {
        if (spray_owed[chips] > 0) {
            --spray_owed[chips];
            spray(Chips(chips));
        }
    }
}

bool obj_mulcherRace::draw_in_debris() {
    bool any = false;
    for (obj_climbPart& piece : world().all<obj_climbPart>()) {
        const bool in_reach = distance(piece.position, intake()) < suction_reach &&
                              std::abs(piece.position.y - position.y) < suction_height;
        // A piece out of reach is told so with nullptr, so the loop has to visit them all and
        // cannot stop at the first hit.
        piece.be_drawn_into(in_reach ? this : nullptr);
        any |= in_reach;
    }
    return any;
}

bool obj_mulcherRace::draw_in_props() {
    bool any = false;
    for (obj_box1& prop : world().all<obj_box1>())
        if (at_nose(prop, grip_ahead, grip_behind) &&
            (prop.big || std::abs(prop.position.y - position.y) < suction_height))
            any = prop.mulching = true;
    return any;
}

void obj_mulcherRace::spray(Chips chips) {
    const Vec2 low = chute_bottom.on(*this);
    const Vec2 high = chute_top.on(*this);
    const Emitter line{{low.x, low.y, high.x, high.y}, Emitter::Shape::line};

    ParticleType type = chip;
    // One chip of the first image and two of the second, so a spray is 3 chips and then 5 of dust.
    for (int image = 0; image < 2; ++image) {
        type.sprite = chip_sprites[std::size_t(chips)][image];
        // Both chip images of the material, dust and dust2, through sowdust's one emitter, emitdust.
        sowdust.burst(type, line, image + 1);
    }
    // The dust keeps its own look but takes the chips' direction, so that both leave the chute the
    // same way.
    type = prop_dust;
    type.direction = chip.direction;
    sowdust.burst(type, line, dust_per_spray);
}
