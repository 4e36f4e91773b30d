/*
 * Lays a steel bridge beam by beam from a table, draws it with legs down to the road, and lets a
 * vehicle that misses the jump drop through. create_beam_bridge starts each beam where the last
 * one ended and hands it its table row, which settles its slope, its paving and its support. The
 * sensor under the jump switches off the beams' bodies on first contact, but leaves the beams
 * themselves in place, so they are still drawn.
 */
#include "stages/drive/gadgets/beam_bridge.h"

#include "platform/graphics/painter.h"
#include "stages/drive/depths.h"
#include "stages/drive/gadgets/bonus.h"

#include "assets/stages/drive.h"

namespace {

using enum BeamRow::Support;
using Ramp = BeamRow::Ramp;

constexpr double climb = 23;
/// The gap that the vehicle jumps, from the sensor's beam to the landing.
constexpr double jump_gap = 500;

// Runs from left to right. Four beams climb and four descend by the same angle, so the bridge ends
// at the height it started from; a sloping row added on one side needs its counterpart on the
// other.
constexpr BeamRow template_generation_bridge[] = {
    {climb, on_the_road, Ramp::start},
    {climb, on_the_road},
    {climb, crest},
    {.slope = 0, .support = level, .bonus_after = true},
    {0, level},
    {0, foot_of_climb},
    {.slope = climb, .sensor = true},
    {.slope = -climb, .support = landing, .gap_before = jump_gap},
    {0, level},
    {0, brow},
    {-climb, on_the_road},
    {-climb, on_the_road},
    {-climb, none, Ramp::end},
};

// Length along a ramp beam that is drawn with the ramp picture instead of plain steel.
constexpr double ramp_length = 134;
constexpr double ramp_scale = 0.9;
/// The first beam's surface starts this far under the road, so that the wheels meet no step.
constexpr double buried_length = 40;
constexpr double foot_below_road = 42;
constexpr double sensor_lead = 150;
constexpr Rect sensor_band{0, 0, 800, 50};
// Measured from the sensor to a beam's near end, and limits only the beams ahead.
constexpr double sensor_reach = 3500;
constexpr double bonus_over_gap = 220;
constexpr double bonus_over_beam = 245;

// Where each support's leg and cap stand, from the beam's far end or from the lower right corner of its box.
/// A quarter of the level cap's width, and a little more: legs stand that far in from a corner.
constexpr double leg_inset = 33;
constexpr double hanging_leg_drop = 23; ///< below a corner plate
constexpr double standing_leg_drop = 35;
constexpr Vec2 crest_leg{-leg_inset, hanging_leg_drop};
constexpr Vec2 brow_leg{-leg_inset, hanging_leg_drop};
constexpr Vec2 plate_scale{0.9, 0.9};
constexpr Vec2 foot_of_climb_leg{-28, 32};
constexpr Vec2 foot_of_climb_plate{2, -3};
constexpr Vec2 level_leg{-27, standing_leg_drop};
constexpr Vec2 level_cap{60, 0};
constexpr Vec2 landing_leg{-leg_inset, standing_leg_drop};
constexpr Vec2 descent_leg{-60, 18};
constexpr Vec2 descent_cap{0, 10};
constexpr Vec2 climb_leg{-75, 39};
constexpr Vec2 climb_cap{-76, 30};
constexpr Vec2 unscaled{1, 1};
constexpr Vec2 mirrored{-1, 1};
/// Of a leg's foot plate from the leg's top, and how far it sinks below the leg's end.
constexpr double foot_offset = 76;
constexpr double foot_sink = 12;

} // namespace

obj_beam::obj_beam(const Birth& birth, const BeamRow& row, double tmp_rv)
    : OnTheRoad(birth), row(row), tmp_rv(tmp_rv) {
    set_sprite(spr_steel);
    angle = row.slope;
    // The surface is laid in the beam's own frame, along its slope. On a climb of 23 degrees,
    // starting at -40 puts the paving about 37 further back and 16 lower than the beam's start.
    // The last beam runs on past its far end in the same way.
    const Vec2 start{row.ramp == Ramp::start ? -buried_length : 0, 0};
    pave({start, {size().x + (row.ramp == Ramp::end ? buried_length : 0), 0}});
}

void obj_beam::on_draw(Painter& painter) {
    if (!in_sight(2 * size().x))
        return;
    // A corner plate is bolted over its beams; any other cap bears them from below.
    const bool plated = row.support != on_the_road && row.support != level;
    if (plated)
        draw_steel(painter);
    draw_support(painter);
    if (!plated)
        draw_steel(painter);
}

