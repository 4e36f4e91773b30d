// The cut-scene of each run's first menu visit, which hands over to a menu or to the dress-up level.
#pragma once

#include "frame/touch/receiver.h"

/// For a menu scene's set-up: starts the intro when this run has not shown it, and answers true. The
/// scene then builds nothing itself; the intro does, through `Hooks`.
bool start_intro_if_due(Game& game);
/// Starts reading the cut-scene and the menu that it hands over to, on a thread of their own, so that
/// the intro's first frame finds them read.
void read_intro_ahead(Game& game);

class obj_intro_player final : public mtObj {
public:
    using mtObj::mtObj;

    /// The clouds are shut over the whole screen, while the menu is built behind them.
    bool behind_clouds() const;

private:
    void on_create() override;
    void on_destroy() override;
    void on_scene_end() override { remove(); }
    void on_early_step() override;
    void on_draw(Painter& painter) override;
    void on_global_touch_up() override;
    void on_animation_event(std::string_view name) override;
    void on_animation_end() override { finish(); }

    void finish();
    void hand_over();
    void greet();
    void stop_sounds();

    OwnedSprite spr;
    SoundInstance intro_bg_snd;
    SoundInstance intro_voice_snd;
    Frames counter_play = 0;
    bool handed_over = false;
    bool play_welcome = false;
    bool create_dress_up = false;
};
