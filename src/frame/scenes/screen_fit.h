// Fits the camera to the display. A scene's set-up calls one of these before it places anything.
#pragma once

#include "platform/math/colour.h"

#include <optional>
#include <vector>

class Game;

/// What the older fit shows at the sides of a display wider than the scene: the scene's own backdrop going
/// on, drawn only outside the picture, so that it never hides the scene or takes a touch from it.
struct SideFill {
    /// Colour from `top` to `bottom` in scene units, fading from `from` to `to`.
    struct Band {
        double top;
        double bottom;
        Colour from;
        Colour to;
    };
    /// Laid first, from the top down.
    std::vector<Band> bands;
    /// The pictures of the entities this deep or deeper go on beside the view, over the bands: as they stand
    /// where they reach past the view, and mirrored at its edges beyond that. Without it the scene's backdrop
    /// pictures do.
    std::optional<double> mirrored_from;
    /// False where the scene's backdrop draws the sides itself (`on_draw_beside_view`).
    bool mirrored = true;
};

/// Grows the camera around the scene to the display's shape, so that the scene is never cropped. The
/// overlay gets the camera's size, and `RunState::fitted_view` is the result.
void setup_view_uw(Game& game);
/// The same, seen from further off where need be, so that the view is at least `least_height` tall.
void setup_view_uw(Game& game, double least_height);

/// The older fit: a tall display shows more above and below, a wide one narrows the picture and shows
/// `fill` at its sides.
void setup_view(Game& game, SideFill fill = {});
