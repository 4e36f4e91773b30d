/*
 * Follows each started sound from play until its entry expires, counting time in calls of step. A
 * step first watches every entry, then removes the expired ones, then runs their callbacks.
 * Stopping one sound, or ending a scene, silences the audio at once but leaves the entry to a
 * countdown, so its callback can still run.
 */
#include "frame/audio/sound_registry.h"

#include "frame/helpers.h"

namespace {

constexpr Frames stall_limit = 10;
constexpr Frames end_time = seconds(2);

} // namespace

bool SoundRegistry::Entry::stalled() const {
    return stalled_for >= stall_limit;
}

void SoundRegistry::Entry::count_towards_end() {
    // The first call only sets the full delay, and each later one takes a frame off it.
    end_delay = end_delay ? *end_delay - 1 : end_time;
}

SoundInstance SoundRegistry::play(Sound sound, const SoundRequest& request) {
    const SoundInstance instance =
        audio.play(sound, {.priority = request.priority,
                           .loop = request.loop,
                           .under_voice = request.its_music ? UnderVoice::music : UnderVoice::effect});
    // A refused sound gets no entry, so its callback never runs.
    if (instance)
        entries.push_back({instance, sound, request});
    return instance;
}

void SoundRegistry::stop(SoundInstance instance) {
    if (const auto entry = std::ranges::find(entries, instance, &Entry::instance); entry != entries.end())
        end(*entry, end_time);
}

bool SoundRegistry::is_playing(SoundInstance instance) const {
    const auto entry = std::ranges::find(entries, instance, &Entry::instance);
    // This turns false as soon as the countdown begins, while holds stays true until the entry is
    // erased.
    return entry != entries.end() && !entry->stalled() && !entry->end_delay;
}

bool SoundRegistry::holds(SoundInstance instance) const {
    return std::ranges::find(entries, instance, &Entry::instance) != entries.end();
}

void SoundRegistry::step() {
    // The requests are copied out because the erase below destroys their entries, and a callback
    // that starts a sound would grow the list under a running loop.
    std::vector<SoundRequest> ended;
    for (Entry& entry : entries) {
        watch(entry);
        if (entry.expired() && entry.request.call_back_event)
            ended.push_back(entry.request);
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.expired(); });

    // Last, because a callback may start a sound.
    for (const SoundRequest& request : ended)
        if (request.call_back_object)
            request.call_back_event();
}

void SoundRegistry::watch(Entry& entry) {
    // A loop that an advertisement has paused must stay known, or nothing would ever stop it.
    if (audio.is_paused(entry.instance))
        return;

    const double position = audio.position(entry.instance);
    // An unchanged position adds one, up to the limit of 10, and a single movement sets the count
    // back to 0.
    entry.stalled_for = position == entry.track_position ? std::min(entry.stalled_for + 1, stall_limit) : 0;
    entry.track_position = position;

    if (entry.stalled())
        entry.count_towards_end();
    // A loop is left out of this test, so unless it is ended explicitly only a stall can start its
    // countdown.
    if (!entry.request.loop && !audio.is_playing(entry.instance))
        entry.count_towards_end();
}

void SoundRegistry::end_scene(std::span<const Sound> survivors) {
    for (Entry& entry : entries)
        if (!is_among(entry.sound, survivors))
            end(entry, 1);
}

void SoundRegistry::silence() {
    for (const Entry& entry : entries)
        audio.stop(entry.instance);
    entries.clear();
}

void SoundRegistry::end(Entry& entry, Frames delay) {
    audio.stop(entry.instance);
    entry.end_delay = delay;
    // With the flag cleared, watch counts a stopped loop down straight away. Otherwise it would
    // have to stall first.
    entry.request.loop = false;
}
