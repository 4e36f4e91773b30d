// A named countdown in frames that calls a method of its entity. The timers of a persistent entity count
// the game's own frames, whatever the scene's rate.
#pragma once

#include "platform/world/component.h"

#include <functional>

class Timer final : public Component {
public:
    Timer(Entity& owner, std::function<void()> action) : Component(owner), action(std::move(action)) {}

    template <class Owner, class Base>
    Timer(Owner& owner, void (Base::*method)()) : Timer(owner, [&owner, method] { (owner.*method)(); }) {}

    /// Starts anew. 1 fires at the next timer phase; a fraction counts as a whole frame.
    void start(double frames) {
        left = frames;
        armed = true;
    }
    void stop() { armed = false; }
    bool running() const { return armed; }
    /// 0 when it is not running.
    double remaining() const { return armed ? left : 0; }

private:
    void on_timers() override;

    std::function<void()> action;
    double left = 0;
    bool armed = false;
};
