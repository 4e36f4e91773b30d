/*
 * Renders a marked element on a sheet of its own, turns the alpha of that render into a coverage
 * map, reshapes the map and puts it back into the drawing as an embedded PNG. apply_derivations
 * walks the tree from the leaves up and hands each marked element to derive, which reshapes in
 * pixels but places the result in drawing units. The recipe comes from parse_derivation, which
 * flattening also calls, so that a bad one is reported while its place is still known.
 */
#include "pictures/derive.h"

#include "pictures/flatten.h"
#include "pictures/render.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake::pictures {
namespace {

using Kind = Derivation::Kind;
using Node = pugi::xml_node;

/// How much of each pixel a shape covers, from 0 to 1.
struct Cover {
    int width, height;
    std::vector<float> values;

    explicit Cover(const Image& image) : width(image.width), height(image.height) {
        values.reserve(image.pixels.size());
        for (const Pixel pixel : image.pixels)
            values.push_back(pixel.alpha / 255.0f);
    }

    float& at(int x, int y) { return values[std::size_t(y) * width + x]; }
    float at(int x, int y) const { return values[std::size_t(y) * width + x]; }
    bool solid(int x, int y) const { return at(x, y) >= 0.5f; }
};

/// The shape, without its soft shadows, grown by `radius` pixels. A disc is stamped on each edge pixel,
/// smaller as the pixel is less covered, which keeps the new edge as smooth as the old.
Cover widened(const Cover& shape, float radius) {
    // Starts from a hard mask, where coverage of a half or more is 1 and the rest 0. The stamps
    // below can only raise these values.
    Cover wide = shape;
    std::ranges::transform(shape.values, wide.values.begin(), [](float cover) { return cover >= 0.5f; });
    // A stamp fades out before radius + 1, so a radius of 2.5 needs whole offsets up to 3.
    const int reach = int(radius) + 1;
    for (int y = 1; y < shape.height - 1; ++y)
        for (int x = 1; x < shape.width - 1; ++x) {
            const int solids = shape.solid(x, y) + shape.solid(x - 1, y) + shape.solid(x + 1, y) +
                               shape.solid(x, y - 1) + shape.solid(x, y + 1);
            if (solids == 0 || solids == 5)
                continue;
            for (int v = std::max(0, y - reach); v <= std::min(shape.height - 1, y + reach); ++v)
                for (int u = std::max(0, x - reach); u <= std::min(shape.width - 1, x + reach); ++u) {
                    const float distance = std::sqrt(float((u - x) * (u - x) + (v - y) * (v - y)));
                    // With radius 3, a fully covered edge pixel gives 1 at distance 3 and 0 at
                    // distance 4; a half covered one gives 0.5 at distance 3. The lower bound
                    // keeps the highest value where discs overlap.
                    wide.at(u, v) = std::clamp(radius + shape.at(x, y) - distance, wide.at(u, v), 1.0f);
                }
        }
    return wide;
}

/// Three box blurs each way, which come close to a Gaussian.
Cover blurred(Cover cover, int radius) {
    const auto blur_line = [&](float* first, int count, int stride) {
        // Running sums are taken before anything is written, so the line can be overwritten in
        // place, and a large radius costs no more than a small one.
        std::vector<double> sums(count + 1);
        for (int i = 0; i < count; ++i)
            sums[i + 1] = sums[i] + first[i * stride];
        // The divisor stays the full window even where an end cuts the window short, so whatever
        // lies outside counts as empty. With radius 1, the first pixel becomes the sum of the
        // first two divided by 3.
        for (int i = 0; i < count; ++i)
            first[i * stride] = float(
                (sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)]) / (2 * radius + 1));
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < cover.height; ++y)
            blur_line(&cover.at(0, y), cover.width, 1);
        for (int x = 0; x < cover.width; ++x)
            blur_line(&cover.at(x, 0), cover.height, cover.width);
    }
    return cover;
}

Cover derived_cover(const Cover& shape, Kind kind, float width) {
    if (kind == Kind::silhouette)
        return shape;
    // A width of 12 pixels is widened by 6, then blurred three times with radius 4, so it reaches
    // about 18 pixels out. That is the margin of 1.5 widths that derive leaves for a glow.
    if (kind == Kind::glow)
        return blurred(widened(shape, width / 2), std::max(1, int(width / 3)));
    Cover line = widened(shape, width);
    // The line runs on under the shape's soft edge, so that no gap shows between the two.
    for (int y = 1; y < shape.height - 1; ++y)
        for (int x = 1; x < shape.width - 1; ++x)
            if (shape.solid(x, y)) {
                // Well inside the shape all four neighbours are 1 and the line drops to 0; next to
                // a neighbour covered by 0.3 it is 0.7.
                const float least = std::min(
                    {shape.at(x - 1, y), shape.at(x + 1, y), shape.at(x, y - 1), shape.at(x, y + 1)});
                line.at(x, y) = 1 - least;
            }
    return line;
}

