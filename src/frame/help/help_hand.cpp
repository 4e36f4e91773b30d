/*
 * Runs the tutorial hand as a small state machine: it waits out a timeout, fades in, then either
 * taps or presses, moves through its points and releases, and at last fades out to be removed or
 * to start over. The step changes phase, position and press scale, and the draw hooks only read
 * them. One place on the tap curve drives the squash of the finger in a tap as well as in a drag.
 */
#include "frame/help/help_hand.h"

#include "frame/debug_output.h"
#include "frame/drawing/tool_masks.h"
#include "platform/graphics/painter.h"

#include "assets/frame/hints.h"
#include "assets/frame/motion.h"

namespace {

constexpr double hand_depth = -600;
constexpr double hand_depth_over_mulcher = -16000;
constexpr double fade_speed = 0.1; ///< in a frame of the game's own clock, whatever the scene's rate
// In seconds, so that the hand keeps its pace in a scene of any frame rate.
constexpr double tap_time = 2;
constexpr double leg_time = 1;
constexpr double repeat_time = 5;

// Places on the tap's curve, and the hand's scale while it drags.
constexpr double pressed_position = 0.2;
constexpr double released_position = 0.45;
constexpr double pressed_scale = 0.85;

constexpr Vec2 fingertip_in_sprite{24, 10};
constexpr Vec2 ripple_offset{-23, -15};
constexpr double finger_share = 0.3; ///< of the hand's height

/// Two tools are shown together with the mask that goes with them.
struct ToolMask {
    Sprite tool;
    Sprite mask;
    Vec2 offset;
};

constexpr ToolMask tool_masks[] = {
    {Sprite("spr_weld_electrod"), Sprite("spr_weldMask"), welder_mask_offset},
    {Sprite("spr_itemCut"), Sprite("spr_cutMsk"), cutter_mask_offset},
};

void draw_copy(Painter& painter, const Entity& target, Vec2 at) {
    const Look look{.scale = target.scale, .angle = target.angle, .alpha = target.alpha};
    painter.sprite(target.sprite(), at, look);
    for (const ToolMask& row : tool_masks)
        if (target.sprite() == row.tool)
            painter.sprite(row.mask, at + scaled(row.offset, target.scale), look);
}

} // namespace

Handle<obj_help_hand> set_help(Game& game, Vec2 point, HelpOptions options) {
    return set_help(game, std::vector{point}, std::move(options));
}

Handle<obj_help_hand> set_help(Game& game, std::vector<Vec2> points, HelpOptions options) {
    // Returns before the replacement below, so a call without points leaves the hands already
    // shown in place.
    if (points.empty()) {
        sd(game, "Array empty!");
        return {};
    }
    if (options.replace)
        remove_help(game);

    World& world = game.world();
    // Copied out now, because the vector itself is moved into the new hand below.
    const Vec2 start = points.front();
    const double depth = world.scene() == rm_mulcher_minigame ? hand_depth_over_mulcher : hand_depth;
    return world.create<obj_help_hand>(start, depth, std::move(points), std::move(options));
}

void remove_help(Game& game) {
    game.world().remove_all<obj_help_hand>();
}

// The leg's curve speed is one over the steps in a second: at 60 steps a second each step crosses
// 1/60 of the way.
obj_help_hand::obj_help_hand(const Birth& birth, std::vector<Vec2> points, HelpOptions options)
    : Actor(birth), point_array(std::move(points)), options(std::move(options)),
      leg(crv_ease, 1.0 / world().seconds(leg_time)) {
    set_sprite(spr_help_hand);
    alpha = 0;
}

void obj_help_hand::on_step() {
    // Serves both the wait before the first showing and the pause between repeats; alpha is 0 in
    // both, so nothing is seen.
    if (options.timeout > 0) {
        --options.timeout;
        return;
    }
    // These are separate tests in this order so that a finished fade-in starts its tap or press in
    // the same step. A finished tap or drag starts fading out only in the next one.
    if (phase == Phase::fading_in)
        fade_in();
    if (phase == Phase::fading_out)
        fade_out();
    if (phase == Phase::tapping && press_until(1, 1))
        phase = Phase::fading_out;
    if (dragging())
        drag();
}

void obj_help_hand::fade_in() {
    // Adds 0.1 for each game frame, so about ten of them fill it. The step that finds alpha full
    // chooses the next phase.
    if (is_below(alpha, 1)) {
        alpha += fade_speed * world().game_frames();
        return;
    }
    alpha = 1;
    // A repeated showing arrives here with the values that the last one left, so both must go back
    // to the start.
    tap_position = 0;
    targ_point = 0;
    phase = point_array.size() > 1 ? Phase::pressing : Phase::tapping;
}

void obj_help_hand::fade_out() {
    if (is_above(alpha, 0)) {
        alpha -= fade_speed * world().game_frames();
        return;
    }
    if (!options.repeat)
        return remove();
    alpha = 0;
    // A drag ends at its last point, so the next showing has to begin again from the first.
    position = point_array.front();
    options.timeout = world().seconds(repeat_time);
    phase = Phase::fading_in;
}

