#pragma once

#include "core/arguments.h"
#include "core/content.h"

namespace bake {

/// A contact sheet of the sprites and resting rigs in some files or folders, as the PNG named last.
/// What is broken is left out, and reported by an exception once the sheet is written.
void preview_sheet(const Content& content, const Arguments& arguments);

} // namespace bake
