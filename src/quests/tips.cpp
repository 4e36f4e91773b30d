/*
 * Moves and draws the bobbing markers and times the help hand, which counts only while the markers
 * are on. The marker's phase runs from -1 to 1 and becomes a shift only in drawing, through a
 * curve, so stepping and drawing stay apart. The hand's countdown belongs to the caller.
 */
#include "quests/tips.h"

#include "frame/help/help_hand.h"
#include "platform/graphics/painter.h"

#include "assets/quests.h"

namespace {

constexpr double bob_step = 0.04;
constexpr double bob_height = 30;
constexpr Colour marker_red = rgb(0xff2c2c);
constexpr double help_repeat = 10; ///< seconds

} // namespace

bool QuestTips::step() {
    sin_pos += bob_step;
    if (sin_pos <= 1)
        return false;
    // Taking off 2 instead of setting -1 keeps the overshoot: 1.04 becomes -0.96, so the bob stays
    // even.
    sin_pos -= 2;
    return true;
}

void QuestTips::draw(Painter& painter, Sprite marker, const QuestRects& over, double offset) const {
    for (const QuestRect& rect : over)
        draw(painter, marker, rect, {.offset = offset});
}

void QuestTips::draw(Painter& painter, Sprite marker, const QuestRect& by, TipPlace place) const {
    if (!tip)
        return;
    const double bob = bob_height * crv_tip_bob(sin_pos);
    if (place.beside)
        painter.sprite(marker, {by.x2 + place.offset - bob, by.centre().y},
                       {.angle = -90, .tint = marker_red});
    else
        painter.sprite(marker, {by.centre().x, by.y1 + place.offset - bob}, {.tint = marker_red});
}

bool step_help_hand(Game& game, Frames& help_counter, const QuestTips& tips, bool tap_mode, Vec2 source,
                    Vec2 target, const HelpOptions& look) {
    if (!tips.tip || help_counter < 0)
        return false;
    // The frame that finds the count at 0 shows the hand; the count then falls in this frame as in every
    // other.
    const bool due = help_counter == 0;
    if (due) {
        if (tap_mode)
            set_help(game, target, look);
        else
            set_help(game, std::vector{source, target}, look);
        // Set before the decrement below: a count left at 0 would fall to -1, and a negative count
        // stops the hand altogether.
        help_counter = game.world().seconds(help_repeat);
    }
    --help_counter;
    return due;
}
