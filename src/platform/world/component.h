// The base of members that live and sleep with their entity: timers, bodies, particle systems.
#pragma once

class Entity;
class Painter;

class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Entity& owner() const { return entity; }

protected:
    explicit Component(Entity& owner);

private:
    friend class World;

    virtual void on_timers() {}
    /// After the step handlers and the physics, before the late step.
    virtual void on_motion() {}
    /// The owner was suspended, resumed or removed.
    virtual void on_owner_changed() {}
    /// A component that has a depth is drawn there, whether or not its owner is visible.
    virtual const double* draw_depth() const { return nullptr; }
    virtual void on_draw(Painter&) {}

    Entity& entity;
};
