/*
 * Plays the mulcher's two parts, the pedals with the magnet and the repair. The thumbs stay down
 * between calls, so each call compares what is held with what the wood now needs and changes only
 * the difference. Taps use another finger and leave held pedals alone.
 */
#include "minigames/mulcher/controls.h"
#include "minigames/mulcher/magnet.h"
#include "minigames/mulcher/pedal_rules.h"
#include "minigames/mulcher/repair/tool.h"
#include "minigames/mulcher/scrap.h"
#include "minigames/mulcher/wood_drawer.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

#include <utility>

namespace {

// The first finger is for taps.
constexpr int left_thumb = 1;
constexpr int right_thumb = 2;

/// Answers whether the finger had to move.
bool work_pedal(Child& child, int finger, const obj_mulcher_UI& pedal, bool wanted) {
    if (wanted == child.is_holding(finger))
        return false;
    if (wanted)
        child.hold(finger, pedal.position);
    else
        child.lift(finger);
    return true;
}

// Pieces already on a magnet don't count, nor do those 80 or more to the right of its hanging
// point.
bool scrap_is_under_the_magnet(World& world) {
    return world.first<obj_mulcher_metal>([](const obj_mulcher_metal& piece) {
        return !piece.magnet && piece.position.x < obj_mulcher_magnet::hanging_point.x + 80;
    });
}

} // namespace

void play_mulcher_game(Child& child) {
    World& world = child.world();
    const obj_wood_drawer* row = world.first<obj_wood_drawer>();
    if (!row)
        return;
    const auto& left = *world.first<obj_mulcher_left_btn>();
    const auto& right = *world.first<obj_mulcher_right_btn>();

    const Pedals wanted = Pedals::of(left.lock_btn || row->sliding_in() ? Wood::noone : row->current_mode);
    // The || stops at the first finger that moves, so going from red to yellow takes two calls:
    // the left lifts, then the right presses.
    if (work_pedal(child, left_thumb, left, wanted.mulch_red) ||
        work_pedal(child, right_thumb, right, wanted.mulch_yellow))
        return;
    if (scrap_is_under_the_magnet(world) && !world.first<obj_mulcher_magnet>()->is_active())
        child.tap(world.first<obj_mulcher_magnet_btn>()->position);
}

void play_mulcher_repair(Child& child) {
    const auto* tool =
        child.world().first<obj_service_mulcher_item>(std::mem_fn(&obj_service_mulcher_item::on_offer));
    if (!tool)
        return;
    // A tool that is still gliding to its place would slip from under the finger.
    Vec2& last_seen = child.memory<Vec2>();
    // The exchange stores the new place and hands back the old one, so the drag waits until two
    // calls see the tool less than 1 unit apart.
    if (distance(std::exchange(last_seen, tool->position), tool->position) < 1)
        child.drag({tool->position, tool->drop_point()});
}
