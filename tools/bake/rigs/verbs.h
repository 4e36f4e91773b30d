#pragma once

#include "rigs/timeline.h"

/// What each kind of line in an animation does. The line comes without its first word, the verb.
namespace bake::rigs::verbs {

/// A line with no verb: "body.x 0:0 10:12 out".
void keys(Timeline& timeline, Line& line);
void order(Timeline& timeline, Line& line);
void event(Timeline& timeline, Line& line);

void spin(Timeline& timeline, Line& line);
void bob(Timeline& timeline, Line& line);
void blink(Timeline& timeline, Line& line);
void shake(Timeline& timeline, Line& line);
void follow(Timeline& timeline, Line& line);
void roll(Timeline& timeline, Line& line);

void play(Timeline& timeline, Line& line);

void burst(Timeline& timeline, Line& line);
void stream(Timeline& timeline, Line& line);

} // namespace bake::rigs::verbs
