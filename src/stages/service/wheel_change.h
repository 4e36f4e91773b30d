// What the truck's and the loader's wheel changes share: their hubs, and telling a tap from a drag.
#pragma once

#include "platform/assets.h"

#include <optional>
#include <utility>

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
    State state = State::sound;

    bool broken() const { return state == State::broken; }
    bool empty() const { return state == State::empty; }

    /// Hides the wheel in the skeleton; the scenario draws the broken one.
    void break_wheel(Skeleton& skeleton);
    void fit_wheel(Skeleton& skeleton);
};

class TapWatch {
public:
    /// False while an earlier press is still held.
    bool press(Vec2 at);
    /// Forgets the press, and answers whether there was one that has not travelled.
    bool release(Vec2 at);

private:
    std::optional<Vec2> pressed;
};
