/*
 * Draws one arrow of the wallpapers quest at a time, from a source to a target. The choice depends
 * on the quest's stage and on the red marks in the picture, so no memory is kept here. It waits
 * until the arrow is enabled and not pressed.
 */
#include "pilot/child.h"
#include "pilot/strategies/quest_arrows.h"
#include "pilot/strategies/strategies.h"
#include "quests/choice_arrow.h"
#include "quests/wallpapers/wallpapers_quest.h"

namespace {

struct Plan {
    int source = 0;
    int target = 0;
};

/// Every wrong choice once, as the red marks tell, then the right one.
Plan next_choice(const obj_wallpaper_controller& quest, const obj_wallpaper_anim& picture) {
    // The marks have their own numbering, apart from the targets': in stage 2, mark 0 stands for
    // target 1 and mark 4 for target 2.
    const auto tried = [&](int row) { return picture.attachment_red_glow_arr[std::size_t(row)].marked; };
    if (quest.stage == 2) {
        if (!tried(0))
            return {0, 1};
        if (!tried(4))
            return {0, 2};
    }
    if (quest.stage == 3) {
        if (!tried(2))
            return {0, 1};
        if (!tried(3))
            return {0, 2};
        if (!tried(1))
            return {1, 0};
    }
    return {};
}

} // namespace

void play_wallpapers_quest(Child& child) {
    World& world = child.world();
    const obj_wallpaper_controller* quest = world.first<obj_wallpaper_controller>();
    const obj_wallpaper_anim* picture = world.first<obj_wallpaper_anim>();
    const obj_wallpaper_arrow* arrow = world.first<obj_wallpaper_arrow>();
    if (!quest || !picture || !arrow || !arrow->mt_enable || arrow->pressed || picture->game_ended)
        return;
    const Plan plan = next_choice(*quest, *picture);
    if (quest->stage >= std::ssize(quest->coord_arr))
        return;
    const std::vector<QuestRects>& stage = quest->coord_arr[std::size_t(quest->stage)];
    const Vec2 from = stage[0][std::size_t(plan.source)].centre();
    // Entry 0 holds the sources, and the entry after a source's number holds its targets: plan {1,
    // 0} reads `stage[0][1]` and `stage[2][0]`.
    const Vec2 to = stage[std::size_t(plan.source) + 1][std::size_t(plan.target)].centre();
    draw_quest_arrow(child, *arrow, from, to);
}
