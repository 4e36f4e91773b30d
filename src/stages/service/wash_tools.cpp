/*
 * Carries out the blowing, spraying and drying steps of a wash, while the soap brush adds only its
 * sprite here. Blowing and drying end when the world holds no more dirt or drops, so progress
 * lives in those objects and not in the tools. The blower then passes on to the scenario's washing
 * through the tool slider; the towel ends the wash by clearing the masks and telling the stage to
 * admire. The running sounds of the blower and the hose sit in optionals that are emptied as the
 * sound is ended, so ending one twice does nothing.
 */
#include "stages/service/wash_tools.h"

#include "assets/stages/service.h"
#include "frame/audio/sounds.h"
#include "frame/drawing/hose.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "stages/service/cleaning_mask.h"
#include "stages/service/dirt.h"
#include "stages/service/service_stage.h"
#include "stages/service/washed_scenario.h"
#include "stages/service/water_drops.h"

#include <vector>

namespace {

// Places in the blower's sound, in seconds.
constexpr double blowing_starts = 1;
constexpr double blowing_ends = 3;
// Lies past blowing_ends, so a jump here leaves the stretch that work() repeats and lets the sound
// run out.
constexpr double winding_down = 3.6;
constexpr Vec2 blower_extent{184, 90};

constexpr std::string_view hose_running = "idle_0";
constexpr std::string_view hose_shut = "idle_1";
constexpr Hose garden_hose{.steps = 40, .width = 16, .slice = spr_garden_hose};
constexpr double hose_overhang = 15;
constexpr double tap_below_centre = 0.4; ///< of the screen's height
constexpr double spray_below_vehicle = 50;
/// The hose's course: how far along the nozzle it passes, and how far right of the tap.
constexpr double hose_along_nozzle[] = {-20, 30, 50, 140};
constexpr double hose_beside_tap[] = {20, 0, -50};
constexpr Vec2 wetting_point{50, 0};
constexpr double wetting_reach = 30;

constexpr ParticleType wDrop{
    .sprite = spr_waterDrop,
    .frames = ParticleFrames::random,
    .size = {.least = 0.05, .growth = 0.005},
    .alpha = {0.5, 1, 0},
    .speed = {15, 20},
    .direction = {60, 120},
    .gravity = 1,
    .orientation = {0, 359, 0, 5},
    .oriented_along_motion = true,
    .life = {60, 90},
};

constexpr double wipe_spacing = 75;
constexpr double wipe_reach = 80;

} // namespace

AirBlower::AirBlower(const Birth& birth) : obj_srvItem(birth, spr_airPump, 0.6) {}

void AirBlower::on_picked_up() {
    set_sprite(spr_airPump_anim);
    frame_speed = 1;
}

// A hand holds it while it blows.
void AirBlower::on_draw(Painter& painter) {
    draw_self(painter);
    if (in_hand())
        painter.sprite(spr_blowerGlove, position, look());
}

Rect AirBlower::extent() const {
    return Rect::around(position, blower_extent);
}

void AirBlower::work(Vec2) {
    // Started once and kept, since work() runs again and again while the tool is held.
    if (!pump_snd)
        pump_snd = snd_play(game(), snd_service_blower);
    // Going back from 3 s to 1 s keeps the blowing up for as long as the tool is held, without its
    // start being heard again.
    if (game().audio().position(*pump_snd) > blowing_ends)
        game().audio().set_position(*pump_snd, blowing_starts);
    if (world().exists<obj_servDirt>())
        return;

    insp(game());
    // Must come before remove(), because the hold on the sound goes with the tool.
    wind_down();
    if (const Handle washed = world().first<WashedScenario>()) {
        washed->hint.restart();
        // The callback takes only the handle, not the tool, which is removed below. It tests the
        // handle again, in case the scenario has gone by the time it runs.
        tool_slider(world()).fetch([washed] {
            if (washed)
                washed->begin_washing();
        });
    }
    remove();
}

void AirBlower::on_let_go() {
    wind_down();
    set_sprite(spr_airPump);
    frame_speed = 0;
    set_frame(0);
}

