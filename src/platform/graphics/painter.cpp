/*
 * Turns drawing calls into textured quads for the renderer. Sprites, skeletons and text look up
 * their pictures, build axes from the position and the look, and pass them on with an ink. The
 * drawing state (blend, canvas, shader, rehearsal) lives in the renderer; a scope swaps one part
 * of it and puts the former value back when it ends, so nested scopes must end in reverse order.
 * Shader inputs belong to the shader that is in use when they are set.
 */
#include "platform/graphics/painter.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite_table.h"
#include "platform/graphics/text/typesetter.h"
#include "platform/skeleton/skeleton.h"

#include <utility>

namespace {

/// For strips whose texture coordinates leave the frame's pixels, beyond which a page holds other pictures.
constexpr Shader tiled{"tiled", "vec4 shade() { return sprite_at(fract(frame_position)); }"};

// White leaves the other colour as it is; 128 by 128 gives 64, rounded down.
Colour multiplied(Colour a, Colour b) {
    return {std::uint8_t(a.red * b.red / 255), std::uint8_t(a.green * b.green / 255),
            std::uint8_t(a.blue * b.blue / 255)};
}

/// What was drawn already keeps the inputs that it had.
Shading& changeable(std::shared_ptr<Shading>& shading) {
    // A count above 1 means that something else still holds these inputs, so the change goes into
    // a copy that takes their place.
    if (shading.use_count() > 1)
        shading = std::make_shared<Shading>(*shading);
    return *shading;
}

} // namespace

bool Painter::fills_pixels() const {
    return renderer.fills_pixels();
}

void Painter::clear(Colour colour, double alpha) {
    if (fills_pixels())
        renderer.clear(colour, alpha);
}

void Painter::sprite(Sprite sprite, Vec2 at, const Look& look) {
    const SpriteData* data = sprites.find(sprite);
    if (!data || !fills_pixels())
        return;
    // `skeleton` comes back to `sprite` only for a sprite without a skeleton, so the two cannot
    // call each other endlessly.
    if (data->skeleton)
        skeleton(sprite, {}, {}, at, look);
    else if (!data->frames.empty())
        renderer.draw(data->frame(look.frame), Axes::of(at, look).from(-data->origin),
                      renderer.ink(look.tint, look.alpha, look.paint));
}

void Painter::sprite_part(Sprite sprite, const Rect& part, Vec2 at, const Look& look) {
    const SpriteData* data = sprites.find(sprite);
    if (data && fills_pixels() && !data->frames.empty())
        renderer.draw(data->frame(look.frame).clipped(part), Axes::of(at, look).from(-part.corner()),
                      renderer.ink(look.tint, look.alpha, look.paint));
}

// Replaces the look's scale. A sprite of 20 by 10 in an area of 60 by 20 gets the scale 3 by 2.
// `sprite` puts the origin at the position it is given, so an origin of (10, 5) is sent to 30
// right and 10 down of the area's corner, and the picture's own corner meets the area's.
void Painter::sprite_stretched(Sprite stretched, const Rect& area, const Look& look) {
    const SpriteData* data = sprites.find(stretched);
    if (!data || data->size.x <= 0 || data->size.y <= 0)
        return;
    Look fitted = look;
    fitted.scale = {area.width() / data->size.x, area.height() / data->size.y};
    sprite(stretched, Axes::of(area.corner(), fitted).apply(data->origin), fitted);
}

void Painter::skeleton(const Skeleton& skeleton, Vec2 at, const Look& look) {
    if (!fills_pixels())
        return;
    const Axes whole = Axes::of(at, look);
    for (const PosedPicture& picture : skeleton.pictures()) {
        const SpriteData* data = sprites.find(picture.sprite);
        if (!data || data->frames.empty())
            continue;
        // The origin is a point and takes the whole transform; the axes are directions, so they
        // are turned and scaled but not moved.
        const Axes axes{whole.apply(picture.origin), whole.turn(picture.x_axis), whole.turn(picture.y_axis)};
        // A silhouette has to be one colour, so the pictures' own tints are left out of it.
        const Colour tint = look.paint == Paint::flat ? look.tint : multiplied(look.tint, picture.tint);
        // The look's alpha is limited before it is multiplied: 2 with a picture at 0.5 must give
        // 0.5, not 1.
        renderer.draw(data->frame(picture.frame), axes.from(-data->origin),
                      renderer.ink(tint, std::min(look.alpha, 1.0) * picture.alpha, look.paint));
    }
}

void Painter::skeleton(Sprite rig, std::string_view animation, std::string_view skin, Vec2 at,
                       const Look& look) {
    const SpriteData* data = sprites.find(rig);
    if (!data)
        return;
    if (!data->skeleton)
        return sprite(rig, at, look);
    // A passing skeleton, posed for this one call. An empty animation or skin leaves its default.
    Skeleton still(data->skeleton, log);
    if (!animation.empty())
        still.play(animation);
    if (!skin.empty())
        still.set_skin(skin);
    still.set_frame(look.frame);
    // The gap between the two origins is scaled and turned with the look. Where they are equal,
    // the skeleton goes straight to `at`.
    skeleton(still, Axes::of(at, look).apply(data->authored_origin - data->origin), look);
}

