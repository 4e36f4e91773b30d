// Small functions with no state of their own.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

class Value;

/// The index of the first element that equals `value`, or -1.
template <class Range, class T>
constexpr int array_find(const Range& range, const T& value) {
    const auto found = std::find(std::begin(range), std::end(range), value);
    return found == std::end(range) ? -1 : int(std::distance(std::begin(range), found));
}

template <class Range, class T>
constexpr bool is_among(const T& value, const Range& range) {
    return array_find(range, value) >= 0;
}

/// The share of the way from `from` to `to` at which `value` lies; 0 when there is no way.
constexpr double lecf(double from, double to, double value) {
    return from == to ? 0 : (value - from) / (to - from);
}

/// Reads a number out of a text such as "1,234.50 $". What holds none gives 0.
double safe_real(const Value& value);
/// Reads a number that may have spaces in it. A text without digits gives 0.
double f_real(std::string text);
