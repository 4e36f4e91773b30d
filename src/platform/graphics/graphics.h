// The owner of the sprites, the fonts and the painter, and the frame around the draw handlers.
#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprites.h"

class Log;
class Package;

class Graphics {
public:
    enum class Output {
        window,    ///< the window's context is current
        offscreen, ///< makes a context of its own when pixels are first wanted
    };

    Graphics(const Package& package, const Log& log, Output output, Vec2 display);
    ~Graphics();

    Sprites& sprites();
    Painter& painter();

    Vec2 measure_text(std::string_view text, const TextStyle& style);
    /// White on transparent, cut to the box around its letters, with the origin at its centre.
    OwnedSprite text_sprite(std::string_view text, const TextStyle& style);

    // The runtime's side.
    void begin_frame(Vec2 display, bool fill_pixels);
    /// From now on `view` is drawn into the pixels of `viewport`.
    void set_view(const Rect& view, const Rect& viewport);
    void end_frame();
    /// The next frame lets go of the textures that it does not draw; the heap freed so far goes back now.
    void end_scene();
    /// The last frame that filled pixels.
    Image read_pixels();
    int draw_calls() const;
    std::size_t texture_bytes() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
