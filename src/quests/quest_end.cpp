#include "quests/quest_end.h"

#include "frame/actor.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/scenes/scene_change.h"

#include <iterator>

namespace {

/// The quests' entries on the story road. Every other entry is a vehicle's, entered at its assembly.
struct QuestEntry {
    int entry;
    Scene scene;
};
constexpr QuestEntry quest_entries[] = {{2, rm_windows}, {4, rm_wallpapers}, {6, rm_electric}};

/// From the electric quest's entry on, the road goes on by the menu alone.
constexpr int last_jumping_entry = quest_entries[std::size(quest_entries) - 1].entry;

void leave(Game& game) {
    if (!game.progress()[saved::show_new_menu]) {
        game.state().next_tran = true;
        room_goto_f(game, rm_main);
    } else {
        go_to_next_transport(game);
    }
}

void record_pass(Game& game, saved::Flag pass) {
    if (game.progress()[pass])
        return;
    game.progress().set(pass, true);
    game.progress().save_setting();
}

} // namespace

void run_quest_end(Game& game, const QuestEnd& quest) {
    const auto funnel = [&] { send_event(game, "funnel", {game.world().scene(), "finish"}); };
    if (quest.funnel_first)
        funnel();
    send_with_twin(game, {"racing_script", quest.word, "finish"});
    if (!quest.funnel_first)
        funnel();
    record_pass(game, quest.pass);
    send_active_event(game, Finished::quest);
    leave(game);
}

void skip_quest(Game& game, const QuestEnd& quest) {
    record_pass(game, quest.pass);
    leave(game);
}

void go_to_next_transport(Game& game) {
    RunState& state = game.state();
    if (state.start_pressed_menu_btn_index > last_jumping_entry)
        return;
    const int entry = ++state.start_pressed_menu_btn_index;
    // A quest's entry goes with the vehicle before it; each vehicle's entry comes after the quests before it.
    int vehicle = entry;
    Scene target = rm_assamble;
    for (const QuestEntry& quest : quest_entries) {
        if (quest.entry <= entry)
            --vehicle;
        if (quest.entry == entry)
            target = quest.scene;
    }
    state.selectAssCar = Vehicle(vehicle);
    room_goto_f(game, target);
}
