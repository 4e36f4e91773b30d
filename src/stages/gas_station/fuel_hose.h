// The hose from the pump to the nozzle, with the gulps of fuel that travel along it.
#pragma once

#include "platform/math/geometry.h"

#include <array>

class Painter;

class FuelHose {
public:
    /// Moves the bulge on by a frame. A new one starts only while the pump runs.
    void flow(bool pump_runs);
    void flatten();
    /// It leaves the nozzle's handle, and ends straight upwards at `outlet`.
    void draw(Painter& painter, const Placement& nozzle, Vec2 outlet) const;

private:
    static constexpr int samples = 30;

    std::array<double, samples + 2> arr{}; ///< extra widths, from the pump's end
    Frames pause = 0;
};
