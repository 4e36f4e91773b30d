/*
 * Brings the repair garage to life around the mulcher without changing it or the tools. The
 * mechanic picks an animation from what the mulcher is doing. The hoists look up the visible tools
 * in each step, hang their hooks on them and let the free hooks swing back to rest. The same step
 * sends out particles for the lamps, the drills, the thrown parts and the oil, timed by the shared
 * frame count age.
 */
#include "minigames/mulcher/repair/garage_life.h"

#include "assets/kit.h"
#include "assets/minigames/mulcher.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/repair/service_mulcher.h"
#include "minigames/mulcher/repair/tool.h"
#include "minigames/mulcher/repair/trash.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/fixing_tools.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Vec2 mechanic_scale{-1.1, 1.1}; ///< facing the mulcher

// The hoists, from where the mulcher stands, left of the garage's lamp. The left one holds the small
// saw's screwdriver and the right one the big saw's and the oil can, so that no cable crosses its snout.
constexpr double hoist_xs[] = {156, 202};
constexpr double rail_x = 179;               ///< the middle of the rail the hoists hang from
constexpr double rail_top = 6 - 360;         ///< from the mulcher's y: in view on every screen
constexpr double hoist_below_rail = 24 + 72; ///< of the rail's top, to where the cable leaves the hoist
// This comes to -258, so a free hook hangs about 212 above the mulcher's y.
constexpr double cable_top = rail_top + hoist_below_rail; ///< from the mulcher's y
constexpr double big_saw_screw_below = 79; ///< a screwdriver made lower than this works the big saw
constexpr Vec2 hook_on_screwdriver{55, 5};
constexpr Vec2 hook_on_oil_can{46, -8};
constexpr Vec2 oil_spout{-60, -32};
constexpr double hook_hanging = 46; ///< below the hoist, with nothing on it
constexpr double hook_sway = 3;
constexpr double hook_sway_period = 70;
// A hook covers a fifth of what is left in each frame, so after ten frames about a tenth of the
// way remains.
constexpr double hook_winding = 0.2; ///< of the way, a frame
constexpr Colour cable_outline = rgb(0x4a5470);
constexpr Colour cable_colour = rgb(0xc9d2e3);
constexpr double cable_width = 5, cable_core = 2.5;

// Dust in the lamps' light, where the garage's two lamps hang, from the garage's middle.
constexpr Vec2 lamp_light[] = {{-276, 190}, {264, 190}};
constexpr Vec2 light_reach{60, 110};
constexpr Frames mote_every = 6;
constexpr ParticleType mote{
    .sprite = particle_shapes::disc,
    .size = {0.06, 0.1, 0, 0.015},
    .colour = rgb(0xfff0b8),
    .alpha = {0, 0.9, 0},
    .speed = {0.1, 0.25},
    .direction = {0, 360, 0, 40},
    .life = {150, 240},
};

// The work.
constexpr Frames spark_every = 3, puff_every = 5, drop_every = 3, fling_every = 2;
constexpr ParticleType drill_spark{
    .sprite = particle_shapes::spark,
    .size = {0.12, 0.2},
    .colour = {rgb(0xffffff), rgb(0xffe66b), rgb(0xffb41f)},
    .alpha = {1, 1, 0},
    .speed = {2.5, 4},
    .direction = {200, 320},
    .gravity = 0.25,
    .oriented_along_motion = true,
    .life = {8, 14},
};
constexpr ParticleType drill_dust{
    .sprite = particle_shapes::puff,
    .size = {0.18, 0.26, 0.006},
    .colour = rgb(0xb9c0cf),
    .alpha = {0.6, 0.35, 0},
    .speed = {0.4, 0.8},
    .direction = {60, 160},
    .life = {22, 32},
};
constexpr ParticleType rust_puff{
    .sprite = particle_shapes::puff,
    .size = {0.3, 0.45, 0.008},
    .colour = {rgb(0xc9875a), rgb(0xb98a6c)},
    .alpha = {0.7, 0.4, 0},
    .speed = {0.8, 1.8},
    .direction = {0, 360},
    .life = {26, 40},
};
constexpr ParticleType rust_flake{
    .sprite = particle_shapes::square,
    .size = {0.07, 0.11},
    .colour = rgb(0x9a5a32),
    .speed = {2, 4},
    .direction = {20, 160},
    .gravity = 0.3,
    .orientation = {0, 360, 0, 90},
    .life = {20, 30},
};
constexpr ParticleType skip_puff{
    .sprite = particle_shapes::puff,
    .size = {0.3, 0.5, 0.01},
    .colour = rgb(0xa9b1c4),
    .alpha = {0.65, 0.35, 0},
    .speed = {0.6, 1.4},
    .direction = {30, 150},
    .life = {24, 36},
};
constexpr ParticleType skip_bit{
    .sprite = particle_shapes::square,
    .size = {0.08, 0.12},
    .colour = rgb(0x6b7490),
    .speed = {3, 5},
    .direction = {50, 130},
    .gravity = 0.35,
    .orientation = {0, 360, 0, 90},
    .life = {16, 24},
};
constexpr ParticleType oil_drop{
    .sprite = particle_shapes::disc,
    .size = {0.15, 0.19},
    .stretch = {0.75, 1.3},
    .colour = {rgb(0xffc94a), rgb(0xd9941c)},
    .speed = {1, 1.6},
    .direction = {262, 278},
    .gravity = 0.35,
    .life = {12, 16},
};
constexpr ParticleType oil_fling{
    .sprite = particle_shapes::disc,
    .size = {0.08, 0.12},
    .colour = {rgb(0xffd35c), rgb(0xd9941c)},
    .alpha = {1, 1, 0},
    .speed = {3, 4.5},
    .direction = {0, 360},
    .gravity = 0.2,
    .life = {10, 16},
};
constexpr int rust_puffs = 8, rust_flakes = 6, skip_puffs = 6, skip_bits = 5;
constexpr double dust_spread = 14;

