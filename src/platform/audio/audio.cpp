/*
 * Keeps a list of what is playing, and once a frame updates its fades, ducking and positions and
 * hands it to the mixer. Starting a play finds a channel and adds an entry under a new id; calls
 * on an instance look that entry up and do nothing, or give 0, once it is gone. `end_frame` has to
 * run every frame, since finished plays leave the list there. Without a mixer the list still
 * advances.
 */
#include "platform/audio/audio.h"

#include "platform/audio/mixer.h"
#include "platform/log.h"
#include "platform/storage/package.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::size_t channel_count = 64;
constexpr std::string_view extension = ".ogg";
constexpr std::string_view voice_folder = "voiceover/";
/// How fast what is ducked goes down as a line begins, and comes back after it, in decibels a second:
/// quick enough to clear the line's first word, gentle enough to make no click.
constexpr double duck_fall_db = 150;
constexpr double duck_rise_db = 30;

// Written so that what is not a number gives the lower bound.
double usable_gain(double gain) {
    return gain > 0 ? std::min(gain, 16.0) : 0;
}
double usable_pitch(double pitch) {
    return pitch > 0.01 ? std::min(pitch, 8.0) : 0.01;
}

} // namespace

struct Audio::State {
    const Package& package;
    const Log& log;
    Output output;
    std::unique_ptr<Mixer> mixer; ///< null while nothing listens
    std::vector<std::int16_t> recording;
    std::map<std::string, Stream, std::less<>> assets; ///< those played so far
    std::vector<Playback> playbacks;                   ///< oldest first
    // Counts up and is never reused, so an instance kept after its play has ended finds nothing
    // instead of a newer sound. The first id is 1, since 0 marks an empty instance.
    std::uint64_t last_id = 0;
    Vec2 listener;
    double master_gain = 1;
    std::function<bool(std::string_view name)> heard;
    double effects_duck = 1, music_duck = 1;

    const Value& catalog() const { return package.catalog()["sounds"]; }

    Stream load(std::string_view name, const std::string& file) const {
        std::optional<std::string> bytes = package.read(file);
        if (!bytes)
            return nullptr;
        Stream stream = load_ogg(std::string(name), std::move(*bytes));
        if (!stream)
            log.debug(file + " is not a whole Ogg Vorbis file");
        return stream;
    }

    // Null both for a sound not played yet and for one that failed to load. No entry in
    // `playbacks` holds a null stream, so stopping or listing by it matches nothing.
    Stream loaded(Sound sound) const {
        const auto found = assets.find(sound.name);
        return found == assets.end() ? nullptr : found->second;
    }

    Playback* find(SoundInstance instance) {
        const auto found = std::ranges::find(playbacks, instance, &Playback::instance);
        return found == playbacks.end() ? nullptr : &*found;
    }

    void follow_the_voice(double frame_seconds) {
        const bool speaking = std::ranges::any_of(playbacks, [](const Playback& playback) {
            // A paused line does not count, so the other sounds come back up while it waits.
            return !playback.paused && playback.data->name.starts_with(voice_folder);
        });
        const auto target_of = [&](UnderVoice kind) {
            const double gain = kind == UnderVoice::music ? music_duck : effects_duck;
            // Turns a gain into decibels: 0.1 gives -20. The floor of 0.001, or -60 dB, keeps a
            // gain of 0 from becoming minus infinity, from which no later rise could return.
            return speaking ? 20 * std::log10(std::max(gain, 1e-3)) : 0;
        };
        for (Playback& playback : playbacks) {
            if (playback.how.under_voice == UnderVoice::kept || playback.data->name.starts_with(voice_folder))
                continue;
            const double target = target_of(playback.how.under_voice);
            // What starts with the line is down from its first sample; what was playing glides down.
            double& down = playback.ducking_db;
            // With a target of -20 dB and frames of 0.02 s, a sound at 0 goes to -3, -6 and so on
            // until the max holds it at -20; after the line it climbs 0.6 dB a frame until the min
            // stops it at 0.
            down = !playback.past_first_frame ? target
                   : target < down            ? std::max(target, down - duck_fall_db * frame_seconds)
                                              : std::min(target, down + duck_rise_db * frame_seconds);
            playback.past_first_frame = true;
        }
    }

