// The voice-over, in the current language. Every line stops when its scene ends.
#pragma once

#include "platform/audio/audio.h"

class Game;

/// Where a cue lies in the current language, less ".ogg".
std::string voice_path(const Game& game, Cue cue);

/// Empty while sound is off, when the file is missing, and while that same line is still playing.
/// Different lines play over one another.
SoundInstance play_file(Game& game, Cue cue);
SoundInstance play_file(Game& game, std::string_view path);

bool file_is_playing(const Game& game, SoundInstance instance);
/// How long the whole line is, in frames; 0 for an empty instance.
double file_frames(const Game& game, SoundInstance instance);
void stop_file(Game& game, SoundInstance instance);

/// Any line is playing.
bool is_voice_play(const Game& game);
/// Stops every line.
void off_voice(Game& game);
/// These three act on every line, but only while sound is on.
void voice_stop(Game& game);
void voice_pause(Game& game);
void voice_resume(Game& game);

/// Cuts off whatever is being said with words of praise.
SoundInstance insp_voice(Game& game);
/// Answers every third wrong move with encouragement, unless something is being said.
SoundInstance dism_voice(Game& game);
