/*
 * Holds answers until the game's frames have used up their delay, then runs the callback and posts
 * the answer to the world.
 */
#include "platform/extensions/local/outbox.h"

#include "platform/world/world.h"

#include <utility>

void Outbox::send(Value::Map answer, double delay, std::function<void()> on_arrival) {
    letters.push_back({std::move(answer), delay, std::move(on_arrival)});
}

void Outbox::deliver() {
    // The list is taken out first, so a callback may send another answer without disturbing this
    // loop. That one waits for the next delivery.
    for (Letter& letter : std::exchange(letters, {})) {
        if (is_above(letter.delay, 0)) {
            letter.delay -= world.game_frames();
            letters.push_back(std::move(letter));
            continue;
        }
        if (letter.on_arrival)
            letter.on_arrival();
        world.post_answer(std::move(letter.answer));
    }
}