    // Equal priority makes way for the newcomer: at 10 against a weakest of 10 the old play is
    // dropped, at 5 the new one is refused. `min_element` takes the first of equals, which is the
    // oldest, since entries are appended.
    bool free_a_channel(int priority) {
        if (playbacks.size() < channel_count)
            return true;
        // Among equals a loop is spared: nobody would start it again.
        const auto weakest = std::ranges::min_element(
            playbacks, {}, [](const Playback& p) { return std::pair(p.how.priority, p.how.loop); });
        if (weakest->how.priority > priority)
            return false;
        playbacks.erase(weakest);
        return true;
    }
};

Audio::Audio(const Package& package, const Log& log, Output output)
    : state(
          new State{package, log, output, output == Output::sound_card ? Mixer::on_sound_card() : nullptr}) {}

Audio::~Audio() = default;

Sound Audio::named(std::string_view name) const {
    const Value::Map& sounds = state->catalog().map();
    const auto found = sounds.find(name);
    return found == sounds.end() ? Sound{} : Sound{found->first};
}

// Takes a path with or without the extension. Each call reads the file anew and gives a separate
// stream, so plays are matched to the very stream they were started from, not to its path.
Stream Audio::open(std::string_view path) {
    if (path.ends_with(extension))
        path.remove_suffix(extension.size());
    return state->load(path, std::string(path).append(extension));
}

SoundInstance Audio::play(Sound sound, const Playing& how) {
    if (!sound)
        return {};
    if (!named(sound.name)) {
        state->log.missing(sound.name);
        return {};
    }
    // A failed load is kept as null too, so a broken or absent file is tried once; later plays of
    // it return an empty instance.
    if (!state->assets.contains(sound.name))
        state->assets.emplace(sound.name,
                              state->load(sound.name, state->catalog()[sound.name]["file"].text()));
    return play(state->loaded(sound), how);
}

SoundInstance Audio::play(const Stream& stream, const Playing& how) {
    // The null test comes first, so that a stream that failed to open costs no other sound its
    // channel.
    if (!stream || !state->free_a_channel(how.priority))
        return {};
    const SoundInstance instance{++state->last_id};
    state->playbacks.push_back({instance, stream, how});
    // Both calls look the entry up by id, so it has to be in the list already; they bring the
    // caller's gain and pitch within the limits above.
    set_gain(instance, how.gain);
    set_pitch(instance, how.pitch);
    state->log.write(stream->name.starts_with(voice_folder) ? Log::Kind::voice : Log::Kind::sound,
                     stream->name);
    return instance;
}

bool Audio::is_playing(SoundInstance instance) const {
    return state->find(instance) != nullptr;
}

std::vector<SoundInstance> Audio::instances(Sound sound) const {
    return instances(state->loaded(sound));
}

std::vector<SoundInstance> Audio::instances(const Stream& stream) const {
    std::vector<SoundInstance> found;
    for (const Playback& playback : state->playbacks)
        if (playback.data == stream)
            found.push_back(playback.instance);
    return found;
}

void Audio::stop(SoundInstance instance) {
    std::erase_if(state->playbacks, [&](const Playback& playback) { return playback.instance == instance; });
}

void Audio::stop(Sound sound) {
    stop(state->loaded(sound));
}

void Audio::stop(const Stream& stream) {
    std::erase_if(state->playbacks, [&](const Playback& playback) { return playback.data == stream; });
}

void Audio::stop_all() {
    state->playbacks.clear();
}

void Audio::pause(SoundInstance instance) {
    if (Playback* playback = state->find(instance))
        playback->paused = true;
}

void Audio::resume(SoundInstance instance) {
    if (Playback* playback = state->find(instance))
        playback->paused = false;
}

bool Audio::is_paused(SoundInstance instance) const {
    const Playback* playback = state->find(instance);
    return playback && playback->paused;
}

void Audio::pause_all() {
    for (Playback& playback : state->playbacks)
        playback.paused = true;
}

void Audio::resume_all() {
    for (Playback& playback : state->playbacks)
        playback.paused = false;
}

