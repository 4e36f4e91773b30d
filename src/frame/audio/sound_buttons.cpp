/*
 * Two sprites deal with sound here. One flips the saved sound switch and cuts or starts audio to
 * match, and the other plays a test sound straight on the audio layer, past the registry and its
 * switches.
 */
#include "frame/audio/sound_buttons.h"

#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/no_internet.h"

#include "assets/frame/audio.h"
#include "assets/frame/controls.h"

void obj_btn_sound::on_create() {
    set_sprite(spr_sound);
    frame_speed = 0;
    show_switch();
}

void obj_btn_sound::on_tap() {
    if (world().exists<obj_no_internet>())
        return;

    // Speech is stopped before the flag flips, because voice_stop does nothing once sound is off.
    if (state().sound) {
        voice_stop(game());
        game().audio().stop_all();
    }
    state().sound = !state().sound;
    progress().set(saved::sound, state().sound);
    progress().save_setting();
    show_switch();
    if (state().sound)
        state().bg_sound = snd_play_music(game(), snd_bg);
}

void obj_btn_sound::show_switch() {
    set_frame(state().sound ? 0 : 1);
}

void menu_snd::on_create() {
    set_sprite(spr_sound);
    frame_speed = 0;
}

void menu_snd::on_step() {
    if (std::exchange(touched, false))
        game().audio().play(proverka, {.priority = 15});
}
