// A number that changes over the length of a sound, such as a gliding pitch.
#pragma once

#include <vector>

namespace bake::sound {

class Sweep {
public:
    /// `place` runs from 0 at the start of the sound to 1 at its end.
    struct Point {
        double place, value;
    };

    Sweep(double constant) : points{{0, constant}} {}
    /// A `musical` sweep moves by equal ratios, as the ear expects of a frequency.
    Sweep(std::vector<Point> points, bool musical);

    double at(double place) const;
    double mean() const;

private:
    std::vector<Point> points;
    bool musical = false;
};

} // namespace bake::sound
