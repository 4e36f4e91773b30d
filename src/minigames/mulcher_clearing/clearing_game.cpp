/*
 * Builds the clearing from randomly picked pieces, points an idle player to the nearest goal and
 * closes the story. The controller's constructor furnishes the scene and calls layout(), which
 * brings in a fresh mulcher and two rows of pieces. The mulcher reports back twice: cleared() when
 * its last goal is ground, then clearing_done() once it has driven out of sight. From there
 * endless play lays out again, while a story counts `ending` down in on_step() and leaves through
 * story_end().
 */
#include "minigames/mulcher_clearing/clearing_game.h"

#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"
#include "frame/run/story.h"
#include "frame/scenes/curtain.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "minigames/mulcher_clearing/clearing_mulcher.h"
#include "minigames/mulcher_clearing/goals.h"

#include "assets/minigames/mulcher_clearing.h"
#include "assets/voice/mini_game.h"

namespace {

constexpr double backdrop_depth = 10;
constexpr double life_depth = -6;
constexpr double bar_depth = -15;
constexpr double mulcher_depth = -4;
constexpr double piece_depth = -3;
constexpr double bar_x = 30;
/// The bar at the size of the game's other bars: the mulcher passes under its star once, as it drives in.
constexpr double bar_scale = 1;
constexpr double home_inset = 64;
constexpr Frames story_end_wait = seconds(0.5);

/// The picture's origin, and its scale unless the screen is taller than the scene by more than 100 px.
constexpr Vec2 backdrop_origin{723, 400};
constexpr double backdrop_scale = 0.9;
constexpr double tall_screen = -50;

struct Row {
    int count;
    Vec2 first;
    double spacing;
    int y_spread;
};
// Six pieces from x 320 to 920 (320 + 5 * 120), each set a random way down from y 150; the second
// row has eight, from x 140 to 980.
constexpr Row first_row{6, {320, 150}, 120, 100};
constexpr Row second_row{8, {140, 300}, 120, 100};

enum Kind { branch, rock, stump, tree };
constexpr std::array first_row_kinds{branch, rock, stump};
constexpr std::array second_row_kinds{branch, tree, stump};

} // namespace

void set_up_mulcher_clearing(Game& game) {
    setup_view(game);
    game.state().help_gui = false;
    game.world().create<obj_mulcherMain>(controller_place, 0);
}

obj_mulcherMain::obj_mulcherMain(const Birth& birth) : Actor(birth) {
    const Vec2 size = world().scene_size();
    obj_home_btn& home = create_home_button(game());
    home.position = home.start_position = {size.x - home_inset, home_inset + state().v_delta_h};
    create<obj_mulcherBG>(world().scene_centre(), backdrop_depth);
    create<Backdrop>(world().scene_centre(), life_depth, clearing_life_json);
    obj_progressBar& bar = create<obj_progressBar>({bar_x, size.y / 2}, bar_depth);
    bar.visible = !state().endless;
    bar.scale = uniform(bar_scale);
    send_story_step(game(), {"task", "enter"});
    layout();
}

// Replaces the mulcher but leaves old rocks alone: clearing_done() removes those first, and by
// then no goal is left.
void obj_mulcherMain::layout() {
    world().remove_all<obj_mulcherMG>();
    auto& mulcher = create<obj_mulcherMG>(mulcher_start, mulcher_depth);
    mulcher.act = 0;
    // The new mulcher speaks the task only on the first layout, so the flag is read before it is
    // lowered.
    mulcher.play_voice = is_first;
    is_first = false;
    ending = -1;

    for (int i = 0; i < first_row.count; ++i)
        piece(first_row.first + Vec2{first_row.spacing * i, double(random().whole(first_row.y_spread))},
              random().pick(first_row_kinds));
    for (int i = 0; i < second_row.count; ++i)
        piece(second_row.first + Vec2{second_row.spacing * i, double(random().whole(second_row.y_spread))},
              random().pick(second_row_kinds));
}

void obj_mulcherMain::piece(Vec2 at, int kind) {
    switch (kind) {
    case branch: create<obj_mulcherBranch>(at, piece_depth); break;
    case rock: create<obj_mulcherRock>(at, piece_depth); break;
    case stump: create<obj_mulcherStamp>(at, piece_depth); break;
    default: create<obj_mulcherTrees>(at, piece_depth); break;
    }
}

void obj_mulcherMain::cleared() {
    insp(game());
    insp_voice(game());
}

void obj_mulcherMain::clearing_done() {
    if (!state().endless) {
        ending = story_end_wait;
        return;
    }
    // The mulcher grinds goals, not rocks, so the old rocks would otherwise stand among the new
    // pieces.
    world().remove_all<obj_mulcherRock>();
    layout();
}

void obj_mulcherMain::on_step() {
    if (help.due())
        show_hint();
    // At -1 no ending is due. The first test also fails once the count has reached 0, so
    // story_end() runs once per countdown.
    if (ending > 0 && --ending == 0)
        story_end();
    // The bar stands over the clearing, and a curtain closing or opening over it covers it with the rest.
    if (auto* bar = world().first<obj_progressBar>())
        bar->depth = world().exists<Curtain>() ? Curtain::curtain_depth + 1 : bar_depth;
}

void obj_mulcherMain::show_hint() {
    play_file(game(), voice::mini_game::mini_game_mulcher_task_repeat);
    const obj_mulcherMG* mulcher = world().first<obj_mulcherMG>();
    if (!mulcher)
        return;
    // Only a strictly nearer goal replaces the one held, so of two equally far the first found
    // keeps the hand. With no goal left the voice plays without a hand.
    const obj_mulcherGoal* nearest = nullptr;
    for (const obj_mulcherGoal& goal : world().all<obj_mulcherGoal>())
        if (!nearest ||
            distance(goal.position, mulcher->position) < distance(nearest->position, mulcher->position))
            nearest = &goal;
    if (nearest)
        set_help(game(), {mulcher->position, nearest->position}, {.replace = true});
}

void obj_mulcherMain::story_end() {
    send_event(game(), "funnel", {rm_mulcher, "finish"});
    send_story_step(game(), {"task", "crush_last"});
    room_goto_f(game(), rm_main);
    record_story_end(game());
    progress().save_setting();
    state().next_tran = true;
    send_active_event(game(), Finished::transport);
}

// The test is strict: a v_delta_h of -60 gives scale 1, while -50 still gives 0.9.
obj_mulcherBG::obj_mulcherBG(const Birth& birth) : Backdrop(birth, spr_mulcherBG_png, backdrop_origin) {
    scale = uniform(state().v_delta_h < tall_screen ? 1 : backdrop_scale);
}
