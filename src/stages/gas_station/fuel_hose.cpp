#include "stages/gas_station/fuel_hose.h"

#include "frame/drawing/hose.h"

#include <algorithm>
#include <array>

namespace {

constexpr double hose_width = 10;
constexpr double room_to_bend = 150;
constexpr double bulge[] = {1, 3, 1};
constexpr Frames pause_between_bulges = 5;

/// The hose's course: how far from the nozzle's handle, and in which direction from it, it passes.
constexpr struct {
    double reach;
    double turn;
} bends[] = {{30, -94}, {50, -94}, {140, -62}, {240, -122}, {200, -152}, {210, -182}};
/// Below the outlet, where the hose has straightened.
constexpr double upright_bends[] = {108, 58};

/// The soft shadow the hose casts on the vehicle it lies over, so that it reads as resting on the
/// bonnet and cab rather than passing through them. It is cast near the nozzle and fades out where the
/// hose rises free towards the pump.
constexpr Vec2 shadow_offset{4, 12};
constexpr double shadow_spread = 2;
constexpr double shadow_alpha = 0.32;
constexpr double shadow_full_until = 0.4; ///< of the way from the nozzle
constexpr double shadow_gone_at = 0.7;

} // namespace

void FuelHose::flow(bool pump_runs) {
    if (pause > 0) {
        --pause;
        return;
    }
    const auto empty = [this] { return std::ranges::max(arr) == 0; };
    if (empty()) {
        if (pump_runs)
            std::ranges::copy(bulge, arr.begin());
        return;
    }
    std::shift_right(arr.begin(), arr.end(), 1);
    arr.front() = 0;
    if (empty())
        pause = pause_between_bulges;
}

void FuelHose::flatten() {
    for (double& width : arr)
        width = approach(width, 0, 1);
}

namespace {

void draw_shadow(Painter& painter, std::span<const Vec2> points, int steps) {
    if (!painter.fills_pixels())
        return;
    const auto point_at = [&](int step) {
        return bezier_point(points, double(step) / steps) + shadow_offset;
    };
    const auto alpha_at = [&](int step) {
        const double t = double(step) / steps;
        return shadow_alpha *
               std::clamp((shadow_gone_at - t) / (shadow_gone_at - shadow_full_until), 0.0, 1.0);
    };
    const auto side_at = [&](Vec2 from, Vec2 to) {
        return polar(hose_width / 2 + shadow_spread, direction(to, from) + 90);
    };
    Vec2 last = point_at(0);
    Vec2 last_side = side_at(last, point_at(1));
    for (int step = 1; step <= steps && alpha_at(step - 1) > 0; ++step) {
        const Vec2 point = point_at(step);
        const Vec2 side = side_at(last, point);
        const Vertex piece[] = {{point - side, {0, 0}, colours::black, alpha_at(step)},
                                {point + side, {1, 0}, colours::black, alpha_at(step)},
                                {last - last_side, {0, 1}, colours::black, alpha_at(step - 1)},
                                {last + last_side, {1, 1}, colours::black, alpha_at(step - 1)}};
        painter.strip(piece);
        last = point;
        last_side = side;
    }
}

} // namespace

void FuelHose::draw(Painter& painter, const Placement& nozzle, Vec2 outlet) const {
    // The hose's control points (`hose_pos_x`, `hose_pos_y`).
    std::array<Vec2, 1 + std::size(bends) + std::size(upright_bends) + 1> points;
    auto point = points.begin();
    *point++ = nozzle.position;
    for (const auto& bend : bends)
        *point++ = nozzle.apply(polar(bend.reach, bend.turn));
    // Too near the pump, the last bend would fold into a kink.
    point[-1].x = std::min(point[-1].x, outlet.x - room_to_bend);
    for (const double below : upright_bends)
        *point++ = outlet + Vec2{0, below};
    *point = outlet;
    draw_shadow(painter, points, samples);
    draw_bezier(painter, points, {.steps = samples, .width = hose_width, .arr = arr});
}
