// Keeps what is being dragged in view, and off the banner and the home button.
#pragma once

#include "platform/math/geometry.h"

#include <optional>

class Actor;
class Game;

/// The camera's bottom-right corner, as large as a usual banner. Nothing while advertising is off.
std::optional<Rect> reserved_banner_corner(const Game& game);
/// The same corner, as large as the banner was last measured, whether or not advertising is on.
Rect measured_banner_corner(const Game& game);

/// The shortest move that brings the box inside the area.
Vec2 push_into(const Rect& area, const Rect& box);
/// Moves it beside or below the home button, if it covers it.
void keep_off_home_button(Actor& dragged);

/// Pushes it up off the banner, then back into the camera, then aside from the home button.
void keep_in_reach(Actor& dragged, std::optional<Rect> banner);
