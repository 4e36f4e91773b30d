#include "pilot/child.h"
#include "pilot/strategies/quest_arrows.h"
#include "pilot/strategies/strategies.h"
#include "quests/choice_arrow.h"
#include "quests/electric/electric_quest.h"

namespace {

/// Every wrong target once, as the red marks tell, then the right one. The hammer's detour ends in a
/// failure of its own, which marks the hammer.
int next_target(const obj_electric_controller& quest, const obj_electric_anim& picture) {
    const auto tried = [&](int row) { return picture.attachment_red_glow_arr[std::size_t(row)].marked; };
    switch (quest.stage) {
    case 2: return !tried(0) ? 1 : !tried(1) ? 2 : 0;
    case 4: return !tried(2) ? 1 : 0;
    case 9: return !tried(5) ? 1 : 0;
    case 10: return !tried(4) ? 1 : !tried(3) ? 2 : 0;
    default: return 0;
    }
}

} // namespace

void play_electric_quest(Child& child) {
    World& world = child.world();
    const obj_electric_controller* quest = world.first<obj_electric_controller>();
    const obj_electric_anim* picture = world.first<obj_electric_anim>();
    const obj_electric_arrow* arrow = world.first<obj_electric_arrow>();
    if (!quest || !picture || !arrow || !arrow->mt_enable || arrow->pressed || picture->game_ended)
        return;
    if (quest->stage < 0 || quest->stage >= std::ssize(quest->coord_arr))
        return;
    const std::vector<QuestRects>& stage = quest->coord_arr[std::size_t(quest->stage)];
    const Vec2 from = stage[0][0].centre();
    const Vec2 to = stage[1][std::size_t(next_target(*quest, *picture))].centre();
    draw_quest_arrow(child, *arrow, from, to);
}
