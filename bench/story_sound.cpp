// Plays the first story as the model child does and listens to it: the level and clipping of each scene,
// the voice against the music, over each line and from moment to moment, and against the effects; sounds
// that outlive their scene and what still plays at each change of scene, clicks, and sounds that start
// late. With "road", the whole story road from a fresh install to the roller's end. Then whether every
// line that it says is there in every language, and every cue of the package in each, spoken.
// The story is played four times, with everything heard and with only the voice, the music or the
// effects, which must stay in step frame for frame.
//     build/story_sound [road] [LANGUAGE [FOLDER]]     FOLDER gets all.wav, voice.wav, music.wav and
//     effects.wav
#include "frame/run/progress.h"
#include "frame/run/run_state.h"
#include "frame/scenes/scene_change.h"
#include "menus/map/story_road.h"
#include "pilot/pilot.h"
#include "pilot/reports.h"
#include "pilot/wav.h"
#include "platform/audio/audio.h"
#include "platform/audio/ogg.h"
#include "platform/device/window.h"
#include "platform/storage/package.h"
#include "text/languages.h"

#include "assets/frame/audio.h"
#include "assets/stages/drive.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <set>

namespace {

// A limit in frames for each leg of the short playing; a leg otherwise ends when its scene is
// reached.
constexpr Frames longest_scene = seconds(1800);
constexpr Frames longest_road = 60 * seconds(600);
/// The next vehicle's assembly is heard for this long.
constexpr Frames assembly_heard = seconds(40);
// Samples are interleaved, two to a moment. Code that compares a sample with its neighbour in
// time, or steps through a recording, moves by multiples of this, or it would mix the channels.
constexpr std::size_t stereo = 2;
// Needed only for frames that lie past the end of `frame_starts`, where no measured start exists.
constexpr std::size_t samples_per_frame = stereo * Audio::sample_rate / frame_rate;

/// Where each frame's sound starts in a recording, in samples: a quest's frames are half as long as other
/// scenes', so frames and samples are not in proportion. The first take fills it; the others play the
/// same frames.
std::vector<std::size_t> frame_starts{0};

// Past the table, it counts on from the last known start at the usual frame length. With three
// entries, for frames 0 to 2, frame 4 lies 4 + 1 - 3 = 2 usual frames after the start of frame 2.
std::size_t sample_at(std::size_t frame) {
    return frame < frame_starts.size()
               ? frame_starts[frame]
               : frame_starts.back() + (frame + 1 - frame_starts.size()) * samples_per_frame;
}

// The inverse of `sample_at` within the table: the last frame that starts at or before the sample.
// With starts 0, 1600 and 3200, sample 1600 finds 3200 as the first later start and gives frame 1.
// The table must stay sorted and begin with 0, or the subtraction could wrap below zero. A sample
// past the last start gives the last frame in the table.
std::size_t frame_at(std::size_t sample) {
    return std::size_t(std::ranges::upper_bound(frame_starts, sample) - frame_starts.begin()) - 1;
}

// The sample position counts both channels, so it is halved before the rate turns it into seconds.
double seconds_at(std::size_t frame) {
    return double(sample_at(frame) / stereo) / Audio::sample_rate;
}
// The magnitude of the lowest 16-bit sample, to which levels in dBFS refer; a peak of 32767 reads
// just under 0 dB.
constexpr double full_scale = 32768;
/// A sound of the scene before that is still heard this long after the change is too long.
constexpr std::size_t audible_after_scene = seconds(1);
/// A jump between two samples is a click when it is this many times the music's usual steepest one...
constexpr double click_against_music = 4;
/// ...and this many times the mean jump around it.
constexpr double click_against_neighbours = 8;
// Counted on each side and within one channel, so a click is held against 64 jumps around it.
constexpr std::size_t neighbours = 32;
/// One click in this many samples is counted.
constexpr std::size_t click_gap = Audio::sample_rate / 100;
/// A sound starts when it first reaches this far below its own peak...
constexpr double audible_below_peak_db = 46;
/// ...and starts late after this many milliseconds.
constexpr double late_start_ms = 15;
// Limits the printed list alone; the table of scenes counts all the clicks found.
constexpr std::size_t shown_clicks = 12;
/// A part that falls this far within a few milliseconds, from at least `cut_from_dbfs`, is cut off.
constexpr double cut_fall_db = 30;
// A part must be at least this loud before the fall, so a quiet tail that dies away is no cut.
constexpr double cut_from_dbfs = -40;
// About 3.3 ms for each channel. `find_cuts` compares pieces that lie two apart, so a fall is
// measured over about 6.7 ms.
constexpr std::size_t cut_piece = Audio::sample_rate / 300;
/// The effects' loudest moment under a line is the loudest stretch of this many samples.
constexpr std::size_t loudest_moment = Audio::sample_rate / 5;
constexpr std::size_t shown_lines = 5;
/// A baked line shorter than this, or whose peak stays this far below full scale, was not spoken.
constexpr double shortest_line_seconds = 0.4;
constexpr double quietest_line_dbfs = -30;
/// The voice against the music from moment to moment: the margin over each stretch of this many samples,
/// a tenth of a second apart...
constexpr std::size_t voice_moment = Audio::sample_rate * 2 / 5;
constexpr std::size_t voice_moment_step = Audio::sample_rate / 10;
/// ...where the voice speaks: a stretch this far below the line's own level is a pause between words.
constexpr double pause_below_line_db = 10;

// The order is relied on: `main` turns its loop counter into a Part, and both the array of takes
// and `part_names` are indexed by it. A new part or another order must be carried through all of
// these, and through the places that write `takes[1]` to `takes[3]`.
enum class Part { all, voice, music, effects };
constexpr std::array part_names{"all", "voice", "music", "effects"};

// Decides by name alone what each partial take lets through and how each playing is reported. What
// is neither under "voiceover/" nor one of the four tunes named here counts as an effect, so a new
// tune has to be added here to be measured as music.
Part part_of(std::string_view name) {
    if (name.starts_with("voiceover/"))
        return Part::voice;
    if (name == snd_bg.name || name == snd_bg_games.name || name == snd_race_bg.name || name == sm_intro_ogg)
        return Part::music;
    return Part::effects;
}

/// One playing of a sound, in frames of the recording.
struct Heard {
    // The key by which a playing is recognised from frame to frame; two playings of one sound have
    // the same name but different instances.
    std::uint64_t instance;
    std::string name;
    bool loop;
    std::size_t visit; ///< the scene that it started in
    std::size_t first_frame;
    // Inclusive, so a span over the whole playing has to end at `last_frame + 1`.
    std::size_t last_frame;
    std::size_t last_audible_frame; ///< not paused, and with some gain
};

// An unbroken run of frames in one scene. The visits of a take follow each other without gaps:
// each one's `end_frame` is the next one's `first_frame`.
struct Visit {
    std::string_view scene;
    std::size_t first_frame;
    // Exclusive, and 0 until the scene changes or the playing is over.
    std::size_t end_frame = 0;
};

// All that one playing of the story leaves behind, to be examined after its pilot is gone. Frames
// index `steps`, while `Heard::visit` indexes `visits`.
struct Take {
    std::vector<std::int16_t> samples;
    std::vector<std::string> steps; ///< each frame's scene, entities and sounds, to compare takes
    std::vector<Visit> visits;
    std::vector<Heard> sounds;
    // The values are the files' bytes, not their paths, and empty when a file could not be read.
    std::map<std::string, std::string> files; ///< of each sound heard
    std::set<std::string> lines;              ///< the path of each voice line said
    /// Lines said in one language and missing in another.
    std::vector<std::string> untranslated;
    /// Sound and voice files asked for and not there.
    std::set<std::string> missing;
};

/// The same line in each language, and those in which it is not there.
void check_languages(const Pilot& pilot, Take& take) {
    // The language is looked for as a whole folder of the path, with both slashes, so that the
    // same letters inside a cue's name do not match.
    const std::string said = std::string("/") + pilot.game().state().local + "/";
    for (const std::string& line : take.lines) {
        const std::size_t at = line.find(said);
        // A line whose path has no folder of this language has no counterparts to derive, so it is
        // passed over.
        if (at == std::string::npos)
            continue;
        for (const std::string_view language : supp) {
            // With "en" spoken, "voiceover/a/en/b" becomes "voiceover/a/de/b.ogg" for "de". The
            // logged names carry no extension, so it is added here.
            const std::string other = line.substr(0, at) + "/" + std::string(language) + "/" +
                                      line.substr(at + said.size()) + ".ogg";
            if (!pilot.game().package().exists(other))
                take.untranslated.push_back(other);
        }
    }
}

// Finishing the last entry is not enough: the game must also be back in one of the two menu scenes
// with no change under way, so the playing does not stop in the middle of the way back.
bool at_the_roads_end(const Pilot& pilot) {
    const Scene here = pilot.scene();
    return (here == rm_new_menu || here == rm_main) && !scene_is_changing(pilot.game()) &&
           entry_is_finished(pilot.game().progress(), playable_entry_count - 1);
}

// Plays the game through a pilot of its own and gathers everything in a callback that runs after
// each frame: visits, playings, logged lines and a text by which the takes are compared. When the
// playing is over, it closes the last visit, cuts the recording to the frames played and reads the
// files of the sounds heard.
Take play_story(Part part, const std::string& language, bool whole_road) {
    Take take;
    Pilot pilot({.language = language});
    Audio& audio = pilot.game().audio();
    // The filter is set before recording starts, so no sample of another part gets into the take.
    // The whole take needs no filter.
    if (part != Part::all)
        audio.hear_only([part](std::string_view name) { return part_of(name) == part; });
    audio.start_recording();
    // Taken as the recording starts, so that this moment of the game's time is sample 0 in
    // `frame_starts`.
    const double recording_from = pilot.game().seconds_run();

    // From a playing's instance to its index in `take.sounds`. An index stays right when the
    // vector grows; a pointer would not.
    std::map<std::uint64_t, std::size_t> known;
    std::size_t frame = 0;
    pilot.after_frame = [&] {
        const std::string_view scene = pilot.scene().name;
        // Also true on the first frame, which opens the first visit with none before it to close.
        const bool changed = take.visits.empty() || take.visits.back().scene != scene;
        if (changed) {
            if (!take.visits.empty())
                take.visits.back().end_frame = frame;
            take.visits.push_back({scene, frame});
        }
        // What the log names before the change of scene was started by the scene before.
        std::map<std::string, int, std::less<>> started_before;
        // Two passes over the log: this one takes voice lines and missing files from the whole of
        // it, while the next stops at the change of scene.
        for (const LogEntry& entry : pilot.log)
            if (entry.kind == Log::Kind::voice)
                take.lines.insert(entry.name);
            else if (entry.kind == Log::Kind::missing && entry.name.ends_with(".ogg"))
                take.missing.insert(entry.name);
        for (const LogEntry& entry : pilot.log) {
            // Sounds logged after this entry belong to the new scene and are not counted.
            if (entry.kind == Log::Kind::scene)
                break;
            if (entry.kind == Log::Kind::sound || entry.kind == Log::Kind::voice)
                ++started_before[entry.name];
        }
        // The frame in one text: scene, state of the game and the instances playing. Takes that
        // hear different parts must still give the same texts, which `check_in_step` verifies.
        std::string step = fmt::format("{} {}", scene, state_hash(pilot.game()));
        for (const Audio::Live& live : audio.live()) {
            step += fmt::format(" {}", live.instance.id);
            // The index is the one that the new entry will get if the instance is not known yet,
            // so the push below must follow before anything else is added to `take.sounds`.
            const auto [at, fresh] = known.try_emplace(live.instance.id, take.sounds.size());
            if (fresh) {
                const auto before = started_before.find(live.name);
                // Each start logged before the change is spent on one new playing of that name. If
                // the log names a sound twice before the change and three new playings of it are
                // live, the first two go to the scene before and the third to the new one. The
                // count is tested last, so it is lowered only when the other conditions hold.
                const bool of_scene_before = changed && take.visits.size() > 1 &&
                                             before != started_before.end() && before->second-- > 0;
                // The current visit is the last in the list, at `size() - 1`, and the one before
                // it at `size() - 2`; the condition above makes sure that there are two.
                take.sounds.push_back({live.instance.id, std::string(live.name), live.loop,
                                       take.visits.size() - (of_scene_before ? 2 : 1), frame, frame, frame});
            }
            // Taken after the push, which may move the vector's elements and would leave an
            // earlier reference dangling.
            Heard& heard = take.sounds[at->second];
            heard.last_frame = frame;
            // A paused or silent playing goes on extending `last_frame` but not this, so a sound
            // that is still held can be told from one that can still be heard.
            if (!live.paused && live.gain > 0)
                heard.last_audible_frame = frame;
        }
        take.steps.push_back(std::move(step));
        // Must come after the log is read. Without it the next frame would count the same entries
        // again and find the old change of scene in them.
        pilot.log.clear();
        ++frame;
        // `frame` is already the number of the next frame, so what is stored is where that one
        // starts. The table begins with one entry, so the first take adds one after each frame; a
        // later take finds them there and adds none unless it plays longer. The time is rounded to
        // whole pairs of samples before doubling, which keeps each start on the first channel.
        if (frame == frame_starts.size())
            frame_starts.push_back(
                stereo *
                std::size_t(std::lround((pilot.game().seconds_run() - recording_from) * Audio::sample_rate)));
    };
    // The whole road goes on for five seconds after its end, so that what still sounds in the menu
    // is recorded too.
    if (whole_road) {
        pilot.play_until([&] { return at_the_roads_end(pilot); }, longest_road);
        pilot.step(seconds(5));
    } else {
        // The short playing goes in legs, to the minigame, back to the menu and on to the
        // assembly, so each leg has its own limit.
        pilot.play(longest_scene, rm_mulcher_minigame);
        pilot.play(longest_scene, rm_new_menu);
        pilot.play(longest_scene, rm_assamble);
        // The condition is never met, so the limit alone ends this part.
        pilot.play_until([] { return false; }, assembly_heard);
    }
    // Needs the pilot's package and language, so it has to run before the pilot goes out of scope.
    check_languages(pilot, take);
    // No later change of scene closes the last visit. This counts on at least one frame having
    // been played.
    take.visits.back().end_frame = frame;
    take.samples = audio.stop_recording();
    // Cuts the recording to the end of the last frame, or fills it up with silence, so that spans
    // made from this take's frames stay inside its samples.
    take.samples.resize(sample_at(frame));

    const Value& catalog = pilot.game().package().catalog()["sounds"];
    for (const Heard& heard : take.sounds)
        if (!take.files.contains(heard.name)) {
            // Sounds in the catalog name their own file there; others, such as voice lines, have
            // their path as their name and lack just the extension.
            const std::string file =
                catalog.contains(heard.name) ? catalog[heard.name]["file"].text() : heard.name + ".ogg";
            take.files[heard.name] = pilot.game().package().read(file).value_or("");
        }
    return take;
}

// For ratios of energy, hence the factor 10: a ratio of 100 is 20 dB. A ratio of 0 gives minus
// infinity.
double decibels(double energy_ratio) {
    return 10 * std::log10(energy_ratio);
}

// For amplitudes, hence the factor 20: a peak of 16384 is half of full scale, or about -6.0 dBFS.
// Silence gives minus infinity, so it falls below any limit it is compared with.
double dbfs(double peak) {
    return peak > 0 ? 20 * std::log10(peak / full_scale) : -std::numeric_limits<double>::infinity();
}

// Half open and counted over both channels, so `end - first` is twice the number of moments.
struct Span {
    std::size_t first, end; ///< in samples
};

// `end_frame` is exclusive; a caller holding an inclusive last frame must pass one more.
Span frames_span(std::size_t first_frame, std::size_t end_frame) {
    return {sample_at(first_frame), sample_at(end_frame)};
}

// The mean of the squared samples rather than their sum, so spans of different lengths can be
// compared. An empty span gives 0, since the divisor is at least 1.
double energy(const Take& take, Span span) {
    double sum = 0;
    for (std::size_t i = span.first; i < span.end; ++i)
        sum += double(take.samples[i]) * take.samples[i];
    return sum / double(std::max<std::size_t>(1, span.end - span.first));
}

/// The voice's least margin over the music in one line, and where.
struct Moment {
    // Stays infinite when no stretch of the line qualifies, which callers test with `isinf` before
    // they print it.
    double margin_db = std::numeric_limits<double>::infinity();
    std::size_t sample = 0;
    double voice = 0, music = 0; ///< their energies there
};

Moment worst_moment(const Take& voice, const Take& music, Span said) {
    // A line shorter than the window is measured once, as a whole.
    const std::size_t window = std::min(stereo * voice_moment, said.end - said.first);
    Moment worst;
    if (window == 0)
        return worst;
    const double line = energy(voice, said);
    // The step is a multiple of `stereo`, so each stretch starts on the same channel as the line.
    // Stretches overlap, as the step is a quarter of the full window.
    for (std::size_t first = said.first; first + window <= said.end; first += stereo * voice_moment_step) {
        const Span moment{first, first + window};
        const double spoken = energy(voice, moment), under = energy(music, moment);
        // Without music there is no margin to take, and in a pause the voice would seem to drown
        // just because nobody speaks. With a limit of 10 dB, a stretch with less than a tenth of
        // the line's mean energy is left out.
        if (under <= 0 || decibels(spoken / line) < -pause_below_line_db)
            continue;
        if (const double margin = decibels(spoken / under); margin < worst.margin_db)
            worst = {margin, first, spoken, under};
    }
    return worst;
}

bool clipped(std::int16_t sample) {
    // The lower limit is -32767 rather than -32768, so both signs count from the same magnitude.
    return sample >= INT16_MAX || sample <= -INT16_MAX;
}

/// How steep the music usually is: the jump between neighbouring samples that one in a thousand exceeds,
/// in the menu's and the games' tunes, which play under most of the story.
double usual_music_slope(const Take& music) {
    // One flag for each frame: whether its music is typical. The two tunes set it, and the second
    // loop clears it wherever other music plays as well, so the order of the two loops matters.
    std::vector<bool> usual(frame_at(music.samples.size()) + 1);
    for (const Heard& heard : music.sounds)
        if (heard.name == snd_bg.name || heard.name == snd_bg_games.name)
            std::fill(usual.begin() + std::ptrdiff_t(std::min(heard.first_frame, usual.size())),
                      usual.begin() + std::ptrdiff_t(std::min(heard.last_frame + 1, usual.size())), true);
    for (const Heard& heard : music.sounds)
        if (part_of(heard.name) == Part::music &&
            !(heard.name == snd_bg.name || heard.name == snd_bg_games.name))
            std::fill(usual.begin() + std::ptrdiff_t(std::min(heard.first_frame, usual.size())),
                      usual.begin() + std::ptrdiff_t(std::min(heard.last_frame + 1, usual.size())), false);
    // A histogram of jumps. Two 16-bit samples differ by 65535 at most, so each possible jump has
    // its own place.
    std::vector<std::size_t> counts(1 << 16);
    std::size_t total = 0;
    // Compares with the sample before it in the same channel. Jumps of 0 are left out, since
    // silence and flat stretches would otherwise lower the usual slope.
    for (std::size_t i = stereo; i < music.samples.size(); ++i)
        if (const int jump = std::abs(music.samples[i] - music.samples[i - stereo]);
            jump > 0 && usual[frame_at(i)]) {
            ++counts[std::size_t(jump)];
            ++total;
        }
    std::size_t above = 0;
    // Walks down from the steepest jump until those passed make up a thousandth of the total. Of
    // 50000 jumps, the slope is the size at which the 50th steepest is reached.
    for (std::size_t jump = counts.size() - 1; jump > 0; --jump)
        if ((above += counts[jump]) * 1000 >= total)
            return double(jump);
    return 1;
}

struct Click {
    std::size_t sample;
    // The two kinds of size are in different units, so they must not be ranked against each other
    // without looking at `cut`.
    double size; ///< against the music's usual slope, or the fall in decibels of a cut
    Part part;
    bool cut = false;
};

// Allows two frames on either side: for frame 100, a playing whose last frame is 98 to 102
// matches. The 2 is added on both sides of the comparisons rather than subtracted, since these
// unsigned numbers would wrap near the start.
bool some_sound_ends(const Take& take, Part part, std::size_t frame) {
    return std::ranges::any_of(take.sounds, [&](const Heard& heard) {
        return part_of(heard.name) == part && heard.last_frame + 2 >= frame && heard.last_frame <= frame + 2;
    });
}

/// Parts that fall silent all at once as a sound ends, as one cut off in its middle does.
std::vector<Click> find_cuts(const std::array<Take, 4>& takes) {
    std::vector<Click> cuts;
    // Each part is searched in its own take, because in the whole mix the other parts would cover
    // the silence that follows a cut.
    for (const Part part : {Part::voice, Part::music, Part::effects}) {
        const std::vector<std::int16_t>& samples = takes[int(part)].samples;
        std::vector<double> levels;
        for (std::size_t first = 0; first + stereo * cut_piece <= samples.size();
             first += stereo * cut_piece) {
            double sum = 0;
            for (std::size_t i = first; i < first + stereo * cut_piece; ++i)
                sum += double(samples[i]) * samples[i];
            // The small addend puts digital silence at -120 dB instead of minus infinity, so that
            // differences between levels stay finite.
            levels.push_back(decibels(sum / double(stereo * cut_piece) / full_scale / full_scale + 1e-12));
        }
        // The levels on both sides of piece i are compared, so a cut that falls inside that piece
        // still shows in full. From -20 dB to -60 dB is a fall of 40 and counts; from -45 dB it
        // does not, however deep it goes. A sudden silence inside a sound is passed over unless a
        // playing of that part ends close by.
        for (std::size_t i = 1; i + 1 < levels.size(); ++i)
            if (levels[i - 1] > cut_from_dbfs && levels[i + 1] < levels[i - 1] - cut_fall_db &&
                some_sound_ends(takes[0], part, frame_at(i * stereo * cut_piece)))
                cuts.push_back({i * stereo * cut_piece, levels[i - 1] - levels[i + 1], part, true});
    }
    return cuts;
}

// Searches the whole mix for single steep steps and then asks the partial takes which part made
// each. That works only while the four takes are in step, as the same index must mean the same
// moment in all of them.
std::vector<Click> find_clicks(const std::array<Take, 4>& takes, double slope) {
    const std::vector<std::int16_t>& mix = takes[0].samples;
    const auto jump = [](const std::vector<std::int16_t>& samples, std::size_t i) {
        return std::abs(double(samples[i]) - samples[i - stereo]);
    };
    std::vector<Click> clicks;
    std::size_t last_click = 0;
    // Starts one pair further in than `neighbours`, because the farthest jump before i itself
    // reads the sample before it: 2 * 33 = 66 is the first index for which that exists.
    for (std::size_t i = stereo * (neighbours + 1); i + stereo * neighbours < mix.size(); ++i) {
        const double here = jump(mix, i);
        // The cheap tests come first, so the neighbours are summed for few samples. A `last_click`
        // of 0 means that none has been found, which cannot be mistaken for a real index as the
        // loop starts later.
        if (here < click_against_music * slope || (last_click > 0 && i - last_click < stereo * click_gap))
            continue;
        // A click stands alone, while in loud, bright sound the jumps nearby are steep too. With a
        // mean of 900 around it, a jump of 8000 passes the limit of 7200; with a mean of 1100 it
        // stays under 8800 and is dropped.
        double around = 0;
        for (std::size_t n = 1; n <= neighbours; ++n)
            around += jump(mix, i - stereo * n) + jump(mix, i + stereo * n);
        if (here < click_against_neighbours * around / (2 * neighbours))
            continue;
        last_click = i;
        // The part with the steepest jump of its own at this sample is held to be the cause; on a
        // tie the earlier one stays, voice first.
        Part part = Part::voice;
        for (const Part other : {Part::music, Part::effects})
            if (jump(takes[int(other)].samples, i) > jump(takes[int(part)].samples, i))
                part = other;
        clicks.push_back({i, here / slope, part});
    }
    return clicks;
}

/// How late a sound file first reaches its audible level, in milliseconds; 0 when it cannot be read.
double start_delay_ms(const std::string& bytes) {
    // Decodes the whole file, since the level that counts as audible depends on the peak, which
    // may come at the end.
    StreamData data;
    OggReader reader(bytes);
    if (bytes.empty() || !reader.describe(data))
        return 0;
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> chunk(4096);
    while (const std::size_t count = reader.read(chunk))
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(count));
    int peak = 0;
    // Widened to int first, as the magnitude of -32768 does not fit in 16 bits.
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    // 46 dB down is a factor of about 0.005, so a sound with a peak of 20000 starts at the first
    // sample that reaches about 100. In a silent file the floor is 0 and the first sample meets
    // it, which gives no delay.
    const double floor = peak * std::pow(10, -audible_below_peak_db / 20);
    const auto first = std::ranges::find_if(samples, [&](std::int16_t s) { return std::abs(s) >= floor; });
    // The index counts the samples of all channels, so it is divided by the channels as well as
    // the rate.
    return double(first - samples.begin()) / data.channels / data.rate * 1000;
}