void obj_help_hand::drag() {
    // Runs before the hand moves, so the target follows one step behind and catches up during the
    // release.
    if (options.move && options.target)
        options.target->carry_to(position);

    // The whole tap curve takes two seconds, so pressing to 0.2 takes 0.4 seconds and releasing
    // from there to 0.45 takes 0.5.
    if (phase == Phase::pressing && press_until(pressed_position, pressed_scale))
        head_for_next_point();
    if (phase == Phase::moving && leg.step(position))
        head_for_next_point();
    if (phase == Phase::releasing && press_until(released_position, 1)) {
        // This stays off, so a repeated showing no longer carries the target.
        options.move = false;
        phase = Phase::fading_out;
    }
}

void obj_help_hand::head_for_next_point() {
    // The press happens at index 0. With three points the index goes to 1, to 2, and then to 3,
    // which is past the end and starts the release.
    phase = ++targ_point < point_array.size() ? Phase::moving : Phase::releasing;
    if (phase == Phase::moving)
        leg.start(position, point_array[targ_point]);
}

// Moves along the tap curve towards `curve_end` and reports arrival. On arrival `final_scale`
// replaces the curve's value, so the hand holds exactly 0.85 while it drags and returns to exactly
// 1 afterwards.
bool obj_help_hand::press_until(double curve_end, double final_scale) {
    tap_position = approach(tap_position, curve_end, 1.0 / world().seconds(tap_time));
    const bool there = same(tap_position, curve_end);
    press_scale = there ? final_scale : crv_hand_tap(tap_position);
    return there;
}

Rect obj_help_hand::picture() const {
    const Vec2 fingertip = state().help_gui ? position - Vec2{0, state().v_delta_h} : position;
    const Vec2 corner = -fingertip_in_sprite * options.size;
    const Vec2 size = game().sprites().size(spr_help_hand) * options.size;
    // Starts as an empty rectangle on one turned corner, so that joining the others gives the
    // upright box around the turned hand and takes in no stray point.
    Rect turned = Rect::around(fingertip + rotated(corner, options.turn), {});
    for (const Vec2 point : {corner, corner + Vec2{size.x, 0}, corner + size, corner + Vec2{0, size.y}})
        turned = turned.joined(Rect::around(fingertip + rotated(point, options.turn), {}));
    return turned;
}

double obj_help_hand::reach_below(const Game& game, double size) {
    // With a sprite 110 high, size 2 gives (110 - 10) * 2 = 200.
    return (game.sprites().size(spr_help_hand).y - fingertip_in_sprite.y) * size;
}

void obj_help_hand::on_draw(Painter& painter) {
    if (!state().help_gui)
        draw_at(painter, position);
}

// The overlay draw takes the view's offset of the moment, so the hand keeps no camera_pos_in_start_show.
void obj_help_hand::on_draw_overlay(Painter& painter) {
    if (state().help_gui)
        draw_at(painter, position - Vec2{0, state().v_delta_h});
}

void obj_help_hand::draw_at(Painter& painter, Vec2 fingertip) const {
    // The ripple's alpha depends on it too: at 0.85 it is 0.15 of the hand's, and at 1 the ripple
    // vanishes.
    const double s = press_scale;
    const double k = options.size;
    const auto turned = [&](Vec2 offset) { return rotated(offset, options.turn); };
    // The ripple is round: it circles the fingertip however the hand is turned.
    if (phase == Phase::tapping)
        painter.sprite(spr_sphere, fingertip + ripple_offset * k,
                       {.scale = uniform(k), .tint = colours::red, .alpha = (1 - s) * alpha});
    // Drawn before the hand, so that the hand lies over the copy.
    if (dragging() && options.draw && options.target)
        draw_copy(painter, *options.target, fingertip);

    // In two bands, so that a press squashes the finger much more than the palm.
    const Vec2 whole = game().sprites().size(spr_help_hand);
    const Vec2 corner = fingertip + turned(-fingertip_in_sprite * k);
    // Unpressed, the palm's offset is exactly the finger band's height, so the two bands join. At
    // 0.85 the finger band shrinks to 0.61 of its height while the palm keeps 0.85, and the
    // offsets become about 0.33 and 0.72 of the band.
    const double finger = whole.y * finger_share;
    painter.sprite_part(spr_help_hand, {0, 0, whole.x, finger},
                        corner + turned({0, finger * (1 - s * s * s) * s * k}),
                        {.scale = {s * k, s * s * s * k}, .angle = options.turn, .alpha = alpha});
    painter.sprite_part(spr_help_hand, {0, finger, whole.x, whole.y},
                        corner + turned({0, finger * s * s * k}),
                        {.scale = uniform(s * k), .angle = options.turn, .alpha = alpha});
}
