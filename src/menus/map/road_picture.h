// The road on which the map's icons stand: painted once in a run, then drawn on both screens.
#pragma once

#include "platform/assets.h"
#include "platform/math/geometry.h"

#include <vector>

class Game;
class Path;
class Value;

/// Painted along `points` once in a run, and kept in `main_menu_road_sprite`. Its origin is the scene's,
/// and it has the camera's size; a camera that has none gets 1024 x 575 first.
Sprite road_picture(Game& game, const Value& points);

/// A slice across the road, turned to run along it.
struct RoadStamp {
    Vec2 at;
    double angle;
};
struct RoadDash {
    Vec2 from;
    Vec2 to;
};
/// What the road picture is made of.
std::vector<RoadStamp> road_stamps(const Path& path);
std::vector<RoadDash> road_dashes(const Path& path);
