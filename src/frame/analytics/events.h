// Analytics events: a folder, which remote configuration must have allowed, and a path of up to five words.
#pragma once

#include "frame/word.h"

#include <vector>

class Game;

using EventPath = std::vector<Word>;

bool can_send_event(Game& game, std::string_view folder);

/// `send_event(game, "funnel", {"endless", rm_game, "lvl", 3})`
void send_event(Game& game, std::string_view folder, const EventPath& path = {});

/// An event of folder "other". In the first session its twin goes first, with "first_sesion_" put before
/// the path's root.
void send_with_twin(Game& game, const EventPath& path);
/// Events of folder "other" that go together: in the first session all their twins go first, in order.
void send_with_twins(Game& game, const std::vector<EventPath>& paths);

/// A step of the story, with its twin: "other" / "racing_script" / the vehicle's name / `step`.
void send_story_step(Game& game, const EventPath& step);

/// The path as it is reported: {"a":{"b":"c"}}.
std::string event_parameters(const EventPath& path);
