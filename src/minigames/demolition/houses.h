// The five houses of the demolition: the pieces of each block, and the heights of the storeys.
#pragma once

#include "platform/assets.h"

#include <array>
#include <vector>

/// A piece of the house picture, placed at scene x = 0.85 × x and y = (0.85 × y + 78) × k.
struct DebrisEntry {
    Sprite sprite;
    double x = 0;
    double y = 0;
};

/// Block b stands in storey b / 2 and column b % 2 (0 in front, nearer the machine).
using HouseBlocks = std::vector<std::vector<DebrisEntry>>;
/// Of storeys 0, 1 and 2, from the ground up; 0 for a storey that the house lacks.
using StoreyHeights = std::array<double, 3>;

struct HouseTables {
    HouseBlocks build1, build2, build3, build4, build5;
    StoreyHeights floor_h_1{}, floor_h_2{}, floor_h_3{}, floor_h_4{}, floor_h_5{};
};

void scr_build1(HouseTables& into);
void scr_demolition_floor(HouseTables& into);
