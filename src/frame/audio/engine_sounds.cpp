/*
 * Plays a vehicle's engine as a chain: a start sound, then an idle loop that alternates with a
 * moving loop, then an end sound. Files are set first with init_sound_engine, and after
 * start_engine the step function must be called repeatedly, as it alone notices that the start
 * sound is over.
 */
#include "frame/audio/engine_sounds.h"

#include "frame/audio/sounds.h"
#include "frame/game.h"

EngineSounds::~EngineSounds() {
    // The world may be half freed, so the registry is left to notice by itself.
    for (const Slot& slot : {idle_sound, engine_sound, start_sound, end_sound})
        if (slot)
            game.audio().stop(*slot);
}

void EngineSounds::init_sound_engine(const Files& sounds) {
    stop_destroy_engine_sounds();
    files = sounds;
}

void EngineSounds::start_engine() {
    stop_destroy_engine_sounds();
    // Set after the stop above, which clears this flag.
    start_sound_being_played = true;
    start_sound = snd_play(game, files.start_sound_file);
}

void EngineSounds::engine_sound_step_controll() {
    // An empty start slot counts as a finished sound, so the idle loop then begins at once.
    if (!start_sound_being_played || (start_sound && game.audio().is_playing(*start_sound)))
        return;
    start_sound_being_played = false;
    play_engine_sound();
}

void EngineSounds::play_engine_sound() {
    // A loop that already runs isn't restarted, so repeated calls do no harm.
    if (!idle_sound)
        idle_sound = snd_loop(game, files.idle_sound_file);
    stop(engine_sound);
}

void EngineSounds::play_move_sound() {
    if (!engine_sound)
        engine_sound = snd_loop(game, files.move_sound_file);
    stop(idle_sound);
}

void EngineSounds::end_engine() {
    stop_destroy_engine_sounds();
    end_sound = snd_play(game, files.end_sound_file);
}

void EngineSounds::stop_destroy_engine_sounds() {
    start_sound_being_played = false;
    for (Slot* slot : {&idle_sound, &engine_sound, &start_sound, &end_sound})
        stop(*slot);
}

void EngineSounds::stop(Slot& slot) {
    if (!slot)
        return;
    snd_stop(game, *slot);
    game.audio().stop(*slot);
    // Emptying the slot lets the play functions start that loop again.
    slot.reset();
}
