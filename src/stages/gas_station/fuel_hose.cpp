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
    draw_bezier(painter, points, {.steps = samples, .width = hose_width, .arr = arr});
}
