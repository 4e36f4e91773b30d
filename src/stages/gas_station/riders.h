// What rides on the vehicle: the dirt with the sponge that wipes it off, and the hung freshener.
#pragma once

#include "frame/actor.h"
#include "frame/help/blink.h"
#include "platform/world/timer.h"

class obj_cleaner final : public Actor {
public:
    using Actor::Actor;

    Blink blink;

    /// The menu is away until the dirt is gone.
    void wipe();

private:
    void on_create() override;
    void on_destroy() override;
    void on_draw(Painter& painter) override;
    void on_animation_event(std::string_view name) override;
    void on_animation_end() override;
};

/// It sends the menu away for a moment as it is hung.
class obj_elka final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void call_menu();

    Timer admiring{*this, &obj_elka::call_menu};
};
