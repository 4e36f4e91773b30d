/*
 * Draws a sprite as if water ran down it, except where it has been wiped. Wiping paints strokes
 * into a canvas as large as the wet area, and the shader fades the water out by that canvas's
 * alpha, so whatever lies beneath shows through.
 */
#include "stages/service/wet_look.h"

#include "assets/stages/service.h"
#include "platform/graphics/painter.h"
#include "platform/world/entity.h"

namespace {

constexpr double flow_speed = 0.002;

// Colours carry their alpha multiplied in, so added light is scaled by paint.a and the result
// capped at it. Ripples run from -0.5 to 0.5 and shift the picture by at most 5.5 units.
constexpr Shader shd_heat_haze{"shd_heat_haze", R"(
uniform Picture distort_tex;
uniform Picture s_tex;
uniform vec4 area;
uniform float time;

const vec2 ripple_size = vec2(150.0, 420.0); // in scene units
const float running_speed = 4.0;             // ripple pictures a second, downwards
const float ripple_reach = 11.0;             // in scene units

// Wet paint keeps its colour, a little deeper and cooler, with clear sheets of water running down it
// whose leading edges catch the light.
const vec3 wet_tint = vec3(0.9, 0.94, 1.0);
const vec3 wet_cool = vec3(0.0, 0.02, 0.06);
const vec3 sheet_colour = vec3(0.7, 0.9, 1.0);
const float sheet_edge = 0.025, sheet_strength = 0.22;
const float crest_start = 0.03, crest_end = 0.06, crest_strength = 0.75;

vec4 shade() {
    vec2 flow = scene_position / ripple_size + vec2(0.0, running_speed * time);
    vec2 ripple = repeated(distort_tex, flow).rg - 0.5;
    vec4 paint = sprite_at(frame_position + ripple_reach * ripple / area.zw);

    vec3 wet = paint.rgb * wet_tint + wet_cool * paint.a;
    float sheet = smoothstep(0.0, sheet_edge, ripple.x);
    float crest = sheet - smoothstep(crest_start, crest_end, ripple.x);
    wet = mix(wet, sheet_colour * paint.a, sheet_strength * sheet);
    wet = mix(min(wet, paint.a), vec3(paint.a), crest_strength * crest);

    float wiped = picture_at(s_tex, (scene_position - area.xy) / area.zw).a;
    return vec4(wet, paint.a) * (1.0 - wiped);
}
)"};

} // namespace

void WetLook::wipe(Painter& painter, Vec2 from, Vec2 to) {
    const auto scope = painter.into(mask_surf);
    // A touch that has not moved has no line to draw; the circle alone makes its spot, and
    // otherwise rounds the stroke's end.
    if (from != to)
        painter.line(from - area.corner(), to - area.corner(), 2 * wipe_radius, {});
    painter.circle(to - area.corner(), wipe_radius, {});
}

void WetLook::draw(Painter& painter, const Entity& shape) {
    // Falling time moves the ripples downwards. Each draw adds 4 * 0.002 = 0.008 of a ripple
    // picture, so one passes in 125 draws.
    time -= flow_speed;
    const auto scope = painter.shader(shd_heat_haze);
    painter.set_sampler("distort_tex", spr_heat_haze);
    painter.set_sampler("s_tex", mask_surf);
    painter.set_uniform("area", {area.left, area.top, area.width(), area.height()});
    painter.set_uniform("time", {time});
    shape.draw_self(painter);
}
