// The persistent controller that builds the static promotion panel while the animated icon has nothing.
#pragma once

#include "frame/actor.h"

class obj_SPromo final : public Actor {
public:
    using Actor::Actor;

    Handle<Entity> menu; ///< the map menu, while it stands

    /// It tries once.
    void try_in(Frames wait) { build_check.start(wait); }

private:
    void on_create() override;
    void on_answer(const Value& answer) override;

    void check();
    void build();

    bool ready = false;
    Timer build_check{*this, &obj_SPromo::check};
};
