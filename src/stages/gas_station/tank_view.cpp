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
constexpr double ripple_shine = -20;
constexpr double fill_step = 0.01, fullest = 0.9; ///< for the developer's up key

/// The fuel's picture has its froth at the top and its bubbles below. The ripples rock both, the bubbles
/// rise, and all is cut to the tank's round corners.
constexpr Shader liquid_distortion{"liquid_distortion", R"(
uniform Picture distort_tex;
uniform Picture fuel; // all of it, of which only a part is being drawn
uniform float time, strength, R_or_G, spec;
uniform vec4 size; // the part of the ripples that is used: left, top, right, bottom
uniform vec4 tank; // its centre and half its size

const float froth = 0.07;   // of the tank's height, at the top
const float radius = 11.0;  // of the tank's corners
const float ripple_tiles = 1.5;
const vec2 ripple_drift = vec2(3.0, 2.0);
const float wave_height = 0.25, wave_number = 26.0, wave_speed = 60.0; // the surface's wobble
const float sideways_ripple = 0.3;
const float bubbles_top = 0.25, bubbles_bottom = 0.75; // the band of the fuel's picture with bubbles
const float bubble_repeats = 2.0, bubble_speed = 4.0;
const float fuel_shift = 0.05, fuel_left = 0.02, fuel_right = 0.98;
const vec3 darkening = vec3(0.1, 0.6, 0.9); // of each channel, at the bottom
const float shine_depth = 2.0;

vec4 shade() {
    vec2 drift = fract(frame_position * ripple_tiles + time * ripple_drift);
    vec4 ripples = picture_at(distort_tex, mix(size.xy, size.zw, drift));
    float ripple = (R_or_G < 0.0 ? ripples.r : ripples.g) - 0.5;
    float wave = wave_height + wave_height * sin(frame_position.x * wave_number + time * wave_speed);
    vec2 at = frame_position + strength * vec2(sideways_ripple * ripple, -wave);
    if (at.y > froth)
        at.y = mix(bubbles_top, bubbles_bottom, fract(bubble_repeats * at.y + time * bubble_speed));

    vec4 colour = picture_at(fuel, vec2(clamp(at.x + fuel_shift, fuel_left, fuel_right), at.y));
    vec3 deepening = 1.0 - frame_position.y * darkening;
    colour.rgb = clamp(colour.rgb * deepening - shine_depth * ripple / spec, 0.0, colour.a);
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
        level = std::min(level + fill_step, fullest);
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

// The view's alpha climbs to 0.6 and falls from there, but it is shown as a share of that: at its fullest the
// tank stands solid in its hatch, and nothing of the vehicle's body ghosts through the glass and the fuel.
void obj_gasFuel::on_draw(Painter& painter) {
    const double shown = std::clamp(alpha / full_alpha, 0.0, 1.0);
    painter.sprite(sprite(), position, {.frame = 0, .scale = scale, .alpha = shown});
    draw_fuel(painter);
    painter.sprite(sprite(), position,
                   {.frame = front_frame, .scale = scale, .alpha = tank.outDoor ? 1 : shown});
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
    painter.set_uniform("size", {0, 0.5, 0.5, 1}); // the bottom left quarter
    painter.set_uniform("R_or_G", {-1});
    painter.set_uniform("spec", {ripple_shine});
    painter.set_uniform("tank", {position.x, position.y, inside.x / 2, inside.y / 2});
    painter.sprite_part(liquid, Rect::at({}, filled), bottom_left - Vec2{0, filled.y}, {.alpha = waterAlph});
}