// Cuts the ramp's length off the steel and puts the ramp picture there, mirrored at the far end.
// The rest is drawn from part.left along the slope, so a start beam's steel begins 134 along it
// and meets the ramp, while the others begin at their position.
void obj_beam::draw_steel(Painter& painter) const {
    Rect part = Rect::at({}, size());
    if (row.ramp == Ramp::start) {
        part.left = ramp_length;
        painter.sprite(spr_steel_start, position + polar(ramp_length, angle), {.scale = uniform(ramp_scale)});
    } else if (row.ramp == Ramp::end) {
        part.right -= ramp_length;
        painter.sprite(spr_steel_start, far_end() - polar(ramp_length, angle),
                       {.scale = {-ramp_scale, ramp_scale}});
    }
    painter.sprite_part(spr_steel, part, position + polar(part.left, angle), {.angle = angle});
}

void obj_beam::draw_support(Painter& painter) const {
    // Two anchors are needed because a climbing beam's box has its lowest point at the near end:
    // its lower right corner would hang far below the steel. Climbing beams therefore stand from
    // the far end, level and descending ones from the corner.
    const Vec2 end = far_end() + Vec2{0, size().y};
    const Rect bounds = box();
    const Vec2 corner{bounds.right, bounds.bottom};
    const auto stand = [&](Vec2 leg, Sprite cap, Vec2 cap_at, Vec2 cap_scale) {
        // The leg goes first, so that the cap covers its top.
        draw_leg(painter, leg);
        painter.sprite(cap, cap_at, {.scale = cap_scale});
    };
    switch (row.support) {
    case none: return;
    // The same plate as for the brow, turned to face the other way: the scales multiply to -0.9
    // across and 0.9 down.
    case crest: return stand(end + crest_leg, spr_steel_middle_down_2v, end, scaled(mirrored, plate_scale));
    case brow: return stand(corner + brow_leg, spr_steel_middle_down_2v, corner, plate_scale);
    case foot_of_climb:
        return stand(corner + foot_of_climb_leg, spr_steel_middle_2v, corner + foot_of_climb_plate, unscaled);
    case level: return stand(corner + level_leg, spr_steel_base_1, corner + level_cap, unscaled);
    case landing: return stand(corner + landing_leg, spr_steel_middle_2v, corner, mirrored);
    case on_the_road:
        // This support serves both slopes, and the sign of the angle picks the side. A level beam
        // would take the climbing branch.
        if (angle < 0)
            return stand(corner + descent_leg, spr_steel_base_2, corner + descent_cap, unscaled);
        return stand(end + climb_leg, spr_steel_base_2, end + climb_cap, mirrored);
    }
}

// Cuts the leg's picture to the length needed. With the road at 600 the foot is at 654, so a leg
// from 400 is 254 long. The top must lie above the foot, or the length is not positive.
void obj_beam::draw_leg(Painter& painter, Vec2 top) const {
    const double foot = tmp_rv + foot_below_road + foot_sink;
    painter.sprite_part(spr_steel_leg, Rect::at({}, {game().sprites().size(spr_steel_leg).x, foot - top.y}),
                        top);
    painter.sprite(spr_steel_bottom, {top.x + foot_offset, foot});
}

obj_beam_sensor::obj_beam_sensor(const Birth& birth) : OnTheRoad(birth) {
    body.add({.shape = sensor_band, .density = 0, .sensor = true});
    body.on_contact<obj_car>([this](obj_car&) { release_bridge(); });
}

// Acts on the first contact only. A sensor at 2000 disables each beam that starts before 5500,
// including those behind it; a bridge that starts further on stays solid.
void obj_beam_sensor::release_bridge() {
    if (std::exchange(is_collided, true))
        return;
    for (obj_beam& beam : world().all<obj_beam>())
        if (beam.position.x < position.x + sensor_reach)
            beam.body.set_enabled(false);
}

Vec2 create_beam_bridge(World& world, Vec2 start, double road_height) {
    Vec2 end = start;
    for (const BeamRow& row : template_generation_bridge) {
        // The bonus and the sensor are placed from the end of the previous beam, so both come
        // before the call that moves end on. From an end at (1000, 300), a gap of 500 puts the
        // bonus at (1250, 80) and the next beam at 1500.
        if (row.gap_before > 0)
            world.create<obj_bonus>(end + Vec2{row.gap_before / 2, -bonus_over_gap}, depths::bridge_bonus);
        if (row.sensor)
            world.create<obj_beam_sensor>(end + Vec2{sensor_lead, 0}, depths::beam_sensor);
        end = world.create<obj_beam>(end + Vec2{row.gap_before, 0}, depths::bridges, row, road_height)
                  .far_end();
        if (row.bonus_after)
            world.create<obj_bonus>(end - Vec2{0, bonus_over_beam}, depths::bridge_bonus);
    }
    return end;
}
