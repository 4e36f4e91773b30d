#include "vehicles/tool_glove.h"

#include "assets/kit.h"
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

// The welder under the helmet, which is drawn 80 right of and 50 above the torch: his head is in it.
constexpr Vec2 helmet_head{70, -40};    ///< from the torch, at its scale; his hard hat under the helmet
constexpr double head_above_feet = 138; ///< of the worker's picture, whose origin is between his boots
constexpr double welder_size = 0.95;    ///< of the torch's scale
constexpr double behind_the_tool = 0.5;
constexpr Frames breath_frames = 90; ///< of the worker's standing loop
// His lift: a platform, a scissor under it, and a base on castors on the floor.
constexpr double deck_half_width = 52, deck_height = 12, base_height = 14, castor_radius = 7;
constexpr double scissor_bar = 7, lift_line = 4;
constexpr int scissor_stages_most = 4;
constexpr double scissor_stage_least = 26;
constexpr Colour lift_yellow = rgb(0xffb41f), lift_light = rgb(0xffdb4d), lift_line_colour = rgb(0xa8650a);
constexpr Colour castor_rubber = rgb(0x454a63), castor_line = rgb(0x2b2d42);

void bar(Painter& painter, Vec2 from, Vec2 to, double width, double size) {
    painter.line(from, to, (width + 2 * lift_line) * size, {lift_line_colour});
    painter.line(from, to, width * size, {lift_yellow});
}

void deck(Painter& painter, const Rect& area, double size) {
    painter.rounded_rectangle(area.grown(lift_line * size), 5 * size, {lift_line_colour});
    painter.rounded_rectangle(area, 4 * size, {lift_yellow});
    painter.rounded_rectangle(
        Rect::between({area.left, area.top}, {area.right, area.top + area.height() / 3}), 3 * size,
        {lift_light});
}

void lift(Painter& painter, Vec2 feet, double floor, double size) {
    const double half = deck_half_width * size;
    const double deck_bottom = feet.y + deck_height * size;
    const double base_top = floor - base_height * size - castor_radius * size;
    if (base_top > deck_bottom) {
        const double rise = base_top - deck_bottom;
        const int stages = std::clamp(int(rise / (scissor_stage_least * size)), 1, scissor_stages_most);
        const double stage = rise / stages;
        const double inset = half * 0.7;
        for (int k = 0; k < stages; ++k) {
            const double top = deck_bottom + stage * k, bottom = top + stage;
            bar(painter, {feet.x - inset, top}, {feet.x + inset, bottom}, scissor_bar, size);
            bar(painter, {feet.x + inset, top}, {feet.x - inset, bottom}, scissor_bar, size);
            painter.circle({feet.x, (top + bottom) / 2}, 4 * size, {lift_line_colour});
        }
    }
    const Rect base = Rect::between({feet.x - half, std::max(base_top, deck_bottom)},
                                    {feet.x + half, std::max(base_top, deck_bottom) + base_height * size});
    deck(painter, base, size);
    for (const double side : {-1.0, 1.0}) {
        const Vec2 castor{feet.x + side * (half - castor_radius * size * 1.6),
                          base.bottom + castor_radius * size};
        painter.circle(castor, (castor_radius + 2) * size, {castor_line});
        painter.circle(castor, castor_radius * size, {castor_rubber});
    }
    deck(painter, Rect::between({feet.x - half, feet.y}, {feet.x + half, deck_bottom}), size);
}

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

ToolGlove::ToolGlove(const Birth& birth, FixingTool& tool, Sprite glove, std::optional<double> floor)
    : Actor(birth), tool(tool), floor(floor) {
    set_sprite(glove);
    frame_speed = 0;
    depth = tool.depth - glove_lead;
}

void ToolGlove::on_create() {
    if (floor && sprite() == spr_torchGlove && tool)
        create<WelderOnLift>(position, tool->depth + behind_the_tool, *tool, *floor);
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

WelderOnLift::WelderOnLift(const Birth& birth, FixingTool& tool, double floor)
    : Actor(birth), tool(tool), floor(floor) {}

void WelderOnLift::on_step() {
    if (!tool)
        return remove();
    breath = std::fmod(breath + 1, breath_frames);
}

// He stands upright whatever the torch's tilt, with his head in the helmet and his boots on the lift.
void WelderOnLift::on_draw(Painter& painter) {
    if (!tool || !tool->visible)
        return;
    const Look look = tool->look();
    const double size = std::abs(look.scale.y) * welder_size;
    const Vec2 head = tool->position + scaled(helmet_head, look.scale);
    const Vec2 feet = head + Vec2{0, head_above_feet * size};
    lift(painter, feet, std::max(floor, feet.y + (deck_height + base_height) * size), size);
    const double facing = look.scale.x < 0 ? -1 : 1;
    painter.skeleton(spr_worker, "idle", {}, feet,
                     {.frame = breath, .scale = {facing * size, size}, .alpha = tool->alpha});
}
