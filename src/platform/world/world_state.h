// The world's private data, shared by its source files.
#pragma once

#include "platform/physics/physics.h"
#include "platform/storage/value.h"
#include "platform/world/world.h"

#include <map>
#include <typeindex>
#include <unordered_map>

struct World::State {
    /// The entities of one queried type, kept up to date from its first query on.
    struct TypeList {
        TypeTest test;
        std::vector<Entity*> entities;
    };
    struct SceneDefinition {
        Scene scene;
        Vec2 size;
        std::function<void()> set_up;
        Frames rate;
    };
    /// An entity, or the component at an index of its list.
    struct Drawn {
        double depth;
        Entity* entity;
        std::optional<std::size_t> component;
    };

    Physics physics;
    std::vector<std::unique_ptr<Entity>> entities; ///< oldest first; the removed stay until the frame's end
    std::unordered_map<std::type_index, TypeList> type_lists;
    bool any_removed = false;

    std::map<std::string_view, SceneDefinition> scenes;
    Scene next_scene;
    std::map<std::string, double, std::less<>> layer_depths;

    std::vector<Value> answers;
    std::vector<Drawn> draw_order;
};
