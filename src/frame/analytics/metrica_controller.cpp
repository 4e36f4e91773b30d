/*
 * Keeps counters across scenes and turns them into analytics events. Scene starts and ends report
 * the way taken, while each step advances the banner time and a countdown that calls tick. The
 * advertising calls come from outside, in pairs: the "before" call raises a count and the "after"
 * call repeats it, so both events carry the same number.
 */
#include "frame/analytics/metrica_controller.h"

#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/helpers.h"
#include "frame/run/story.h"
#include "platform/extensions/advertising.h"
#include "platform/extensions/extensions.h"

#include <cmath>

namespace {

/// A job that is reported as story or as endless.
struct Minigame {
    Scene scene;
    std::string_view word;
    std::string_view flow_name;
};

/// Also the ten-second tick's special rows (`spec_counter`).
constexpr Minigame minigames_rooms[]{
    {rm_mulcher_minigame, "mulcher", "rm_mulcher_minigame"},
    {rm_destroy, "destroyer", "rm_destroyer_minigame"},
    {rm_truck_minigame, "truck", "rm_truck_minigame"},
    {rm_airPlatform, "air_platform", "rm_airPlatform_minigame"},
    {rm_loader, "loader", "rm_loader_minigame"},
};

const Minigame* minigame_in(Scene scene) {
    // The pointer leads into the static table, so it stays valid; null means that the scene is no
    // such job.
    const Minigame* row = std::ranges::find(minigames_rooms, scene, &Minigame::scene);
    return row == std::end(minigames_rooms) ? nullptr : row;
}

std::string flow_name(Scene scene, std::string_view mode) {
    if (scene == rm_main)
        return "rm_main_menu";
    if (scene == rm_transition)
        return "rm_show_transition_inter_ads";
    // The mode ends the name here and for the minigames: an endless race is "rm_race_endless", and
    // rm_destroy in the story is "rm_destroyer_minigame_story". Other scenes are reported without
    // a mode.
    if (scene == rm_game)
        return joined("rm_race_", mode);
    if (const Minigame* minigame = minigame_in(scene))
        return joined(minigame->flow_name, "_", mode);
    return joined(scene);
}

} // namespace

void obj_metrica_controller::before_inter() {
    send_event(game(), "ads_counter", {"before_inter", ++inter_count});
    // The word "default" marks a timeout that was in force before the remote configuration was
    // ready.
    if (state().remote_init)
        send_event(game(), "ads_counter", {"before_inter", "tick", state().inter_timeout});
    else
        send_event(game(), "ads_counter", {"before_inter", "tick", "default", state().inter_timeout});
}

void obj_metrica_controller::show_banner_t() {
    // An impression that comes before any before_banner only raises the count to 1 and reports
    // nothing; the next one reports 1.
    if (banner_count == 0)
        banner_count = 1;
    else
        report_count("show_banner", banner_count);
}

void obj_metrica_controller::no_fill(const Word& value) {
    send_event(game(), "ads_counter", {"no_fill", value});
}

void obj_metrica_controller::report_count(std::string_view what, int count) {
    // Two events for each call, one with the running number and one that is the same every time:
    // {"before_reward", 3} and {"before_reward", "tick"}.
    send_event(game(), "ads_counter", {what, count});
    send_event(game(), "ads_counter", {what, "tick"});
}

void obj_metrica_controller::on_scene_start() {
    const Scene scene = world().scene();
    // Raised on entry, so the user_flow event at the scene's end carries this visit's number.
    ++visited_room_counter;
    if (!discovered_struct.check_discover(scene.name))
        discovered_struct.discover_room(scene.name);

    EventPath path;
    // The longest path is "endless", scene, vehicle, "enter": four words, within the five that
    // send_event takes.
    if (state().endless && (scene == rm_game || minigame_in(scene)))
        path.push_back("endless");
    path.push_back(scene);
    if (is_among(scene, room_order))
        path.push_back(carArrayAnim[vehicle()]);
    path.push_back("enter");
    send_event(game(), "funnel", path);
}

void obj_metrica_controller::on_scene_end() {
    // A span counts once begun: 25 seconds give 3, and exactly 10 give 1.
    const int spans_begun = static_cast<int>(std::ceil(time_in_room / tick_time));
    send_event(
        game(), "user_flow",
        {progress()[saved::sess_cnt], visited_room_counter, flow_name(world().scene(), mode()), spans_begun});
    // The controller outlives the scene, so the next one would otherwise inherit this time.
    time_in_room = 0;
}

void obj_metrica_controller::on_step() {
    time_in_room += frame_step();
    // The time is added inside the condition, so it stands still while no banner is visible and
    // goes on from there later. Sixty seconds shown in several pieces make one minute.
    if (game().extensions().advertising().banner_visible() &&
        !is_below(bunner_time += frame_step(), seconds(60))) {
        bunner_time = 0;
        report_count("banner_show_time", ++banner_minute);
    }
    // The countdown isn't restarted by a change of scene, so a tick may fall soon after an entry.
    if (!is_above(counter -= frame_step(), 0)) {
        counter = tick_time;
        tick();
    }
}

void obj_metrica_controller::tick() {
    const Scene scene = world().scene();
    if (progress()[saved::show_dress_up] == saved::dress_up_offered && progress()[saved::send_metrika_AI])
        send_event(game(), "ai_learn", {state().seed, "session_tick"});
    send_event(game(), "session");
    send_event(game(), "10_counter", {scene == rm_game ? "rm_race" : scene.name});
    // This call adds the play time in steps of about ten seconds.
    save_time(game());

    // At most one branch adds detail, and the minigames are tested first.
    if (const Minigame* minigame = minigame_in(scene)) {
        send_event(game(), "10_counter", {"special", minigame->word});
        send_event(game(), "10_counter", {"rm_minigame_ext", mode(), minigame->word});
    } else if (scene == rm_game) {
        send_event(game(), "10_counter", {"rm_race_ext", mode(), carArrayAnim[vehicle()]});
    } else if (is_among(scene, room_order)) { // the stage chain's scenes, `tran_rooms`
        send_event(game(), "10_counter", {joined(scene, "_ext"), carArrayAnim[vehicle()]});
    }
}
