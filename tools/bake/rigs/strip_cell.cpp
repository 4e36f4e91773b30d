/*
 * Draws a posed skeleton into an image with cairo and measures how far that drawing reaches.
 * layers_of turns a pose into a list of images with transforms and colours in drawing order, and
 * both drawn_bounds and draw_cell work from it, so they agree on what is visible. Pen then maps
 * skeleton units to cell pixels.
 */
#include "rigs/strip_cell.h"

#include <cairo.h>
#include <fnmatch.h>

#include <memory>

namespace bake::rigs {
namespace {

using pictures::Image;
using rigging::Pose;
using rigging::Transform;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Refers to an image inside the paintings, which must outlive it.
struct Layer {
    const Image& image;
    Transform from_pixels;
    Pose::SlotValues colour;
};

std::vector<Layer> layers_of(const SkeletonData& data, const Pose& pose, const Paintings& paintings,
                             std::optional<int> skin) {
    std::vector<Layer> layers;
    for (int depth = 0; depth < std::ssize(data.slots); ++depth) {
        const rigging::Slot& slot = data.slots[pose.slot_at_depth(depth)];
        Pose::SlotValues values = pose.slots[pose.slot_at_depth(depth)];
        // The bone's fade multiplies the slot's own alpha, so 0.5 on both leaves 0.25.
        values.alpha *= pose.placed[slot.bone].fade;
        if (values.shown == rigging::no_attachment || values.alpha <= 0)
            continue;
        const auto found = paintings.find(slot.attachments[values.shown].sprite_under(skin).text());
        // An attachment without a painting under its sprite name is left out of both the drawing
        // and the bounds.
        if (found == paintings.end())
            continue;
        const auto& [image, area] = found->second;
        // Maps image pixels to the bone's units. An area 50 units wide that was painted 100 pixels
        // wide gives 0.5 units per pixel.
        const Placement pixels{slot.origin + Vec2{area.x, area.y},
                               {area.width / image.width, area.height / image.height}};
        layers.push_back({image, pose.placed[slot.bone].to_skeleton * Transform::of(pixels), values});
    }
    return layers;
}

// The surface borrows the pixels without copying them, so the image must stay alive and keep its
// buffer as long as the surface. The stride assumes four bytes per pixel and rows without padding.
Surface surface_over(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<pictures::Pixel*>(image.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                image.width * 4),
            cairo_surface_destroy};
}

// Alpha is left alone here because draw hands it to cairo when painting. The image is taken by
// value, so the shared painting keeps its colours.
Image tinted(Image image, const Pose::SlotValues& colour) {
    for (pictures::Pixel& pixel : image.pixels)
        pixel = {std::uint8_t(pixel.blue * colour.blue), std::uint8_t(pixel.green * colour.green),
                 std::uint8_t(pixel.red * colour.red), pixel.alpha};
    return image;
}

class Pen {
public:
    Pen(Image& image, const CellStyle& style)
        : to_cell(Transform::of({-style.view.corner() * style.scale, uniform(style.scale)})),
          surface(surface_over(image)), context(cairo_create(surface.get()), cairo_destroy),
          pen(context.get()) {
        cairo_select_font_face(pen, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }

    void draw(const Layer& layer) {
        constexpr double least_area = 1e-5;
        const Transform t = to_cell * layer.from_pixels;
        // A layer squeezed flat has no inverse matrix, and passing one to cairo would put the
        // context into an error state that silences all later drawing.
        if (std::abs(t.determinant()) < least_area)
            return;
        const bool is_white = std::min({layer.colour.red, layer.colour.green, layer.colour.blue}) >= 1;
        // Declared before the surface that borrows it, so it is destroyed after it. White layers
        // skip the copy.
        const Image coloured = is_white ? Image{} : tinted(layer.image, layer.colour);
        const Surface source = surface_over(is_white ? layer.image : coloured);
        const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.tx, t.ty};
        cairo_save(pen);
        cairo_transform(pen, &matrix);
        cairo_set_source_surface(pen, source.get(), 0, 0);
        cairo_paint_with_alpha(pen, layer.colour.alpha);
        cairo_restore(pen);
    }

    // The points are mapped by hand rather than through cairo's matrix, which keeps the line one
    // pixel wide at any scale.
    void line(std::initializer_list<Vec2> points, Colour colour) {
        cairo_new_path(pen);
        for (const Vec2 point : points)
            cairo_line_to(pen, to_cell.apply(point).x, to_cell.apply(point).y);
        use(colour, 1);
        cairo_stroke(pen);
    }

