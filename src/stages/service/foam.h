// The soap on a vehicle: a grid of cells over its shape, and the bubbles on those that are soaped.
#pragma once

#include "platform/math/geometry.h"

#include <vector>

class Entity;
class Painter;
class Random;

class Foam {
public:
    static constexpr double cell_size = 32;

    struct Bubble {
        Vec2 position;
        int shape = 0;
        double growth = 0; ///< it is full-grown at 1, and unseen below 0
    };

    explicit Foam(const Entity& shape);

    /// Soaps a band of one cell by three at the brush. Answers whether any of them was still bare.
    bool soap(Vec2 brush, Random& random);
    /// Answers how many bubbles it took.
    int rinse(Vec2 centre, double radius);
    void rinse_all() { bubles.clear(); }

    int cell_count() const { return elements; }
    const std::vector<Vec2>& bare_cells() const { return bare; }
    const std::vector<Bubble>& bubbles() const { return bubles; }

    void grow();
    void draw(Painter& painter) const;

private:
    Vec2 centre_of(double column, double row) const;

    Vec2 corner;
    // The grid's columns and rows (weith_tile, high_tile) are counted in the constructor.
    int elements = 0;
    // bare counts the other way from bubEl; the mask compares it with its share (bubToler), and allbub is
    // bubbles().size().
    std::vector<Vec2> bare; ///< the centres of the cells that still want soap
    std::vector<Bubble> bubles;
};
