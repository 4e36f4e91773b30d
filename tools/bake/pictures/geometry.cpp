/*
 * Does the arithmetic of boxes and SVG matrices, and reads both from text. The parsers for a
 * number, a box and a transform rest on parse_numbers, and bad text ends in an Error that carries
 * the caller's place and quotes the text.
 */
#include "pictures/geometry.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace bake::pictures {
namespace {

constexpr std::string_view separators = " ,\t\r\n";

// Gives nothing for an unknown name or a wrong count of numbers, which parse_transform turns into
// an error.
std::optional<Matrix> transform_step(std::string_view name, const std::vector<double>& n) {
    if (n.empty())
        return std::nullopt;
    const double radians = n[0] * std::numbers::pi / 180;
    const Matrix turn{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)};
    if (name == "translate" && n.size() <= 2)
        return Matrix{.e = n[0], .f = n.size() == 2 ? n[1] : 0};
    // A single number scales both axes, since it is first and last at once.
    if (name == "scale" && n.size() <= 2)
        return Matrix{.a = n[0], .d = n.back()};
    if (name == "rotate" && n.size() == 1)
        return turn;
    // Read from the right: the pivot goes to the origin, the turn happens, and the pivot goes
    // back.
    if (name == "rotate" && n.size() == 3)
        return Matrix{.e = n[1], .f = n[2]} * turn * Matrix{.e = -n[1], .f = -n[2]};
    if (name == "skewX" && n.size() == 1)
        return Matrix{.c = std::tan(radians)};
    if (name == "skewY" && n.size() == 1)
        return Matrix{.b = std::tan(radians)};
    if (name == "matrix" && n.size() == 6)
        return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    return std::nullopt;
}

} // namespace

Box Box::joined(const Box& other) const {
    // An empty box adds nothing, so a union can start from a default box without pulling in the
    // point 0, 0.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Box Box::grown(double margin) const {
    // The size is measured from the rounded edges: x 0.5 and width 2 with margin 1 give left -1,
    // right 4 and width 5.
    const double left = std::floor(x - margin), top = std::floor(y - margin);
    return {left, top, std::ceil(right() + margin) - left, std::ceil(bottom() + margin) - top};
}

Matrix Matrix::operator*(const Matrix& m) const {
    // The product applies `m` to a point first and this matrix second.
    const Point shift = *this * Point{m.e, m.f};
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, shift.x, shift.y};
}

double Matrix::largest_scale() const {
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

std::vector<double> parse_numbers(std::string_view text, const Place& place) {
    std::vector<double> numbers;
    for (std::size_t at = 0; (at = text.find_first_not_of(separators, at)) != text.npos;) {
        double number = 0;
        // from_chars takes no leading plus, so it is stepped over, but it does take "inf" and
        // "nan", hence the check for finite numbers. Reading resumes where a number ended, so
        // "1-2" gives 1 and -2.
        const auto [end, fault] = std::from_chars(&text[at] + (text[at] == '+'), text.end(), number);
        if (fault != std::errc{} || !std::isfinite(number))
            throw Error(place, fmt::format("expected numbers, not \"{}\"", text));
        numbers.push_back(number);
        at = end - text.data();
    }
    return numbers;
}

double parse_number(std::string_view text, const Place& place) {
    const std::vector<double> numbers = parse_numbers(text, place);
    if (numbers.size() != 1)
        throw Error(place, fmt::format("expected a number, not \"{}\"", text));
    return numbers[0];
}

Box parse_box(std::string_view text, const Place& place) {
    const std::vector<double> n = parse_numbers(text, place);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0)
        throw Error(place, fmt::format("expected \"x y width height\", not \"{}\"", text));
    return {n[0], n[1], n[2], n[3]};
}

Matrix parse_transform(std::string_view text, const Place& place) {
    Matrix whole;
    // The step written last acts first: "translate(10) scale(2)" takes x = 3 to 16. Blank text
    // gives the identity.
    for (std::size_t at = 0; (at = text.find_first_not_of(separators, at)) != text.npos;) {
        // Without an opening bracket `open` is npos and the second search fails too, so testing
        // `close` is enough.
        const auto open = text.find('(', at), close = text.find(')', open);
        std::optional<Matrix> step;
        if (close != text.npos)
            step = transform_step(text.substr(at, text.find_first_of(" (", at) - at),
                                  parse_numbers(text.substr(open + 1, close - open - 1), place));
        if (!step)
            throw Error(place, fmt::format("\"{}\" is not a transform", text));
        whole = whole * *step;
        at = close + 1;
    }
    return whole;
}

} // namespace bake::pictures
