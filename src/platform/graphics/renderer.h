// Takes the painter's quads to the frame or to a canvas, and wakes the GPU only when pixels are wanted.
#pragma once

#include "platform/graphics/graphics.h"
#include "platform/graphics/texture.h"

class Gpu;

/// Where a picture's point p goes: `origin + x_axis * p.x + y_axis * p.y`.
struct Axes {
    Vec2 origin;
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};

    static Axes of(Vec2 at, const Look& look) {
        const Vec2 right = rotated({1, 0}, look.angle);
        return {at, right * look.scale.x, Vec2{-right.y, right.x} * look.scale.y};
    }
    Vec2 turn(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
    Vec2 apply(Vec2 point) const { return origin + turn(point); }
    /// The same axes, counted from their point `point`.
    Axes from(Vec2 point) const { return {apply(point), x_axis, y_axis}; }
};

inline Corner corner_at(Vec2 position, Vec2 uv, Ink ink) {
    return {float(position.x), float(position.y), float(uv.x), float(uv.y), ink};
}

class Renderer {
public:
    Renderer(const Log& log, Graphics::Output output, Vec2 display);
    ~Renderer();

    // What the painter's scopes change.
    Blend blend = Blend::normal;
    std::shared_ptr<Shading> shading;
    /// While this holds, what is drawn is not shown, and its textures are only readied for later frames.
    bool rehearsing = false;
    /// The texture of the canvas being drawn into, or null for the frame. Whoever else holds that texture
    /// keeps the picture as it was: the canvas then moves on to a copy.
    std::shared_ptr<Texture>* canvas = nullptr;

    bool fills_pixels() const { return canvas || filling; }
    double pixels_per_unit() const { return canvas ? density : frame_scale; }
    Rect view() const;

    /// Under the blend in use.
    Ink ink(Colour colour, double alpha, Paint paint = Paint::normal) const;

    void clear(Colour colour, double alpha);
    /// `axes` place the cutout's frame.
    void draw(const Cutout& cutout, const Axes& axes, Ink ink);
    /// With no cutout, in plain colour.
    void draw(Quad quad, const Cutout* cutout = nullptr);
    /// Carries out what a canvas has waiting, if that has grown too much to keep.
    void limit_backlog(const std::shared_ptr<Texture>& texture);

    void begin_frame(Vec2 display, bool fill_pixels);
    void set_view(const Rect& view, const Rect& viewport);
    void end_frame();
    void end_scene();
    Image read_pixels();
    int draw_calls() const;
    std::size_t texture_bytes() const;

private:
    DrawList& target();
    void expect(const std::shared_ptr<Texture>& texture);
    Gpu& gpu();

    const Log& log;
    Graphics::Output output;
    Vec2 display;
    double density = normal_density;
    double frame_scale = 1;
    bool filling = false;
    DrawList frame;
    /// What rehearsals drew this frame.
    std::vector<std::shared_ptr<Texture>> upcoming;
    std::unique_ptr<Gpu> woken_gpu;
};