// Names the sounds of one part around a frame, with a frame of slack on both sides, so that a
// sound which has just ended or is about to begin is found as a likely cause.
std::string describe_sounds_at(const Take& take, std::size_t frame, Part part) {
    std::string what;
    for (const Heard& heard : take.sounds)
        if (part_of(heard.name) == part && heard.first_frame <= frame + 1 && frame <= heard.last_frame + 1) {
            // The start is tested first, so a very short sound that both starts and ends here is
            // called a start.
            const char* when = heard.first_frame + 1 >= frame  ? "start of "
                               : heard.last_frame <= frame + 1 ? "end of "
                                                               : "";
            what += fmt::format("{}{}{}", what.empty() ? "" : ", ", when, heard.name);
        }
    return what;
}

void check_in_step(const std::array<Take, 4>& takes) {
    for (std::size_t part = 1; part < takes.size(); ++part) {
        // Both ends reached means equal texts and equal length. Otherwise the position is the
        // first frame that differs, or the length of the shorter take when one merely stops
        // earlier.
        const auto& [mine, theirs] = std::ranges::mismatch(takes[0].steps, takes[part].steps);
        if (mine == takes[0].steps.end() && theirs == takes[part].steps.end())
            continue;
        fmt::print("the take with only {} drifts at frame {}\n", part_names[part],
                   mine - takes[0].steps.begin());
    }
    // The greatest difference between the mix and the sum of the three parts. It shows whether the
    // partial takes together hold what the whole one does, on which the margins between parts
    // rest.
    std::size_t off = 0;
    const Take& all = takes[0];
    std::size_t length = all.samples.size();
    for (const Take& take : takes)
        length = std::min(length, take.samples.size());
    for (std::size_t i = 0; i < length; ++i) {
        const int sum = takes[1].samples[i] + takes[2].samples[i] + takes[3].samples[i];
        // Where the mix is clipped, the sum of the parts may rightly be larger, so those samples
        // are left out.
        if (!clipped(all.samples[i]))
            off = std::max<std::size_t>(off, std::size_t(std::abs(sum - all.samples[i])));
    }
    fmt::print("{} frames in step in the four takes; the parts add up to the whole within {} of {:.0f}\n",
               all.steps.size(), off, full_scale);
}

