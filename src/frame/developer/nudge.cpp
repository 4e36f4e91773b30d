/*
 * Moves the entity once per arrow press, not for as long as the key is held, but keeps printing
 * its position while any arrow stays down.
 */
#include "frame/developer/nudge.h"

#include "frame/actor.h"
#include "frame/debug_output.h"
#include "platform/input/input.h"

void move_object_with_keyboard(Entity* entity) {
    constexpr std::pair<Key, Vec2> arrows[] = {
        {Key::up, {0, -1}}, {Key::right, {1, 0}}, {Key::left, {-1, 0}}, {Key::down, {0, 1}}};
    if (!entity)
        return;

    Game& game = static_cast<Game&>(entity->runtime());
    const Input& input = game.input();
    bool any_held = false;
    for (const auto& [key, step] : arrows) {
        // Presses add up: up and right in one step with Shift move it by (10, -10).
        if (input.key(key).went_down)
            entity->position += step * (input.shift() ? 10 : 1);
        any_held |= input.key(key).held;
    }
    if (any_held)
        sd(game, entity->position);
}
