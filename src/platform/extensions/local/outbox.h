// Answers that are on their way to the game.
#pragma once

#include "platform/math/numbers.h"
#include "platform/storage/value.h"

#include <functional>

class World;

class Outbox {
public:
    explicit Outbox(World& world) : world(world) {}

    /// The game hears it at the start of the next frame, and `delay` of the game's own frames later than
    /// that, whatever the scene's rate, as a network would answer. `on_arrival` runs just before.
    void send(Value::Map answer, double delay = 0, std::function<void()> on_arrival = {});
    /// Once in every frame.
    void deliver();

private:
    struct Letter {
        Value answer;
        double delay;
        std::function<void()> on_arrival;
    };

    World& world;
    std::vector<Letter> letters;
};