void print_scenes(const std::array<Take, 4>& takes, const std::vector<Click>& clicks) {
    const Take& all = takes[0];
    fmt::print(
        "\nvoice and music: the RMS over the scene's lines in dBFS; the margins are the least over a line, "
        "and over a {:.1f} s moment of one\n",
        double(voice_moment) / Audio::sample_rate);
    fmt::print("{:<24}{:>8}{:>11}{:>9}{:>8}{:>7}{:>8}{:>8}{:>15}{:>9}{:>17}\n", "scene", "seconds",
               "peak dBFS", "clipped", "clicks", "lines", "voice", "music", "voice - music", "moment",
               "voice - effects");
    // Serves a single visit and the whole story alike; it works everything out from the frames it
    // is given and carries nothing over between rows.
    const auto row = [&](std::string_view name, std::size_t first_frame, std::size_t end_frame) {
        const Span span = frames_span(first_frame, end_frame);
        int peak = 0;
        std::size_t clips = 0;
        for (std::size_t i = span.first; i < span.end; ++i) {
            peak = std::max(peak, std::abs(int(all.samples[i])));
            clips += clipped(all.samples[i]);
        }
        // Clicks and cuts are counted together, by where they fall.
        const auto clicked = std::ranges::count_if(clicks, [&](const Click& click) {
            return click.sample >= span.first && click.sample < span.end;
        });
        int lines = 0;
        // Infinity stands for no margin found yet; it also stays when a line has no music or
        // effects under it, and is then printed as a dash.
        double over_music = std::numeric_limits<double>::infinity(), over_effects = over_music;
        double moment = over_music, voice_sum = 0, music_sum = 0, said_samples = 0;
        for (const Heard& heard : all.sounds)
            if (part_of(heard.name) == Part::voice && heard.first_frame >= first_frame &&
                heard.first_frame < end_frame) {
                ++lines;
                // The line belongs to the visit in which it begins but is measured to its own end,
                // even when that lies in the next scene.
                const Span said = frames_span(heard.first_frame, heard.last_frame + 1);
                const double voice = energy(takes[1], said), music = energy(takes[2], said);
                const double length = double(said.end - said.first);
                // Weights each line's mean energy by its length, so the level is that of all the
                // spoken samples together. A line of 100 samples at energy 4 and one of 300 at
                // energy 8 give 2800 / 400 = 7, not 6.
                voice_sum += voice * length;
                music_sum += music * length;
                said_samples += length;
                over_music = std::min(over_music, decibels(voice / music));
                over_effects = std::min(over_effects, decibels(voice / energy(takes[3], said)));
                moment = std::min(moment, worst_moment(takes[1], takes[2], said).margin_db);
            }
        const auto margin = [&](double least) {
            return lines == 0 || std::isinf(least) ? std::string("-") : fmt::format("{:.1f} dB", least);
        };
        const auto level = [&](double sum) {
            return sum > 0 ? fmt::format("{:.1f}", decibels(sum / said_samples / full_scale / full_scale))
                           : std::string("-");
        };
        fmt::print("{:<24}{:>8.1f}{:>11.1f}{:>9}{:>8}{:>7}{:>8}{:>8}{:>15}{:>9}{:>17}\n", name,
                   seconds_at(end_frame) - seconds_at(first_frame), dbfs(peak), clips, clicked, lines,
                   level(voice_sum), level(music_sum), margin(over_music), margin(moment),
                   margin(over_effects));
    };
    for (const Visit& visit : all.visits)
        row(visit.scene, visit.first_frame, visit.end_frame);
    // Worked out anew from all the frames, so its margins are the least of the whole story and its
    // level is not a mean of the rows above.
    row("the whole story", 0, all.steps.size());
}

