// The engine of a driven vehicle: one loop at a time, between an optional start and shut-off.
#pragma once

#include "platform/audio/audio.h"

class Game;

/// A member of the vehicle. It falls silent when the vehicle is freed.
class EngineSounds {
public:
    struct Files {
        Sound idle;
        Sound move;
        Sound start;
        Sound end;
    };

    EngineSounds(Game& game, const Files& files) : game(game), files(files) {}
    EngineSounds(const EngineSounds&) = delete;
    EngineSounds& operator=(const EngineSounds&) = delete;
    ~EngineSounds();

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