/// Puts the style that `element` inherits into `svg`, and returns where the element would go.
Node append_ancestors(Node element, Node svg) {
    // Recursing before appending nests the groups in the order of the ancestors. The outermost
    // element adds no group, since `svg` stands in for it.
    const Node parent = element.parent();
    return parent == element.root().first_child() ? svg
                                                  : append_style_of(parent, append_ancestors(parent, svg));
}

void append_image(Node parent, const Image& image, const Box& box) {
    const std::string png = encode_png(image, Alpha::straight);
    gchar* base64 = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    const std::string element = fmt::format(
        R"(<image x="{}" y="{}" width="{}" height="{}" preserveAspectRatio="none" href="data:image/png;base64,{}"/>)",
        box.x, box.y, box.width, box.height, base64);
    g_free(base64);
    parent.append_buffer(element.data(), element.size());
}

void derive(Node element, double density) {
    const Derivation recipe = parse_derivation(element.attribute("derive").value(), {});
    Node result = element.parent().insert_child_before("g", element);
    // The opacity moves to the group, so that it fades the finished picture once. Left on the
    // element, it would lower the rendered alpha, and at 0.4 no pixel would count as solid.
    result.append_copy(element.attribute("opacity"));
    element.remove_attribute("opacity");

    pugi::xml_document alone;
    Node svg = alone.append_child("svg");
    for (const char* shared : {"style", "defs"})
        svg.append_copy(element.root().first_child().child(shared));
    // The copy has its own transform but none of its ancestors', so the bounds and the picture are
    // in the parent's coordinates, where `result` sits too.
    append_ancestors(element, svg).append_copy(element);
    if (const Box bounds = loose_bounds(svg); !bounds.empty()) {
        const Box box = bounds.grown(recipe.width * (recipe.kind == Kind::glow ? 1.5 : 1));
        Image image = render(svg, box, density);
        const Cover cover = derived_cover(Cover{image}, recipe.kind, float(recipe.width * density));
        std::ranges::transform(cover.values, image.pixels.begin(),
                               [&](float c) { return recipe.colour.faded(c); });
        append_image(result, image, box);
    }
    // A rim keeps the element, moved in after the picture and so drawn over it; for the other
    // kinds the picture takes its place.
    if (recipe.kind == Kind::rim)
        result.append_move(element);
    else
        element.parent().remove_child(element);
}

} // namespace

Derivation parse_derivation(const std::string& text, const Place& place) {
    const std::map<std::string, Kind> kinds{{"silhouette", Kind::silhouette},
                                            {"outline", Kind::outline},
                                            {"rim", Kind::rim},
                                            {"glow", Kind::glow}};
    std::istringstream words{text};
    std::string kind, colour, width;
    words >> kind >> colour;
    // Takes the rest of the line, so anything after the width reaches parse_number with it. After
    // "silhouette red" nothing is left and `width` stays empty.
    std::getline(words >> std::ws, width);
    if (!kinds.contains(kind) || width.empty() != (kind == "silhouette"))
        throw Error(place,
                    "derive takes \"silhouette COLOUR\", or outline, rim or glow with a colour and a width");
    const Derivation recipe{kinds.at(kind), parse_colour(colour, place),
                            width.empty() ? 0 : parse_number(width, place)};
    if (!width.empty() && recipe.width <= 0)
        throw Error(place, "a derived line needs a width above 0");
    return recipe;
}

void apply_derivations(Node parent, double pixels_per_unit) {
    for (Node child = parent.first_child(), next; child; child = next) {
        // Read before derive can remove or move the child. The new group goes in before the child,
        // so the walk does not enter it.
        next = child.next_sibling();
        const Matrix transform = parse_transform(child.attribute("transform").value(), {});
        // Inner elements are derived first, so an outer one is rendered with their pictures in
        // place. The child's own transform counts for its children only, because derive works in
        // the coordinates of the child's parent.
        apply_derivations(child, pixels_per_unit * transform.largest_scale());
        if (child.attribute("derive"))
            derive(child, pixels_per_unit);
    }
}

} // namespace bake::pictures
