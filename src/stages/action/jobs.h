// What each vehicle's cartoon is made of.
#pragma once

#include "frame/run/vehicle.h"

#include <variant>

/// A sound asset, or the path of a streamed file.
using PhaseSound = std::variant<Sound, std::string_view>;

struct Job {
    static constexpr int most_phases = 6;

    std::string_view skeleton_file;
    int last_phase = 0;
    std::array<PhaseSound, most_phases> sounds; ///< by phase
    Sound idle_loop;
    Cue entry_cue;
};

/// Null for the vehicles that have no action stage.
const Job* job_of(Vehicle vehicle);