std::string sounds_at(const Take& take, std::size_t frame) {
    std::string what;
    for (const Heard& heard : take.sounds)
        if (heard.first_frame <= frame && frame <= heard.last_frame)
            what += fmt::format("{}{}", what.empty() ? "" : ", ", heard.name);
    return what;
}

void print_loudest(const Take& all) {
    fmt::print("\nthe loudest moment of each scene\n");
    for (const Visit& visit : all.visits) {
        const Span span = frames_span(visit.first_frame, visit.end_frame);
        // The projection widens to int before taking the magnitude, and finds troughs as well as
        // peaks.
        const auto loudest = std::ranges::max_element(all.samples.begin() + std::ptrdiff_t(span.first),
                                                      all.samples.begin() + std::ptrdiff_t(span.end), {},
                                                      [](std::int16_t s) { return std::abs(int(s)); });
        const std::size_t sample = std::size_t(loudest - all.samples.begin());
        fmt::print("  {:>8.2f} s in {:<20} {:>6.1f} dBFS: {}\n", double(sample / stereo) / Audio::sample_rate,
                   visit.scene, dbfs(std::abs(int(*loudest))), sounds_at(all, frame_at(sample)));
    }
}

/// The energy of the loudest `loudest_moment` within the span, or of the whole span when it is shorter.
double loudest_energy(const Take& take, Span span) {
    // A sliding window: each step adds the newest sample and drops the one that leaves, so the
    // cost does not grow with the window. The sums are of whole numbers small enough for a double
    // to hold exactly, so the repeated subtraction leaves no error behind.
    const std::size_t window = std::min(stereo * loudest_moment, span.end - span.first);
    if (window == 0)
        return 0;
    double sum = 0, most = 0;
    for (std::size_t i = span.first; i < span.end; ++i) {
        sum += double(take.samples[i]) * take.samples[i];
        if (i >= span.first + window)
            sum -= double(take.samples[i - window]) * take.samples[i - window];
        // Sums taken while the window is still filling do no harm: squares are never negative, so
        // the first full window is at least as large.
        most = std::max(most, sum);
    }
    return most / double(window);
}

