#pragma once

#include "pictures/drawings.h"
#include "pictures/geometry.h"

namespace bake::pictures {

using Markers = std::map<std::string, std::vector<Point>>;

/// A drawing that stands alone: every <use> replaced by what it shows, with just the gradients, clips
/// and style rules that it needs. So its text changes only when its look may.
struct FlatDrawing {
    std::string svg;
    Markers markers;
};

/// Flattens an element. Of its children that are frames, only `frame` is drawn.
FlatDrawing flatten(pugi::xml_node element, pugi::xml_node frame, const Drawings& drawings);

/// Flattens an element as a <use> would show it: a rig in its rest pose, a sprite in its first frame.
FlatDrawing flatten_at_rest(pugi::xml_node element, const Drawings& drawings);

/// Adds a group to `parent` that hands down the same style as `element`, but neither moves nor hides.
pugi::xml_node append_style_of(pugi::xml_node element, pugi::xml_node parent);

std::string text_of(pugi::xml_node node);

} // namespace bake::pictures
