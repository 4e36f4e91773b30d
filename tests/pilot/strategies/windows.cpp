#include "frame/word.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"
#include "quests/windows/windows_quest.h"

namespace {

/// The finger goes this far beyond the target, since the arrow's head stays short of it.
constexpr double head_lead = 60;

bool was_tried(const obj_windows_controller& quest, const std::string& key) {
    const auto found = quest.compl_.find(key);
    return found != quest.compl_.end() && found->second;
}

struct Plan {
    int source = 0;
    int target = 0;
};

/// Every wrong choice once, then the right one.
Plan next_choice(const obj_windows_controller& quest) {
    const int scene = quest.stage / 2;
    if (scene == 1)
        return {was_tried(quest, "3:1:0") ? 0 : 1, 0};
    if (scene == 2)
        for (const int target : {1, 2, 3, 4})
            if (!was_tried(quest, joined("5:0:", target)))
                return {0, target};
    return {};
}

} // namespace

void play_windows_quest(Child& child) {
    World& world = child.world();
    const obj_windows_controller* quest = world.first<obj_windows_controller>();
    const obj_windows_arrow* arrow = world.first<obj_windows_arrow>();
    if (!quest || !arrow || !arrow->mt_enable || arrow->pressed)
        return;
    // On the lowest level every other choice is made by two taps.
    int& choices = child.memory<int>();
    const Plan plan = next_choice(*quest);
    const WindowsScene& scene = quest->coord_arr[quest->stage / 2];
    const Vec2 from = scene.sources[plan.source].centre();
    const Vec2 to = scene.targets[plan.source][plan.target].centre();
    if (quest->stage % 2 == 1) {
        // A tap chose the source already.
        child.tap(to);
        return;
    }
    if (child.game().progress().difficulty() == Difficulty::low && choices++ % 2 == 1) {
        child.tap(from);
        return;
    }
    const Vec2 beyond = to + (to - from) / std::max(distance(to, from), 1.0) * head_lead;
    child.drag({from, (from + beyond) / 2, beyond}, 8);
}
