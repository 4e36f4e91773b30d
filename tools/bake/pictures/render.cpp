/*
 * Draws SVG through librsvg and Cairo, and measures drawings by drawing them and looking for ink.
 * loose_bounds searches a wide square at low resolution, and tight_bounds then draws only the part
 * that was found, at one pixel per unit.
 */
#include "pictures/render.h"

#include "pictures/flatten.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace bake::pictures {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error, whose message is copied before it is freed. Null means success.
void check(GError* error) {
    if (!error)
        return;
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

// Only the children of the drawing's root are carried over. The new root lets `view` decide what
// is seen, and lets the picture stretch to whole pixels.
Handle load(pugi::xml_node svg, const Box& view) {
    std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
                                   R"(preserveAspectRatio="none">)",
                                   view.x, view.y, view.width, view.height);
    for (const pugi::xml_node child : svg.children())
        text += text_of(child);
    text += "</svg>";
    GError* error = nullptr;
    // The stream does not copy the text, which must therefore live until the load is done.
    GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr);
    Handle handle{
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref};
    g_object_unref(stream);
    check(error);
    return handle;
}

} // namespace

Image render(pugi::xml_node svg, const Box& box, double pixels_per_unit) {
    const auto pixels = [&](double length) {
        constexpr double most = 16384;
        if (length * pixels_per_unit > most)
            throw std::runtime_error("the drawing is too large");
        // The small subtraction keeps a length of 10.0000001 pixels at 10 instead of 11.
        return std::max(1, int(std::ceil(length * pixels_per_unit - 1e-6)));
    };
    Image image{pixels(box.width), pixels(box.height)};
    const Handle handle = load(svg, box);
    // Cairo draws straight into the image's own pixels, which start out clear.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
    cairo_t* pen = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), pen, &viewport, &error);
    // Both are released before the check, which may throw.
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    check(error);
    return image;
}

// The bounds that librsvg reports leave out images and some paths, so a coarse picture is measured.
Box loose_bounds(pugi::xml_node svg) {
    constexpr double side = 512, fine = 8, coarse = 32;
    const auto measured = [&](double step) {
        const double reach = step * side / 2;
        const Box ink = render(svg, {-reach, -reach, 2 * reach, 2 * reach}, 1 / step).ink();
        // From pixels back to units: at 8 units a pixel, ink that starts at pixel 256 starts at 0,
        // the middle of the view.
        const Box bounds{ink.x * step - reach, ink.y * step - reach, ink.width * step, ink.height * step};
        return ink.empty() ? Box{} : bounds.grown(2 * step);
    };
    const auto within_reach = [](const Box& box, double step) {
        return std::max({-box.x, -box.y, box.right(), box.bottom()}) <= step * side / 2;
    };
    // The coarse picture comes first: a piece that lies wholly beyond the fine one leaves no trace there.
    const Box wide = measured(coarse);
    // The bounds include a margin of two coarse pixels, so ink that close to the view's edge is
    // refused too, since more may lie beyond it.
    if (!within_reach(wide, coarse))
        throw std::runtime_error("the drawing is too large");
    const Box near = measured(fine);
    // When the drawing passes the fine view's edge, the fine picture shows only a part, so the
    // coarse bounds are kept with it.
    return within_reach(wide, fine) ? near : wide.joined(near);
}

Box tight_bounds(pugi::xml_node svg) {
    const Box loose = loose_bounds(svg);
    if (loose.empty())
        return {};
    const Box ink = render(svg, loose, 1).ink();
    return {loose.x + ink.x, loose.y + ink.y, ink.width, ink.height};
}

} // namespace bake::pictures
