// Small things that a scene may scatter about.
#pragma once

#include "frame/actor.h"
#include "platform/motion/path.h"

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

/// Travels along a path, and is gone at its end.
class obj_menu_tran final : public Actor {
public:
    obj_menu_tran(const Birth& birth, Path path, double speed);

private:
    PathFollower follower{*this};
};
