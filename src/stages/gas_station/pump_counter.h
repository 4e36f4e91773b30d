// The pump's counter: three digits and a rolling drum, which a push keeps running for two seconds.
#pragma once

#include "platform/math/geometry.h"

class Painter;

class PumpCounter {
public:
    explicit PumpCounter(double fuel) : fuel(fuel) {}

    void push();
    /// Counts a frame's fuel, while it runs.
    void step();
    /// Stops on a whole number, with the drum at 0.
    void settle();

    bool running() const { return go > 0; }
    double given() const { return number; }
    double share() const { return number / fuel; }
    bool reached_fuel() const { return at_least(number, fuel); }

    /// The drum overhangs its window, so the pump's front goes over this.
    void draw(Painter& painter, const Placement& pump) const;

private:
    double fuel;
    double number = 0;
    double num3 = 0; ///< the rolling drum, 0 to 9
    Frames go = 0;
};
