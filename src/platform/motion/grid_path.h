// A grid of square cells over an area, some of them blocked, through which ways are searched.
#pragma once

#include "platform/motion/path.h"

#include <functional>
#include <vector>

class PathGrid {
public:
    /// Cells of `cell` units from `corner`; a part cell at the far edges counts as a whole one.
    PathGrid(Vec2 corner, Vec2 area, double cell);

    int columns() const { return across; }
    int rows() const { return down; }
    /// The area of a cell.
    Rect cell_area(int column, int row) const;

    /// Blocks every cell whose area `covers` claims.
    void block(const std::function<bool(const Rect&)>& covers);
    void block_cell(int column, int row);
    /// Cells outside the grid count as blocked.
    bool blocked(int column, int row) const;

    /// The shortest way from one point to the other through free cells: from `from`, through the centres
    /// of the cells between, to `to`. A diagonal step needs both cells beside it free. When either end
    /// lies in a blocked cell or outside, or no way exists, the path has length 0.
    Path find(Vec2 from, Vec2 to, bool diagonals) const;

private:
    struct Cell {
        int column;
        int row;
    };
    Cell cell_at(Vec2 point) const;
    Vec2 centre(Cell at) const;

    Vec2 corner;
    double cell;
    int across;
    int down;
    std::vector<bool> closed;
};
