// Light that falls from above onto what the tutorial leaves bright, so that its dark reads as a stage.
#pragma once

#include "platform/math/geometry.h"

class Painter;

/// Soft light on the dark: a beam from the top of `view` down to a pool around `lit`, as strong as
/// `strength` (0 to 1).
void draw_spotlight(Painter& painter, const Rect& view, const Rect& lit, double strength);
