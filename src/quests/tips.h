// The red markers that bob over what the child may choose, and the hand that shows a choice.
#pragma once

#include "frame/actor.h"
#include "frame/help/help_hand.h"
#include "quests/rects.h"

class Painter;

/// Where a marker stands by its rectangle: above its top, `offset` below that, pointing down; or turned a
/// quarter clockwise, `offset` right of its right edge and level with its middle, pointing left.
struct TipPlace {
    bool beside = false;
    double offset = 0;
};

struct QuestTips {
    bool tip = false;
    double sin_pos = -1;

    void switch_on() {
        tip = true;
        sin_pos = -1;
    }
    void switch_off() { tip = false; }
    /// One bob every 50 frames; answers whether a new one has begun, for its sound.
    bool step();
    /// Over the top of each rectangle, `offset` below it.
    void draw(Painter& painter, Sprite marker, const QuestRects& over, double offset) const;
    void draw(Painter& painter, Sprite marker, const QuestRect& by, TipPlace place) const;
};

/// Counts the help hand down while the tips show, a frame at a time; the frame that finds the count at 0
/// shows a drag from `source` to `target`, or a tap on `target` in tap mode, and counts 10 seconds again.
/// Answers whether the hand was shown now. `look` is how the hand is drawn.
bool step_help_hand(Game& game, Frames& help_counter, const QuestTips& tips, bool tap_mode, Vec2 source,
                    Vec2 target, const HelpOptions& look = {});
