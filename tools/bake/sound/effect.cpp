/*
 * Turns a recipe into one channel of sound and finishes it as a levelled clip. Each line gets its
 * parameters filled in and is split into words, then either treats the mix made so far or adds a
 * source of its own, which is pitched, shaped, treated and evened out before it is mixed in. A
 * "play" source runs another recipe through the same steps, so recipes nest. Words are used up as
 * they are read, so the order of reading matters, and whatever is left over is taken for a
 * treatment or refused.
 */
#include "sound/effect.h"

#include "sound/orchestra.h"
#include "sound/treatments.h"
#include "sound/words.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr double default_attack = 0.001;
constexpr double default_release = 0.02;
constexpr double default_step = 0.12;
/// Enough of a fade to close a signal that is cut off.
constexpr std::size_t closing_samples = 96;

/// The stretch of time that a line fills when it does not give its own length.
struct Span {
    // Empty when nothing outside sets a length, in which case the source has to bring one. A
    // looped span needs it set, because it is read there without a test.
    std::optional<double> seconds;
    bool looped = false;
};

// An unknown word gives an empty result, which leaves the message to the caller.
template <class Value>
std::optional<Value> choose(std::string_view word,
                            std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [name, value] : choices)
        if (name == word)
            return value;
    return {};
}

/// Writes a factor such as "*2" after every point of a sweep.
std::string scaled(const std::string& sweep, const std::string& factor) {
    std::string result;
    for (std::string point : split(sweep, '>'))
        result += ">" + point.insert(std::min(point.find('@'), point.size()), factor);
    return result.substr(1);
}

std::string with_parameters(const std::string& line, const Parameters& parameters) {
    // A remark needs a space before its "#", so that a note such as F#5 survives. After the split,
    // each part but the first begins with a parameter's name.
    const std::vector<std::string> parts = split(line.substr(0, line.find(" #")), '$');
    std::string result = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string name =
            parts[i].substr(0, parts[i].find_first_not_of("abcdefghijklmnopqrstuvwxyz_"));
        if (!parameters.contains(name))
            throw Fault(fmt::format("there is no parameter \"{}\"", name));
        const std::string rest = parts[i].substr(name.size());
        // A factor right behind the name must reach every point of the value, not just the last.
        // With pitch set to 200>400, "$pitch*2 gain 3" becomes "200*2>400*2 gain 3".
        const std::string factor = rest.starts_with('*') ? rest.substr(0, rest.find_first_of(" >@")) : "";
        result += scaled(parameters.at(name), factor) + rest.substr(factor.size());
    }
    return result;
}

/// Makes all lines equally loud, so that `gain` alone decides the balance between them.
double evening_gain(const Samples& samples) {
    // A short click measures as very quiet, and without this bound evening would raise it
    // enormously. With a loudness of 0.05 and a peak of 0.9 the gain is 13.3 rather than 20. Peaks
    // far above 1 do no harm here, since make_effect sets the level at the end.
    constexpr double highest_peak = 12;
    if (peak(samples) == 0)
        throw Fault("this line is silent");
    return std::min(1 / loudness(samples), highest_peak / peak(samples));
}

// Holds the recipes by reference, so they must outlive it.
class Cook {
public:
    explicit Cook(const Recipes& recipes) : recipes(recipes) {}

