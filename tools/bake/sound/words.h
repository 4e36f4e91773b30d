// The words of one line of a recipe, taken one by one as numbers, times, pitches and sweeps.
#pragma once

#include "sound/sweep.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

std::vector<std::string> split(std::string_view text, char separator);

/// The MIDI key of "C4", "F#5" or "Bb2".
std::optional<int> key_of(std::string_view note);

/// What a number stands for, which decides how it may be written and what it may be.
enum class Unit {
    plain,
    amount,  ///< Above 0.
    part,    ///< From 0 to 1.
    hertz,   ///< Above 0, or a note.
    moment,  ///< Seconds, or frames as "12f".
    duration ///< A moment above 0.
};

/// These throw a Fault on what is not a number of that unit.
double number_of(std::string_view word, Unit unit);
/// "200>900>300" spreads its points evenly; "200>900@.1>300" places one.
Sweep sweep_of(std::string_view word, Unit unit);

class Words {
public:
    /// Splits at blanks, and stops at a word that starts with '#'.
    explicit Words(std::string_view line);

    bool empty() const { return words.empty(); }
    /// The next word, or "" at the end.
    std::string peek() const { return empty() ? "" : words.front(); }
    bool has(std::string_view word) const;

    std::string take();
    double take_number(Unit unit) { return number_of(take(), unit); }
    Sweep take_sweep(Unit unit) { return sweep_of(take(), unit); }
    /// Takes the next word if it is this one.
    bool take_if(std::string_view word);

    /// Takes `name` and the word after it from anywhere in the line.
    std::optional<std::string> option(std::string_view name);
    std::optional<double> option(std::string_view name, Unit unit);

private:
    std::vector<std::string> words;
    std::string last_taken;
};

} // namespace bake::sound
