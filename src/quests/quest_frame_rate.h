// The quests' cartoons run at twice the game's usual rate. Their skeletons move one authored frame each
// game frame and their cues fall on those frames, so a gag authored in beats of a long cartoon plays in half
// the time: a child who chose wrong waits seconds, not half a minute. What is timed in seconds (the help
// hand, the voices) keeps its length.
#pragma once

#include "platform/math/numbers.h"

inline constexpr Frames quest_frame_rate = 60;
