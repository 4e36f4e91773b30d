// The mulcher's job: planks come down a conveyor, and the child holds the pedal that matches each.
#pragma once

#include "frame/actor.h"
#include "platform/world/timer.h"

class obj_mulcher_scoreboard;

/// The set-up of `rm_mulcher_minigame`.
void set_up_mulcher_game(Game& game);

/// Keeps the level, and makes the machine, the yard and the panels.
class obj_mulcher_controller final : public Actor {
public:
    using Actor::Actor;

    int mulcher_lvl = 1;
    bool magnet_voice_played = false;

    void level_up();
    /// In endless mode, has the board announce the level.
    void pulse_board();
    bool is_introducing() const;

private:
    void on_create() override;
    void on_scene_end() override;
    void on_key_down(Key key) override;

    void create_wear_panel();
    void begin();

    Handle<obj_mulcher_scoreboard> score_board;
    SoundInstance start_voice;
    Timer first_frame{*this, &obj_mulcher_controller::begin};
};
