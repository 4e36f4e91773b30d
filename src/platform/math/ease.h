// The shapes of a move between two keys, shared by curves and skeletons.
#pragma once

enum class Ease { smooth, linear, in, out, back, bounce, spring, step };

/// Maps 0..1 to the share of the way covered: exactly 0 at 0 and exactly 1 at 1.
double eased(Ease ease, double time);