std::string effects_during(const Take& take, const Heard& line) {
    // A set, so an effect that plays many times under the line is named once.
    std::set<std::string> names;
    // Goes by the last audible frame, so an effect that was paused or silent before the line began
    // is not blamed.
    for (const Heard& heard : take.sounds)
        if (part_of(heard.name) == Part::effects && heard.first_frame <= line.last_frame &&
            heard.last_audible_frame >= line.first_frame)
            names.insert(heard.name);
    std::string what;
    for (const std::string& name : names)
        what += fmt::format("{}{}", what.empty() ? "" : ", ", name);
    return what.empty() ? "none" : what;
}

void print_lines(const std::array<Take, 4>& takes, bool every_line) {
    fmt::print(
        "\nvoice lines, as loud as the music and the effects over their span (RMS, dBFS), and the voice "
        "over the effects' loudest {:.1f} s\n",
        double(loudest_moment) / Audio::sample_rate);
    fmt::print("{:>8}  {:<20}{:<48}{:>7}{:>8}{:>8}{:>9}{:>8}{:>9}\n", "second", "scene", "line", "voice",
               "music", "margin", "effects", "margin", "loudest");
    const Take& all = takes[0];
    // Points into the sounds of the whole take, which must stay unchanged while the lists are in
    // use. `over_music` uses the same type and leaves `loudest` at 0.
    struct Margin {
        double span, loudest;
        const Heard* line;
    };
    std::vector<Margin> margins;
    std::vector<Margin> over_music;
    for (const Heard& heard : all.sounds) {
        if (part_of(heard.name) != Part::voice)
            continue;
        const Span said = frames_span(heard.first_frame, heard.last_frame + 1);
        const double voice = energy(takes[1], said);
        const double music = energy(takes[2], said);
        const double effects = energy(takes[3], said);
        const double loudest = loudest_energy(takes[3], said);
        const auto level = [](double energy) {
            return energy > 0 ? fmt::format("{:.1f}", decibels(energy / full_scale / full_scale)) : "-";
        };
        const auto margin = [&](double under) {
            return under > 0 ? fmt::format("{:.1f}", decibels(voice / under)) : "-";
        };
        // A line without music under it has no finite margin and would have no place in the
        // ranking; the effects are handled alike below.
        if (music > 0)
            over_music.push_back({decibels(voice / music), 0, &heard});
        if (every_line)
            fmt::print("{:>8.1f}  {:<20}{:<48}{:>7}{:>8}{:>8}{:>9}{:>8}{:>9}\n",
                       seconds_at(heard.first_frame), all.visits[heard.visit].scene, heard.name, level(voice),
                       level(music), margin(music), level(effects), margin(effects), margin(loudest));
        if (effects > 0)
            margins.push_back({decibels(voice / effects), decibels(voice / loudest), &heard});
    }
    // Ascending, so the lines in which the voice is hardest to hear come first.
    std::ranges::sort(over_music, {}, &Margin::span);
    fmt::print("\nthe voice over the music, the least margins over the line\n");
    for (const Margin& margin : over_music | std::views::take(shown_lines))
        fmt::print("  {:>5.1f} dB at {:>6.1f} s in {}: {}\n", margin.span,
                   seconds_at(margin.line->first_frame), all.visits[margin.line->visit].scene,
                   margin.line->name);
    std::vector<std::pair<Moment, const Heard*>> moments;
    for (const Heard& heard : all.sounds)
        if (part_of(heard.name) == Part::voice)
            if (const Moment moment =
                    worst_moment(takes[1], takes[2], frames_span(heard.first_frame, heard.last_frame + 1));
                !std::isinf(moment.margin_db))
                moments.emplace_back(moment, &heard);
    std::ranges::sort(moments, {}, [](const auto& pair) { return pair.first.margin_db; });
    fmt::print("\nthe voice over the music, the least margins over a {:.1f} s moment where the voice speaks "
               "(voice and music RMS, dBFS)\n",
               double(voice_moment) / Audio::sample_rate);
    for (const auto& [moment, line] : moments | std::views::take(shown_lines))
        fmt::print("  {:>5.1f} dB ({:.1f} over {:.1f}) at {:>7.2f} s in {}: {}\n", moment.margin_db,
                   decibels(moment.voice / full_scale / full_scale),
                   decibels(moment.music / full_scale / full_scale),
                   double(moment.sample / stereo) / Audio::sample_rate, all.visits[line->visit].scene,
                   line->name);
    // Below, `front()` and `min` need at least one entry.
    if (margins.empty())
        return;
    std::ranges::sort(margins, {}, &Margin::span);
    fmt::print("\nthe voice over the effects, the least margins over the line (and over the effects' loudest "
               "moment)\n");
    for (const Margin& margin : margins | std::views::take(shown_lines))
        fmt::print("  {:>5.1f} dB ({:>5.1f} dB) at {:>6.1f} s: {} with {}\n", margin.span, margin.loudest,
                   seconds_at(margin.line->first_frame), margin.line->name,
                   effects_during(all, *margin.line));
    // The two figures are found separately and may come from different lines.
    fmt::print("  the least over a whole line is {:.1f} dB; over the effects' loudest moment, {:.1f} dB\n",
               margins.front().span, std::ranges::min(margins, {}, &Margin::loudest).loudest);
}