    Signal follow(const Recipe& recipe, const Parameters& parameters, Span span) {
        Signal mix{.looped = span.looped};
        for (const Recipe::Line& line : recipe.lines)
            at_place(line.place, [&] {
                Words words(with_parameters(line.text, parameters));
                if (words.take_if("mix")) {
                    // The mix is cut or filled up with silence to its full length first, so that
                    // the treatment covers all of it and not just what the lines above have
                    // reached.
                    if (span.seconds)
                        mix.samples.resize(sample_count(*span.seconds));
                    treat(mix, words, span);
                } else {
                    add_line(mix, words, span, line.place.file);
                }
                // Done after each line, so that a later "mix" line finds a closed loop. In a loop
                // of 2 seconds, a sound of 1 second that starts at 1.5 ends up in the last and the
                // first half second.
                if (span.looped)
                    wrap_around(mix.samples, sample_count(*span.seconds));
                // A treatment can replace the whole signal, flag included, so the flag is set
                // again.
                mix.looped = span.looped;
            });
        return mix;
    }

private:
    void add_line(Signal& mix, Words& words, Span span, const std::string& file) {
        const double gain = from_decibels(words.option("gain", Unit::plain).value_or(0));
        std::vector<double> starts;
        for (const std::string& start : split(words.option("at").value_or("0"), ','))
            starts.push_back(number_of(start, Unit::moment));
        // The test also shortens the span: with "at 0.5,1" in a sound of 2 seconds the line gets
        // 1.5. Only the first start counts, so later copies may run past the end. A loop keeps its
        // full span, because its overhang wraps round.
        if (span.seconds && !span.looped && (*span.seconds -= starts.front()) <= 0)
            throw Fault("this line starts after the sound has ended");

        Signal signal = shaped_source(words, span, file);
        treat(signal, words, span);
        // Measured after the treatments, so that a filter or an overdrive does not upset the
        // balance. The signal is made once, and all its starts get identical copies.
        const double evened = gain * evening_gain(signal.samples);
        for (double start : starts)
            mix_into(mix.samples, signal.samples, sample_count(start), evened);
    }

    /// The source of a line with its length, pitch and envelope.
    Signal shaped_source(Words& words, Span span, const std::string& file) {
        const auto attack = words.option("attack", Unit::duration);
        const auto fall = words.option("decay", Unit::duration);
        const auto release = words.option("release", Unit::duration);
        const auto pitch = words.option("pitch");
        // Notes are held for their `for`, and then ring out.
        const bool sampled = words.peek() == "note" || words.peek() == "drum";
        // The "for" of a note stays among the words for notes to read. A drum does not use one.
        auto length = sampled ? std::nullopt : words.option("for", Unit::duration);
        // An attack of 0.01 with a decay of 0.3 makes a line of 0.31 seconds.
        if (fall && !length)
            length = attack.value_or(0) + *fall;
        // Replacing the span also drops its loop flag. With "every" the outer length is no length
        // for the single sound, but add_line still holds the outer span and hands it to treat,
        // where the repeats fill it.
        if (length || words.has("every"))
            span = {length};
        // An attack or a release gives the line edges of its own, so it can no longer join end to
        // start.
        span.looped = span.looped && !attack && !release;

        const Sweep semitones = sweep_of(pitch.value_or("0"), Unit::plain);
        // Raising the pitch plays the samples faster and shortens them, so the source is made
        // longer to match. At 12 semitones up, 1 second is made as 2; for a glide the mean
        // decides.
        Span at_source = span;
        if (span.seconds)
            *at_source.seconds *= std::exp2(semitones.mean() / 12);
        Signal signal = source(words, at_source, file);
        // The source may come back unlooped although a loop was asked for, so its own flag
        // decides. Fitting a loop to the exact length also does the transposing, and the early
        // return keeps fades away from the seam.
        if (signal.looped) {
            if (pitch && pitch->find('>') != std::string::npos)
                throw Fault("the pitch of a whole loop cannot glide: sweep its oscillators instead");
            signal.samples = refitted(signal.samples, sample_count(*span.seconds));
            return signal;
        }
        if (pitch)
            signal.samples = transposed(signal.samples, semitones);
        // Only ever shortens: a source that ends early is not padded.
        if (length)
            signal.samples.resize(std::min(signal.samples.size(), sample_count(*length)));
        if (fall)
            decay(signal, attack.value_or(0), *fall);
        // By default the release takes at most a quarter of the sound: 0.01 seconds for a sound of
        // 0.04.
        fade_edges(signal.samples, sample_count(attack.value_or(default_attack)),
                   sample_count(release.value_or(std::min(default_release, signal.seconds() / 4))));
        return signal;
    }

