/*
 * Reads the ".sound" files into one flat list of recipes, finds what a `play` line refers to, and
 * feeds a recipe with all that it plays into a job's key. Only headings are parsed here. The lines
 * below them are kept as text with their places, so that later errors can point at them.
 */
#include "sound/recipes.h"

#include "sound/words.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake::sound {
namespace {

struct Kind {
    std::string_view name;
    double level;
};

constexpr Kind kinds[] = {{"voice", -14}, {"jingle", -17}, {"effect", -19},
                          {"soft", -24},  {"music", -30},  {"engine", -27}};

Recipe read_heading(const Place& place, Words& words) {
    Recipe recipe{.place = place, .is_layer = words.take() == "layer"};
    recipe.name = words.take();
    if (recipe.is_layer) {
        // All that follows a layer's name is a parameter: "pitch=440" stores "440" under "pitch".
        // A layer returns before the options, so it keeps the default level, gain and length.
        while (!words.empty()) {
            const std::vector<std::string> pair = split(words.take(), '=');
            if (pair.size() != 2)
                throw Fault("a layer's parameters are written name=default");
            recipe.parameters[pair[0]] = pair[1];
        }
        return recipe;
    }
    recipe.gain = words.option("gain", Unit::plain).value_or(0);
    recipe.loop = words.has("loop");
    // The length follows "loop" in a loop and "for" otherwise; with neither it stays empty. The
    // kind is taken after the options, and a word left over after that is an error.
    recipe.seconds = words.option(recipe.loop ? "loop" : "for", Unit::duration);
    recipe.level = level_of(words.empty() ? "effect" : words.take());
    if (!words.empty())
        throw Fault(fmt::format("\"{}\" does not belong in a heading", words.peek()));
    return recipe;
}

} // namespace

double level_of(std::string_view kind) {
    const auto found = std::ranges::find(kinds, kind, &Kind::name);
    if (found == std::end(kinds))
        throw Fault(
            fmt::format("\"{}\" is no kind of sound: use effect, soft, engine, jingle or music", kind));
    return found->level;
}

Recipes::Recipes(const Content& content) {
    for (const std::string& file : content.files(".sound"))
        read(file, content.read(file));
}

void Recipes::read(const std::string& file, const std::string& text) {
    // Marks where this file's recipes begin, so a name must be unique within its file but may
    // recur in another. An index stays valid when the vector grows; an iterator might not.
    const auto first = std::ssize(recipes);
    Place place{file};
    for (const std::string& line : split(text, '\n')) {
        ++place.line;
        Words words(line);
        if (words.peek() == "sound" || words.peek() == "layer") {
            Recipe recipe = at_place(place, [&] { return read_heading(place, words); });
            if (std::ranges::count(recipes.begin() + first, recipes.end(), recipe.name, &Recipe::name) > 0)
                throw Error(place, fmt::format("there already is a \"{}\"", recipe.name));
            recipes.push_back(std::move(recipe));
        } else if (!words.empty()) {
            if (std::ssize(recipes) == first)
                throw Error(place, "a recipe starts with \"sound\" or \"layer\"");
            recipes.back().lines.push_back({place, line});
        }
    }
}

const Recipe& Recipes::find(const std::string& name, const std::string& file) const {
    const Recipe* elsewhere = nullptr;
    for (const Recipe& recipe : recipes) {
        if (recipe.name != name)
            continue;
        if (recipe.place.file == file)
            return recipe;
        // Layers outside "kit/" are private to their file. The search goes on after a match,
        // because the file's own recipe may still come; among several matches elsewhere, the last
        // one read wins.
        if (!recipe.is_layer || recipe.place.file.starts_with("kit/"))
            elsewhere = &recipe;
    }
    if (!elsewhere)
        throw Fault(fmt::format("there is no sound or layer \"{}\"", name));
    return *elsewhere;
}

// Follows `play` lines recursively, so a change to a layer also changes the key of each sound that
// plays it. A loop of recipes is noticed only by its depth: the seventeenth nested `play` throws.
void Recipes::add_to_key(const Recipe& recipe, Key& key, int depth) const {
    constexpr int deepest = 16;
    if (depth > deepest)
        throw Error(recipe.place, fmt::format("\"{}\" plays itself", recipe.name));
    key.add(fmt::format("{} {} {} {} {} {}", recipe.name, recipe.level, recipe.gain, recipe.loop,
                        recipe.seconds.value_or(0), recipe.lines.size()));
    for (const auto& [name, value] : recipe.parameters)
        key.add(name).add(value);
    for (const Recipe::Line& line : recipe.lines) {
        key.add(line.text);
        // Names are looked up from the file of the recipe that holds the line, not from that of
        // the sound where the walk began.
        if (Words words(line.text); words.take_if("play"))
            at_place(line.place, [&] { add_to_key(find(words.take(), recipe.place.file), key, depth + 1); });
    }
}

} // namespace bake::sound
