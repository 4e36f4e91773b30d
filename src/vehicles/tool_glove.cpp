#include "vehicles/tool_glove.h"

#include "assets/vehicles.h"
#include "platform/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double glove_lead = 1;

/// Where the sleeve leaves a glove's cuff and which way the forearm runs, about the tool's origin.
struct Cuff {
    Vec2 at;
    Vec2 toward;
};
constexpr Cuff drill_cuff{{61, 68}, {0.92, 0.4}};
constexpr Cuff torch_cuff{{58, -3}, {0.8, -0.6}};

constexpr double forearm = 120;
constexpr Vec2 welder_shoulder{
    84, 20}; ///< just under the welding helmet, drawn 80 right of and 50 above the torch
constexpr double elbow_drop = 0.3;   ///< of the arm's length, below its middle
constexpr double past_the_edge = 80; ///< so that the sleeve's end is never seen
constexpr double sleeve_width = 40, sleeve_line = 4, shine_width = 5;
constexpr double shine_lift = 9;       ///< of the shine above the sleeve's middle, at a scale of 1
constexpr double upper_arm_lean = 1.6; ///< toward the side it comes from, against the forearm's line
constexpr Colour sleeve_outline = rgb(0x234b8c);
constexpr Colour sleeve_colour = rgb(0x2e8fe8);
constexpr Colour sleeve_shine = rgb(0xb5e3ff);

/// Past the side of `view` (left, right or bottom) from which the upper arm reaching `elbow` is shortest: it
/// leans from the forearm's own line toward that side, so that the elbow bends gently.
Vec2 off_the_nearest_side(const Rect& view, Vec2 elbow, Vec2 along_forearm) {
    const struct {
        Vec2 outward;
        double to_side;
    } sides[] = {
        {{-1, 0}, elbow.x - view.left}, {{1, 0}, view.right - elbow.x}, {{0, 1}, view.bottom - elbow.y}};
    const Vec2 forearm_way = along_forearm * (1 / std::max(length(along_forearm), 1e-6));
    Vec2 shoulder = elbow;
    double shortest = std::numeric_limits<double>::infinity();
    for (const auto& side : sides) {
        Vec2 lean = forearm_way + side.outward * upper_arm_lean;
        lean = lean * (1 / std::max(length(lean), 1e-6));
        const double facing = std::max(lean.x * side.outward.x + lean.y * side.outward.y, 0.3);
        const double reach = (std::max(side.to_side, 0.0) + past_the_edge) / facing;
        if (reach < shortest) {
            shortest = reach;
            shoulder = elbow + lean * reach;
        }
    }
    return shoulder;
}

void sleeve_part(Painter& painter, Vec2 from, Vec2 to, double size) {
    const double width = sleeve_width * size, line = sleeve_line * size;
    painter.line(from, to, width + 2 * line, {sleeve_outline});
    painter.circle(to, width / 2 + line, {sleeve_outline});
    painter.line(from, to, width, {sleeve_colour});
    painter.circle(to, width / 2, {sleeve_colour});
}

/// The light along a sleeve's upper side.
void sleeve_shine_on(Painter& painter, Vec2 from, Vec2 to, double size) {
    const Vec2 run = to - from;
    Vec2 across = Vec2{-run.y, run.x} * (1 / std::max(length(run), 1e-6));
    if (across.y > 0)
        across = across * -1;
    const Vec2 lift = across * (shine_lift * size);
    painter.line(from + lift, to + lift, shine_width * size, {sleeve_shine, 0.55});
}

} // namespace

ToolGlove::ToolGlove(const Birth& birth, FixingTool& tool, Sprite glove) : Actor(birth), tool(tool) {
    set_sprite(glove);
    frame_speed = 0;
    depth = tool.depth - glove_lead;
}

void ToolGlove::on_step() {
    if (!tool)
        remove();
}

// Late in the frame the tool has moved, turned and changed its frame: the hand follows it exactly, and
// the sleeve behind it reaches in from the nearest side of the screen, bent at the elbow.
void ToolGlove::on_draw(Painter& painter) {
    if (!tool || !tool->visible)
        return;
    const Look look = tool->look();
    const Cuff cuff = sprite() == spr_drillGlove ? drill_cuff : torch_cuff;
    const double size = std::abs(look.scale.y);
    const Vec2 wrist = tool->position + rotated(scaled(cuff.at, look.scale), look.angle);
    Vec2 elbow, shoulder;
    if (sprite() == spr_drillGlove) {
        elbow = wrist + rotated(scaled(cuff.toward, look.scale), look.angle) * (forearm * size);
        shoulder = off_the_nearest_side(view(), elbow, elbow - wrist);
    } else {
        // The welder's own arm, from under his helmet.
        shoulder = tool->position + scaled(welder_shoulder, look.scale);
        elbow = (wrist + shoulder) / 2 + Vec2{0, length(shoulder - wrist) * elbow_drop};
    }
    sleeve_part(painter, shoulder, elbow, size);
    sleeve_shine_on(painter, shoulder, elbow, size);
    sleeve_part(painter, elbow, wrist, size);
    sleeve_shine_on(painter, elbow, wrist, size);
    painter.sprite(sprite(), tool->position, look);
}
