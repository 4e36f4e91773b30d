// Reads a command line word by word, and throws `BadCommand` at what does not fit.
#pragma once

#include "platform/math/geometry.h"
#include "platform/storage/value.h"

#include <charconv>
#include <stdexcept>

struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Between calls `left` is empty or starts at a word, since whatever takes text also skips the
// blanks after it.
class Words {
public:
    // The view is not copied, so the line must outlive this object. For a line of blanks the
    // search gives `npos`, which plus 1 is 0, and everything is removed.
    explicit Words(std::string_view line) : left(line) {
        left.remove_suffix(left.size() - (left.find_last_not_of(blanks) + 1));
        skip_blanks();
    }

    bool empty() const { return left.empty(); }

    std::string word(std::string_view what) {
        if (empty())
            throw BadCommand(std::string(what) + " is missing");
        const std::string_view found = left.substr(0, left.find_first_of(blanks));
        left.remove_prefix(found.size());
        skip_blanks();
        return std::string(found);
    }

    /// Takes `prefix` when it comes next.
    bool take(std::string_view prefix) {
        // Matches characters, not whole words: taking "ab" from "abc" leaves "c".
        if (!left.starts_with(prefix))
            return false;
        left.remove_prefix(prefix.size());
        skip_blanks();
        return true;
    }

    template <class Number>
    Number number(std::string_view what, Number least, Number most) {
        const std::string text = word(what);
        Number value{};
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the word: for "12x" the parse stops at the x, not at the string's
        // closing zero. Both bounds are allowed, and the negated comparison also turns away a NaN.
        if (error != std::errc{} || *stop != '\0' || !(value >= least && value <= most))
            throw BadCommand(text + " will not do as " + std::string(what));
        return value;
    }

    /// True for the first of the two words, false for the second.
    bool choice(const std::string& yes, const std::string& no) {
        const std::string text = word(yes + " or " + no);
        if (text != yes && text != no)
            throw BadCommand(text + " is neither " + yes + " nor " + no);
        return text == yes;
    }

    // Keeps the blanks between the remaining words, and leaves nothing for `end` to object to.
    std::string rest(std::string_view what) {
        if (empty())
            throw BadCommand(std::string(what) + " is missing");
        const std::string all(left);
        left = {};
        return all;
    }

    Value json() {
        std::string problem;
        if (auto value = Value::parse(rest("the JSON"), &problem))
            return *value;
        throw BadCommand(problem);
    }

    void end() const {
        if (!empty())
            throw BadCommand("unexpected " + std::string(left));
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    // With only blanks left the search gives `npos`, which `min` cuts down to the length.
    void skip_blanks() { left.remove_prefix(std::min(left.size(), left.find_first_not_of(blanks))); }

    std::string_view left;
};
