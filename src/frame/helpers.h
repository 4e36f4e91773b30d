// Small functions with no state of their own.
#pragma once

#include "platform/math/geometry.h"

#include <string>
#include <string_view>
#include <vector>

class Random;
class Value;

/// The index of the first element that equals `value`, or -1.
template <class Range, class T>
constexpr int array_find(const Range& range, const T& value) {
    const auto found = std::find(std::begin(range), std::end(range), value);
    return found == std::end(range) ? -1 : int(std::distance(std::begin(range), found));
}

template <class T>
int list_find(const std::vector<T>& list, const std::type_identity_t<T>& value) {
    return array_find(list, value);
}

template <class Range, class T>
// There is no create_wheel among these: it did nothing.
constexpr bool is_among(const T& value, const Range& range) {
    return array_find(range, value) >= 0;
}

/// Calls `visit(element, index)`. Elements added meanwhile are not visited.
template <class List, class Visitor>
void foreach_list(List& list, Visitor visit) {
    for (std::size_t index = 0, count = list.size(); index < count && index < list.size(); ++index)
        visit(list[index], int(index));
}

/// One of the `count` indices other than `current`. `count` is at least 2.
int irandom_unique(Random& random, int current, int count);

/// Circles that touch count as overlapping.
inline bool circle_collision_circle(Vec2 centre_a, double radius_a, Vec2 centre_b, double radius_b) {
    return at_most(distance(centre_a, centre_b), radius_a + radius_b);
}

/// The share of the way from `from` to `to` at which `value` lies; 0 when there is no way.
constexpr double lecf(double from, double to, double value) {
    return from == to ? 0 : (value - from) / (to - from);
}

double math_factorial(double n);

/// Drops the double quotes, and only those.
std::string remove_parentheses(std::string text);
/// Turns "a = 1;b = 2" into "a:1,b:2".
std::string convert_to_json(std::string text);

/// Reads a number out of a text such as "1,234.50 $". What holds none gives 0.
double safe_real(const Value& value);
/// Reads a number that may have spaces in it. A text without digits gives 0.
double f_real(std::string text);
/// From milliseconds since 1970, as text, to the device's time.
double conv_time_epoch(std::string milliseconds);
