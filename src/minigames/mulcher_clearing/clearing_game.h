// The older clearing: seen from above, the child steers the mulcher with a finger to grind stumps, trees
// and branches, while rocks stand in its way.
#pragma once

#include "frame/actor.h"
#include "frame/drawing/backdrop.h"
#include "frame/help/idle_hint.h"

/// The set-up of `rm_mulcher`.
void set_up_mulcher_clearing(Game& game);

/// Lays out the clearing, times the idle hint and ends the story once the clearing is done.
class obj_mulcherMain final : public Actor {
public:
    explicit obj_mulcherMain(const Birth& birth);

    static constexpr Frames help_timer = seconds(8);
    static constexpr Vec2 mulcher_start{-50, 120};

    bool is_first = true;
    IdleHint help{help_timer};
    Frames ending = -1;

    /// Replaces the mulcher and lays out a new clearing.
    void layout();
    /// The mulcher has driven off the clearing.
    void clearing_done();
    /// The last goal is gone.
    void cleared();
    void stop_hint() { help.stop(); }
    void restart_hint() { help.restart(); }

private:
    void on_step() override;

    void piece(Vec2 at, int kind);
    void show_hint();
    void story_end();
};

/// The grass of the clearing, loaded at run time.
class obj_mulcherBG final : public Backdrop {
public:
    explicit obj_mulcherBG(const Birth& birth);
};
