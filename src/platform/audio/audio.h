// Sound assets and streamed files, mixed to a sound card, to a recording, or to nowhere.
#pragma once

#include "platform/assets.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Log;
class Package;

/// One playing of a sound. An empty or finished one is accepted everywhere, and is not playing.
struct SoundInstance {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const SoundInstance&) const = default;
};

/// An opened ".ogg" file of the package; null when it is missing or malformed. It plays on to its end
/// when the last of these is dropped, unless it is stopped.
using Stream = std::shared_ptr<const struct StreamData>;

/// How a play makes way while a voice-over line plays, as `duck_under_voice` says.
enum class UnderVoice { effect, music, kept };

struct Playing {
    int priority = 10; ///< when every channel is busy, the lowest gives way
    bool loop = false;
    double gain = 1;
    double pitch = 1;
    UnderVoice under_voice = UnderVoice::effect;
};

/// A place that a sound comes from: full within `near` of the listener, silent beyond `far`.
struct SoundEmitter {
    Vec2 position;
    double near = 100;
    double far = 1000;
};

class Audio {
public:
    enum class Output {
        sound_card, ///< and silence when there is none
        frames,     ///< time passes only in `end_frame`
    };

    Audio(const Package& package, const Log& log, Output output);
    ~Audio();

    /// The asset of that name, or an empty one.
    Sound named(std::string_view name) const;
    Stream open(std::string_view path);

    /// Logged as `sound` by name or path, or as `voice` by path (less ".ogg") under "voiceover/".
    SoundInstance play(Sound sound, const Playing& how = {});
    SoundInstance play(const Stream& stream, const Playing& how = {});

    /// A paused instance still counts as playing.
    bool is_playing(SoundInstance instance) const;
    bool is_playing(Sound sound) const { return !instances(sound).empty(); }
    bool is_playing(const Stream& stream) const { return !instances(stream).empty(); }
    std::vector<SoundInstance> instances(Sound sound) const;
    std::vector<SoundInstance> instances(const Stream& stream) const;

    void stop(SoundInstance instance);
    void stop(Sound sound);
    void stop(const Stream& stream);
    void stop_all();

    void pause(SoundInstance instance);
    void resume(SoundInstance instance);
    bool is_paused(SoundInstance instance) const;
    /// Pauses what plays now; what starts later is heard.
    void pause_all();
    void resume_all();

    void set_gain(SoundInstance instance, double gain, double milliseconds = 0);
    double gain(SoundInstance instance) const;
    void set_pitch(SoundInstance instance, double pitch);
    void set_master_gain(double gain);
    /// While a line under "voiceover/" plays, the effects are turned down to `effects_gain` and the music
    /// to `music_gain`, so that the voice stands clear of them; they come back up when the line ends. With
    /// gains of 1 nothing moves, and a play that is `UnderVoice::kept` never does.
    void duck_under_voice(double effects_gain, double music_gain);
    void set_emitter(SoundInstance instance, const SoundEmitter& emitter);
    void set_listener(Vec2 position);

    // In seconds.
    double position(SoundInstance instance) const;
    void set_position(SoundInstance instance, double position);
    double length(SoundInstance instance) const;
    double length(Sound sound) const;

    // The runtime's side.
    /// Moves what plays on by a frame of that many seconds.
    void end_frame(double frame_seconds = 1.0 / frame_rate);
    int playing_count() const;

    struct Live {
        SoundInstance instance;
        std::string_view name; ///< good while it plays
        bool loop;
        bool paused;
        double gain;
    };
    /// What plays now, oldest first.
    std::vector<Live> live() const;
    /// Mixes only the sounds of those names; the rest play on unheard, exactly as they would be heard.
    /// All are heard while it is empty.
    void hear_only(std::function<bool(std::string_view name)> heard);

    static constexpr int sample_rate = 44100;
    /// With `Output::frames`: keeps the mix of every frame from now on, as interleaved stereo.
    void start_recording();
    std::vector<std::int16_t> stop_recording();

private:
    struct State;
    std::unique_ptr<State> state;
};
