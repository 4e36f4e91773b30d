// The entities, the scene that they are in, and the order in which their handlers run.
#pragma once

#include "platform/world/camera.h"
#include "platform/world/entity_range.h"
#include "platform/world/scene.h"

#include <functional>
#include <typeinfo>

class Physics;

class World {
public:
    explicit World(Runtime& runtime);
    ~World();

    Camera camera;

    Runtime& runtime() const { return host; }
    Physics& physics() const;

    /// Makes an entity and runs its create handler, which may already have removed it again.
    template <class T, class... Arguments>
    T& create(Vec2 position = {}, double depth = 0, Arguments&&... arguments) {
        T* entity = new T(Birth(*this, position, depth), std::forward<Arguments>(arguments)...);
        adopt(entity);
        return *entity;
    }

    // Queries cover derived types, and see neither removed nor suspended entities.
    template <class T>
    EntityRange<T> all() const {
        return EntityRange<T>(list_of(typeid(T), [](Entity* entity) { return !!dynamic_cast<T*>(entity); }));
    }
    /// The oldest that passes the test, or null.
    template <class T, class Test>
    T* first(Test test) const {
        for (T& entity : all<T>())
            if (test(entity))
                return &entity;
        return nullptr;
    }
    template <class T>
    T* first() const {
        return first<T>([](const T&) { return true; });
    }
    template <class T>
    bool exists() const {
        return first<T>() != nullptr;
    }
    template <class T>
    int count() const {
        int found = 0;
        for ([[maybe_unused]] T& entity : all<T>())
            ++found;
        return found;
    }
    /// By origin; of equals, the oldest.
    template <class T>
    T* nearest(Vec2 point) const {
        T* best = nullptr;
        for (T& entity : all<T>())
            if (!best || distance(entity.position, point) < distance(best->position, point))
                best = &entity;
        return best;
    }
    template <class T>
    void remove_all() const {
        for (T& entity : all<T>())
            entity.remove();
    }

    /// Suspends every entity that `stays_awake` does not claim.
    void suspend_all(const std::function<bool(Entity&)>& stays_awake);
    void resume_all();

    /// A scene runs at `rate` frames a second: its timers, animations and counters count these frames.
    void define_scene(Scene scene, Vec2 size, std::function<void()> set_up, Frames rate = ::frame_rate);
    /// The defined scene of that name, or an empty one.
    Scene scene_named(std::string_view name) const;
    Scene scene() const { return current_scene; }
    Vec2 scene_size() const { return current_size; }
    Vec2 scene_centre() const { return current_size / 2; }
    /// Frames a second in the current scene.
    Frames frame_rate() const { return current_rate; }
    /// How many of the game's own frames (`::frame_rate` to a second) this frame is worth: 1 at 30, 0.5
    /// at 60. The persistent services count these, whatever the scene's rate.
    double game_frames() const { return static_cast<double>(::frame_rate) / current_rate; }
    /// So many seconds in frames of the current scene.
    Frames seconds(double count) const { return static_cast<Frames>(count * current_rate + 0.5); }
    /// Changes to a defined scene at the frame's end; going to the current one restarts it.
    void go_to(Scene scene);

    /// A layer is a depth with a name, which lasts until the scene ends. It starts at 0.
    double& layer_depth(std::string_view name);

    /// Every entity hears it at the start of the next frame.
    void post_answer(Value answer);

    // The runtime's side.
    void step();
    void draw(Painter& painter);
    void draw_overlay(Painter& painter);
    /// After `draw`, in the order it drew.
    void draw_beside_view(Painter& painter, const Rect& beside);
    /// Moves the animations on, makes the scene change that was asked for, and frees removed entities.
    void end_frame();
    /// Frees every entity, without handlers.
    void clear();

private:
    friend class Entity;
    struct State;
    using TypeTest = bool (*)(Entity*);

    void adopt(Entity* entity);
    void remove(Entity& entity);
    void retire(Entity& entity);
    void set_asleep(Entity& entity, bool asleep);
    const std::vector<Entity*>& list_of(const std::type_info& type, TypeTest test) const;
    void run(void (Entity::*handler)());
    void run(void (Component::*handler)());
    void run_keys();
    /// Moves the entities kept to the camera's edges with what the display shows.
    void keep_to_edges();
    void sort_for_drawing();
    void change_scene();
    void free_removed();

    Runtime& host;
    Scene current_scene;
    Vec2 current_size{1024, 575};
    Frames current_rate = ::frame_rate;
    std::uint64_t entities_made = 0;
    std::unique_ptr<State> state;
};
