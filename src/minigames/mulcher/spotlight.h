// Light that pools around what the tutorial leaves bright, so that the dark around it reads as a stage.
#pragma once

#include "platform/math/geometry.h"

class Painter;

/// A soft warm pool on the dark around `lit`, rounded at its ends and as strong as `strength` (0 to 1).
/// The pool's fading edge stays inside `room`: where `lit` comes close to one of its sides the light
/// fades out sooner, so that no glow is ever cut by that side.
void draw_spotlight(Painter& painter, const Rect& room, const Rect& lit, double strength);
/// The spotlight's crisp rim round `lit`, drawn over the dark, kept inside `room` as the pool is. Its
/// corners are rounded by `corner`, or by half of the shorter side when it is left out.
void draw_spotlight_rim(Painter& painter, const Rect& room, const Rect& lit, double strength,
                        double corner = -1);
