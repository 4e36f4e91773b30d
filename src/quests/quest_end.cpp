#include "quests/quest_end.h"

#include "frame/actor.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/scenes/scene_change.h"

namespace {

/// From the electric quest's entry on, the road goes on by the menu alone.
constexpr int last_jumping_entry = 6;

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
    int vehicle = entry;
    for (const int quests_before : {2, 3, 4})
        if (vehicle >= quests_before)
            --vehicle;
    state.selectAssCar = Vehicle(vehicle);
    switch (entry) {
    case 2: room_goto_f(game, rm_windows); break;
    case 4: room_goto_f(game, rm_wallpapers); break;
    case 6: room_goto_f(game, rm_electric); break;
    default: room_goto_f(game, rm_assamble); break;
    }
}
