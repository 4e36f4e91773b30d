// Everything that a draw handler can do. While no pixels are filled, these calls cost next to nothing.
#pragma once

#include "platform/assets.h"
#include "platform/graphics/look.h"
#include "platform/graphics/text_style.h"

#include <functional>
#include <initializer_list>

class Canvas;
class Graphics;
class Log;
class Renderer;
class Skeleton;
class SpriteTable;
class Typesetter;

struct Pen {
    Colour colour;
    double alpha = 1;
    double outline = 0; ///< the width of a line along the shape's edge; 0 fills it
};

struct Vertex {
    Vec2 position;
    Vec2 uv; ///< 0..1 across the sprite's frame, which repeats beyond that
    Colour colour;
    double alpha = 1;
};

enum class Blend { normal, additive, erase };

/// A fragment program, written as a constant beside the code that uses it. Its source is GLSL ES 3:
/// any uniforms (floats, their vectors and arrays, `Picture`), and a function `vec4 shade()`.
///
///     uniform Picture ripples;
///     uniform float time;
///     vec4 shade() { return sprite_at(frame_position + 0.05 * repeated(ripples, frame_position + time).rg);
///     }
///
/// Colours are premultiplied, so `colour * 0.5` is half transparent. The look's tint, alpha and paint are
/// applied to the result. It runs over the box around each picture's visible pixels, and may use:
///
///     vec2 scene_position              where the fragment lies, in the units being drawn in
///     vec2 frame_position              the same, 0..1 across the frame (of a skeleton: of each picture)
///     vec4 sprite_colour()             the sprite's colour here
///     vec4 sprite_at(vec2 at)          its colour at a frame position; transparent outside
///     vec4 picture_at(Picture, vec2)   the same, of what `set_sampler` gave
///     vec4 repeated(Picture, vec2)     the same, tiled without end
///     bool scene_to_frame(out mat2)    turns a step in the scene's units into one in the frame's, from how
///                                      each changes across a pixel; false where the picture is edge-on
struct Shader {
    std::string_view name;
    std::string_view source;
};

class Painter {
public:
    /// Undoes a change of the painter's state when it ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(std::function<void()> undo) : undo(std::move(undo)) {}
        Scope(const Scope&) = delete;
        ~Scope() { undo(); }

    private:
        std::function<void()> undo;
    };

    Painter(Renderer& renderer, SpriteTable& sprites, Typesetter& typesetter, const Log& log)
        : renderer(renderer), sprites(sprites), typesetter(typesetter), log(log) {}
    Painter(const Painter&) = delete;

    /// False while draw handlers run only for their logic.
    bool fills_pixels() const;

    void clear(Colour colour, double alpha = 1);

    /// A skeleton sprite is drawn in its default animation, at `look.frame`.
    void sprite(Sprite sprite, Vec2 at, const Look& look = {});
    /// `part` is measured from the frame's top-left corner, and its own corner goes to `at`.
    void sprite_part(Sprite sprite, const Rect& part, Vec2 at, const Look& look = {});
    void sprite_stretched(Sprite stretched, const Rect& area, const Look& look = {});
    void skeleton(const Skeleton& skeleton, Vec2 at, const Look& look = {});
    /// A skeleton that nobody plays, at `look.frame` of an animation.
    void skeleton(Sprite rig, std::string_view animation, std::string_view skin, Vec2 at,
                  const Look& look = {});

    void rectangle(const Rect& area, const Pen& pen);
    void rounded_rectangle(const Rect& area, double radius, const Pen& pen);
    void ellipse(const Rect& area, const Pen& pen);
    void circle(Vec2 centre, double radius, const Pen& pen);
    void line(Vec2 from, Vec2 to, double width, const Pen& pen);
    void strip(std::span<const Vertex> vertices, Sprite texture = {}, int frame = 0);

    void text(std::string_view text, Vec2 at, const TextStyle& style, const Look& look = {});
    /// Its top-left corner goes to `at`.
    void canvas(const Canvas& canvas, Vec2 at, const Look& look = {});

    /// What is drawn in this scope is not shown. Its pictures are only read, a few a frame, for the frames
    /// that will show them, as the intro does with the pose a second ahead.
    Scope rehearse();
    Scope blend(Blend blend);
    /// Draws into the canvas, from its top-left corner. This fills pixels whenever a picture may be
    /// taken later, and may be used outside draw handlers.
    Scope into(Canvas& canvas);
    Scope shader(const Shader& shader);
    // Inputs of the shader in use.
    void set_uniform(std::string_view name, std::initializer_list<double> vector);
    void set_uniform_array(std::string_view name, std::span<const double> values);
    void set_sampler(std::string_view name, Sprite sprite, int frame = 0);
    void set_sampler(std::string_view name, const Canvas& canvas);

private:
    Renderer& renderer;
    SpriteTable& sprites;
    Typesetter& typesetter;
    const Log& log;
};
