/*
 * Builds the scene of the older menu and runs the carousel in it. create_menu makes the buttons
 * before obj_menu_ctrl, because the controller looks them up in the world while it opens. The
 * controller lays its entries out in a row, picks from the saved progress and the run state which
 * one to show, and then moves the row from on_step. butn_num is the centred entry or the one being
 * moved to, last_active the one the opening chose, and start_x the place an entry's move is
 * measured from. A new move is refused until the current one has ended.
 */
#include "menus/older/older_menu.h"

#include "frame/analytics/events.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/exit_dialog.h"
#include "frame/effects/sky.h"
#include "frame/helpers.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/start/intro.h"
#include "frame/touch/blocker.h"
#include "menus/garage/carousel.h"
#include "menus/older/buttons.h"
#include "menus/older/entry.h"
#include "menus/parents/gate.h"
#include "platform/graphics/sprite_table.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"

#include "assets/menus/older.h"
#include "assets/voice/end_game.h"
#include "assets/voice/new_voices.h"

#include <optional>

namespace {

constexpr double play_rise = 30;
constexpr double side_button_spacing = 120;
constexpr double sky_rise = 200;
// A smaller depth is nearer the viewer. The sky at 4 lies behind the background at 0; then come
// the meadow life at -0.5, the buttons and figures at -1, and the clouds and arrows at -2.
constexpr double sky_depth = 4;
constexpr double meadow_life_depth = -0.5;
constexpr double clouds_depth = -2;
constexpr double buttons_depth = -1;
constexpr double figures_depth = -1;
constexpr double arrows_depth = -2;
constexpr double exit_dialog_depth = -30;
constexpr double hand_spacing = 120;
constexpr double swipe_reach = 30;
constexpr Vec2 parents_place{64, 64};
constexpr Vec2 racing_place{960, 64};

/// Just in front of the clouds, and behind everything nearer than them.
constexpr double faces_depth = clouds_depth - 0.5;

/// A corner button's picture drawn once more in front of the sky's clouds, so that a cloud drifting past
/// the corner goes behind the button. The button itself keeps its place, depth and touches.
class ButtonFace final : public Actor {
public:
    ButtonFace(const Birth& birth, Entity& button) : Actor(birth), button(button) {}

private:
    void on_draw(Painter& painter) override {
        // The handle turns false once the button is gone, and the face then removes itself. A
        // hidden button shows no face; otherwise the button draws itself a second time, just as it
        // stands at that moment.
        if (!button)
            remove();
        else if (button->visible)
            button->draw_self(painter);
    }

    Handle<Entity> button;
};

// After one of these scenes open sets simpleGoto at once, with no closing voice to wait for.
constexpr std::array quest_scenes{rm_wallpapers, rm_windows, rm_electric};
constexpr ByVehicle<std::optional<Cue>> end_voices{
    {voice::new_voices::mulcher_end, voice::new_voices::crusher_end, voice::new_voices::truck_end,
     voice::new_voices::platform_end}};

/// The ducks, the rabbit and the birds of the meadow, in front of the town and behind the carousel.
class MeadowLife final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override {
        set_sprite(spr_older_meadow_life);
        skeleton().play("idle");
    }
};

} // namespace

void set_up_older_menu(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    if (!start_intro_if_due(game))
        create_menu(game);
}

void create_menu(Game& game) {
    World& world = game.world();
    const Vec2 centre = world.scene_centre();
    const Vec2 play = centre - Vec2{0, play_rise};
    world.create<obj_menu_bg>(centre, 0);
    world.create<MeadowLife>(centre, meadow_life_depth);
    world.create<obj_play_menu>(play).depth = buttons_depth;
    world.create<obj_direct_race>(play + Vec2{side_button_spacing, 0}).depth = buttons_depth;
    world.create<obj_minigame_btn>(play - Vec2{side_button_spacing, 0}).depth = buttons_depth;
    world.create<obj_BGairplatform>(centre - Vec2{0, sky_rise}, sky_depth);
    world.create<obj_cloud_controller>(controller_place, clouds_depth);
    obj_parental_btn& parents = world.create<obj_parental_btn>(parents_place);
    parents.depth = 0;
    // The button moves itself to the camera's corner, so the face takes its place from the button
    // and not from parents_place.
    world.create<ButtonFace>(parents.position, faces_depth, parents);
    obj_racing_btn& racing = world.create<obj_racing_btn>(racing_place);
    racing.depth = 0;
    world.create<ButtonFace>(racing.position, faces_depth, racing);
    world.create<obj_menu_ctrl>(controller_place, 0);
    game.state().endless = false;
    game.state().cur_house = 0;
}

