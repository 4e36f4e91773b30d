// Answers that are on their way to the game.
#pragma once

#include "platform/math/numbers.h"
#include "platform/storage/value.h"

#include <functional>

class World;

class Outbox {
public:
    explicit Outbox(World& world) : world(world) {}

    /// The game hears it at the start of the next frame, and `delay` frames later than that. `on_arrival`
    /// runs just before.
    void send(Value::Map answer, Frames delay = 0, std::function<void()> on_arrival = {});
    /// Once in every frame.
    void deliver();

private:
    struct Letter {
        Value answer;
        Frames delay;
        std::function<void()> on_arrival;
    };

    World& world;
    std::vector<Letter> letters;
};
