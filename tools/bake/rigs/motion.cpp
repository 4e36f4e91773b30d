/*
 * Combines everything that moves one channel into a single value per frame, and turns the result
 * into keys. Keyed lines and lasting signals build the base, played animations are blended over
 * what was carried in, and passing signals come on top; a flight overrides them all. The parts are
 * kept apart as a residue until they are combined, since scales multiply where places and angles
 * add.
 */
#include "rigs/motion.h"

#include <algorithm>
#include <cmath>

namespace bake::rigs {

using rigging::Channel;

namespace {

constexpr double blend_frames = 5;
constexpr double length_tolerance = 0.08;
constexpr double angle_tolerance = 0.04;
constexpr double factor_tolerance = 0.001;

double blend_after(double start, double frame) {
    return eased(Ease::smooth, std::clamp((frame - start) / blend_frames, 0.0, 1.0));
}

double sum(const std::vector<Signal>& signals, double frame) {
    double total = 0;
    for (const Signal& signal : signals)
        total += signal(frame);
    return total;
}

} // namespace

double Span::progress(double frame) const {
    return std::clamp((frame - from) / length(), 0.0, 1.0);
}

double Span::weight(double frame) const {
    // Fades in over 5 frames after the start and out after the end, except at the animation's own
    // ends. If a span ends at 58 of 60 frames, the fade starts at 55 so that it is over by 60.
    return (from <= 0 ? 1 : blend_after(from, frame)) *
           (to >= whole ? 1 : 1 - blend_after(std::min(to, whole - blend_frames), frame));
}

Motion::Motion(Channel channel, double rest) : channel(channel), rest_value(rest), carried{rest} {}

bool Motion::is_factor() const {
    // This and the next method rely on the order of the channels: factors come after the angle,
    // and levels after the scales.
    return channel > Channel::angle;
}

bool Motion::is_level() const {
    return channel > Channel::scale_y;
}

void Motion::add_keys(std::vector<rigging::Key> keys, std::optional<double> delay) {
    // The first line without a delay becomes the base track. Later ones, and delayed ones, are
    // laid over it.
    const bool takes_over = !keyed_from_start && !delay;
    const double start = delay.value_or(keys.front().frame);
    // A line that starts late needs a key at 0 to move from. The base track starts from the
    // carried value, so with 5 carried in, "10:25" moves from 5 to 25. Other lines start from 1 or
    // 0, which changes nothing, and a level from what it was.
    if (keys.front().frame > 0) {
        if (is_level() && !takes_over)
            keys.insert(keys.begin(), {0, delay ? keyed_at(*delay) : keys.front().value});
        else
            keys.insert(keys.begin(), {0, takes_over ? combine(carried) : is_factor() ? 1 : 0});
    }
    for (rigging::Key& key : keys)
        key.frame += delay.value_or(0);

    // The base track replaces what was carried in, which would otherwise count twice. This must
    // follow the use of it above.
    if (takes_over) {
        keyed_from_start = true;
        carried = {is_factor() ? 1.0 : 0.0};
    }
    const KeyedLine line{std::move(keys), takes_over ? 0 : start};
    // The base stays in front, where keyed_at looks for it. The rest are sorted by start, and
    // equal starts keep the order of their lines.
    keyed.insert(takes_over ? keyed.begin()
                            : std::ranges::upper_bound(keyed, line.start, {}, &KeyedLine::start),
                 line);
}

void Motion::add_played(Signal offset, Span span, bool looped) {
    const auto later = std::ranges::upper_bound(played, span.from, {}, [](auto& p) { return p.span.from; });
    played.insert(later, {std::move(offset), span, looped});
}

void Motion::release_played(double frame) {
    released_at = std::min(frame, released_at.value_or(frame));
}

double Motion::keyed_at(double frame) const {
    double value = carried.lasting;
    for (const KeyedLine& line : keyed) {
        const double own = rigging::value_at(line.keys, frame);
        // Levels do not add up: the line that started last sets the value alone.
        if (is_level())
            value = frame >= line.start ? own : value;
        else if (keyed_from_start && &line == &keyed.front())
            value = own;
        else if (frame >= line.keys.front().frame)
            value = is_factor() ? value * own : value + own;
    }
    return value;
}

Residue Motion::residue(double frame) const {
    Residue parts = carried;
    parts.lasting = keyed_at(frame) + sum(lasting, frame);
    if (!passing.empty())
        parts.passing = sum(passing, frame);
    // A loop carried in plays on until it is released, then fades over 5 frames. Released at 0 or
    // before, it is gone from the start.
    if (released_at && carried.played_in_loop)
        parts.played *= *released_at <= 0 ? 0 : 1 - blend_after(*released_at, frame);
    for (const Played& play : played) {
        if (const double weight = play.span.weight(frame); weight > 0) {
            // Plays are sorted by start, so a later one blends over those before it and at full
            // weight hides them.
            parts.played = std::lerp(parts.played, play.offset(frame), weight);
            parts.played_in_loop = play.looped;
        }
    }
    return parts;
}

double Motion::combine(const Residue& parts) const {
    const double base = parts.lasting + parts.played;
    // Passing parts are relative on a factor: a scale of 1.5 with -0.92 passing gives 0.12, so a
    // blink suits eyes of any size.
    const double value = is_factor() ? base * (1 + parts.passing) : base + parts.passing;
    return is_level() ? std::clamp(value, 0.0, 1.0) : value;
}

double Motion::at(double frame) const {
    std::optional<Moment> latest;
    for (const Flights& flight : flights)
        if (const auto moment = flight(frame); moment && (!latest || moment->start > latest->start))
            latest = moment;
    return latest ? latest->value : combine(residue(frame));
}

std::vector<rigging::Key> Motion::keys(int length) const {
    const double allowed = is_factor()                 ? factor_tolerance
                           : channel == Channel::angle ? angle_tolerance
                                                       : length_tolerance;
    const bool generated = !lasting.empty() || !passing.empty() || !played.empty() || !flights.empty();
    std::vector<rigging::Key> result;
    // A lone base track goes out as written, with its own eases. Whatever mixes several sources
    // has to be sampled and fitted.
    if (!generated && keyed_from_start && keyed.size() == 1)
        result = keyed.front().keys;
    else if (!generated && keyed.empty() && !released_at)
        result = {{0, at(0)}};
    else
        result = fit_keys([this](double frame) { return at(frame); }, length, allowed);

    // A channel that stays at rest throughout needs no track, so the result may be empty.
    if (std::ranges::all_of(result, [&](const rigging::Key& key) { return same(key.value, rest_value); }))
        result.clear();
    return result;
}

} // namespace bake::rigs