void AirBlower::wind_down() {
    // Emptying the optional makes a second call harmless and lets the next work() start a fresh
    // sound.
    if (pump_snd)
        game().audio().set_position(*std::exchange(pump_snd, {}), winding_down);
}

SoapBrush::SoapBrush(const Birth& birth) : obj_srvItem(birth, spr_brush) {}

WaterHose::WaterHose(const Birth& birth) : obj_srvItem(birth, spr_waterPump) {
    // Half a turn makes the distances in hose_along_nozzle run to the left of the position, away
    // from jet_end(), which stays 150 to the right.
    angle = 180;
    skeleton().play(hose_shut);
}

Rect WaterHose::extent() const {
    Rect area = box();
    area.bottom -= hose_overhang;
    return area;
}

void WaterHose::work(Vec2) {
    // Without a car the rectangle is empty but still grows below, so the test that follows asks
    // for the car again.
    Rect target = car() ? car()->box() : Rect{};
    target.bottom += spray_below_vehicle;
    if (car() && target.contains(jet_end()))
        spray();
    else
        turn_off();

    obj_water_drop* drop = world().nearest<obj_water_drop>(jet_end());
    if (drop && is_below(distance(drop->position, position + wetting_point), wetting_reach))
        drop->visible = true;
}

void WaterHose::spray() {
    if (!water_snd)
        water_snd = snd_loop(game(), snd_service_hose_water);
    frame_speed = 1;
    skeleton().keep_playing(hose_running);
    droplets.emit(wDrop, jet_end());
}

void WaterHose::turn_off() {
    // Exchanged for an empty optional, so letting go and then being destroyed stops the loop once.
    if (water_snd)
        snd_stop(game(), *std::exchange(water_snd, {}));
    frame_speed = 0;
    skeleton().keep_playing(hose_shut);
}

void WaterHose::on_draw(Painter& painter) {
    const auto ahead = [this](double way) { return position + polar(way, angle); };
    const Vec2 tap{view().left, world().scene_centre().y + tap_below_centre * state().game_h};
    // Seven control points: four along the nozzle, then three at the tap on the view's left edge.
    // The last lies 50 outside the view, which keeps the hose's end out of sight.
    std::vector<Vec2> rope;
    for (const double way : hose_along_nozzle)
        rope.push_back(ahead(way));
    for (const double beside : hose_beside_tap)
        rope.push_back(tap + Vec2{beside, 0});
    // Drawn before the nozzle, which then covers the hose where they meet.
    draw_bezier(painter, rope, garden_hose);
    draw_self(painter);
}

Towel::Towel(const Birth& birth) : obj_srvItem(birth, spr_servDust, 0.5) {}

void Towel::work(Vec2 from) {
    // Tested before wiping, so the towel finishes on the step after the last drop went.
    if (!world().exists<obj_water_drop>())
        return finish();
    // A fast drag is sampled along its way, so drops between two steps are not missed. For a way
    // of 200 the samples lie at 0, 75 and 150, and the end is 50 from the last, within the reach
    // of 80. A towel that has not moved takes no sample, which also avoids dividing by zero.
    const double way = distance(from, position);
    for (int sample = 0; is_below(sample * wipe_spacing, way); ++sample)
        wipe_at(mix(from, position, sample * wipe_spacing / way));
}

void Towel::wipe_at(Vec2 point) {
    obj_water_drop* drop = world().nearest<obj_water_drop>(point);
    if (!drop || at_least(distance(drop->position, point), wipe_reach))
        return;
    // Counts the drops this towel has wiped, so that the first one alone reports the start.
    if (++wDropDell == 1)
        send_service_step(game(), "towel_start");
    // A new sound waits for the last to end, so quick wipes do not pile up.
    if (!snd_is_playing(game(), wiping_snd))
        wiping_snd = snd_play(game(), snd_service_wiping);
    drop->remove();
}

void Towel::finish() {
    insp(game());
    send_service_step(game(), "towel_success");
    tool_slider(world()).slide_out();
    world().remove_all<CleaningMask>();
    world().first<obj_mainServ>()->admire();
    remove();
}
