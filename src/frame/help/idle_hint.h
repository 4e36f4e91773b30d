// Counts the frames in which the child does nothing, until a hint is due.
#pragma once

#include "platform/math/numbers.h"

/// Its owner asks `due()` in each step that counts as idle, and restarts it when the child acts.
class IdleHint {
public:
    /// With `first` 0 it waits for a `restart`; with `again` 0 it stops after each hint.
    constexpr IdleHint(Frames first, Frames again) : help_counter(first), help_timer(again) {}
    constexpr explicit IdleHint(Frames every) : IdleHint(every, every) {}

    /// Counts one frame. True in the frame in which the wait runs out.
    constexpr bool due() {
        if (!running() || --help_counter > 0)
            return false;
        restart();
        return true;
    }

    constexpr void restart() { help_counter = help_timer; }
    constexpr void restart(Frames wait) { help_counter = wait; }
    constexpr void stop() { help_counter = 0; }
    constexpr bool running() const { return help_counter > 0; }
    constexpr Frames remaining() const { return help_counter; }

private:
    Frames help_counter;
    Frames help_timer;
};
