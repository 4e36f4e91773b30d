// The phases of a frame. Each fixes its list of entities when it begins, so that an entity made during
// a phase does not get the event that made it.
#include "platform/input/input.h"
#include "platform/runtime.h"
#include "platform/world/component.h"
#include "platform/world/world_state.h"

#include <utility>

void World::run(void (Entity::*handler)()) {
    for (Entity& entity : all<Entity>())
        (entity.*handler)();
}

void World::run(void (Component::*handler)()) {
    for (Entity& entity : all<Entity>()) {
        // Walked by index, since a handler may add a component and so move the vector's storage.
        // One added to this entity is still reached in this phase, a destroyed one has left a
        // null, and the walk stops once the owner is removed or suspended.
        for (std::size_t index = 0; index < entity.components.size() && entity.active(); ++index)
            if (Component* component = entity.components[index])
                (component->*handler)();
    }
}

void World::run_keys() {
    for (int index = 0; index < key_count; ++index) {
        const Key key{index};
        const Press press = host.input().key(key);
        if (!press.went_down && !press.went_up)
            continue;
        // The list is taken afresh for each key, so an entity made by one key's handler can get
        // the keys after it.
        for (Entity& entity : all<Entity>())
            press.went_down ? entity.on_key_down(key) : entity.on_key_up(key);
    }
}

void World::keep_to_edges() {
    const Vec2 display = host.device().display;
    for (Entity& entity : all<Entity>()) {
        if (!entity.kept_edges)
            continue;
        const Vec2 shift = camera.shift_of(entity.kept_edges->edges, display);
        // The exchange stores the new shift and returns the old, so only the change is applied:
        // when an edge moves from 0 to 40 the entity moves by 40, and by nothing in the next
        // frame.
        const Vec2 by = shift - std::exchange(entity.kept_edges->shifted, shift);
        entity.position += by;
        entity.start_position += by;
    }
}

void World::step() {
    // Only the first scene is entered here; once there is one, a change waits for `end_frame`.
    if (!current_scene && state->next_scene)
        change_scene();

    keep_to_edges();
    // The answers are taken out before any handler runs, so one that arrives meanwhile waits for
    // the next step and does not disturb this loop.
    for (const Value& answer : std::exchange(state->answers, {}))
        for (Entity& entity : all<Entity>())
            entity.on_answer(answer);
    run(&Entity::on_early_step);
    run(&Component::on_timers);
    run_keys();
    run(&Entity::on_step);
    state->physics.step();
    run(&Component::on_motion);
    run(&Entity::on_late_step);
}

void World::sort_for_drawing() {
    auto& order = state->draw_order;
    order.clear();
    for (Entity& entity : all<Entity>()) {
        order.push_back({entity.depth, &entity});
        // Emptied places are dropped before indices are recorded, because the draw order refers to
        // components by index. Erasing them while drawing would make those indices point at the
        // wrong component.
        std::erase(entity.components, nullptr);
        for (std::size_t index = 0; index < entity.components.size(); ++index)
            if (const double* depth = entity.components[index]->draw_depth())
                order.push_back({*depth, &entity, index});
    }
    // Greater depths come first, so depth 5 is painted over depth 10. The sort is stable: at equal
    // depth older entities are drawn first, and an entity before its own components.
    std::ranges::stable_sort(order, std::greater{}, &State::Drawn::depth);
}

void World::draw(Painter& painter) {
    sort_for_drawing();
    for (const auto& [depth, entity, component] : state->draw_order) {
        // Asked again although the list held only active entities, since an earlier draw handler
        // may have removed or suspended this one. A component may likewise have gone, leaving a
        // null.
        if (!entity->active())
            continue;
        if (!component && entity->visible)
            entity->on_draw(painter);
        else if (component && entity->components[*component])
            entity->components[*component]->on_draw(painter);
    }
    for (const auto& [depth, entity, component] : state->draw_order)
        if (!component && entity->active() && entity->visible)
            entity->on_draw_end(painter);
}

// Uses the order that `draw` left, so it must follow `draw` in the same frame and come before
// `end_frame`, which may free entities the order points to.
void World::draw_overlay(Painter& painter) {
    for (const auto& [depth, entity, component] : state->draw_order)
        if (!component && entity->active() && entity->visible)
            entity->on_draw_overlay(painter);
}

void World::draw_beside_view(Painter& painter, const Rect& beside) {
    for (const auto& [depth, entity, component] : state->draw_order)
        if (!component && entity->active() && entity->visible)
            entity->on_draw_beside_view(painter, beside);
}

void World::end_frame() {
    run(&Entity::advance_animation);
    if (state->next_scene)
        change_scene();
    // Comes last, so that entities removed by the animation handlers or the scene change are freed
    // too, when no phase is walking the list.
    free_removed();
}