// Every two vertices after the first two add a quad that shares an edge with the one before.
void Painter::strip(std::span<const Vertex> vertices, Sprite texture, int frame) {
    const SpriteData* data = sprites.find(texture);
    const Cutout* cutout = data && !data->frames.empty() ? &data->frame(frame) : nullptr;
    // Without a texture the strip is drawn in its vertices' colours. A texture that was asked for
    // but has no pixels draws nothing.
    if (!fills_pixels() || (texture && (!cutout || cutout->is_empty())))
        return;

    // Reads `cutout` unchecked, so the test below must look at `cutout` first.
    const auto strays = [&](const Vertex& vertex) {
        return !cutout->area.grown(tolerance).contains(scaled(vertex.uv, cutout->size));
    };
    // A shader already in use is not replaced, so it has to deal with positions outside 0..1
    // itself.
    const bool needs_tiling = cutout && !renderer.shading && std::ranges::any_of(vertices, strays);
    // Must live until the quads below are drawn, since its end restores the shading.
    const Scope tiling = needs_tiling ? shader(tiled) : Scope([] {});

    const auto corner = [&](std::size_t index) {
        // An odd count ends in a triangle: with 5 vertices the second quad asks for 2, 3, 4 and 5,
        // and the last becomes 4 again. With no vertices the loop does not run, so `size() - 1`
        // cannot wrap round.
        const Vertex& vertex = vertices[std::min(index, vertices.size() - 1)];
        return corner_at(vertex.position, cutout ? cutout->uv_at(scaled(vertex.uv, cutout->size)) : Vec2{},
                         renderer.ink(vertex.colour, vertex.alpha));
    };
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 2)
        renderer.draw({corner(first), corner(first + 1), corner(first + 2), corner(first + 3)}, cutout);
}

void Painter::text(std::string_view text, Vec2 at, const TextStyle& style, const Look& look) {
    if (!fills_pixels())
        return;
    const TextLayout& layout = typesetter.lay_out(text, style);
    const Axes axes = Axes::of(at, look).from(-layout.anchor);
    const Ink ink = renderer.ink(look.tint, look.alpha);
    // The larger stretch decides the glyphs' resolution, so neither direction is short of pixels.
    // Mirrored text has a negative scale, hence the absolute values. Size 20 at scale 2 by 1, with
    // 3 pixels to a unit, asks for 120.
    const double scale = std::max(std::abs(look.scale.x), std::abs(look.scale.y));
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Axes pen{axes.apply(placed.position), axes.x_axis * style.size, axes.y_axis * style.size};
        renderer.draw(typesetter.glyph(placed.glyph, style.size * scale * renderer.pixels_per_unit()), pen,
                      ink);
    }
}

void Painter::canvas(const Canvas& canvas, Vec2 at, const Look& look) {
    if (fills_pixels())
        renderer.draw(whole_canvas(canvas.texture), Axes::of(at, look),
                      renderer.ink(look.tint, look.alpha, look.paint));
}

Painter::Scope Painter::rehearse() {
    return Scope([this, before = std::exchange(renderer.rehearsing, true)] { renderer.rehearsing = before; });
}

Painter::Scope Painter::blend(Blend blend) {
    return Scope([this, before = std::exchange(renderer.blend, blend)] { renderer.blend = before; });
}

// The renderer keeps a pointer to the canvas's texture, so the canvas must outlive the scope.
Painter::Scope Painter::into(Canvas& canvas) {
    renderer.limit_backlog(canvas.texture);
    return Scope(
        [this, before = std::exchange(renderer.canvas, &canvas.texture)] { renderer.canvas = before; });
}

// Each scope starts with no inputs, even inside another scope of the same shader. The outer
// shader's inputs return with it.
Painter::Scope Painter::shader(const Shader& shader) {
    auto before =
        std::exchange(renderer.shading, std::make_shared<Shading>(Shading{shader.name, shader.source}));
    return Scope([this, before = std::move(before)] { renderer.shading = before; });
}

// Does nothing without a shader in use, so it must come after `shader`. The flag tells a single
// vector from an array.
void Painter::set_uniform(std::string_view name, std::initializer_list<double> vector) {
    if (renderer.shading)
        changeable(renderer.shading).uniforms[std::string(name)] = {{vector.begin(), vector.end()}, false};
}

void Painter::set_uniform_array(std::string_view name, std::span<const double> values) {
    if (renderer.shading)
        changeable(renderer.shading).uniforms[std::string(name)] = {{values.begin(), values.end()}, true};
}

// A sprite without frames changes nothing, so a picture set earlier under this name stays.
void Painter::set_sampler(std::string_view name, Sprite sprite, int frame) {
    const SpriteData* data = sprites.find(sprite);
    if (renderer.shading && data && !data->frames.empty())
        changeable(renderer.shading).pictures[std::string(name)] = data->frame(frame);
}

void Painter::set_sampler(std::string_view name, const Canvas& canvas) {
    if (renderer.shading)
        changeable(renderer.shading).pictures[std::string(name)] = whole_canvas(canvas.texture);
}
