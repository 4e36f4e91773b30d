// What is drawn in front of what, from the back.
#pragma once

namespace depths {

inline constexpr double sky_fill = 190;
inline constexpr double sky = 110;
inline constexpr double sun = 109;
inline constexpr double sky_life = 103.8; ///< a kite and birds: before the mountains, behind the meadow
inline constexpr double meadow = 103.5;
inline constexpr double nearest_clouds = 103;
inline constexpr double controller = 90;
inline constexpr double verge = 89.5; ///< trees and gates, behind every piece of road
inline constexpr double ground = 89;
inline constexpr double streamed_ground = 88;
inline constexpr double finish_building = 88;
inline constexpr double planks = 87;
inline constexpr double tunnel = 85.5;
inline constexpr double car = 85;
inline constexpr double props = 84;
inline constexpr double shutters = 80;
inline constexpr double star_arc = 75;
inline constexpr double bridges = 70;
inline constexpr double shutter_button = 70;
inline constexpr double darkness = 65;
inline constexpr double celebration = 50;
inline constexpr double gauges = -3;
inline constexpr double progress_stars = -5;
inline constexpr double boards = -5;
inline constexpr double board_button = -10;
inline constexpr double bridge_bonus = -60;
inline constexpr double bonus = -65;
inline constexpr double beam_sensor = -100;
inline constexpr double controls = -500;

} // namespace depths
