// How each vehicle is put together, from the tables in content/vehicles/ (see docs/vehicles.md).
#pragma once

#include "frame/run/difficulty.h"
#include "frame/run/vehicle.h"
#include "platform/math/geometry.h"

#include <string>
#include <vector>

class Game;

/// Lengths are at the vehicle's scale 1.
struct PartRow {
    Sprite sprite;
    Vec2 offset; ///< from the vehicle's origin to the part's
    double depth = 0;
    int group = 0;
    /// Tool points are subtracted from the part's position.
    std::vector<Vec2> weld;
    std::vector<Vec2> screw;
};

/// A weld or screw row of a record, by its sprite's name.
struct ToolRow {
    std::string sprite;
    std::vector<Vec2> points;
};

struct PartLayout {
    Sprite silhouette;            ///< the vehicle's entry of `shape_array`
    std::vector<PartRow> partall; ///< group by group
    /// The record's tool rows in the order they were loaded, those of a sprite with no part row too, so
    /// that the record is written back with every row.
    std::vector<ToolRow> weld_rows;
    std::vector<ToolRow> screw_rows;
    std::vector<Vec2> drops; ///< from the vehicle's origin to the places of water drops
    double xShift = 0;
};

/// The layout that the assembly offers on a difficulty level, always from the packaged tables.
PartLayout scr_returnDifStruct(const Game& game, Vehicle vehicle, Difficulty level);
/// The layout that is the same on every level, whose drops the service stage places: the editor's, while
/// one is kept on a desktop.
PartLayout scr_returnStruct(const Game& game, Vehicle vehicle);
/// The destroyer as it comes in for a new rope and ball.
PartLayout repair_layout(const Game& game, Difficulty level);
