#include "platform/graphics/renderer.h"

#include "platform/graphics/gpu/gpu.h"

#include <cmath>

namespace {

constexpr Vec2 usual_view{1024, 575};
/// Normal pages are enlarged up to this many pixels to a unit.
constexpr double high_density_from = 1.4;
/// Below this many pixels to a texel, plain filtering sparkles.
constexpr double shrunk_below = 0.6;
/// At most this many pixels to a texel along either side, the half-size copy has a texel to a pixel or
/// more, and so the picture's own size of pixels need not be held. It gives up the half mipmap level by
/// which sprites are sharpened, which nobody sees at these sizes, for three quarters of the memory.
constexpr double halved_from = 0.5;
constexpr double rounding = 1e-9;
/// Leaving the blending out pays for a draw call only over this many pixels.
constexpr double large_picture = 200 * 200;
constexpr std::size_t longest_backlog = 200'000;

double density_for(Vec2 display) {
    const double scale = std::min(display.x / usual_view.x, display.y / usual_view.y);
    return scale > high_density_from ? high_density : normal_density;
}

Quad quad_of(const Cutout& cutout, const Axes& axes, Ink ink) {
    const Rect& uv = cutout.uv;
    const Vec2 start = axes.apply(cutout.area.corner());
    const Vec2 across = axes.x_axis * cutout.area.width();
    const Vec2 down = axes.y_axis * cutout.area.height();
    return {corner_at(start, {uv.left, uv.top}, ink), corner_at(start + across, {uv.right, uv.top}, ink),
            corner_at(start + down, {uv.left, uv.bottom}, ink),
            corner_at(start + across + down, {uv.right, uv.bottom}, ink)};
}

} // namespace

Renderer::Renderer(const Log& log, Graphics::Output output, Vec2 display) : log(log), output(output) {
    begin_frame(display, false);
}

Renderer::~Renderer() = default;

Rect Renderer::view() const {
    return (canvas ? (*canvas)->pending : frame).projection.view;
}

Ink Renderer::ink(Colour colour, double alpha, Paint paint) const {
    const double share = alpha > 0 ? std::min(alpha, 1.0) : 0;
    const auto faded = [share](int channel) { return std::uint8_t(channel * share + 0.5); };
    return {.colour = {faded(colour.red), faded(colour.green), faded(colour.blue),
                       faded(blend == Blend::additive ? 0 : 255)},
            .flat = std::uint8_t(paint == Paint::flat ? 255 : 0),
            .grey = std::uint8_t(paint == Paint::grey ? 255 : 0)};
}

void Renderer::clear(Colour colour, double alpha) {
    if (canvas && canvas->use_count() > 1)
        *canvas = blank_canvas_texture((*canvas)->size);
    else if (canvas)
        (*canvas)->pending.reset();
    const float share = float(std::clamp(alpha, 0.0, 1.0));
    const auto faded = [share](int channel) { return float(channel) / 255 * share; };
    target().add_clear({faded(colour.red), faded(colour.green), faded(colour.blue), share});
}

void Renderer::draw(const Cutout& cutout, const Axes& axes, Ink ink) {
    if (cutout.is_empty() || (ink.colour == decltype(ink.colour){} && !rehearsing))
        return;
    const double magnified = std::abs(axes.x_axis.x * axes.y_axis.y - axes.x_axis.y * axes.y_axis.x) *
                             pixels_per_unit() * pixels_per_unit();
    const bool covers = cutout.opaque && ink.colour[3] == 255 && !shading && axes.x_axis.y == 0 &&
                        magnified * cutout.area.width() * cutout.area.height() > large_picture;
    const Mixing mixing = blend == Blend::erase ? Mixing::erase : covers ? Mixing::replace : Mixing::over;
    const bool shrinks = cutout.texture->load && magnified < density * density * shrunk_below * shrunk_below;
    const double longer_side =
        std::max(std::hypot(axes.x_axis.x, axes.x_axis.y), std::hypot(axes.y_axis.x, axes.y_axis.y));
    // With a little room for rounding: a picture drawn at just half size while it turns would otherwise
    // be read again at full size, and halved again once it stops.
    const bool half_size_will_do = cutout.texture->load && !canvas &&
                                   longer_side * pixels_per_unit() <= density * halved_from * (1 + rounding);
    if (canvas)
        cutout.texture->needs_full_size = true;
    const Quad quad = quad_of(cutout, axes, ink);
    if (rehearsing) {
        if (frame.in_view(quad)) {
            // It is read at the size at which it is rehearsed, with the copies it needs if shrunk: a
            // rehearsal shows it as large as it will come on, or it is read once more when it grows.
            cutout.texture->was_shrunk |= shrinks;
            cutout.texture->drawn_large |= !half_size_will_do;
            expect(cutout.texture);
        }
        return;
    }
    target().add(quad, {&cutout, shading, mixing, shrinks, half_size_will_do});
}

void Renderer::draw(Quad quad, const Cutout* cutout) {
    if (rehearsing)
        return cutout && frame.in_view(quad) ? expect(cutout->texture) : void();
    if (canvas && cutout)
        cutout->texture->needs_full_size = true;
    for (Corner& corner : quad)
        corner.ink.untextured = cutout ? 0 : 255;
    target().add(quad, {cutout, shading, blend == Blend::erase ? Mixing::erase : Mixing::over});
}

void Renderer::limit_backlog(const std::shared_ptr<Texture>& texture) {
    if (texture->pending.weight() > longest_backlog)
        gpu().catch_up(texture, density);
}

void Renderer::begin_frame(Vec2 new_display, bool fill_pixels) {
    display = {std::max(new_display.x, 1.0), std::max(new_display.y, 1.0)};
    density = density_for(display);
    filling = fill_pixels;
    frame.reset();
    set_view(Rect::at({}, display), Rect::at({}, display));
}

void Renderer::set_view(const Rect& view, const Rect& viewport) {
    frame.projection = {view, viewport};
    frame_scale = view.width() > 0 && viewport.width() > 0 ? viewport.width() / view.width() : 1;
}

void Renderer::end_frame() {
    if (filling)
        gpu().draw_frame(frame, upcoming, display, density);
    frame.reset();
    upcoming.clear();
    filling = false;
}

void Renderer::end_scene() {
    if (woken_gpu)
        woken_gpu->end_scene();
}

Image Renderer::read_pixels() {
    return woken_gpu ? woken_gpu->read_pixels() : Image{};
}

int Renderer::draw_calls() const {
    return woken_gpu ? woken_gpu->draw_calls() : 0;
}

std::size_t Renderer::texture_bytes() const {
    return woken_gpu ? woken_gpu->texture_bytes() : 0;
}

DrawList& Renderer::target() {
    if (!canvas)
        return frame;
    if (canvas->use_count() > 1) {
        const Cutout earlier = whole_canvas(*canvas);
        *canvas = blank_canvas_texture(earlier.size);
        (*canvas)->pending.add(quad_of(earlier, {}, {}), {&earlier, nullptr, Mixing::replace});
    }
    return (*canvas)->pending;
}

void Renderer::expect(const std::shared_ptr<Texture>& texture) {
    if (!canvas && texture->load && std::ranges::find(upcoming, texture) == upcoming.end())
        upcoming.push_back(texture);
}

Gpu& Renderer::gpu() {
    if (!woken_gpu)
        woken_gpu = std::make_unique<Gpu>(log, output == Graphics::Output::offscreen);
    return *woken_gpu;
}
