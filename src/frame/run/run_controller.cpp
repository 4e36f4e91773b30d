/*
 * Sets up the run when the controller is created, then hands scene, key, touch and step events to
 * its helpers. Remote values are read by a timer, once after creation and again whenever
 * `take_answer` announces fresh ones.
 */
#include "frame/run/run_controller.h"

#include "frame/analytics/events.h"
#include "frame/audio/sound_manager.h"
#include "frame/audio/voice.h"
#include "frame/developer/keys.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/run/install.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/system_services.h"
#include "text/languages.h"

#include "assets/voice/welcome.h"

void obj_main::on_create() {
    mt_global = true;
    random().reseed();
    send_event(game(), "new_session");

    // The steps below read the store, so it is loaded first. The session must be counted before
    // the first remote read, whose reports ask `in_first_session`.
    progress().load_setting();
    scr_ud_init(game());
    choose_language(game());
    count_session();
    restore_story();

    state().privacy_link = game().extensions().privacy_address();
    remote.start();
    remote_read.start(1);
    create<obj_new_sound_manager>();
}

void obj_main::count_session() {
    const int session = progress()[saved::sess_cnt] + 1;
    progress().set(saved::sess_cnt, session);
    progress().save_setting();

    // Holds only after the count above has gone from 0 to 1.
    state().show_presentation = progress().in_first_session();
    if (progress()[saved::first_session])
        send_event(game(), "session_numb", {session});
    state().last_save_time = game().device().now();
    state().save_now_time =
        !progress()[saved::player_passed_transport] || !progress()[saved::player_passed_quest];
}

void obj_main::restore_story() {
    state().help_show_mulcher = progress()[saved::mulcher_minigame_lvl] > 1;
    withdraw_stale_dress_up(progress());

    const int stories = progress()[saved::tran_progress];
    // The count of ended stories is also the index of the next vehicle: 3, after the truck at
    // index 2, selects `air_platform`. Once `menu_progress` reaches 10, the choice returns to the
    // mulcher.
    state().selectAssCar = vehicle_at(progress()[saved::menu_progress] < vehicle_count ? stories : 0);
    if (stories == older_menu_vehicles)
        progress().set(saved::last_play, 0);
    open_older_menu(game());
}

void obj_main::on_scene_start() {
    const bool with_parents = in_scene(rm_parent_control) || in_scene(rm_parental);
    // The exchange comes last, so the request is used up only in a parents' scene on Android, once
    // a run.
    if (with_parents && game().device().is_android() && !std::exchange(state().rate_us, true))
        game().extensions().system().ask_for_rating();

    if (in_scene(rm_main) || in_scene(rm_new_menu))
        state().after_fix = false;

    // The exchange comes first, so any scene start clears the flag and the voice cannot play on a
    // later visit.
    if (std::exchange(parent_intro, false) && in_scene(rm_parent_control))
        play_file(game(), voice::welcome::parent_corner);
}

void obj_main::on_scene_end() {
    game().loaded_resources().end_scene();
}

void obj_main::on_answer(const Value& answer) {
    if (remote.take_answer(answer))
        remote_read.start(1);
}

void obj_main::on_key_down(Key key) {
    developer_key_down(game(), key);
}

void obj_main::on_key_up(Key key) {
    developer_key_up(game(), key);
}

void obj_main::on_step() {
    power_saver.step();
    remote.step();
}

void obj_main::on_global_touch_down() {
    power_saver.touched();
}
