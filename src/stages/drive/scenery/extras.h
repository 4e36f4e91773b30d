// The building at the finish, and a few small things that a road may be given.
#pragma once

#include "frame/drawing/backdrop.h"

class obj_finalRace final : public Backdrop {
public:
    explicit obj_finalRace(const Birth& birth);
};

/// Follows how hard the engine works. It shows nothing: the vehicles make their own exhaust.
class obj_smoke final : public Actor {
public:
    using Actor::Actor;

    bool acc = false;
    double smoke_speed = 1;

private:
    void on_step() override;
};

/// A bush in front of the road, which comes round again as another.
class obj_decFrontBush final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_step() override;
};

/// Shows the developers' markers.
class obj_temp_drawer final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
};
