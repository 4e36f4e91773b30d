/*
 * Keeps the soap as a list of bare cells and a list of bubbles. The constructor lays a grid over
 * the shape and lists the cells inside it, soap() turns cells into bubbles, and rinse() takes
 * bubbles away. Rinsing does not make a cell bare again, so soaping runs one way. grow() has to be
 * called once a frame for new bubbles to appear in draw().
 */
#include "stages/service/foam.h"

#include "assets/stages/service.h"
#include "platform/graphics/painter.h"
#include "platform/math/random.h"
#include "platform/world/entity.h"

namespace {

constexpr int band_rows = 3;
constexpr int bubbles_per_cell = 10;
constexpr int bubble_scatter = 16;
constexpr double growth_speed = 0.15;
constexpr double growth_stagger = 0.12; ///< a cell's bubbles swell one after another
constexpr double lather_alpha = 0.78; ///< so that the vehicle's shape shows through where the lather is thin

} // namespace

Foam::Foam(const Entity& shape) : corner(shape.box().corner()) {
    // Only whole cells count: a box 100 wide gives int(3.125) = 3 columns, and the strip left over
    // gets none.
    const Vec2 cells = shape.box().size() / cell_size;
    for (int column = 0; column < int(cells.x); ++column)
        for (int row = 0; row < int(cells.y); ++row)
            if (shape.contains_exactly(centre_of(column, row)))
                bare.push_back(centre_of(column, row));
    // Kept apart because bare shrinks with soaping, while shares are taken of the full count.
    elements = int(bare.size());
}

Vec2 Foam::centre_of(double column, double row) const {
    return corner + Vec2{column + 0.5, row + 0.5} * cell_size;
}

bool Foam::soap(Vec2 brush, Random& random) {
    // Measured from the first cell's centre: a brush 40 to the right of it gives 1.25, so column
    // 1. The band takes that cell and the two rows below it.
    const Vec2 cell = (brush - centre_of(0, 0)) / cell_size;
    bool soaped = false;
    for (int row = 0; row < band_rows; ++row) {
        const Vec2 centre = centre_of(std::floor(cell.x), std::floor(cell.y) + row);
        // Nothing is erased for a cell outside the shape or one already soaped, so no cell gets
        // its bubbles twice.
        if (std::erase_if(bare, [&](Vec2 other) { return same(distance(other, centre), 0); }) == 0)
            continue;
        soaped = true;
        const auto stray = [&] { return double(random.whole(-bubble_scatter, bubble_scatter)); };
        for (int index = 0; index < bubbles_per_cell; ++index)
            bubles.push_back({centre + Vec2{stray(), stray()}, index, -index * growth_stagger});
    }
    return soaped;
}

int Foam::rinse(Vec2 centre, double radius) {
    return int(std::erase_if(
        bubles, [&](const Bubble& bubble) { return is_below(distance(bubble.position, centre), radius); }));
}

void Foam::grow() {
    for (Bubble& bubble : bubles)
        bubble.growth = approach(bubble.growth, 1, growth_speed);
}

void Foam::draw(Painter& painter) const {
    if (!painter.fills_pixels())
        return;
    for (const Bubble& bubble : bubles)
        if (bubble.growth > 0)
            painter.sprite(spr_foam, bubble.position,
                           {.frame = double(bubble.shape),
                            .scale = uniform(eased(Ease::back, bubble.growth)),
                            .alpha = lather_alpha});
}