// The smaller depth lies further in front. Each of these goes to a particle system of its own,
// since one system has a single depth.
constexpr double in_front_of_the_drills = -21, behind_the_mulcher = -1, in_front_of_the_skip = -10.5;

Emitter around(Vec2 point, double spread) {
    return {Rect::around(point, {spread, spread}), Emitter::Shape::ellipse};
}

} // namespace

void RepairMechanic::on_create() {
    set_sprite(spr_worker);
    skeleton().set_skin("mechanic");
    scale = mechanic_scale;
}

void RepairMechanic::on_step() {
    // Spinning is asked first, so a mulcher that spins while it leaves is cheered and not waved
    // to.
    const obj_service_mulcher& mulcher = the<obj_service_mulcher>(*this);
    skeleton().keep_playing(mulcher.spinning() ? "cheer" : mulcher.leaving() ? "wave" : "idle");
}

RepairHoists::RepairHoists(const Birth& birth)
    : Actor(birth), motes(*this, behind_the_mulcher), work_dust(*this, in_front_of_the_drills),
      skip_dust(*this, in_front_of_the_skip) {
    // The x is fixed here, while the height is read from position in each frame, so moving this
    // actor sideways later would not take the hoists along.
    for (const double x : hoist_xs)
        hoists.push_back({.x = position.x + x});
    // Without a start at rest, the hooks would wind in from the scene's origin during the first
    // frames.
    for (Hoist& hoist : hoists)
        hoist.hook = hook_at_rest(hoist);
}

// The hoist's x shifts the phase, so the hooks do not swing in step: 46 apart gives 0.46 of a
// period, which is nearly opposite.
Vec2 RepairHoists::hook_at_rest(const Hoist& hoist) const {
    const double sway =
        hook_sway * std::sin(2 * std::numbers::pi * (double(age) / hook_sway_period + hoist.x / 100));
    return {hoist.x + sway, position.y + cable_top + hook_hanging};
}

void RepairHoists::on_step() {
    // Counted before the work below, so that the sway and the particle rhythms use the same age
    // within a frame.
    ++age;
    work_the_hoists();
    dust_the_lamps();
    dust_the_work();
}

// The hoists are freed first, then claimed by the tools in use, and those still free wind back. A
// claimed hook jumps straight to its tool, so it never lags behind it; only the way back is
// smoothed.
void RepairHoists::work_the_hoists() {
    for (Hoist& hoist : hoists)
        hoist.holding = false;
    const auto hold = [](Hoist& hoist, Vec2 at) {
        hoist.hook = at;
        hoist.holding = true;
    };
    // The hoist is chosen by where the screwdriver was made and not by where it is now, so it
    // keeps its hoist while it moves. One made 100 below the mulcher's y gets the right hoist, one
    // made 60 below it the left.
    for (const obj_screwDrive& screwdriver : world().all<obj_screwDrive>())
        if (screwdriver.visible)
            hold(hoists[screwdriver.start_position.y > position.y + big_saw_screw_below ? 1 : 0],
                 screwdriver.position + scaled(hook_on_screwdriver, screwdriver.scale));
    // This comes after the screwdrivers, so a pouring can takes the right hook if both claim it.
    // The grip point is scaled and then turned with the can, so the hook stays on it as the can
    // tips.
    for (const obj_service_mulcher_item& tool : world().all<obj_service_mulcher_item>())
        if (tool.is_pouring())
            hold(hoists[1], tool.position + rotated(scaled(hook_on_oil_can, tool.scale), tool.angle));
    for (Hoist& hoist : hoists)
        if (!hoist.holding)
            hoist.hook = mix(hoist.hook, hook_at_rest(hoist), hook_winding);
}

