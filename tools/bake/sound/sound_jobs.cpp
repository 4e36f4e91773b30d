/*
 * Plans a job for each tune and for each recipe that is not a layer. Planning gathers the text
 * that decides the result into a key; performing, mixing and encoding wait until the job's
 * function runs. Both kinds end in packaged(), which turns a clip into an Ogg file and its
 * constant.
 */
#include "sound/audio_file.h"
#include "sound/effect.h"
#include "sound/jobs.h"
#include "sound/tune.h"
#include "sound/words.h"

#include <fmt/core.h>

#include <memory>

namespace bake {
namespace {

using namespace sound;

constexpr int version = CODE_DIGEST;
constexpr float usual_quality = 0.4f;
/// The codec errs differently at the two ends of a file, which would tick in a steady hum.
constexpr float loop_quality = 0.8f;

Output packaged(const Place& place, const std::string& name, const Clip& clip,
                float quality = usual_quality) {
    Output output;
    // "sounds/theme/night" keeps its path and gets a constant night_ogg, while "click" becomes
    // "sounds/click.ogg" with a Sound constant and a catalog entry.
    const bool streamed = name.starts_with("sounds/");
    const std::string file = (streamed ? name : "sounds/" + name) + ".ogg";
    if (streamed) {
        const std::vector<std::string> steps = split(name, '/');
        for (const std::string& step : steps)
            check_identifier(place, step);
        output.constants.push_back(path_constant(place, steps.back() + "_ogg", name));
    } else {
        output.constants.push_back(asset_constant(place, "Sound", name));
        output.catalog.push_back({"sounds", name,
                                  fmt::format(R"({{"file":"{}","seconds":{:.6f}}})", file, clip.seconds()),
                                  place.file});
    }
    output.files[file] = encode_ogg(clip, quality);
    return output;
}

} // namespace

std::vector<Job> plan_sounds(const Content& content) {
    std::vector<Job> jobs;
    for (const std::string& file : content.files(".abc")) {
        const Tune tune(file, content.read(file));
        // The job copies the tune, which ends with this turn of the loop.
        jobs.push_back({tune.name, Key("tune", version).add(file).add(tune.score),
                        [tune] { return packaged(tune.place, tune.name, tune.perform()); }});
    }
    const auto recipes = std::make_shared<const Recipes>(content);
    for (const Recipe& recipe : recipes->all()) {
        if (recipe.is_layer)
            continue;
        Key key = Key("effect", version).add(recipe.place.file);
        recipes->add_to_key(recipe, key);
        // `recipe` refers into the vector that `recipes` owns. Capturing the shared pointer as
        // well keeps it alive after this function returns.
        jobs.push_back({recipe.name, key, [recipes, &recipe] {
                            return packaged(recipe.place, recipe.name, make_effect(recipe, *recipes),
                                            recipe.loop ? loop_quality : usual_quality);
                        }});
    }
    return jobs;
}

} // namespace bake
