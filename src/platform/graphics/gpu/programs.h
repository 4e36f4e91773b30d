// The sprite program, and the game's shaders built around it, each compiled at its first use.
#pragma once

#include "platform/graphics/draw_list.h"

class Log;

/// The locations of the vertex program's inputs.
enum Attribute : unsigned {
    place_attribute,
    colour_attribute,
    paint_attribute,
    uv_box_attribute,
    area_attribute
};

class Programs {
public:
    explicit Programs(const Log& log) : log(log) {}

    /// Makes a batch's program current, with its inputs. The shader's pictures are taken from the
    /// texture units 1 and up, in their order. A shader that does not compile is logged and left out.
    void use(const Shading* shading, const Rect& view, bool top_row_first);
    /// Lets the scene's own shaders go, so that the driver drops what it made for them.
    void forget_shaders();

private:
    unsigned program_for(std::string_view name, std::string_view source);

    const Log& log;
    std::map<std::string, unsigned, std::less<>> by_source;
};
