/*
 * Plans the jobs that make each spoken cue in each language, and one more that declares the cues
 * as constants. Each speaker's script is read first and the cue names are merged, so that a cue
 * known to one language but absent from another stops the planning. For each pair of cue and
 * speaker, a recording in the content wins over synthetic speech. The sound work itself sits in
 * closures and happens when a job is run.
 */
#include "sound/audio_file.h"
#include "sound/jobs.h"
#include "sound/recipes.h"
#include "sound/speech.h"
#include "sound/words.h"

#include <fmt/core.h>

namespace bake {
namespace {

using namespace sound;

// Goes into the key of each voice job, so a new value changes those keys.
constexpr int version = CODE_DIGEST;
constexpr float quality = 0.1f;

struct Line {
    Place place;
    std::string group, cue, words;
};

/// The lines of one language, by "group/cue".
using Script = std::map<std::string, Line>;

std::string script_file(const Speaker& speaker) {
    return fmt::format("voice/{}.txt", speaker.language);
}

// Text of nothing but blanks gives "". The '\r' is there for files with Windows line ends.
std::string trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

Script read_script(const Content& content, const std::string& file) {
    Script script;
    Place place{file};
    // A file that does not exist counts as an empty script; plan_voices then reports the cues it
    // lacks.
    for (const std::string& text : split(content.has(file) ? content.read(file) : "", '\n')) {
        ++place.line;
        // Words drops what follows a '#' word, so this skips comment lines as well as blank ones.
        // The text itself is parsed below, so a "#3" among the spoken words is kept.
        if (Words(text).empty())
            continue;
        // Only the first colon divides the line, so the spoken words may contain more. Without a
        // colon `words` stays empty and the line is refused.
        const std::size_t colon = text.find(':');
        const std::string name = trimmed(text.substr(0, colon));
        const std::vector<std::string> halves = split(name, '/');
        const std::string words = colon == text.npos ? "" : trimmed(text.substr(colon + 1));
        if (halves.size() != 2 || words.empty())
            throw Error(place, "a line reads \"group/cue: words\"");
        check_identifier(place, halves[0]);
        check_identifier(place, halves[1]);
        // emplace leaves an existing entry alone, so at(name) still gives the earlier line.
        if (!script.emplace(name, Line{place, halves[0], halves[1], words}).second)
            throw Error(place, fmt::format("{} is already on line {}", name, script.at(name).place.line));
    }
    return script;
}

Job cue_job(const Content& content, const Speaker& speaker, const Line& line) {
    const std::string path = fmt::format("voiceover/{}/{}/{}", line.group, speaker.language, line.cue);
    const auto job = [&](const Key& key, const Place& place, std::function<Clip()> make) {
        // The inner closure copies the path, place and maker, because these locals are gone by the
        // time the job runs.
        return Job{path, Key(key).add(path), [=] {
                       return Output{.files = {{path + ".ogg", encode_ogg(at_place(place, make), quality)}}};
                   }};
    };
    // The first type found wins, so a "wav" hides an "ogg" of the same cue.
    for (const char* type : {"wav", "flac", "ogg"}) {
        const std::string file =
            fmt::format("voice/{}/{}/{}.{}", speaker.language, line.group, line.cue, type);
        // The recording's bytes are part of the key, so a new take under the same name changes it.
        // The closure keeps a reference to `content`, which must outlive the job.
        if (content.has(file))
            return job(Key("recording", version).add(content.read(file)), {file},
                       [&content, file] { return read_recording(content.path(file)); });
    }
    // The key depends on the voice and the words, so rewording one line leaves the keys of the
    // others as they were.
    return job(Key("speech", version).add(speaker.voice).add(line.words), line.place,
               [&speaker, words = line.words] { return speaker.say(words); });
}

// For the cue "ui/start" this puts `voice::ui::start` into "voice/ui.h".
Constant cue_constant(const Line& line) {
    return {fmt::format("voice/{}.h", line.group), fmt::format("voice::{}::{}", line.group, line.cue),
            fmt::format(R"(namespace voice::{0} {{ inline constexpr Cue {1}{{"{0}", "{1}"}}; }})", line.group,
                        line.cue),
            line.place.file};
}

} // namespace

std::vector<Job> plan_voices(const Content& content) {
    std::map<std::string_view, Script> scripts;
    Script every_cue;
    for (const Speaker& speaker : speakers()) {
        const Script& script = scripts[speaker.language] = read_script(content, script_file(speaker));
        // insert keeps the entry already there, so each cue holds the line of the first speaker
        // whose script has it.
        every_cue.insert(script.begin(), script.end());
    }

    std::vector<Job> jobs;
    Output constants;
    for (const auto& [name, first] : every_cue) {
        // One constant for each cue, whatever the number of languages, since the language is not
        // part of it.
        constants.constants.push_back(cue_constant(first));
        for (const Speaker& speaker : speakers()) {
            const Script& script = scripts[speaker.language];
            if (!script.contains(name))
                throw Error({script_file(speaker)},
                            fmt::format("the cue {} is missing; see {}", name, first.place.text()));
            jobs.push_back(cue_job(content, speaker, script.at(name)));
        }
    }
    if (!jobs.empty())
        jobs.push_back(finished_job("cues", std::move(constants)));
    return jobs;
}

} // namespace bake
