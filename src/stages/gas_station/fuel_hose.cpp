#include "stages/gas_station/fuel_hose.h"

#include "frame/drawing/hose.h"

#include <algorithm>

namespace {

constexpr double hose_width = 10;
constexpr double room_to_bend = 150;
constexpr double bulge[] = {1, 3, 1};
constexpr Frames pause_between_bulges = 5;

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
    const auto from_nozzle = [&](double reach, double turn) { return nozzle.apply(polar(reach, turn)); };
    // Too near the pump, the last bend would fold into a kink.
    Vec2 last_bend = from_nozzle(210, -182);
    last_bend.x = std::min(last_bend.x, outlet.x - room_to_bend);
    const Vec2 points[] = {nozzle.position,
                           from_nozzle(30, -94),
                           from_nozzle(50, -94),
                           from_nozzle(140, -62),
                           from_nozzle(240, -122),
                           from_nozzle(200, -152),
                           last_bend,
                           outlet + Vec2{0, 108},
                           outlet + Vec2{0, 58},
                           outlet};
    draw_bezier(painter, points, {.steps = samples, .width = hose_width, .arr = arr});
}
