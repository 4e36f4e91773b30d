/*
 * Washes a vehicle in three turns, and the tool handle that is set tells whose turn it is: spng
 * for soaping, shlang for rinsing, ganch for wiping. on_step grows the foam and passes control to
 * brush() or rinse() while that tool is in hand. The two finish methods remove the old tool and
 * put the next one on the slider. Wiping is done from on_draw instead, since it needs the painter.
 * The foam is shared by the first two turns, and wet exists from the end of soaping on.
 */
#include "stages/service/cleaning_mask.h"

#include "assets/frame/effects.h"
#include "assets/stages/service.h"
#include "assets/vehicles.h"
#include "frame/audio/sounds.h"
#include "stages/service/service_stage.h"
#include "stages/service/wash_tools.h"
#include "stages/service/washed_scenario.h"
#include "stages/service/water_drops.h"

namespace {

constexpr Vec2 rinse_point{145, 0};
constexpr ByDifficulty<double> rinse_radius{60, 45, 45};
constexpr int rinsed_below = 100; ///< bubbles
constexpr int bursts_under_jet = 3;
constexpr int bursts_at_end = 2;

constexpr ParticleType wBub{
    .sprite = spr_buble,
    .size = {0.5, 1, 0, 0.2},
    .alpha = {1, 0},
    .speed = {5, 10},
    .direction = {-60, 200},
    .gravity = 0.5,
    .gravity_direction = 90,
    .orientation = {0, 359, 0, 5},
    .oriented_along_motion = true,
    .life = {60, 90},
};

} // namespace

obj_srvMul::obj_srvMul(const Birth& birth, WashedScenario& car)
    : CleaningMask(birth, car, {spr_srvMulcher, 0.2, 0}) {}

obj_srvTruckMask::obj_srvTruckMask(const Birth& birth, WashedScenario& car)
    : CleaningMask(birth, car, {spr_truckMask, 0.2, 0}) {}

obj_srvTractorMask::obj_srvTractorMask(const Birth& birth, WashedScenario& car)
    : CleaningMask(birth, car, {spr_tractorMask, 0.3, WetLook::wipe_radius}) {}

obj_srvRollerMask::obj_srvRollerMask(const Birth& birth, WashedScenario& car)
    : CleaningMask(birth, car, {spr_rollerMask, 0.3, WetLook::wipe_radius}) {}

CleaningMask::CleaningMask(const Birth& birth, WashedScenario& car, const Traits& traits)
    : Actor(birth), traits(traits), car(car), spng(put_on_slider<SoapBrush>(world())),
      foam(shaped_like(car, traits.shape)) {}

// Returns the mask itself, so that the constructor can give it to Foam with its sprite and scale
// already set. Foam lays its grid over the box and shape it finds at that moment.
const Entity& CleaningMask::shaped_like(const WashedScenario& vehicle, Sprite shape) {
    set_sprite(shape);
    scale = vehicle.scale;
    return *this;
}

std::vector<Vec2> CleaningMask::work_left() const {
    if (spng)
        return foam.bare_cells();
    std::vector<Vec2> places;
    // The jet rinses at rinse_point from the hose, so the offset is taken off to get a place for
    // the tool: a bubble at x 500 is reached from x 355.
    for (const Foam::Bubble& bubble : foam.bubbles())
        places.push_back(bubble.position - rinse_point);
    // By the time the towel exists, rinse_all() has emptied the foam, so the list then holds drops
    // alone.
    if (ganch)
        for (const obj_water_drop& drop : world().all<obj_water_drop>())
            places.push_back(drop.position);
    return places;
}

void CleaningMask::on_step() {
    if (!car)
        return remove();
    foam.grow();
    if (spng && spng->in_hand())
        brush();
    else if (shlang && shlang->in_hand())
        rinse();
}

void CleaningMask::brush() {
    // Walks from the last brush position in steps of one cell, so that a fast stroke leaves no
    // gaps. For a distance of 100, int(100 / 32) gives 3, and the foam is soaped at 0, 32, 64 and
    // 96 along the way.
    const Vec2 stride = polar(Foam::cell_size, direction(last_brushed, spng->position));
    const int strides = int(distance(last_brushed, spng->position) / Foam::cell_size);
    for (int index = 0; index <= strides; ++index) {
        if (!foam.soap(last_brushed + stride * index, random()))
            continue;
        // exchange answers the old value, so the step is reported for the first soaped cell and
        // not again.
        if (!std::exchange(soap_started, true))
            send_service_step(game(), "soap_start");
        if (!snd_is_playing(game(), snd_brush))
            snd_brush = snd_play(game(), snd_service_soaping);
    }
    last_brushed = spng->position;
    // With 200 cells and a share of 0.2 the limit is 40, and soaping ends once 39 or fewer are
    // bare. The rest stay without soap.
    if (std::ssize(foam.bare_cells()) < std::lround(foam.cell_count() * traits.bare_share))
        finish_soaping();
}

void CleaningMask::finish_soaping() {
    snd_stop(game(), snd_brush);
    praise(game());
    send_service_step(game(), "soap_success");
    // wet is made before the handover, because from here on on_draw and wipe() rely on it.
    wet.emplace(game().graphics(), box());
    spng.remove();
    shlang = put_on_slider<WaterHose>(world());
    car->on_soaped();
    car->hint.restart();
}

void CleaningMask::rinse() {
    // A count of 0 skips the block, so the jet sprays bubbles just while it takes some away: 4
    // rinsed in a frame emit 12.
    if (const int rinsed = foam.rinse(shlang->position + rinse_point, rinse_radius[difficulty()])) {
        if (!std::exchange(first_bub, true))
            send_service_step(game(), "water_start");
        bub.emit(wBub, shlang->jet_end(), bursts_under_jet * rinsed);
    }
    if (std::ssize(foam.bubbles()) < rinsed_below)
        finish_rinsing();
}

void CleaningMask::finish_rinsing() {
    praise(game());
    send_service_step(game(), "water_success");
    // The remaining bubbles burst where they are, which must come before rinse_all() clears the
    // list.
    for (const Foam::Bubble& bubble : foam.bubbles())
        bub.emit(wBub, bubble.position, bursts_at_end);
    foam.rinse_all();
    shlang.remove();
    for (obj_water_drop& drop : world().all<obj_water_drop>())
        drop.visible = true;
    ganch = put_on_slider<Towel>(world());
    car->hint.restart();
}

void CleaningMask::wipe(Painter& painter) {
    // Forgetting the last place when the towel is put down or leaves the margin makes the next
    // stroke start under the towel, rather than as a streak from where the old one ended.
    if (!ganch || !ganch->in_hand() || !circle_touches(ganch->position, traits.wipe_margin, box()))
        return last_wiped.reset();
    wet->wipe(painter, last_wiped.value_or(ganch->position), ganch->position);
    last_wiped = ganch->position;
}

void CleaningMask::on_draw(Painter& painter) {
    if (wet) {
        wipe(painter);
        wet->draw(painter, *this);
    }
    foam.draw(painter);
}
