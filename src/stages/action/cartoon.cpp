/*
 * Plays a job's skeleton as a chain of phases, each with its animation "action_n" and its sound.
 * The end of a phase leads to a wait with an idle animation, which go_on ends, or straight to the
 * next phase when hurried; the last phase freezes the picture and reports the finish.
 */
#include "stages/action/cartoon.h"

#include "frame/audio/sound_manager.h"
#include "frame/audio/sounds.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/word.h"
#include "platform/skeleton/skeleton.h"

void Cartoon::on_create() {
    spr = loadSprite(game(), job.skeleton_file);
    set_sprite(spr);
    frame_speed = hurried() ? hurried_speed : 1;
    start_phase(first_phase());
}

void Cartoon::start_phase(int number) {
    phase = number;
    activity = Activity::working;
    skeleton().play(joined("action_", phase));

    const PhaseSound& sound = job.sounds[phase];
    const SoundInstance playing =
        std::holds_alternative<Sound>(sound)
            ? snd_play(game(), std::get<Sound>(sound))
            : game().sound_manager().play_file_snd(std::get<std::string_view>(sound));
    game().audio().set_pitch(playing, sound_pitch());
}

double Cartoon::sound_pitch() const {
    return hurried() && phase != first_phase() ? hurried_speed : 1;
}

void Cartoon::go_on() {
    if (!waits())
        return;
    snd_stop(game(), idle_snd.value_or(SoundInstance{}));
    idle_snd.reset();
    start_phase(phase + 1);
}

void Cartoon::on_animation_end() {
    // The idle animation can come to an end too, and that must not end a phase.
    if (works())
        end_phase();
}

void Cartoon::end_phase() {
    // Begun before the branches, so the hum also runs on under the frozen picture and through
    // hurried phases, which do not pass through go_on.
    start_idle_loop();
    if (phase == job.last_phase) {
        freeze();
        on_finished();
    } else if (hurried()) {
        start_phase(phase + 1);
    } else {
        activity = Activity::waiting;
        skeleton().play(joined("idle_", idle_number()));
        on_waiting();
    }
}

void Cartoon::start_idle_loop() {
    if (!idle_snd && (!hurried() || hums_while_hurried()))
        idle_snd = snd_loop(game(), job.idle_loop);
}

void Cartoon::freeze() {
    activity = Activity::frozen;
    frame_speed = 0;
    set_frame(frame_count());
}

void Cartoon::on_key_down(Key key) {
    if (key != Key::f)
        return;
    if (works())
        end_phase();
    else
        go_on();
}

void Cartoon::make_room_for_banner() {
    lift_by(100, 95);
}

bool Cartoon::lift_by(double lift, double spare_height) {
    constexpr double share_of_spare_height = 0.6;
    const double spare = std::abs(state().view_delta_h);
    if (spare >= spare_height)
        return false;
    // With a lift of 100 and 50 to spare, it rises by 100 - 0.6 * 50 = 70.
    position.y -= lift - share_of_spare_height * spare;
    return true;
}
