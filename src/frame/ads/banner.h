// Where the advertising banner lies, for layouts that keep their controls clear of it.
#pragma once

#include "platform/math/geometry.h"
#include "platform/world/scene.h"

#include <optional>

class Game;

/// The values are the advertising extension's codes.
struct BannerPlace {
    enum Horizontal { right = 1, centre = 2, left = 3 } horizontal;
    enum Vertical { top = 4, bottom = 5 } vertical;

    /// A banner of that size, at this place within `area`.
    Rect within(const Rect& area, Vec2 size) const;
};

/// Nothing for a scene that shows no banner.
std::optional<BannerPlace> banner_place(Scene scene);

bool scr_check_ad_enable(const Game& game);

/// The banner's size if the whole display measured `extent`, such as the scene's size or the camera's.
Vec2 banner_size(const Game& game, Vec2 extent);

/// What the banner covers of the camera's view, in scene units. Nothing while there is none to show.
std::optional<Rect> banner_rect(const Game& game);