void Audio::set_gain(SoundInstance instance, double gain, double milliseconds) {
    if (Playback* playback = state->find(instance)) {
        playback->target_gain = usable_gain(gain);
        // A negative time counts as none; 500 ms becomes half a second, which `end_frame` uses up
        // frame by frame.
        playback->fade_seconds = std::max(0.0, milliseconds / 1000);
        playback->advance_fade(0);
    }
}

double Audio::gain(SoundInstance instance) const {
    const Playback* playback = state->find(instance);
    return playback ? playback->how.gain : 0;
}

void Audio::set_pitch(SoundInstance instance, double pitch) {
    if (Playback* playback = state->find(instance))
        playback->how.pitch = usable_pitch(pitch);
}

void Audio::set_master_gain(double gain) {
    state->master_gain = usable_gain(gain);
}

void Audio::duck_under_voice(double effects_gain, double music_gain) {
    // `clamp` would let a NaN through, so `usable_gain` turns it into 0 first. The upper limit of
    // 1 means that ducking never makes a sound louder.
    state->effects_duck = std::clamp(usable_gain(effects_gain), 0.0, 1.0);
    state->music_duck = std::clamp(usable_gain(music_gain), 0.0, 1.0);
}

void Audio::set_emitter(SoundInstance instance, const SoundEmitter& emitter) {
    if (Playback* playback = state->find(instance))
        playback->emitter = emitter;
}

void Audio::set_listener(Vec2 position) {
    state->listener = position;
}

double Audio::position(SoundInstance instance) const {
    const Playback* playback = state->find(instance);
    return playback ? playback->position : 0;
}

void Audio::set_position(SoundInstance instance, double position) {
    if (Playback* playback = state->find(instance); playback && std::isfinite(position))
        playback->jump_to(position);
}

double Audio::length(SoundInstance instance) const {
    const Playback* playback = state->find(instance);
    return playback ? playback->data->seconds() : 0;
}

double Audio::length(Sound sound) const {
    return state->catalog()[sound.name]["seconds"].number();
}

void Audio::end_frame(double frame_seconds) {
    std::unique_ptr<Mixer>& mixer = state->mixer;
    // A mixer that has lost its output is dropped, and from then on the last branch below advances
    // the positions, so sounds still come to their end.
    if (mixer && !mixer->connected())
        mixer.reset();
    for (Playback& playback : state->playbacks)
        playback.advance_fade(frame_seconds);
    // Fades and ducking come before the mixer follows the list, so that it gets this frame's
    // levels.
    state->follow_the_voice(frame_seconds);
    if (mixer)
        mixer->follow(state->playbacks, state->listener, state->master_gain, state->heard);

    // A sound card keeps its own time. A recording does not, so that making one never changes the game.
    if (mixer && state->output == Output::sound_card) {
        mixer->report_to(state->playbacks);
    } else {
        if (mixer)
            mixer->mix_frame(state->recording, frame_seconds);
        for (Playback& playback : state->playbacks)
            playback.advance_position(frame_seconds);
    }
    // This comes last, after the positions have moved. From here on a finished play's instance no
    // longer counts as playing.
    std::erase_if(state->playbacks, [](const Playback& playback) { return playback.finished; });
}

int Audio::playing_count() const {
    return int(state->playbacks.size());
}

std::vector<Audio::Live> Audio::live() const {
    std::vector<Live> all;
    for (const Playback& playback : state->playbacks)
        all.push_back({playback.instance, playback.data->name, playback.how.loop, playback.paused,
                       playback.gain_at(state->listener) * state->master_gain});
    return all;
}

void Audio::hear_only(std::function<bool(std::string_view name)> heard) {
    state->heard = std::move(heard);
}

void Audio::start_recording() {
    if (state->output != Output::frames)
        return;
    state->recording.clear();
    state->mixer = Mixer::in_memory();
}

// Hands the samples over and leaves the recording empty for the next one; plays go on without the
// mixer. With a sound card nothing was kept, so the result is empty.
std::vector<std::int16_t> Audio::stop_recording() {
    if (state->output == Output::frames)
        state->mixer.reset();
    return std::exchange(state->recording, {});
}
