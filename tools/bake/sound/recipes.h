// The recipes of all ".sound" files. docs/content.md describes the language.
#pragma once

#include "core/content.h"
#include "core/job.h"
#include "sound/clip.h"

#include <map>
#include <optional>

namespace bake::sound {

/// Runs `work`, and turns a Fault in it into an Error at that place.
auto at_place(const Place& place, auto work) try { return work(); } catch (const Fault& fault) {
    throw Error(place, fault.what());
}

/// The loudness, in decibels, of a kind of sound such as "effect" or "music".
double level_of(std::string_view kind);

using Parameters = std::map<std::string, std::string>;

struct Recipe {
    struct Line {
        Place place;
        std::string text;
    };

    Place place;
    std::string name;
    bool is_layer = false; ///< Only for other recipes to play.
    Parameters parameters; ///< With their defaults.
    double level = 0;      ///< That of its kind.
    double gain = 0;       ///< Decibels on top of the level.
    std::optional<double> seconds;
    bool loop = false;
    std::vector<Line> lines;
};

class Recipes {
public:
    explicit Recipes(const Content& content);

    const std::vector<Recipe>& all() const { return recipes; }

    /// What `play name` means in that file: its own recipe, else a layer of the kit or any sound.
    const Recipe& find(const std::string& name, const std::string& file) const;

    /// Adds the text of the recipe and of all that it plays. Throws if it ends up playing itself.
    void add_to_key(const Recipe& recipe, Key& key, int depth = 0) const;

private:
    void read(const std::string& file, const std::string& text);

    std::vector<Recipe> recipes;
};

} // namespace bake::sound
