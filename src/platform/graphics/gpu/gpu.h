// Carries out draw lists with OpenGL ES 3. What it makes there lives as long as the context.
#pragma once

#include "platform/graphics/gpu/offscreen_context.h"
#include "platform/graphics/gpu/programs.h"
#include "platform/graphics/gpu/texture_store.h"

class Gpu {
public:
    /// Unless `offscreen`, it draws into the window whose context is current. Throws `StartError`.
    Gpu(const Log& log, bool offscreen);

    /// Of the `upcoming` textures, which later frames will want, at most one is read in a frame that reads
    /// no other.
    void draw_frame(const DrawList& list, std::span<const std::shared_ptr<Texture>> upcoming, Vec2 display,
                    double density);
    /// Draws what a canvas has waiting.
    void catch_up(const std::shared_ptr<Texture>& canvas, double density);
    void end_scene();

    Image read_pixels();
    /// Of the last frame, with the canvases that it showed.
    int draw_calls() const { return calls; }
    std::size_t texture_bytes() const { return textures.bytes(); }

private:
    void make_current() const;
    void resize_screen(Vec2 display);
    void prepare(std::span<const std::shared_ptr<Texture>> wanted);
    void draw_pending(const std::shared_ptr<Texture>& canvas);
    void draw(const Batch& batch, bool top_row_first);
    void upload_vertices(const Batch& batch);

    std::optional<OffscreenContext> context;
    Programs programs;
    TextureStore textures;
    unsigned corner_buffer = 0;
    unsigned mapping_buffer = 0;
    std::size_t indexed_quads = 0;
    unsigned canvas_framebuffer = 0;
    unsigned screen_framebuffer = 0; ///< 0 is the window's
    unsigned screen_pixels = 0;
    Vec2 screen_size;
    int calls = 0;
};