    Signal source(Words& words, Span span, const std::string& file) {
        const std::string name = words.take();
        if (name == "play")
            return played(words, span, file);
        if (name == "note")
            return {notes(words)};
        if (name == "drum")
            return {play_notes({.drums = true}, {{drum_named(words.take()), 0, 1}})};

        using enum Wave;
        using enum Colour;
        const auto wave =
            choose<Wave>(name, {{"sine", sine}, {"triangle", triangle}, {"saw", saw}, {"square", square}});
        // An unknown word is refused before the length is asked for, so that a misspelt source is
        // not reported as a missing length.
        if (!wave && name != "noise" && name != "crackle")
            throw Fault(fmt::format("a line cannot start with \"{}\"", name));
        if (!span.seconds)
            throw Fault("this line needs a length: give it \"for\" or \"decay\"");
        Signal signal{Samples(sample_count(*span.seconds)), span.looped};
        if (wave)
            oscillate(signal, *wave, words.take_sweep(Unit::hertz));
        else if (name == "crackle")
            crackle(signal, words.take_sweep(Unit::hertz), dice);
        else if (const auto colour =
                     choose<Colour>(words.take(), {{"white", white}, {"pink", pink}, {"brown", brown}}))
            hiss(signal, *colour, dice);
        else
            throw Fault("noise is white, pink or brown");
        return signal;
    }

    Signal played(Words& words, Span span, const std::string& file) {
        const Recipe& recipe = recipes.find(words.take(), file);
        // Starts from the recipe's own values, which words such as "name=value" then replace. The
        // value stays text, so it may be a sweep, and is read only once it has been put into a
        // line.
        Parameters parameters = recipe.parameters;
        while (words.peek().find('=') != std::string::npos) {
            const std::vector<std::string> pair = split(words.take(), '=');
            if (!parameters.contains(pair[0]))
                throw Fault(fmt::format("\"{}\" has no parameter \"{}\"", recipe.name, pair[0]));
            parameters[pair[0]] = pair[1];
        }
        // Layers and loops stretch to any length; other sounds keep their own.
        const bool stretches = recipe.is_layer || (recipe.loop && span.seconds);
        return follow(recipe, parameters, stretches ? span : Span{recipe.seconds});
    }

    static Samples notes(Words& words) {
        const Instrument instrument = instrument_named(words.take());
        const double step = words.option("step", Unit::duration).value_or(default_step);
        const double hold = words.option("for", Unit::duration).value_or(step);
        std::vector<Note> score;
        // Reading stops at the first word that does not begin with a note, which leaves the
        // treatments for treat. A rest still moves the time on: at a step of 0.12, "C4 - E4+G4"
        // puts C4 at 0 and the chord at 0.24.
        for (double time = 0; words.peek() == "-" || key_of(split(words.peek(), '+').front()); time += step) {
            if (words.take_if("-"))
                continue;
            for (const std::string& note : split(words.take(), '+')) {
                // The loop has looked only at the first note of a chord.
                if (!key_of(note))
                    throw Fault(fmt::format("\"{}\" is not a note", note));
                score.push_back({*key_of(note), time, hold});
            }
        }
        if (score.empty())
            throw Fault("notes such as C4, F#5 or C4+E4 must follow the instrument");
        return play_notes(instrument, score);
    }

