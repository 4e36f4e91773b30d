/*
 * Decides from the stored progress which road entries are open, finished or next, and moves the
 * game to them. An entry has a threshold of story progress, and some also wait for a pass flag in
 * `quest_passes`. `resume_entry` continues where a vehicle was left, while `start_following_entry`
 * begins the next entry; both record the choice in the run state.
 */
#include "menus/map/story_road.h"

#include "frame/actor.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"

#include <algorithm>

namespace {

struct QuestPass {
    saved::Flag key;
    int opens; ///< a road index
};

constexpr QuestPass quest_passes[] = {
    {saved::windows_pass, 3}, {saved::wallpaper_pass, 5}, {saved::electric_pass, 7}};

/// Far beyond the road's end, and safe to add to whatever the stored file holds.
constexpr int highest_progress = 100;

bool is_defined(const Game& game, Scene scene) {
    return bool(game.world().scene_named(scene.name));
}

Scene resumed_scene(Game& game, const RoadEntry& entry) {
    if (!entry.is_vehicle)
        return entry.scene;
    // A reference, so that the reset below stays in the run state: a finished vehicle whose job
    // scene is not defined starts over at `room_order[0]`.
    int& stage = game.state().tran_progress[entry.vehicle];
    if (stage == std::ssize(room_order)) {
        if (is_defined(game, entry.scene))
            return entry.scene;
        // With no job to go to, the icon would lead nowhere for the rest of the run.
        stage = 0;
    }
    return stage < std::ssize(room_order) ? room_order[stage] : rm_assamble;
}

} // namespace

bool entry_is_open(const Progress& progress, int road_index) {
    const auto bars_it = [&](const QuestPass& pass) {
        return pass.opens == road_index && !progress[pass.key];
    };
    const int stories = std::max(progress[saved::tran_progress], 0);
    // Road index 3 needs progress 2 and `windows_pass`; progress alone leaves it shut.
    return btn_new_menu[road_index].threshold <= stories && std::ranges::none_of(quest_passes, bars_it);
}

bool entry_is_finished(const Progress& progress, int road_index) {
    const RoadEntry& entry = btn_new_menu[road_index];
    return entry.is_vehicle && progress[saved::tran_progress] > entry.threshold;
}

int next_entry(const Progress& progress) {
    const auto passed = [&](const QuestPass& pass) { return progress[pass.key]; };
    // Progress 3 with `windows_pass` alone gives 4, the wallpaper quest; `wallpaper_pass` makes it
    // 5. The sum can pass the end of `btn_new_menu`, so check it before indexing.
    return std::clamp(progress[saved::tran_progress], 0, highest_progress) +
           int(std::ranges::count_if(quest_passes, passed));
}

bool resume_entry(Game& game, int road_index) {
    const RoadEntry& entry = btn_new_menu[road_index];
    game.state().selectAssCar = entry.vehicle;
    game.state().start_pressed_menu_btn_index = road_index;
    game.progress().set(saved::last_play, road_index);
    return room_goto_f(game, resumed_scene(game, entry));
}

void start_following_entry(Game& game) {
    RunState& state = game.state();
    if (state.start_pressed_menu_btn_index >= playable_entry_count)
        return;
    const int road_index = ++state.start_pressed_menu_btn_index;
    // Past the last playable entry its vehicle stays selected, and the index rests at
    // `playable_entry_count`, where a further call returns at once.
    state.selectAssCar = btn_new_menu[std::min(road_index, playable_entry_count - 1)].vehicle;
    if (road_index == playable_entry_count)
        return;
    const RoadEntry& entry = btn_new_menu[road_index];
    const Scene target = entry.is_vehicle ? rm_assamble : entry.scene;
    if (is_defined(game, target))
        room_goto_f(game, target);
    else
        state.next_tran = false; // the map would come back, and go on to an entry that is still locked
}
