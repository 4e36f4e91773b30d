// The hills: three octaves of value noise, handed out piece by piece.
#pragma once

#include "platform/math/geometry.h"
#include "vehicles/hill_noise.h"

#include <array>
#include <cstdint>

inline constexpr double piece_width = 192;
inline constexpr double segment_width = piece_width / 2;
/// The wheels run this far below a piece's heights.
inline constexpr double road_line_drop = 36;

/// Piece number 0 starts this many pieces right of x = 0.
inline constexpr int pieces_left_of_zero = 8;

/// Where the track's piece of that number starts.
constexpr double piece_x(int numb) {
    return piece_width * (numb + pieces_left_of_zero);
}

/// A piece's heights, as y values.
struct Profile {
    std::array<double, 3> heights{}; ///< at its start, middle and end
    double before = heights[0];      ///< in the middle of the piece before

    double start() const { return heights[0]; }
    double middle() const { return heights[1]; }
    double end() const { return heights[2]; }
    /// At that distance from its start; beyond its ends the slope goes on.
    double at(double along) const;
    /// Of its first half, from -90 to 90; above 0 it climbs.
    double slope() const { return angle_between(0, direction({0, start()}, {segment_width, middle()})); }
    Profile lowered(double by) const { return {{start() + by, middle() + by, end() + by}, before + by}; }
};

class Terrain {
public:
    static Terrain story(std::uint64_t seed);
    static Terrain endless(std::uint64_t seed, int level);

    double hill_height;                 ///< how deep the valleys go
    double current_lvl_max_hill_height; ///< what that grows to, by 1 a piece
    double rv = 0;                      ///< the height at which the next piece starts

    double height(int sample) const;
    /// The next piece of the hills, and a level one after which they go on where they stopped.
    Profile next_piece();
    Profile held_piece();
    void deepen();

    // Looks ahead at the piece before the `k`th from here, as if none were held.
    double probe_height(int k) const { return height(gx + 2 * k - 2); }
    double check_direction_part_road(int k) const;
    int sample() const { return gx; }

private:
    Terrain(std::uint64_t seed, double hill_height);

    std::uint64_t seed;
    int gx = 0;
    double last_middle = 0;
};