    void dot(Vec2 point, const std::string& label, Colour colour) {
        const Vec2 at = to_cell.apply(point);
        cairo_new_path(pen);
        // Only begins the path; write adds the label to it and paints both together.
        cairo_arc(pen, at.x, at.y, 3, 0, 2 * pi);
        write(at + Vec2{5, -3}, label, 10, colour);
    }

    /// In pixels, with a white rim that any path begun before shares.
    void write(Vec2 at, const std::string& text, double size, Colour colour) {
        cairo_set_font_size(pen, size);
        cairo_move_to(pen, at.x, at.y);
        cairo_text_path(pen, text.c_str());
        // The rim is stroked first and the path kept, so the fill covers the inner half and about
        // 1.25 pixels of white remain outside.
        use(colours::white, 2.5);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(pen);
        use(colour, 1);
        cairo_fill(pen);
    }

private:
    void use(Colour colour, double width) {
        cairo_set_source_rgb(pen, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
        cairo_set_line_width(pen, width);
    }

    Transform to_cell;
    // The order of these members matters: the context is made from the surface and is destroyed
    // before it.
    Surface surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
    cairo_t* pen;
};

void draw_bones(Pen& pen, const SkeletonData& data, const Pose& pose, const CellStyle& style) {
    constexpr Colour box_colour = rgb(0x1a4dff), bone_colour = rgb(0xb000a0);
    const auto [left, top, right, bottom] = data.box;
    pen.line({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}, box_colour);
    // Divided by the scale so that the arms measure 12 pixels in any cell, for instance 6 units at
    // scale 2.
    const double arm = 12 / style.scale;
    pen.line({{-arm, 0}, {arm, 0}, {0, 0}, {0, -arm}, {0, arm}}, colours::red);

    for (size_t i = 0; i < data.bones.size(); ++i) {
        const rigging::Bone& bone = data.bones[i];
        const auto matches = [&](const std::string& pattern) {
            return fnmatch(pattern.c_str(), bone.name.c_str(), FNM_PATHNAME) == 0;
        };
        if (bone.name.empty() || std::ranges::none_of(style.bones, matches))
            continue;
        const Transform& frame = pose.placed[i].to_skeleton;
        // Sends the bone's direction through its placed frame to take in rotation and mirroring,
        // and keeps only the angle, so scaling does not change the length of the mark.
        const double angle = direction({}, frame.along(polar(1, bone.angle)));
        pen.line({frame.origin(), frame.origin() + polar(arm * 1.5, angle)}, bone_colour);
        pen.dot(frame.origin(), bone.name, bone_colour);
    }
}

} // namespace

// preview_strip lays out the grid with this same size, so draw_cell must use it too for the copied
// cells to fit.
Vec2 cell_size(const CellStyle& style) {
    return {std::ceil(style.view.width() * style.scale), std::ceil(style.view.height() * style.scale)};
}

std::optional<Rect> drawn_bounds(const SkeletonData& data, const Pose& pose, const Paintings& paintings,
                                 std::optional<int> skin) {
    std::optional<Rect> bounds;
    for (const Layer& layer : layers_of(data, pose, paintings, skin)) {
        // All four corners are needed because a turned image can reach furthest with any of them.
        for (const double x : {0, layer.image.width}) {
            for (const double y : {0, layer.image.height}) {
                const Rect corner = Rect::at(layer.from_pixels.apply({x, y}), {});
                bounds = bounds.value_or(corner).joined(corner);
            }
        }
    }
    return bounds;
}

Image draw_cell(const SkeletonData& data, const Pose& pose, const Paintings& paintings,
                const CellStyle& style, const std::string& label) {
    Image image(int(cell_size(style).x), int(cell_size(style).y));
    std::ranges::fill(image.pixels, style.background);
    Pen pen(image, style);
    // Later drawing covers earlier, so the bones, the points and finally the label stay readable
    // above the sprites.
    for (const Layer& layer : layers_of(data, pose, paintings, style.skin))
        pen.draw(layer);
    if (!style.bones.empty())
        draw_bones(pen, data, pose, style);
    for (size_t i = 0; i < style.points.size(); ++i)
        pen.dot(style.points[i], std::to_string(i), colours::green);
    pen.write({5, 15}, label, 13, colours::black);
    return image;
}

} // namespace bake::rigs
