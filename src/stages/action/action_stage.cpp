/*
 * Puts the vehicle's cartoon on the stage from a table by vehicle, then passes touches to it and
 * speaks over it. When a phase is over and the cartoon waits, it calls back for a hint, which
 * repeats until a touch goes down; lifting that touch moves the cartoon on. At the end of the last
 * phase its other callback finishes the stage and raises the menu progress.
 */
#include "stages/action/action_stage.h"

#include "assets/voice/action.h"
#include "frame/ads/banner.h"
#include "frame/analytics/events.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/sky.h"
#include "frame/help/help_hand.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/touch/blocker.h"
#include "stages/action/mulcher_cartoon.h"
#include "stages/action/playground_cartoons.h"
#include "stages/action/site_cartoons.h"

namespace {

constexpr double sky_depth = 10;
constexpr double cloud_depth = 5; ///< behind every cartoon: a lifted one has its faces at their height

constexpr Vec2 hint_place{0.8, 0.7}; ///< in shares of the scene's size
constexpr Frames hint_gap = 250;
constexpr Frames hint_retry = 2;

template <class Type>
Cartoon& make(World& world, Vec2 at, double depth, const Job& job) {
    return world.create<Type>(at, depth, job);
}

struct Staging {
    Cartoon& (*make)(World&, Vec2, double, const Job&);
    double below_centre;
    double depth;
};

// Looked up by vehicle, so the rows must stay in the order of Vehicle. The lower the depth, the
// nearer the cartoon is drawn.
constexpr ByVehicle<Staging> stagings{{
    {make<obj_anim_mulcher>, 0, -3},
    {make<obj_anim_destroyer>, 0, 0},
    {make<obj_anim_truck>, 0, 0},
    {make<obj_anim_airPlatform>, 20, -5},
    {make<obj_anim_loader>, 20, -5},
    {make<obj_anim_tractor>, 0, 0},
    {make<obj_anim_roller>, 0, 0},
}};

} // namespace

void set_up_action_stage(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    create_home_button(game);
    game.world().create<obj_actionControl>(controller_place);
}

void obj_actionControl::on_create() {
    mt_global = true;
    send_story_step(game(), {"building", state().after_fix ? "enter_again" : "enter"});

    if (const Job* job = job_of(vehicle())) {
        const Staging& staging = stagings[vehicle()];
        obj = staging.make(world(), world().scene_centre() + Vec2{0, staging.below_centre}, staging.depth,
                           *job);
        // The cartoon calls both without testing them, and an empty std::function throws, so they
        // must be set before its first phase can end.
        obj->on_waiting = [this] { show_hint(); };
        obj->on_finished = [this] { finish(); };
        if (scr_check_ad_enable(game()))
            obj->make_room_for_banner();
        // Started only where there is a job, because speak_entry dereferences job_of without a
        // test.
        first_frame.start(1);
    }
    create<obj_BGairplatform>(world().scene_centre(), sky_depth);
    create<obj_cloud_controller>(world().scene_centre(), cloud_depth);
}

void obj_actionControl::speak_entry() {
    intro = play_file(game(), job_of(vehicle())->entry_cue);
}

void obj_actionControl::show_hint() {
    // The hint must not talk over the entry voice: while that plays, it looks again every 2
    // frames, and only then settles into its gap of 250.
    if (file_is_playing(game(), intro)) {
        wait.start(hint_retry);
        return;
    }
    set_help(game(), scaled(world().scene_size(), hint_place), {.replace = true, .repeat = !state().sound});
    play_file(game(), vehicle() >= Vehicle::tractor ? voice::action::action_scene_repeat_kids_playground
                                                    : voice::action::action_scene_repeat);
    wait.start(hint_gap);
}

void obj_actionControl::on_global_touch_down() {
    if (is_blocked(*this) ||
        world().first<obj_button>([this](auto& button) { return button.contains(touch()); }))
        return;
    wait.stop();
    // Decided as the touch goes down: one that began while a phase was still playing does not skip
    // the wait that follows, even if it is lifted during that wait.
    pressed = pressed || (obj && obj->waits());
    if (!tapped && !state().after_fix)
        send_story_step(game(), {"building", "tap_first"});
    tapped = true;
}

void obj_actionControl::on_global_touch_up() {
    if (!pressed)
        return;
    pressed = false;
    remove_help(game());
    obj->go_on();
}

void obj_actionControl::finish() {
    finish_stage(game(), rm_Service);
    progress().raise(saved::menu_progress, index_of(vehicle()) + 1);
    send_story_step(game(), {"building", "tap_last"});
}

void obj_actionControl::on_key_down(Key key) {
    // When the room change is refused, no progress is counted.
    if (key != Key::space || !room_goto_f(game(), rm_Service))
        return;
    ++state().tran_progress[vehicle()];
    progress().raise(saved::menu_progress, index_of(vehicle()) + 1);
}
