// Two small things that a scene may scatter about.
#pragma once

#include "frame/actor.h"

class obj_bubble final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
};

/// Gone after three seconds.
class obj_part final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;

    Timer life{*this, &obj_part::remove};
};
