#include "pilot/strategies/quest_arrows.h"

#include "pilot/child.h"
#include "quests/choice_arrow.h"

namespace {

/// The finger goes this far beyond the target, since the arrow's head stays short of it.
constexpr double head_lead = 40;

} // namespace

void draw_quest_arrow(Child& child, const ChoiceArrow& arrow, Vec2 from, Vec2 to) {
    if (arrow.is_tap_mechanic) {
        // A tap chose the source already.
        child.tap(to);
        return;
    }
    int& choices = child.memory<int>();
    if (child.game().progress().difficulty() == Difficulty::low && choices++ % 2 == 1) {
        child.tap(from);
        return;
    }
    const Vec2 beyond = to + (to - from) / std::max(distance(to, from), 1.0) * head_lead;
    child.drag({from, (from + beyond) / 2, beyond}, 14);
}
