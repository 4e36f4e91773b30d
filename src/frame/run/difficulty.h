// The three difficulty levels, and tables with a row for each.
#pragma once

/// The values are those of the progress key "dif_lvl".
enum class Difficulty { low, medium, hard };

/// `constexpr ByDifficulty<double> reach{120, 80, 50};` is read as `reach[difficulty()]`.
template <class T>
struct ByDifficulty {
    T low;
    T medium;
    T hard;

    constexpr const T& operator[](Difficulty level) const {
        return level == Difficulty::low ? low : level == Difficulty::medium ? medium : hard;
    }
};
