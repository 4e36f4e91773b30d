// The only way to keep an entity beyond the handler that found it.
#pragma once

#include <memory>

class Entity;

/// Empty once its entity is gone, and never names another. A suspended entity is still reached.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& entity) : link(entity.lifeline()) {}
    Handle(T* entity) : link(entity ? entity->lifeline() : nullptr) {}

    explicit operator bool() const { return link && *link; }
    T* get() const { return link ? static_cast<T*>(*link) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool is(const Entity& entity) const { return link && *link == &entity; }

    /// Removes the entity, if it is still there.
    void remove() const {
        if (T* entity = get())
            entity->remove();
    }

private:
    std::shared_ptr<Entity* const> link;
};