void print_outliving(const Take& all) {
    fmt::print("\nsounds that outlive their scene\n");
    int found = 0;
    for (const Heard& heard : all.sounds) {
        if (part_of(heard.name) == Part::music)
            continue;
        const Visit& visit = all.visits[heard.visit];
        // A loop counts as soon as it lives on into the next scene, even unheard, since it does
        // not end by itself. Other sounds may ring out and count only when still audible a second
        // after the change.
        const bool loop_outlives = heard.loop && heard.last_frame >= visit.end_frame;
        const bool heard_after = heard.last_audible_frame >= visit.end_frame + audible_after_scene;
        if (!loop_outlives && !heard_after)
            continue;
        ++found;
        fmt::print("  {}{} from {} plays {:.1f} s into what follows{}\n", heard.loop ? "the loop " : "",
                   heard.name, visit.scene, seconds_at(heard.last_frame + 1) - seconds_at(visit.end_frame),
                   heard_after ? ", and is heard a second after" : "");
    }
    const auto others =
        std::ranges::count_if(all.sounds, [](const Heard& h) { return part_of(h.name) != Part::music; });
    const auto loops = std::ranges::count_if(
        all.sounds, [](const Heard& h) { return h.loop && part_of(h.name) != Part::music; });
    fmt::print("  {} of the {} playings besides the music, {} of them loops\n", found, others, loops);
}

