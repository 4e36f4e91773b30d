// A recipe for pixels. Only the GPU turns it into real ones, when a picture first needs them.
#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/image.h"
#include "platform/graphics/page_file.h"

#include <functional>

/// Pixels to a scene unit, of the two sets of pages in the package.
inline constexpr double normal_density = 1.25;
inline constexpr double high_density = 2;

struct Texture {
    struct Patch {
        int x = 0;
        int y = 0;
        Image image;
    };

    /// Hands its pixels over. A texture that has this can be dropped and made again.
    std::function<void(double density, const BandTaker&)> load;
    /// The same pixels, for another thread: it logs nothing, and answers false where `load` would have
    /// complained. Pages have it.
    std::function<bool(double density, const BandTaker&)> read_quietly;

    /// Any other starts transparent, at this size: in scene units for a canvas, and else in pixels.
    Vec2 size;
    bool is_canvas = false;
    /// What has yet to be copied, and drawn, into it.
    std::vector<Patch> patches;
    DrawList pending;

    /// It has been drawn much smaller than it is since its pixels were last let go, and so needs mipmaps.
    bool was_shrunk = false;
    /// It has been drawn at more than half its size in this frame, so that half its pixels would blur it.
    bool drawn_large = false;
    /// Since its pixels were last let go, it has been drawn into a canvas or read by a shader, which may
    /// want its every pixel at any time.
    bool needs_full_size = false;

    /// The GPU's name for it; 0 while it has no pixels.
    unsigned name = 0;
};

/// As one band. False for an image without pixels.
inline bool hand_over(const Image& image, const BandTaker& take) {
    if (!image.pixels.empty())
        take({image.width, image.height, 0, image.pixels});
    return !image.pixels.empty();
}

inline std::shared_ptr<Texture> blank_canvas_texture(Vec2 size) {
    auto texture = std::make_shared<Texture>(Texture{.size = size, .is_canvas = true});
    texture->pending.projection.view = Rect::at({}, size);
    return texture;
}

/// The whole of a canvas's texture.
inline Cutout whole_canvas(const std::shared_ptr<Texture>& texture) {
    return {texture, texture->size, Rect::at({}, texture->size)};
}