void RepairHoists::dust_the_lamps() {
    if (age % mote_every != 0)
        return;
    // Only x is counted from this actor; the lamps' y is a height in the scene, unlike the hoists'
    // heights.
    for (const Vec2 light : lamp_light)
        motes.burst(mote,
                    {Rect::around({position.x + light.x, light.y}, light_reach * 2), Emitter::Shape::ellipse},
                    1);
}

void RepairHoists::dust_the_work() {
    for (const obj_screwDrive& screwdriver : world().all<obj_screwDrive>()) {
        // A screwdriver at rest or out of sight throws nothing. When turning it sparks every third
        // frame and smokes every fifth, so both fall together every fifteenth.
        if (!screwdriver.visible || !is_above(screwdriver.frame_speed, 0))
            continue;
        if (age % spark_every == 0)
            work_dust.emit(drill_spark, screwdriver.position);
        if (age % puff_every == 0)
            work_dust.emit(drill_dust, screwdriver.position);
    }

    // Each part is matched to its slot in was_flying by its place in the list. The parts must
    // therefore keep their order, and none may vanish from the middle, or those behind it would
    // take over the wrong slot.
    std::size_t thrown = 0;
    for (const obj_mulcher_fly_object& part : world().all<obj_mulcher_fly_object>()) {
        // A place one past the end means a part not seen before. It is entered as flying, and rust
        // bursts from it unless it shows the oil sprite.
        if (thrown == was_flying.size()) {
            was_flying.push_back(true);
            if (part.sprite() != spr_mulcher_oil) {
                work_dust.burst(rust_puff, around(part.position, dust_spread * 2), rust_puffs);
                work_dust.burst(rust_flake, around(part.position, dust_spread * 2), rust_flakes);
            }
        }
        // Only the change from flying to not flying makes the burst, so a part lying in the skip
        // raises dust once. A new part that is already down gets it in the same step, since its
        // slot starts as true.
        if (was_flying[thrown] && !part.flying()) {
            skip_dust.burst(skip_puff, around(part.position, dust_spread * 3), skip_puffs);
            skip_dust.burst(skip_bit, around(part.position, dust_spread), skip_bits);
        }
        // Stored after the test above, which needs the state of the previous frame.
        was_flying[thrown] = part.flying();
        ++thrown;
    }

    const obj_service_mulcher& mulcher = the<obj_service_mulcher>(*this);
    // What follows is for the oil alone and needs turning saws; work that should also show while
    // the mulcher is still belongs above this line.
    if (!mulcher.spinning())
        return;
    // The spout is found in the same way as the grip point, so the drops leave from it at whatever
    // angle the can is held.
    for (const obj_service_mulcher_item& tool : world().all<obj_service_mulcher_item>())
        if (tool.is_pouring() && age % drop_every == 0)
            work_dust.emit(oil_drop, tool.position + rotated(scaled(oil_spout, tool.scale), tool.angle));
    // On even frames each of the two saws throws one drop, from a random spot around its centre.
    if (age % fling_every == 0)
        for (const int saw : {0, 1})
            work_dust.burst(oil_fling, around(mulcher.saw_centre(saw), dust_spread * 3), 1);
}

// The order builds up the layers. The core, half as wide as the outline, leaves a dark edge of
// 1.25 on each side; the hook then covers the cable's lower end and the hoist its upper end.
void RepairHoists::on_draw(Painter& painter) {
    painter.sprite(spr_hoist_rail, {position.x + rail_x, position.y + rail_top});
    for (const Hoist& hoist : hoists) {
        const Vec2 top{hoist.x, position.y + cable_top};
        painter.line(top, hoist.hook, cable_width, {cable_outline});
        painter.line(top, hoist.hook, cable_core, {cable_colour});
        painter.sprite(spr_hoist_hook, hoist.hook);
        painter.sprite(spr_tool_hoist, top);
    }
}
