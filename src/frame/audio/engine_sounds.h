// The engine of a driven vehicle: one loop at a time, between an optional start and shut-off.
#pragma once

#include "platform/audio/audio.h"

class Game;

/// A member of the vehicle. It falls silent when the vehicle is freed.
class EngineSounds {
public:
    struct Files {
        Sound idle_sound_file;
        Sound move_sound_file;
        Sound start_sound_file; ///< may be empty
        Sound end_sound_file;   ///< may be empty
    };

    EngineSounds(Game& game, const Files& files) : game(game) { init_sound_engine(files); }
    EngineSounds(const EngineSounds&) = delete;
    EngineSounds& operator=(const EngineSounds&) = delete;
    ~EngineSounds();

    /// Takes these sounds, silencing the old ones; it plays nothing.
    void init_sound_engine(const Files& sounds);
    void start_engine();
    /// Call it every frame: the idle loop follows the start sound.
    void engine_sound_step_controll();
    /// These switch to the idle and to the moving loop, and may be called every frame.
    void play_engine_sound();
    void play_move_sound();
    void end_engine();
    void stop_destroy_engine_sounds();

    /// The moving loop, for setting its gain.
    SoundInstance moving_loop() const { return engine_sound.value_or(SoundInstance{}); }

private:
    /// A sound that the switch refused still takes its slot, and is not asked for again.
    using Slot = std::optional<SoundInstance>;

    void stop(Slot& slot);

    Game& game;
    Files files;
    Slot idle_sound;
    Slot engine_sound;
    Slot start_sound;
    Slot end_sound;
    bool start_sound_being_played = false;
};
