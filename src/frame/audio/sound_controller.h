// The persistent controller behind `snd_play` and `play_file`. It also chooses each scene's music.
#pragma once

#include "frame/actor.h"
#include "frame/audio/sound_registry.h"
#include "frame/audio/stream_cache.h"

class obj_sound_controller final : public Actor {
public:
    using Actor::Actor;

    SoundRegistry sound_list{game().audio()};
    StreamCache streams{game().audio()};

private:
    void on_create() override;
    void on_step() override;
    void on_scene_start() override;
    void on_scene_end() override;

    void follow_application_pause();

    bool paused = false;
    /// The game's frames not yet stepped: the list keeps the game's clock in a faster scene.
    double unstepped = 0;
};
