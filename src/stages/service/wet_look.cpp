#include "stages/service/wet_look.h"

#include "assets/stages/service.h"
#include "platform/graphics/painter.h"
#include "platform/world/entity.h"

namespace {

constexpr double flow_speed = 0.002;

constexpr Shader shd_heat_haze{"shd_heat_haze", R"(
uniform Picture distort_tex;
uniform Picture s_tex;
uniform vec4 area;
uniform float time;

vec4 shade() {
    vec2 flow = scene_position / vec2(150.0, 420.0) + vec2(0.0, 4.0 * time);
    vec2 ripple = repeated(distort_tex, flow).rg - 0.5;
    vec4 paint = sprite_at(frame_position + 11.0 * ripple / area.zw);

    // Wet paint is deeper and cooler, with pale blue sheets of water running down it.
    vec3 wet = paint.rgb * vec3(0.84, 0.9, 0.97) + vec3(0.0, 0.03, 0.1) * paint.a;
    float sheet = smoothstep(0.0, 0.025, ripple.x);
    float crest = sheet - smoothstep(0.03, 0.06, ripple.x);
    wet = mix(wet, vec3(0.62, 0.88, 1.0) * paint.a, 0.42 * sheet);
    wet = mix(min(wet, paint.a), vec3(paint.a), 0.55 * crest);

    float wiped = picture_at(s_tex, (scene_position - area.xy) / area.zw).a;
    return vec4(wet, paint.a) * (1.0 - wiped);
}
)"};

} // namespace

void WetLook::wipe(Painter& painter, Vec2 from, Vec2 to) {
    const auto scope = painter.into(mask_surf);
    if (from != to)
        painter.line(from - area.corner(), to - area.corner(), 2 * wipe_radius, {});
    painter.circle(to - area.corner(), wipe_radius, {});
}

void WetLook::draw(Painter& painter, const Entity& shape) {
    time -= flow_speed;
    const auto scope = painter.shader(shd_heat_haze);
    painter.set_sampler("distort_tex", spr_heat_haze);
    painter.set_sampler("s_tex", mask_surf);
    painter.set_uniform("area", {area.left, area.top, area.width(), area.height()});
    painter.set_uniform("time", {time});
    shape.draw_self(painter);
}
