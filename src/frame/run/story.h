// A vehicle's way through its stages to the end of its story.
#pragma once

#include "frame/scenes/scene_names.h"

#include <array>

class Game;

inline constexpr std::array room_order{rm_assamble, rm_gasStation, rm_game, rm_action, rm_Service};

/// Sends "funnel" / the scene / the vehicle's skeleton / "finish", moves the vehicle on in
/// `tran_progress`, and leaves for `next`.
void finish_stage(Game& game, Scene next);

/// Puts the vehicle back to its first stage and opens the next one on the menu, for good. Answers
/// whether that was still locked.
bool record_story_end(Game& game);

/// A mini-game's usual end: sends "funnel" / the scene / "finish", records the story's end, reports the
/// active user, and leaves for the menu, which then goes on by itself.
void finish_story(Game& game);
