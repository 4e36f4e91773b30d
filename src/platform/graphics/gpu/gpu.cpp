/*
 * Carries out draw lists with OpenGL ES, on the screen or in an offscreen buffer. `draw_frame`
 * first has `prepare` draw the canvases that the list shows and make its textures resident, and
 * only then draws the list's batches. Framebuffer, viewport, scissor and blending are global
 * state, so they are set again wherever a canvas may have changed them. The index buffer stays
 * bound from the constructor on, and the vertex buffers are refilled for each batch.
 */
#include "platform/graphics/gpu/gpu.h"

#include <GLES3/gl3.h>

namespace {

void point_attribute(Attribute attribute, int count, GLenum type, std::size_t stride, std::size_t offset) {
    // Bytes are normalised, so 255 reaches the shader as 1.0. The call also records the buffer
    // bound at that moment, which must therefore be the right one.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

template <class Element>
void fill_buffer(GLenum target, const std::vector<Element>& elements, GLenum usage) {
    glBufferData(target, GLsizeiptr(elements.size() * sizeof(Element)), elements.data(), usage);
}

std::vector<GLuint> quad_indices(std::size_t quads) {
    std::vector<GLuint> indices;
    // The strip's corners become two triangles: the second quad gets 4, 5, 6 and 6, 5, 7.
    for (GLuint first = 0; first < quads * 4; first += 4)
        for (const GLuint corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(first + corner);
    return indices;
}

/// `pixels` is counted from the top of a target that is `height` high.
void limit_to(const Rect& pixels, double height) {
    const auto whole = [](double value) { return GLint(std::lround(value)); };
    const GLint left = whole(pixels.left);
    // OpenGL counts from the bottom: in a target 100 high, pixels from 10 to 30 start at 70 and go
    // up 20. Edges are rounded rather than sizes, so that neighbours meet without a gap.
    const GLint bottom = whole(height - pixels.bottom);
    const GLint across = whole(pixels.right) - left;
    const GLint up = whole(height - pixels.top) - bottom;
    glViewport(left, bottom, across, up);
    // The viewport does not confine `glClear`; the scissor does.
    glScissor(left, bottom, across, up);
}

void clear_to(const std::array<float, 4>& colour) {
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    glClear(GL_COLOR_BUFFER_BIT);
}

void set_mixing(Mixing mixing) {
    if (mixing == Mixing::replace)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so `over` adds the source as it is and an alpha of 0 only adds
    // light. `erase` adds nothing and scales what is there by one minus alpha.
    glBlendFunc(mixing == Mixing::erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

std::vector<std::shared_ptr<Texture>> textures_of(const DrawList& list) {
    // A texture that several batches use is listed once for each of them.
    std::vector<std::shared_ptr<Texture>> wanted;
    for (const Batch& batch : list.batches()) {
        if (batch.texture)
            wanted.push_back(batch.texture);
        if (batch.shading)
            for (const auto& [name, picture] : batch.shading->pictures) {
                picture.texture->needs_full_size = true;
                wanted.push_back(picture.texture);
            }
    }
    return wanted;
}

} // namespace

Gpu::Gpu(const Log& log, bool offscreen) : programs(log) {
    if (offscreen) {
        // OpenGL calls need a current context, so this comes before the first of them here.
        context.emplace();
        glGenFramebuffers(1, &screen_framebuffer);
        glGenRenderbuffers(1, &screen_pixels);
    }
    glGenFramebuffers(1, &canvas_framebuffer);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);

    GLuint index_buffer = 0;
    glGenBuffers(1, &index_buffer);
    // Left bound for good: `upload_vertices` fills it and `glDrawElements` reads it without
    // binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer);

    glGenBuffers(1, &corner_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, corner_buffer);
    // One attribute carries x, y, u and v together.
    point_attribute(place_attribute, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, x));
    point_attribute(colour_attribute, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, ink.colour));
    // The four bytes from `flat` on are read as one attribute: flat, grey, untextured and padding.
    point_attribute(paint_attribute, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, ink.flat));
    for (const Attribute attribute : {place_attribute, colour_attribute, paint_attribute})
        glEnableVertexAttribArray(attribute);

    glGenBuffers(1, &mapping_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, mapping_buffer);
    point_attribute(uv_box_attribute, 4, GL_FLOAT, sizeof(CutoutMapping), 0);
    point_attribute(area_attribute, 4, GL_FLOAT, sizeof(CutoutMapping), 4 * sizeof(float));
}

void Gpu::draw_frame(const DrawList& list, std::span<const std::shared_ptr<Texture>> upcoming, Vec2 display,
                     double density) {
    make_current();
    calls = 0;
    const auto wanted = textures_of(list);
    const bool let_pages_go = textures.begin_frame(wanted, upcoming);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_framebuffer);
    resize_screen(display);
    // The scissor still has the last batch's limits, which would confine the clear below.
    limit_to(Rect::at({}, display), display.y);
    if (let_pages_go) {
        // Software OpenGL holds the pages that the last frame read until it draws again: a cleared screen
        // lets them go, so that what they took is given back before the new pictures are read.
        clear_to({0, 0, 0, 1});
        glFinish();
        textures.give_back_freed_pages();
    }
    textures.set_density(density);
    prepare(wanted);
    textures.read_ahead(upcoming);

    // `prepare` may have left the canvas framebuffer bound, with a canvas's limits.
    glBindFramebuffer(GL_FRAMEBUFFER, screen_framebuffer);
    limit_to(Rect::at({}, display), display.y);
    clear_to({0, 0, 0, 1});
    for (const Batch& batch : list.batches()) {
        limit_to(batch.projection.viewport, display.y);
        draw(batch, false);
    }
    // With no swap to end the frame, the driver would pile frames up.
    if (context)
        glFinish();
    textures.end_frame();
    // `DrawList::add` sets this mark while a list is written, so it is cleared once the frame has
    // used it.
    for (const auto& texture : wanted)
        texture->drawn_large = false;
    for (const auto& texture : upcoming)
        texture->drawn_large = false;
}

