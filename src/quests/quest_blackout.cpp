#include "quests/quest_blackout.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/painter.h"

#include <cmath>

namespace {

/// Near enough to a step's radius to rest there.
constexpr double close_enough = 0.002;
/// The cover reaches a hair beyond the camera's edges.
constexpr double cover_scale = 1.01;

/// Dark outside the circle, clear inside, with a soft rim. At radius 1 the circle reaches the far corners
/// of the camera from any centre on it; lengths are measured in heights of the camera.
constexpr Shader shd_big_smooth_circle{"shd_big_smooth_circle", R"(
uniform vec2 iResolution;
uniform vec4 sprite_uvs;
uniform vec2 shift_uv;
uniform float radius;
vec4 shade() {
    vec2 uv = sprite_uvs.xy + frame_position * sprite_uvs.zw;
    float aspect = iResolution.x / iResolution.y;
    float reach = length(vec2(aspect, 1.0)) * radius;
    float d = length((uv - shift_uv) * vec2(aspect, 1.0));
    float dark = smoothstep(reach - 0.05, reach + 0.05, d);
    return vec4(0.06, 0.05, 0.14, 1.0) * 0.95 * dark;
}
)"};

} // namespace

obj_quest_blackout::obj_quest_blackout(const Birth& birth) : Actor(birth) {
    circle_position = position;
    const Canvas blank(game().graphics(), view().size());
    cover = blank.to_sprite("blackout_cover");
}

void obj_quest_blackout::on_step() {
    switch (state) {
    case State::move: {
        if (array_element >= std::ssize(array_time_and_speeds_sate)) {
            state = State::done;
            break;
        }
        const Step& step = array_time_and_speeds_sate[array_element];
        if (std::abs(circle_radius - step.radius) > close_enough) {
            circle_radius += (step.radius - circle_radius) * step.rate;
        } else {
            state = State::hold;
            wait_counter = step.hold;
        }
        break;
    }
    case State::hold:
        if (--wait_counter < 0) {
            ++array_element;
            state = State::move;
        }
        break;
    case State::done: break;
    }
}

void obj_quest_blackout::on_draw(Painter& painter) {
    // The cover was made for the view; a window resized since shows more, which it stretches over.
    const Rect camera = shown_area();
    const Vec2 size = camera.size();
    const Vec2 stretch{size.x / view().width(), size.y / view().height()};
    const auto scope = painter.shader(shd_big_smooth_circle);
    painter.set_uniform("iResolution", {size.x, size.y});
    painter.set_uniform("sprite_uvs", {0, 0, 1, 1});
    painter.set_uniform(
        "shift_uv", {(circle_position.x - camera.left) / size.x, (circle_position.y - camera.top) / size.y});
    painter.set_uniform("radius", {circle_radius});
    painter.sprite(cover, {camera.left, camera.top}, {.scale = stretch * cover_scale});
}
