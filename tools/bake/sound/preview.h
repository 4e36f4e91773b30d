// Waveforms and spectrograms, for those who make sounds.
#pragma once

#include "core/arguments.h"
#include "core/content.h"

namespace bake {

/// The last word names the PNG. The others name sounds as they are baked, or end in '*' to mean all
/// that start so.
void preview_sounds(const Content& content, const Arguments& arguments);

} // namespace bake