void Gpu::catch_up(const std::shared_ptr<Texture>& canvas, double density) {
    make_current();
    textures.set_density(density);
    prepare({&canvas, 1});
}

void Gpu::end_scene() {
    textures.end_scene();
    programs.forget_shaders();
}

Image Gpu::read_pixels() {
    make_current();
    Image image = Image::blank(int(screen_size.x), int(screen_size.y));
    if (image.pixels.empty())
        return image;
    glBindFramebuffer(GL_FRAMEBUFFER, screen_framebuffer);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end. Of five rows, 0 trades
    // with 4 and 1 with 3, and the middle one stays.
    const auto row = [&](int y) { return image.pixels.begin() + std::ptrdiff_t(y) * image.width * 4; };
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    // Blending can leave any alpha in the buffer, but the picture of a screen is opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4)
        image.pixels[alpha] = 255;
    return image;
}

void Gpu::make_current() const {
    if (context)
        context->make_current();
}

void Gpu::resize_screen(Vec2 display) {
    if (context && display != screen_size) {
        glBindRenderbuffer(GL_RENDERBUFFER, screen_pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, GLsizei(display.x), GLsizei(display.y));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, screen_pixels);
    }
    // Kept without an offscreen context too, because `read_pixels` takes its size from here.
    screen_size = display;
}

void Gpu::prepare(std::span<const std::shared_ptr<Texture>> wanted) {
    // This and `draw_pending` call each other down a chain: if C shows B and B shows A, A is drawn
    // first. A canvas listed twice is drawn once, as its pending list is empty by the second time.
    for (const auto& texture : wanted)
        if (!texture->pending.batches().empty())
            draw_pending(texture);
    textures.make_resident(wanted);
}

void Gpu::draw_pending(const std::shared_ptr<Texture>& canvas) {
    // Its sources come first, so that of a long chain of canvases only two have pixels at a time.
    prepare(textures_of(canvas->pending));
    // Done before the canvas's name is attached as the target below.
    textures.make_resident({&canvas, 1});
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas->name, 0);
    const Vec2 size = textures.pixel_size(*canvas);
    limit_to(Rect::at({}, size), size.y);
    for (const Batch& batch : canvas->pending.batches())
        draw(batch, true);
    // A texture that is deleted while attached to a framebuffer that is not bound keeps its
    // memory, so the canvas is detached as soon as it is drawn.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // Software OpenGL draws each stretch of work between two targets on its own, keeps every picture that
    // a stretch read until it draws with that stretch's memory again, and always takes the first that is
    // free. Left to run on, the canvases would make it take a new one each, which then held their pictures
    // long after they are freed: whole scenes' pages, in the next scene. Waiting here keeps it to the first.
    glFinish();
    // The pending batches share ownership of the pictures they drew, so they let go before orphans
    // are dropped.
    canvas->pending.reset();
    textures.drop_orphans();
}

void Gpu::draw(const Batch& batch, bool top_row_first) {
    if (batch.clear_colour)
        return clear_to(*batch.clear_colour);
    // Unit 0 is kept for the batch's own texture; the shader's pictures take 1, 2 and so on, in
    // the order of their names.
    if (batch.shading)
        for (int unit = 0; const auto& [name, picture] : batch.shading->pictures)
            textures.bind(*picture.texture, ++unit, false);
    if (batch.texture) {
        textures.bind(*batch.texture, 0, batch.shrinks);
    } else {
        // Plain colour gets no texture, rather than the one that an earlier batch left on the
        // unit.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    programs.use(batch.shading.get(), batch.projection.view, top_row_first);
    set_mixing(batch.mixing);
    upload_vertices(batch);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.quads.size() * 6), GL_UNSIGNED_INT, nullptr);
    ++calls;
}

void Gpu::upload_vertices(const Batch& batch) {
    // Indices are the same for every batch, so they are rewritten only when one outgrows them.
    // Room is made for twice as many: 100 quads leave indices for 200.
    if (batch.quads.size() > indexed_quads) {
        indexed_quads = batch.quads.size() * 2;
        fill_buffer(GL_ELEMENT_ARRAY_BUFFER, quad_indices(indexed_quads), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, corner_buffer);
    fill_buffer(GL_ARRAY_BUFFER, batch.quads, GL_STREAM_DRAW);
    if (batch.shading) {
        glBindBuffer(GL_ARRAY_BUFFER, mapping_buffer);
        fill_buffer(GL_ARRAY_BUFFER, batch.mappings, GL_STREAM_DRAW);
    }
    // Without a shader there are no mappings for these arrays to read, so they are switched off
    // for the draw.
    for (const Attribute attribute : {uv_box_attribute, area_attribute})
        (batch.shading ? glEnableVertexAttribArray : glDisableVertexAttribArray)(attribute);
}
