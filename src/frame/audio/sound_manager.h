// Long sounds streamed from packaged files, such as a machine's work. They stop when their scene ends.
#pragma once

#include "frame/actor.h"
#include "frame/audio/stream_cache.h"

struct StreamRequest {
    bool is_voice = false;
    bool loop = false;
    bool restart = false;       ///< play it although it is playing
    bool play_when_off = false; ///< ignore the sound switch
    bool ignore_switch = false; ///< the same
};

/// Reached as `game().sound_manager()`. A name is a path less ".ogg", or the bare name of a voice cue.
class SoundManager {
public:
    explicit SoundManager(Game& game);

    /// Makes the click outlive every scene.
    void _init();

    /// A name that outlives the end of these scenes, or of all when there are none.
    struct Persistence {
        std::string name;
        std::vector<Scene> scenes;
    };

    std::vector<Persistence> persistent_sound_map;
    bool draw_debug_audio = false;

    /// Empty while sound is off, when there is no such file, and while it is still playing.
    SoundInstance play_file_snd(std::string_view name, const StreamRequest& request = {});
    Stream load_file_snd(std::string_view name, const StreamRequest& request = {});

    bool _is_playing(std::string_view name) const;
    void set_sound_gain(std::string_view name, double gain, double milliseconds = 0);

    /// Without `force`, these spare what is persistent.
    void _stop(std::string_view name, bool force = false);
    void _stop_voice();
    void _stop_sound();
    void _stop_all();

    std::vector<std::string> playing_sounds() const;

private:
    std::optional<std::string> find_file(std::string_view name) const;
    bool persists(std::string_view name) const;

    Game& game;
    StreamCache streams_voices;
    StreamCache streams_sounds;
};

/// The persistent entity that stops the manager's sounds at each scene's end.
class obj_new_sound_manager final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override { persistent = true; }
    void on_scene_end() override { game().sound_manager()._stop_all(); }
    void on_draw(Painter& painter) override;
};
