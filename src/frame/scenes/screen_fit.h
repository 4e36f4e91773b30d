// Fits the camera to the display. A scene's set-up calls one of these before it places anything.
#pragma once

class Game;

/// Grows the camera around the scene to the display's shape, so that the scene is never cropped. The
/// overlay gets the camera's size, and `RunState::fitted_view` is the result.
void setup_view_uw(Game& game);

/// The older fit: a tall display shows more above and below, a wide one gets bars at the sides.
void setup_view(Game& game);
