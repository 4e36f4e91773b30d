/*
 * Picks indices, computes factorials and converts text. Both number readers tidy their text first
 * and then share one parser, which gives 0 for what it cannot read.
 */
#include "frame/helpers.h"

#include "platform/math/random.h"
#include "platform/storage/value.h"

#include <charconv>

namespace {

bool is_digit(char letter) {
    return letter >= '0' && letter <= '9';
}

double leading_number(std::string_view text) {
    // std::from_chars accepts no leading plus. It leaves the number at 0 when it finds none, and
    // ignores text after the number.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not itself replaced.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

int irandom_unique(Random& random, int current, int count) {
    // From 2 of 5, adding 1 to 4 gives 3, 4, 0 or 1, never 2 again.
    return (current + random.whole(1, count - 1)) % count;
}

double math_factorial(double n) {
    if (n == 0)
        return 1;
    double product = n;
    for (double factor = n - 1; factor > 1; --factor)
        product *= factor;
    return product;
}

std::string remove_parentheses(std::string text) {
    std::erase(text, '"');
    return text;
}

std::string convert_to_json(std::string text) {
    replace_all(text, " = ", ":");
    replace_all(text, ";", ",");
    return text;
}

double safe_real(const Value& value) {
    if (!value.is_text())
        return value.number();

    constexpr std::string_view marks = "+-.e";
    const std::string text = value.text();
    std::string taken;
    // Starts true so that a leading sign is kept. Of "1,234.50 $" the comma, space and dollar are
    // skipped, which leaves 1234.50.
    bool after_digit = true;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (is_digit(letter)) {
            taken += letter;
            after_digit = true;
        } else if (after_digit && marks.find(letter) != std::string_view::npos) {
            after_digit = false;
            if (letter != 'e' || index > 0)
                taken += letter;
        }
    }
    return leading_number(taken);
}

double f_real(std::string text) {
    std::erase(text, ' ');
    return leading_number(text);
}

double conv_time_epoch(std::string milliseconds) {
    return f_real(std::move(milliseconds)) / 1000;
}
