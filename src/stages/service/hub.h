// A place on a vehicle whose wheel can be changed.
#pragma once

#include "platform/assets.h"

class Skeleton;

struct Hub {
    enum class State { sound, broken, empty };
    struct Slot {
        std::string_view name;
        std::string_view attachment;
    };

    /// A tap or a wheel counts within this distance.
    static constexpr double reach = 30;
    /// Where a screwdriver starts, from the centre.
    static constexpr Vec2 screw_start{50, 50};

    Vec2 centre; ///< from the vehicle's origin
    std::array<Slot, 3> slots;
    // A hub's state holds the wheel flags: broken is drBr0, drBr1, drBr2 or BrWhill_1, BrWhill_2, empty dr0,
    // dr1, dr2; a fitted loader hub is wheel_loader_1_set or wheel_loader_2_set.
    State state = State::sound;

    bool broken() const { return state == State::broken; }
    bool empty() const { return state == State::empty; }

    /// Hides the wheel in the skeleton; the scenario draws the broken one.
    void break_wheel(Skeleton& skeleton);
    void fit_wheel(Skeleton& skeleton);
};
