#pragma once

#include "core/error.h"

#include <string_view>
#include <vector>

namespace bake::pictures {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Box joined(const Box& other) const;

    /// Wider by `margin` on every side, and then out to whole numbers.
    Box grown(double margin) const;
};

/// An SVG transform.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Matrix operator*(const Matrix& inner) const;
    Point operator*(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    double largest_scale() const;
};

/// Numbers parted by spaces or commas.
std::vector<double> parse_numbers(std::string_view text, const Place& place);
double parse_number(std::string_view text, const Place& place);
Box parse_box(std::string_view text, const Place& place);
Matrix parse_transform(std::string_view text, const Place& place);

} // namespace bake::pictures
