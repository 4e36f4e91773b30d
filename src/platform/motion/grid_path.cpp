/*
 * Searches a grid for the shortest way with A*. The constructor lays out the cells all free,
 * `block` and `block_cell` close some, and `find` only reads them, so a cell has to be closed
 * before the searches that should heed it. Cells are stored row by row, and the search numbers
 * them alike: row * across + column.
 */
#include "platform/motion/grid_path.h"

#include <cmath>
#include <queue>

// Rounds up, so an area 95 wide with cells of 10 gets 10 columns; a negative area gets none.
// `cell` must be above 0. `closed` takes its size from `across` and `down`, which therefore have
// to be declared before it.
PathGrid::PathGrid(Vec2 corner, Vec2 area, double cell)
    : corner(corner), cell(cell), across(std::max(0, int(std::ceil(area.x / cell)))),
      down(std::max(0, int(std::ceil(area.y / cell)))), closed(std::size_t(across * down), false) {}

Rect PathGrid::cell_area(int column, int row) const {
    return Rect::at(corner + Vec2{column * cell, row * cell}, {cell, cell});
}

// Only ever closes cells, so the results of several calls add up.
void PathGrid::block(const std::function<bool(const Rect&)>& covers) {
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column)
            if (covers(cell_area(column, row)))
                block_cell(column, row);
}

void PathGrid::block_cell(int column, int row) {
    // Cells outside are ignored, because an unchecked column would land in a neighbouring row.
    if (column >= 0 && row >= 0 && column < across && row < down)
        closed[(std::size_t(row) * std::size_t(across)) + std::size_t(column)] = true;
}

bool PathGrid::blocked(int column, int row) const {
    // The range tests come first and keep the index within `closed`.
    return column < 0 || row < 0 || column >= across || row >= down ||
           closed[(std::size_t(row) * std::size_t(across)) + std::size_t(column)];
}

PathGrid::Cell PathGrid::cell_at(Vec2 point) const {
    // A plain cast would pull points just before the corner into cell 0; floor gives -1, which
    // `blocked` refuses.
    return {int(std::floor((point.x - corner.x) / cell)), int(std::floor((point.y - corner.y) / cell))};
}

Vec2 PathGrid::centre(Cell at) const {
    return corner + Vec2{(at.column + 0.5) * cell, (at.row + 0.5) * cell};
}

Path PathGrid::find(Vec2 from, Vec2 to, bool diagonals) const {
    const Cell start = cell_at(from);
    const Cell goal = cell_at(to);
    if (blocked(start.column, start.row) || blocked(goal.column, goal.row))
        return {};
    const auto index = [this](Cell at) {
        return (std::size_t(at.row) * std::size_t(across)) + std::size_t(at.column);
    };
    // Never more than the true remaining cost, which lets the search stop at the goal. For 5
    // across and 2 down with diagonals it gives about 5.83: two diagonal steps and three straight
    // ones.
    const auto estimate = [&](Cell at) {
        const double dx = std::abs(at.column - goal.column);
        const double dy = std::abs(at.row - goal.row);
        return diagonals ? std::max(dx, dy) + (std::sqrt(2.0) - 1) * std::min(dx, dy) : dx + dy;
    };

    constexpr double unreached = 1e18;
    std::vector<double> cost(closed.size(), unreached);
    std::vector<int> came_from(closed.size(), -1);
    struct Open {
        double guess;
        int cell;
        bool operator>(const Open& other) const { return guess > other.guess; }
    };
    // std::greater turns the queue round, so the lowest guess is on top.
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    cost[index(start)] = 0;
    open.push({estimate(start), int(index(start))});
    while (!open.empty()) {
        const Open here = open.top();
        open.pop();
        const Cell at{here.cell % across, here.cell / across};
        if (at.column == goal.column && at.row == goal.row)
            break;
        // A cell that gets a cheaper way is pushed again while its old entry stays queued. The old
        // one shows by its higher guess and is skipped; 1e-9 allows for rounding.
        if (here.guess > cost[std::size_t(here.cell)] + estimate(at) + 1e-9)
            continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const bool diagonal = dx != 0 && dy != 0;
                if ((dx == 0 && dy == 0) || (diagonal && !diagonals))
                    continue;
                const Cell next{at.column + dx, at.row + dy};
                // From (2, 2) to (3, 3), both (3, 2) and (2, 3) must be free, so no way cuts a
                // blocked corner.
                if (blocked(next.column, next.row) ||
                    (diagonal && (blocked(at.column + dx, at.row) || blocked(at.column, at.row + dy))))
                    continue;
                const double reached = cost[std::size_t(here.cell)] + (diagonal ? std::sqrt(2.0) : 1.0);
                if (reached + 1e-9 >= cost[index(next)])
                    continue;
                cost[index(next)] = reached;
                came_from[index(next)] = here.cell;
                open.push({reached + estimate(next), int(index(next))});
            }
    }
    if (cost[index(goal)] >= unreached)
        return {};

    // Walks back from the goal, then reverses. The end cells add the exact points instead of their
    // centres. When both points share a cell, the loop does not run and the way is one straight
    // line.
    std::vector<Vec2> points{to};
    for (int step = came_from[index(goal)]; step >= 0 && step != int(index(start));
         step = came_from[std::size_t(step)])
        points.push_back(centre({step % across, step / across}));
    points.push_back(from);
    std::ranges::reverse(points);
    return Path(points);
}
