// Teaches the pedals one by one, and afterwards shows a child who waits what to press.
#pragma once

#include "frame/actor.h"
#include "frame/help/idle_hint.h"

class obj_help_hand;

class obj_mulcher_help final : public Actor {
public:
    using Actor::Actor;

    /// The plank whose pedals are being taught; `noone` after the last.
    Wood lesson() const;
    /// The planks that the tutorial needs, in order.
    std::span<const Wood> lesson_planks() const;
    /// How dark the tutorial makes everything but the front plank and its pedals.
    double shade() const { return start_help_alpha; }

    void tutorial_plank_eaten();
    /// The child is holding the pedal of that colour.
    void reset_counter(Wood pedal);
    /// Keeps the idle hint away while there is nothing to do.
    void postpone_hint();

private:
    void on_early_step() override;
    void on_step() override;
    void on_key_down(Key key) override;

    void teach();
    void hint();
    void point_at_pedals(Wood kind);
    void finish_tutorial() { state().help_show_mulcher = true; }
    void start_fading_out();

    int now_show_pedals = 0;
    double start_help_alpha = 0;
    // The two hints count for themselves: tutorial_hand is help_counter_start, idle_help main_help_counter.
    IdleHint tutorial_hand{141, 161};
    IdleHint idle_help{151};
    // fade_out runs while the tutorial fades out (off_help, off_help_counter).
    Timer fade_out{*this, &obj_mulcher_help::finish_tutorial};
    SoundInstance help_voice;
    Handle<obj_help_hand> left_help_hand;
    Handle<obj_help_hand> right_help_hand;
};
