// Where the advertising banner lies, for layouts that keep their controls clear of it.
#pragma once

#include "platform/extensions/banner_place.h"
#include "platform/world/scene.h"

#include <optional>

class Game;

/// Nothing for a scene that shows no banner.
std::optional<BannerPlace> banner_place(Scene scene);

bool scr_check_ad_enable(const Game& game);

/// The banner's size if the whole display measured `extent`, such as the scene's size or the camera's.
/// Measured by the scene, it is `b_width` by `b_height`.
Vec2 banner_size(const Game& game, Vec2 extent);

/// What the banner covers of the camera's view, in scene units, from its top-left corner (`xx_pad`,
/// `yy_pad`). Nothing while there is none to show.
std::optional<Rect> banner_rect(const Game& game);
