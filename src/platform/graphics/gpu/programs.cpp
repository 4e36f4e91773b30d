/*
 * Builds OpenGL programs from GLSL text and makes the right one current for a batch. They share
 * one vertex shader and one fragment prelude, whose main calls the shade function that the plain
 * sprite source or a custom shader supplies. Programs are looked up by their source text and
 * linked only on a miss. The projection and a custom shader's values are then set as uniforms,
 * which go to the program in use, so glUseProgram has to come first.
 */
#include "platform/graphics/gpu/programs.h"

#include "platform/log.h"
#include "platform/start_error.h"

#include <GLES3/gl3.h>

namespace {

// The share of the way that place.zw lies across uv_box, carried over to area, gives
// frame_position: 0.3 in a box from 0.2 to 0.6 is a quarter, which in an area from 0 to 100 is 25.
constexpr std::string_view vertex_source = R"(#version 300 es
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec3 paint;
layout(location = 3) in vec4 uv_box;
layout(location = 4) in vec4 area;
uniform vec4 own_projection;
out vec2 scene_position, frame_position, own_uv;
out vec4 own_colour;
flat out vec3 own_paint;
flat out vec4 own_uv_box, own_area;

void main() {
    scene_position = place.xy;
    frame_position = mix(area.xy, area.zw, (place.zw - uv_box.xy) / (uv_box.zw - uv_box.xy));
    own_uv = place.zw;
    own_colour = colour;
    own_paint = paint;
    own_uv_box = uv_box;
    own_area = area;
    gl_Position = vec4((place.xy - own_projection.xy) * own_projection.zw, 0.0, 1.0);
}
)";

// The closing #line makes compile messages count from the first line of the source appended here.
// Lookups stay half a texel inside uv_box, so that linear filtering does not mix in the neighbours
// on the page. In own_paint, x makes grey from alpha, y from luma, and z is a floor for the
// sprite's sample: 1 turns it solid white, 0 changes nothing.
constexpr std::string_view prelude = R"(#version 300 es
precision highp float;
in vec2 scene_position, frame_position, own_uv;
in vec4 own_colour;
flat in vec3 own_paint;
flat in vec4 own_uv_box, own_area;
uniform sampler2D own_page;
out vec4 own_result;

struct Picture {
    sampler2D page;
    vec4 uv_box;
    vec4 area;
};

const float own_rounding = 0.0001;   // how far outside a picture a lookup may fall and still read its edge
const float own_sharpening = -0.5;  // the mipmap bias of sprites
const vec3 own_luma = vec3(0.299, 0.587, 0.114);

vec4 own_lookup(sampler2D page, vec4 uv_box, vec4 area, vec2 at) {
    vec2 share = (at - area.xy) / (area.zw - area.xy);
    if (min(share.x, share.y) < -own_rounding || max(share.x, share.y) > 1.0 + own_rounding)
        return vec4(0.0);
    vec2 margin = 0.5 / vec2(textureSize(page, 0));
    return textureLod(page, clamp(mix(uv_box.xy, uv_box.zw, share), uv_box.xy + margin, uv_box.zw - margin), 0.0);
}

vec4 sprite_colour() { return max(texture(own_page, own_uv, own_sharpening), own_paint.z); }
vec4 sprite_at(vec2 at) { return max(own_lookup(own_page, own_uv_box, own_area, at), own_paint.z); }
vec4 picture_at(Picture picture, vec2 at) { return own_lookup(picture.page, picture.uv_box, picture.area, at); }
vec4 repeated(Picture picture, vec2 at) { return picture_at(picture, fract(at)); }
bool scene_to_frame(out mat2 to_frame) {
    mat2 on_scene = mat2(dFdx(scene_position), dFdy(scene_position));
    if (abs(determinant(on_scene)) < 1e-9)
        return false;
    to_frame = mat2(dFdx(frame_position), dFdy(frame_position)) * inverse(on_scene);
    return true;
}
vec4 shade();

