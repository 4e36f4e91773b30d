#include "frame/word.h"

#include <fmt/format.h>

Word::Word(double number)
    // Adding 0 takes the sign off a negative zero.
    : text(fmt::format("{:.{}f}", number + 0.0, number == std::floor(number) ? 0 : 2)) {}

Word::Word(Vec2 point) : text(joined("[", point.x, ", ", point.y, "]")) {}
