#include "stages/gas_station/tank_view.h"

#include "assets/stages/gas_station.h"
#include "frame/debug_output.h"
#include "frame/drawing/loaded_sprites.h"
#include "platform/graphics/painter.h"

namespace {

constexpr double time_step = 0.005;
constexpr double ripple_strength = 0.06;
constexpr double full_alpha = 0.6;
constexpr double fade_in = 0.025;
constexpr double fade_out = 0.01;
constexpr double fuel_fade_out = 0.02;
constexpr double front_frame = 1;
constexpr Vec2 fuel_inset{1, -2}; ///< from the box's bottom-left corner

/// The fuel's picture has its froth at the top and its bubbles below. The ripples rock both, the bubbles
/// rise, and all is cut to the tank's round corners.
constexpr Shader liquid_distortion{"liquid_distortion", R"(
uniform Picture distort_tex;
uniform Picture fuel; // all of it, of which only a part is being drawn
uniform float time, strength, R_or_G, spec;
uniform vec4 size; // the part of the ripples that is used: left, top, right, bottom
uniform vec4 tank; // its centre and half its size

vec4 shade() {
    const float froth = 0.07, radius = 11.0;
    vec2 drift = fract(frame_position * 1.5 + time * vec2(3.0, 2.0));
    vec4 ripples = picture_at(distort_tex, mix(size.xy, size.zw, drift));
    float ripple = (R_or_G < 0.0 ? ripples.r : ripples.g) - 0.5;
    float wave = 0.25 + 0.25 * sin(frame_position.x * 26.0 + time * 60.0);
    vec2 at = frame_position + strength * vec2(0.3 * ripple, -wave);
    if (at.y > froth)
        at.y = mix(0.25, 0.75, fract(2.0 * at.y + time * 4.0));

    vec4 colour = picture_at(fuel, vec2(clamp(at.x + 0.05, 0.02, 0.98), at.y));
    vec3 deepening = 1.0 - frame_position.y * vec3(0.1, 0.6, 0.9);
    colour.rgb = clamp(colour.rgb * deepening - 2.0 * ripple / spec, 0.0, colour.a);
    vec2 beyond = max(abs(scene_position - tank.xy) - tank.zw + radius, 0.0);
    return colour * clamp(radius - length(beyond), 0.0, 1.0);
})"};

} // namespace

void obj_gasFuel::on_create() {
    set_sprite(tank.spr_Ftank);
    frame_speed = 0;
    alpha = 0;
    liquid = loadSprite(game(), spr_fuel_png, {0, 0});
    time = random().real();
    sd(game(), "xrey create");
}

void obj_gasFuel::on_key_up(Key key) {
    if (key == Key::up)
        level = std::min(level + 0.01, 0.9);
}

void obj_gasFuel::on_step() {
    time += time_step;
    if (!destruct) {
        alpha = approach(alpha, full_alpha, fade_in);
        return;
    }
    alpha -= fade_out;
    waterAlph -= fuel_fade_out;
    if (at_most(alpha, 0))
        remove();
}

void obj_gasFuel::on_draw(Painter& painter) {
    draw_self(painter);
    draw_fuel(painter);
    painter.sprite(sprite(), position,
                   {.frame = front_frame, .scale = scale, .alpha = tank.outDoor ? 1 : alpha});
}

void obj_gasFuel::draw_fuel(Painter& painter) const {
    const Vec2 inside = scaled(tank.size, scale);
    const Vec2 filled{inside.x, inside.y * level};
    const Vec2 bottom_left = Vec2{box().left, box().bottom} + fuel_inset;

    const Painter::Scope distorted = painter.shader(liquid_distortion);
    painter.set_sampler("distort_tex", spr_flag_distort_spec);
    painter.set_sampler("fuel", liquid);
    painter.set_uniform("time", {time});
    painter.set_uniform("strength", {ripple_strength});
    painter.set_uniform("size", {0, 0.5, 0.5, 1});
    painter.set_uniform("R_or_G", {-1});
    painter.set_uniform("spec", {-20});
    painter.set_uniform("tank", {position.x, position.y, inside.x / 2, inside.y / 2});
    painter.sprite_part(liquid, Rect::at({}, filled), bottom_left - Vec2{0, filled.y}, {.alpha = waterAlph});
}