/// What still plays as each scene begins, of the scenes before it, and what is still heard a second later.
void print_scene_changes(const Take& all) {
    fmt::print("\nat each change of scene, the sounds of the scenes before that still play (the music in "
               "brackets), and those still heard a second later\n");
    // Starts at 1, since each row describes the step from the visit before.
    for (std::size_t v = 1; v < all.visits.size(); ++v) {
        const Visit& visit = all.visits[v];
        std::map<std::string, int> playing;
        std::set<std::string> later;
        for (const Heard& heard : all.sounds)
            if (heard.visit < v && heard.last_frame >= visit.first_frame) {
                // Counted by name, so several playings of one sound become a single entry such as
                // "x3".
                ++playing[part_of(heard.name) == Part::music ? "(" + heard.name + ")" : heard.name];
                if (heard.last_audible_frame >= visit.first_frame + audible_after_scene)
                    later.insert(heard.name);
            }
        const auto listed = [](const auto& names, auto&& each) {
            std::string what;
            for (const auto& name : names)
                what += fmt::format("{}{}", what.empty() ? "" : ", ", each(name));
            return what.empty() ? std::string("nothing") : what;
        };
        fmt::print("  {:>7.1f} s {} to {}: {}; a second later {}\n", seconds_at(visit.first_frame),
                   all.visits[v - 1].scene, visit.scene,
                   listed(playing,
                          [](const auto& pair) {
                              return pair.second > 1 ? fmt::format("{} x{}", pair.first, pair.second)
                                                     : pair.first;
                          }),
                   listed(later, [](const std::string& name) { return name; }));
    }
}