obj_menu_ctrl::obj_menu_ctrl(const Birth& birth) : mtObj(birth) {
    mt_global = true;
}

obj_menu_slk* obj_menu_ctrl::entry(int road_index) const {
    return btn_arr.at(road_index).get();
}

void obj_menu_ctrl::on_create() {
    send_with_twin(game(), {"main_menu", "enter"});
    create<obj_menu_btn>({}, arrows_depth, false);
    create<obj_menu_btn>({}, arrows_depth, true);
    // show_help is cleared as it is read, so the help comes up once and not on each return to the
    // menu.
    if (std::exchange(state().show_help, false))
        show_end_help();
    // The order matters: open needs the entries and the last_active that the layout sets, and
    // direct_check needs the butn_num that open leaves.
    lay_out_entries();
    open();
    direct_check();
}

void obj_menu_ctrl::show_end_help() {
    play_file(game(), voice::end_game::end_game);
    for (obj_racing_btn& button : world().all<obj_racing_btn>()) {
        create<obj_menu_help>(button.position - Vec2{hand_spacing, 0}, button.depth - 1);
        button.pulse = true;
    }
}

void obj_menu_ctrl::lay_out_entries() {
    const Vec2 centre = world().scene_centre();
    double x = centre.x;
    double last_width = 0;
    for (int road_index = 0; road_index < older_entry_count; ++road_index) {
        const double width = game().sprites().size(older_entries[road_index].figure).x;
        // Neighbours stand half of each figure's width apart, taken at max_scale, plus the blank.
        // Widths of 300 and 200 give 16 + 0.2 * 500 = 116. The first entry stays on the scene's
        // centre.
        if (road_index > 0)
            x += blank + max_scale / 2 * (last_width + width);
        last_width = width;
        obj_menu_slk& slk =
            create<obj_menu_slk>({x, centre.y + floor_drop}, figures_depth, *this, road_index);
        slk.locked = !older_entry_is_open(progress(), road_index);
        // Ends as the highest road index that is open, or stays 0 when none is.
        if (!slk.locked)
            last_active = road_index;
        btn_arr[road_index] = slk;
    }
}

// A return to the start leaves the row as laid out, with entry 0 in the middle. With next_tran set
// the row slides from entry 0 to its goal; without it the goal is put in the middle at once.
void obj_menu_ctrl::open() {
    RunState& run = state();
    const int stories = progress()[saved::tran_progress];
    if (std::exchange(run.move_menu_to_start, false))
        return;
    // With eight entries the bound is 5. Below it the goal is the furthest open entry, and
    // to_unlock makes step_move start its fall when the row arrives.
    if (run.next_tran && stories < older_entry_count - 3) {
        entry(last_active)->to_unlock = true;
        return set_move_to(last_active);
    }
    if (run.next_tran) {
        // Here the goal follows the entry last played and not the progress: after entry 5 it is 6,
        // and after the last one, 7, it stays 7.
        last_active = std::min(older_last_play(progress()) + 1, older_entry_count - 1);
        progress().set(saved::last_play, last_active);
        if (is_among(run.prew_room_for_snd, quest_scenes)) {
            entry(last_active)->simpleGoto = true;
        } else {
            need_wait = true;
            if (const std::optional<Cue>& voice = end_voices[run.selectAssCar])
                end_voice = play_file(game(), *voice);
        }
        return set_move_to(last_active);
    }
    if (stories == older_entry_count - 3)
        last_active = older_last_play(progress());
    // The distance is taken before the loop, which also moves the entry it is measured from.
    // start_x has to follow, or the next move would jump back to the old row.
    const double shift = world().scene_centre().x - entry(last_active)->position.x;
    for (const auto& slot : btn_arr) {
        obj_menu_slk& slk = *slot;
        slk.position.x += shift;
        slk.start_x = slk.position.x;
        slk.play_everywhere("action_0");
    }
    butn_num = last_active;
}

// Runs on each step, so the buttons follow butn_num, which changes when a move starts and not when
// it ends. The comparison is strict: a threshold of 3 needs a progress of 4.
void obj_menu_ctrl::direct_check() {
    const OlderEntry& row = older_entries[butn_num];
    const bool shown = row.car && progress()[saved::tran_progress] > row.threshold;
    for (obj_direct_race& button : world().all<obj_direct_race>())
        button.visible = shown;
    for (obj_minigame_btn& button : world().all<obj_minigame_btn>())
        button.visible = shown;
}

void obj_menu_ctrl::set_move_step(bool forward) {
    if (stat != Stat::idle)
        return;
    const int target = butn_num + (forward ? 1 : -1);
    // The row does not wrap round: a step back from entry 0 or on from the last one is dropped.
    if (target < 0 || target >= older_entry_count)
        return;
    start_move(target, step_speed);
    for (const auto& slot : btn_arr)
        slot->play_everywhere("action_0");
}