void main() {
    vec4 colour = shade();
    float light = own_paint.x > 0.5 ? colour.a : dot(colour.rgb, own_luma);
    own_result = (own_paint.x + own_paint.y > 0.5 ? vec4(vec3(light), colour.a) : colour) * own_colour;
}
#line 1
)";

constexpr std::string_view plain_source = "vec4 shade() { return sprite_colour(); }";

/// 0 on failure, and `complaint` then says why.
GLuint link_program(std::string_view source, std::string& complaint) {
    std::array<char, 1024> text{};
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum kind, const std::string& code) {
        const GLuint shader = glCreateShader(kind);
        const char* start = code.c_str();
        glShaderSource(shader, 1, &start, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        complaint += text.data();
        glAttachShader(program, shader);
        // Still attached, the shader is only marked for deletion, and goes when the program does.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, std::string(vertex_source));
    attach(GL_FRAGMENT_SHADER, std::string(prelude).append(source));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    complaint += text.data();
    glDeleteProgram(program);
    return 0;
}

void set_inputs(GLuint program, const Shading& shading) {
    const auto location = [program](const std::string& name) {
        return glGetUniformLocation(program, name.c_str());
    };
    for (const auto& [name, uniform] : shading.uniforms) {
        const float* values = uniform.values.data();
        // An array goes up as single floats whatever its length, so three of them are not taken
        // for a vec3.
        switch (uniform.is_array ? 1 : uniform.values.size()) {
        case 2: glUniform2fv(location(name), 1, values); break;
        case 3: glUniform3fv(location(name), 1, values); break;
        case 4: glUniform4fv(location(name), 1, values); break;
        default: glUniform1fv(location(name), GLsizei(uniform.values.size()), values);
        }
    }
    int unit = 0;
    for (const auto& [name, picture] : shading.pictures) {
        const CutoutMapping mapping = mapping_of(picture);
        // Units start at 1, as 0 is left to own_page, whose sampler keeps its default of 0.
        glUniform1i(location(name + ".page"), ++unit);
        glUniform4fv(location(name + ".uv_box"), 1, mapping.data());
        glUniform4fv(location(name + ".area"), 1, mapping.data() + 4);
    }
}

} // namespace

void Programs::use(const Shading* shading, const Rect& view, bool top_row_first) {
    // 0 stands both for no shader and for one that failed to compile; either way the sprite
    // program draws the batch.
    const GLuint custom = shading ? program_for(shading->name, shading->source) : 0;
    const GLuint program = custom ? custom : program_for("sprites", plain_source);
    if (!program)
        throw StartError("OpenGL ES 3 is not available: the sprite program does not compile");
    glUseProgram(program);
    // In a view from y 0 to 100, the edge at 0 gives (0 - 50) * -2 / 100 = 1, the top of clip
    // space; top_row_first makes it -1, the row that OpenGL stores first.
    glUniform4f(glGetUniformLocation(program, "own_projection"), float(view.centre().x),
                float(view.centre().y), float(2 / view.width()),
                float((top_row_first ? 2 : -2) / view.height()));
    if (custom)
        set_inputs(program, *shading);
}

void Programs::forget_shaders() {
    std::erase_if(by_source, [](const auto& entry) {
        if (entry.first == plain_source)
            return false;
        // A failed shader is held as 0, which glDeleteProgram ignores; with its entry gone, it is
        // compiled and logged again at its next use.
        glDeleteProgram(entry.second);
        return true;
    });
}

unsigned Programs::program_for(std::string_view name, std::string_view source) {
    if (const auto known = by_source.find(source); known != by_source.end())
        return known->second;
    std::string complaint;
    const GLuint program = link_program(source, complaint);
    if (!program)
        log.debug("shader " + std::string(name) + ": " + complaint);
    // Failures are kept too, so that a broken shader is not compiled again for each batch.
    by_source.emplace(source, program);
    return program;
}
