// The life of entities and scenes. The phases of a frame are in frame_phases.cpp.
#include "platform/world/world.h"

#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/world/component.h"
#include "platform/world/world_state.h"

#include <utility>

World::World(Runtime& runtime) : host(runtime), state(std::make_unique<State>()) {}

World::~World() {
    clear();
}

Physics& World::physics() const {
    return state->physics;
}

// The entity joins the lists that were queried before, ahead of its create handler, so a query
// made inside that handler can already find it. A type not yet queried gathers it later in
// list_of.
void World::adopt(Entity* entity) {
    state->entities.emplace_back(entity);
    for (auto& [type, list] : state->type_lists)
        if (list.test(entity))
            list.entities.push_back(entity);
    entity->on_create();
}

// The first query of a type scans all entities; after that adopt appends and free_removed erases.
// Nothing is filtered here: removed and sleeping entities can stand in the list.
const std::vector<Entity*>& World::list_of(const std::type_info& type, TypeTest test) const {
    const auto [place, is_new] = state->type_lists.try_emplace(type, State::TypeList{test});
    std::vector<Entity*>& list = place->second.entities;
    if (is_new) {
        for (const auto& entity : state->entities)
            if (entity && test(entity.get()))
                list.push_back(entity.get());
    }
    return list;
}

void World::remove(Entity& entity) {
    if (entity.life != Entity::Life::alive)
        return;
    // Marked before the handler, so a second remove from inside on_destroy returns at once.
    // Handles still reach the entity until retire empties the link.
    entity.life = Entity::Life::dying;
    entity.on_destroy();
    retire(entity);
}

// Runs no on_destroy, which is why clear and change_scene call it directly. The memory stays until
// free_removed.
void World::retire(Entity& entity) {
    entity.life = Entity::Life::gone;
    *entity.link = nullptr;
    state->any_removed = true;
    for (Component* component : entity.components)
        if (component)
            component->on_owner_changed();
}

void World::free_removed() {
    // A member's destructor may remove further entities.
    while (std::exchange(state->any_removed, false)) {
        // The lists go first, because the test reads entities that must still exist.
        for (auto& [type, list] : state->type_lists)
            std::erase_if(list.entities, [](const Entity* entity) { return entity->removed(); });
        // Destroyed at the end of this pass, after the main list has let go of them; a removal
        // made by a destructor sets the flag again and brings another pass.
        std::vector<std::unique_ptr<Entity>> removed;
        for (auto& entity : state->entities)
            if (entity->removed())
                removed.push_back(std::move(entity));
        std::erase(state->entities, nullptr);
    }
}

void World::clear() {
    for (const auto& entity : state->entities)
        retire(*entity);
    free_removed();
}

void World::set_asleep(Entity& entity, bool asleep) {
    if (std::exchange(entity.asleep, asleep) == asleep)
        return;
    for (Component* component : entity.components)
        if (component)
            component->on_owner_changed();
}

void World::suspend_all(const std::function<bool(Entity&)>& stays_awake) {
    host.input().begin_suspension();
    for (Entity& entity : all<Entity>())
        if (!stays_awake(entity))
            set_asleep(entity, true);
}

void World::resume_all() {
    host.input().end_suspension();
    // Goes over the raw list, since a query would skip the sleeping entities.
    for (const auto& entity : state->entities)
        set_asleep(*entity, false);
}

// The map's key is a view of the scene's name, not a copy, so that text must outlive the world.
void World::define_scene(Scene scene, Vec2 size, std::function<void()> set_up, Frames rate) {
    // A scene with no frames a second would never step: it runs at the game's own rate instead.
    state->scenes[scene.name] = {scene, size, std::move(set_up), rate > 0 ? rate : ::frame_rate};
}

Scene World::scene_named(std::string_view name) const {
    const auto found = state->scenes.find(name);
    return found == state->scenes.end() ? Scene{} : found->second.scene;
}

// Just notes the wish; change_scene carries it out. An unknown name is logged and leaves an
// earlier wish standing.
void World::go_to(Scene scene) {
    if (scene_named(scene.name))
        state->next_scene = scene;
    else
        host.log().missing(scene.name);
}

double& World::layer_depth(std::string_view name) {
    return state->layer_depths[std::string(name)];
}

void World::post_answer(Value answer) {
    state->answers.push_back(std::move(answer));
}

void World::change_scene() {
    // The wish is cleared before any handler runs, so a go_to made during the change is kept for a
    // later one. Lookup with at relies on go_to admitting defined names alone.
    const State::SceneDefinition& next = state->scenes.at(std::exchange(state->next_scene, {}).name);

    run(&Entity::on_scene_end);
    for (const auto& entity : state->entities)
        if (!entity->persistent)
            retire(*entity);
    free_removed();
    state->physics.stop();
    state->layer_depths.clear();
    host.graphics().end_scene();

    // Size, rate and camera are in place before set_up, whose new entities may ask for them.
    current_scene = next.scene;
    current_size = next.size;
    current_rate = next.rate;
    state->physics.set_frame_rate(current_rate);
    camera = {.size = current_size, .overlay_size = current_size};
    host.log().write(Log::Kind::scene, current_scene.name);
    next.set_up();
    run(&Entity::on_scene_start);
}