/// Every line baked into the package, in every language: those missing in some, and files too short or
/// too quiet to hold a spoken line.
void check_every_cue() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(executable_folder()) / "package" / "voiceover";
    std::map<std::string, std::set<std::string>> languages_of; // by "group/cue"
    std::vector<std::string> unspoken;
    std::map<std::string, double> seconds_of;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".ogg")
            continue;
        const fs::path relative = fs::relative(entry.path(), folder);
        // Files lie as group, language, line: for "a/en/b.ogg" the language is "en" and the cue
        // "a/b". The cue leaves the language out, so that the translations of a line meet under
        // one key.
        const std::string language = relative.parent_path().filename().string();
        const std::string cue =
            relative.parent_path().parent_path().string() + "/" + relative.stem().string();
        languages_of[cue].insert(language);

        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        StreamData data;
        OggReader reader(bytes);
        std::size_t count = 0;
        int peak = 0;
        // A file that cannot be decoded keeps a count and peak of 0, and so ends up among the
        // unspoken ones.
        if (reader.describe(data)) {
            std::vector<std::int16_t> chunk(4096);
            while (const std::size_t read = reader.read(chunk)) {
                count += read;
                for (std::size_t i = 0; i < read; ++i)
                    peak = std::max(peak, std::abs(int(chunk[i])));
            }
        }
        const double length = data.rate > 0 ? double(count) / data.channels / data.rate : 0;
        seconds_of[fmt::format("{} {}", cue, language)] = length;
        if (length < shortest_line_seconds || dbfs(peak) < quietest_line_dbfs)
            unspoken.push_back(
                fmt::format("{} in {}: {:.2f} s, peak {:.1f} dBFS", cue, language, length, dbfs(peak)));
    }
    std::size_t incomplete = 0;
    for (const auto& [cue, languages] : languages_of)
        if (languages.size() != supp.size()) {
            ++incomplete;
            std::string lacking;
            for (const std::string_view language : supp)
                if (!languages.contains(std::string(language)))
                    lacking += fmt::format(" {}", language);
            fmt::print("  {} is missing in{}\n", cue, lacking);
        }
    // Finds the translation that is shortest for its English, a hint that speech was cut short:
    // 1.2 s against 3.0 s is 40%. English itself and cues without an English file are left out.
    double shortest = std::numeric_limits<double>::infinity();
    std::string shortest_of;
    for (const auto& [cue, languages] : languages_of)
        for (const std::string& language : languages)
            if (const std::string english = fmt::format("{} en", cue);
                language != "en" && seconds_of.contains(english))
                if (const double ratio =
                        seconds_of[fmt::format("{} {}", cue, language)] / seconds_of[english];
                    ratio < shortest) {
                    shortest = ratio;
                    shortest_of = fmt::format("{} in {}", cue, language);
                }
    fmt::print("\n{} cues baked, {} of them missing in some language; {} files too short or too quiet to be "
               "spoken\n",
               languages_of.size(), incomplete, unspoken.size());
    for (const std::string& line : unspoken)
        fmt::print("  {}\n", line);
    fmt::print("  the shortest against its English is {} ({:.0f}%)\n", shortest_of, shortest * 100);
}

void print_clicks(const Take& all, const std::vector<Click>& clicks, double slope) {
    fmt::print(
        "\nclicks: jumps of {} times the music's usual steepest ({:.0f}) and {} times their neighbours', "
        "and parts that fall by {:.0f} dB within {:.0f} ms; {} in all, the worst:\n",
        click_against_music, slope, click_against_neighbours, cut_fall_db,
        2000.0 * cut_piece / Audio::sample_rate, clicks.size());
    // Works on a copy, as the caller's list is to keep its order.
    std::vector<Click> largest = clicks;
    // Cuts come before clicks, each kind from the largest down, because their sizes cannot be
    // compared. With twelve cuts or more, no click is listed.
    std::ranges::sort(largest, std::ranges::greater{},
                      [](const Click& click) { return std::pair(click.cut, click.size); });
    largest.resize(std::min(largest.size(), shown_clicks));
    for (const Click& click : largest) {
        const std::size_t frame = frame_at(click.sample);
        // The visits are in order and without gaps, so the first one that ends after the frame is
        // the one that holds it.
        const auto visit =
            std::ranges::find_if(all.visits, [&](const Visit& v) { return frame < v.end_frame; });
        fmt::print("  {:>8.2f} s in {:<20} {}, in the {}: {}\n",
                   double(click.sample / stereo) / Audio::sample_rate, visit->scene,
                   click.cut ? fmt::format("cut off by {:.0f} dB", click.size)
                             : fmt::format("{:.1f} times", click.size),
                   part_names[int(click.part)], describe_sounds_at(all, frame, click.part));
    }
}

void print_late_starts(const Take& all) {
    fmt::print("\nsounds whose first sample within {:.0f} dB of their peak comes after {:.0f} ms\n",
               audible_below_peak_db, late_start_ms);
    std::vector<std::pair<double, std::string>> late;
    for (const auto& [name, bytes] : all.files)
        if (part_of(name) != Part::music)
            if (const double delay = start_delay_ms(bytes); delay > late_start_ms)
                late.emplace_back(delay, name);
    std::ranges::sort(late, std::ranges::greater{});
    for (const auto& [delay, name] : late)
        fmt::print("  {:>6.0f} ms  {}\n", delay, name);
    fmt::print("  {} of the {} sounds heard\n", late.size(), all.files.size());
}

} // namespace

int main(int argc, char** argv) {
    const bool whole_road = argc > 1 && std::string_view(argv[1]) == "road";
    // Drops the word "road", so that the language and the folder have the same places in both ways
    // of calling.
    if (whole_road) {
        --argc;
        ++argv;
    }
    const std::string language = argc > 1 ? argv[1] : "en";
    std::array<Take, 4> takes;
    // The whole take must be the first: it fills `frame_starts`, by which the others are cut and
    // measured.
    for (std::size_t part = 0; part < takes.size(); ++part)
        takes[part] = play_story(Part(part), language, whole_road);
    check_in_step(takes);

    // Taken from the music alone, as steep steps of voices and effects would raise the measure
    // that clicks are held against.
    const double slope = usual_music_slope(takes[int(Part::music)]);
    std::vector<Click> clicks = find_clicks(takes, slope);
    // Added before the tables are printed, so that the scenes' click counts include the cuts.
    std::ranges::copy(find_cuts(takes), std::back_inserter(clicks));
    print_scenes(takes, clicks);
    print_loudest(takes[0]);
    print_lines(takes, !whole_road);
    print_outliving(takes[0]);
    print_scene_changes(takes[0]);
    print_clicks(takes[0], clicks, slope);
    print_late_starts(takes[0]);
    fmt::print("\n{} lines said, each looked for in {} languages: {} missing\n", takes[0].lines.size(),
               supp.size(), takes[0].untranslated.size());
    for (const std::string& missing : takes[0].untranslated)
        fmt::print("  {}\n", missing);
    fmt::print("{} sound or voice files asked for and not there\n", takes[0].missing.size());
    for (const std::string& missing : takes[0].missing)
        fmt::print("  {}\n", missing);
    check_every_cue();

    if (argc > 2)
        for (std::size_t part = 0; part < takes.size(); ++part)
            save_wav(fmt::format("{}/{}.wav", argv[2], part_names[part]), takes[part].samples,
                     Audio::sample_rate);
}
