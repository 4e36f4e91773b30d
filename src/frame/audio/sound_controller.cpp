/*
 * Drives the sound registry from the game's frames and chooses the background tune as a scene
 * starts. Creation copies the saved switches into the shared state, which the playing functions
 * consult. After that, each step follows the device's pause and then advances the registry, or
 * empties it while sound is off.
 */
#include "frame/audio/sound_controller.h"

#include "frame/helpers.h"

#include "assets/frame/audio.h"

#include <cmath>

namespace {

constexpr std::array lasting_music{snd_bg, snd_bg_games};
/// The effects and the music make way for a voice that speaks, by this many decibels: the music is baked
/// well under the voice, but a line's softest words would still sink into its louder bars.
constexpr double effects_under_voice_db = -12;
constexpr double music_under_voice_db = -10;

constexpr Scene bg_list[] = {rm_main, rm_new_menu, rm_lang, rm_parental};
constexpr Scene bg_list2[] = {rm_minigame_road_roller,
                              rm_wallpapers,
                              rm_electric,
                              rm_assamble,
                              rm_action,
                              rm_windows,
                              rm_gasStation,
                              rm_Service,
                              rm_mulcher,
                              rm_airPlatform,
                              rm_truck_minigame,
                              rm_truck,
                              rm_destroy,
                              rm_warehouse,
                              rm_loader,
                              rm_mulcher_minigame,
                              rm_mulcher_service};

} // namespace

void obj_sound_controller::on_create() {
    // A level in decibels becomes a linear factor through 10^(dB/20), so -12 gives about 0.25 and
    // -10 about 0.32.
    game().audio().duck_under_voice(std::pow(10, effects_under_voice_db / 20),
                                    std::pow(10, music_under_voice_db / 20));
    state().sound = progress()[saved::sound];
    state().music = progress()[saved::music];
}

void obj_sound_controller::on_step() {
    follow_application_pause();
    if (!state().sound) {
        sound_list.silence();
        return;
    }
    // Whole frames are stepped and the fraction is carried over: if frame_step() gives 0.5, the
    // list steps on every second call.
    for (unstepped += frame_step(); unstepped >= 1; --unstepped)
        sound_list.step();
}

void obj_sound_controller::follow_application_pause() {
    // The pause is repeated in every paused frame, but the resume happens only in the first frame
    // after it.
    const bool was_paused = std::exchange(paused, game().device().paused);
    if (paused)
        game().audio().pause_all();
    else if (was_paused && !state().is_inter_visible) // which resumes the audio itself, as it closes
        game().audio().resume_all();
}

void obj_sound_controller::on_scene_start() {
    // A scene in neither list keeps the tune it inherits, because the lasting tunes survive a
    // scene's end.
    if (in_scene(rm_game))
        game().audio().stop(state().bg_sound);
    else if (is_among(world().scene(), bg_list) && !state().start_intro)
        keep_music(game(), snd_bg);
    else if (is_among(world().scene(), bg_list2))
        keep_music(game(), snd_bg_games);
}

void obj_sound_controller::on_scene_end() {
    sound_list.end_scene(lasting_music);
    // names() returns a copy, so release may erase entries while the loop runs.
    for (const std::string& path : streams.names())
        streams.release(path);
}