    /// Applies the rest of the line, from left to right.
    void treat(Signal& signal, Words& words, Span span) {
        // A detail counts only directly after its treatment, and otherwise falls back to the value
        // given here.
        const auto detail = [&](std::string_view name, Unit unit, double otherwise) {
            return words.take_if(name) ? words.take_number(unit) : otherwise;
        };
        while (!words.empty()) {
            const std::string name = words.take();
            if (const auto pass = choose<Pass>(
                    name, {{"lowpass", Pass::low}, {"bandpass", Pass::band}, {"highpass", Pass::high}})) {
                // The sweep is taken in a statement of its own, because C++ does not fix the order
                // in which arguments are worked out, and the detail comes after it in the line.
                const Sweep hertz = words.take_sweep(Unit::hertz);
                filter(signal, *pass, hertz, detail("q", Unit::amount, *pass == Pass::band ? 1.5 : 0.707));
            } else if (name == "tremolo") {
                const Sweep hertz = words.take_sweep(Unit::hertz);
                tremolo(signal, hertz, detail("depth", Unit::part, 0.7));
            } else if (name == "vibrato") {
                const Sweep hertz = words.take_sweep(Unit::hertz);
                vibrato(signal, hertz, detail("depth", Unit::amount, 0.5));
            } else if (name == "shape") {
                shape(signal, words.take_sweep(Unit::part));
            } else if (name == "drive") {
                overdrive(signal, words.take_number(Unit::amount));
            } else if (name == "room") {
                add_room(signal, words.take_number(Unit::part));
            } else if (name == "every") {
                // Treatments before "every" work on the single sound, those after it on the whole
                // row of repeats.
                signal = repeated(signal.samples, repeat_of(words, span), dice);
            } else {
                throw Fault(fmt::format("\"{}\" means nothing here", name));
            }
            // A treatment can leave the end away from zero, so it is closed again each time. A
            // loop is left alone, as a fade would put a dip at its seam.
            if (!signal.looped)
                fade_edges(signal.samples, 0, closing_samples);
        }
    }

    static Repeat repeat_of(Words& words, Span span) {
        Repeat repeat{.interval = words.take_sweep(Unit::duration)};
        repeat.jitter = words.option("jitter", Unit::part).value_or(0);
        repeat.vary = std::abs(words.option("vary", Unit::plain).value_or(0));
        repeat.climb = sweep_of(words.option("climb").value_or("0"), Unit::plain);
        // "times" wins over "during", and both over the span. Only repeats that fill the span can
        // loop.
        if (const auto times = words.option("times", Unit::amount)) {
            repeat.times = int(*times);
        } else if (const auto during = words.option("during", Unit::duration)) {
            repeat.during = *during;
        } else if (span.seconds) {
            repeat.during = *span.seconds;
            repeat.looped = span.looped;
        } else {
            throw Fault("\"every\" needs an end: give it \"times\" or \"during\"");
        }
        return repeat;
    }

    const Recipes& recipes;
    // One generator with a fixed start serves all lines and nested recipes, so an effect comes out
    // the same each time, but a new noise line changes the noise of those after it.
    Dice dice{1};
};

} // namespace

Clip make_effect(const Recipe& recipe, const Recipes& recipes) {
    // No parameters are passed in, so a "$name" in this recipe's own lines is refused; defaults
    // come in only through "play".
    Signal signal = Cook(recipes).follow(recipe, {}, {recipe.seconds, recipe.loop});
    return at_place(recipe.place, [&] {
        // No speaker plays what lies below this, but it would use up the headroom.
        constexpr double lowest_hertz = 35;
        // Filtering comes before levelling, so that the limiter does not react to what is removed
        // here.
        filter(signal, Pass::high, lowest_hertz, 0.707);
        Clip clip{.channels = {std::move(signal.samples)}};
        // Without a set length the silence at the ends decides where to cut. A loop needs no cut,
        // because follow has already wrapped it to its exact length.
        if (!recipe.seconds) {
            trim(clip);
        } else if (!recipe.loop) {
            clip.channels[0].resize(sample_count(*recipe.seconds));
            fade_edges(clip.channels[0], 0, sample_count(default_release));
        }
        // The gain moves the level that the limiter works to, so that it keeps the peaks it allows.
        set_level(clip, recipe.level + recipe.gain, recipe.loop);
        check(clip, recipe.loop);
        // A loop may begin this much later than it was written, which no one hears.
        constexpr double loop_start_shift = 0.025;
        // Comes after check, whose seam test looks between the last sample and the first. Once
        // turned, the old seam lies inside the sound, where that test would miss it.
        if (recipe.loop)
            start_quietly(clip.channels[0], sample_count(loop_start_shift));
        return clip;
    });
}

} // namespace bake::sound
