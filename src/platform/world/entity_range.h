// The answer to a query by type.
#pragma once

#include "platform/world/entity.h"

/// The active entities of a type, oldest first. While it is walked, entities may be removed (they are
/// skipped) and made (they are not visited). It must not be kept beyond the frame.
template <class T>
class EntityRange {
public:
    struct End {};

    class Iterator {
    public:
        explicit Iterator(const EntityRange& range) : range(range) { skip_inactive(); }

        T& operator*() const { return static_cast<T&>(*range.entities[index]); }
        bool operator==(End) const { return index == range.limit; }
        Iterator& operator++() {
            ++index;
            skip_inactive();
            return *this;
        }

    private:
        void skip_inactive() {
            while (index < range.limit && !range.entities[index]->active())
                ++index;
        }

        const EntityRange& range;
        std::size_t index = 0;
    };

    explicit EntityRange(const std::vector<Entity*>& entities) : entities(entities), limit(entities.size()) {}

    Iterator begin() const { return Iterator(*this); }
    End end() const { return {}; }

private:
    const std::vector<Entity*>& entities;
    std::size_t limit;
};
