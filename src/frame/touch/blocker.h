// The modal blocker, which dims the scene behind a popup and shields the buttons there.
#pragma once

#include "frame/actor.h"

/// A popup makes one at its own depth + 1, and removes every blocker when it goes.
class obj_block final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;

    Rect area;
};

/// A blocker stands at the entity's depth or in front of it.
bool is_blocked(const Entity& entity);
