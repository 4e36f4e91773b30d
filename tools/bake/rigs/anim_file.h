#pragma once

#include "core/error.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::rigs {

/// One line of an .anim file. Whoever obeys it takes the words it knows, then calls finish().
class Line {
public:
    Line(Place place, std::vector<std::string> words);

    [[noreturn]] void fail(const std::string& reason) const;

    bool empty() const { return words.empty(); }
    const std::string& peek() const { return words.front(); }
    /// Takes the next word; `what` describes it in the complaint when there is none.
    std::string word(std::string_view what);
    double number(std::string_view what) { return to_number(word(what)); }
    /// Takes the next word if it is a number.
    std::optional<double> optional_number();
    /// Takes all the numbers that come next, separated by spaces or commas.
    std::vector<double> numbers();

    /// These take "name", "name 3" and "name 3,4 5" from anywhere in the line.
    bool flag(std::string_view name);
    std::optional<double> option(std::string_view name);
    std::vector<double> list(std::string_view name);
    /// An option that must be above zero.
    std::optional<double> positive(std::string_view name);

    /// Fails if a word was not taken.
    void finish() const;

    double to_number(std::string_view text) const;

    /// Set on the lines of a clip by "use ... at", which delays them, and by "use ... from ... to".
    std::optional<double> delay, default_from, default_to;

private:
    std::vector<double> numbers_at(size_t index);

    Place place;
    std::vector<std::string> words;
};

/// An animation as written, with the clips that it uses spelt out.
struct AnimationSource {
    Line heading;
    std::string rig;
    std::string name;
    double length = 0;
    std::string after;
    std::vector<Line> lines;
};

std::vector<AnimationSource> parse_anim_file(const std::string& file, std::string_view text);

/// The non-empty parts of the text between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::optional<double> parse_number(std::string_view text);

} // namespace bake::rigs