void obj_menu_ctrl::set_move_to(int road_index) {
    if (stat != Stat::idle || road_index == butn_num)
        return;
    start_move(road_index, jump_speed);
    for (const auto& slot : btn_arr)
        slot->play_everywhere("idle_0");
}

void obj_menu_ctrl::start_move(int target, double speed) {
    // Measured before butn_num changes, since centred() reads it. With the centred entry at x 480
    // and the target at 596, move is -116 and the row slides left.
    move = centred().position.x - entry(target)->position.x;
    butn_num = target;
    curv_speed = speed;
    curv_pos = 0;
    stat = Stat::move_s;
}

void obj_menu_ctrl::on_step() {
    // step_move clears ready even on the step that ends the move, so it comes back one step later.
    if (stat == Stat::move_s)
        step_move();
    else
        ready = true;
    direct_check();
    if (need_wait)
        wait_for_end_voice();
}

void obj_menu_ctrl::step_move() {
    ready = false;
    curv_pos += curv_speed;
    // curv_pos runs from 0 to 1, and the curve turns it into the share of move covered so far. At
    // a share of 0.5 and a move of -116 an entry stands 58 left of its start_x.
    const double shift = crv_menu_carousel.channel("shift")(curv_pos);
    for (const auto& slot : btn_arr) {
        obj_menu_slk& slk = *slot;
        slk.position.x = slk.start_x + shift * move;
        slk.play_everywhere("action_0");
    }
    // Ten additions of 0.1 come to just under 1 in a double, so a plain comparison with 1 would
    // cost an eleventh step.
    if (!at_least(curv_pos, 1))
        return;
    curv_pos = 0;
    stat = Stat::idle;
    // The resting places come from move itself, whatever the curve gives at its end, and become
    // the start of the next move.
    for (const auto& slot : btn_arr) {
        slot->position.x = slot->start_x + move;
        slot->start_x = slot->position.x;
    }
    if (obj_menu_slk& arrived = *entry(last_active); arrived.to_unlock)
        arrived.start_fall();
}

// Ends when the voice falls silent, or after 300 steps at the latest. If it stops at step 60 the
// timer reads 240, drops to 0, and simpleGoto is set in the same step.
void obj_menu_ctrl::wait_for_end_voice() {
    --wait_timer;
    if (wait_timer > quiet_enough && !file_is_playing(game(), end_voice))
        wait_timer = 0;
    if (wait_timer <= 0) {
        need_wait = false;
        entry(last_active)->simpleGoto = true;
    }
}

bool obj_menu_ctrl::deaf() const {
    return world().exists<obj_block>() || scene_is_changing(game());
}

void obj_menu_ctrl::on_global_touch_down() {
    // Cleared before the test, so even a touch the menu is deaf to takes it back.
    state().next_tran = false;
    if (deaf() || pressed)
        return;
    pressed = true;
    press_x = touch().x;
    press_y = touch().y;
}

void obj_menu_ctrl::on_global_touch_up() {
    direct_check();
    // A release whose press was ignored finds pressed false and ends here.
    if (!std::exchange(pressed, false))
        return;
    // Positive when the finger went left, which brings in the next entry. Down at 500 and up at
    // 460 gives 40, past the reach of 30, so the row moves one on.
    const double dx = press_x - touch().x;
    if (dx >= swipe_reach)
        set_move_step(true);
    else if (dx <= -swipe_reach)
        set_move_step(false);
}

void obj_menu_ctrl::on_key_up(Key key) {
    if (key != Key::back)
        return;
    state().next_tran = false;
    if (scene_is_changing(game()) || world().exists<obj_intro_player>())
        return;
    // An open gate takes the back key for itself; only without one does the exit dialog come up,
    // and never a second one.
    if (obj_captcha* gate = world().first<obj_captcha>())
        return gate->dismiss();
    if (!world().exists<obj_menu_dialog>())
        create<obj_menu_dialog>(world().camera.overlay_size / 2, exit_dialog_depth);
}

void obj_menu_ctrl::on_key_down(Key key) {
    if (!game().device().is_desktop())
        return;
    if (key == Key::c)
        progress().set(saved::tran_progress, older_entry_count - 4);
    else if (key == Key::v)
        place_carousel(game()); // the developers' way to the three-vehicle carousel, which nothing else opens
}

void obj_menu_ctrl::on_scene_end() {
    // next_tran belongs to the run state and outlives this object; left set, it would make the
    // next menu slide on by itself.
    state().next_tran = false;
}
