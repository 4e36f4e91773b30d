#pragma once

#include "core/arguments.h"
#include "core/content.h"

namespace bake {

/// A labelled grid of frames across one animation of a rig. The words are RIG ANIMATION OUT.png.
void preview_strip(const Content& content, const Arguments& arguments);

} // namespace bake
