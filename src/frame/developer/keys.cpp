/*
 * Turns the developers' keys into scene jumps, window sizes, a language step and a list of the
 * entities under the pointer. Both handlers return at once when the device is not a desktop. A key
 * acts either on its press or on its release, and no key is handled in both.
 */
#include "frame/developer/keys.h"

#include "frame/actor.h"
#include "frame/scenes/scene_change.h"
#include "platform/input/input.h"
#include "platform/world/type_name.h"
#include "text/languages.h"

namespace {

constexpr Vec2 widest_window{1440, 575};
constexpr Vec2 tallest_window{1024, 800};

void list_entities_under_pointer(Game& game) {
    const Vec2 pointer = game.input().pointer();
    std::vector<const Entity*> found;
    for (const Entity& entity : game.world().all<Entity>())
        if (entity.contains(pointer))
            found.push_back(&entity);
    // The nearest entity comes first, measured from its position to the pointer. The sort is
    // stable, so entities at equal distances keep the world's order.
    std::ranges::stable_sort(found, {},
                             [pointer](const Entity* entity) { return distance(entity->position, pointer); });

    std::string names;
    for (const Entity* entity : found)
        names += type_name(*entity) + '\n';
    // The message appears even when nothing was found, with an empty text.
    game.device().show_message(names);
}

} // namespace

void developer_key_down(Game& game, Key key) {
    if (!game.device().is_desktop())
        return;
    switch (key) {
    case Key::r: go_straight_to(game, game.world().scene()); break;
    case Key::j: go_straight_to(game, rm_mulcher_minigame); break;
    case Key::end: game.device().resize_window(widest_window); break;
    case Key::page_up: game.device().resize_window(tallest_window); break;
    case Key::f8: room_goto_f(game, rm_dressup); break;
    case Key::keypad_divide: step_language(game); break;
    // The mouse button arrives as a key like the others. Control and Shift must both be held, so
    // an ordinary right click does nothing.
    case Key::right_button:
        if (game.input().control() && game.input().shift())
            list_entities_under_pointer(game);
        break;
    default: break;
    }
}

void developer_key_up(Game& game, Key key) {
    if (!game.device().is_desktop())
        return;
    switch (key) {
    case Key::f10: room_goto_f(game, rm_new_menu); break;
    case Key::f11: go_straight_to(game, rm_main); break;
    case Key::f12: go_straight_to(game, rm_menu); break;
    default: break;
    }
}
