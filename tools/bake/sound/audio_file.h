// Sound files: Ogg Vorbis out, and whatever a recording comes as in.
#pragma once

#include "sound/clip.h"

#include <filesystem>
#include <string>

namespace bake::sound {

/// The bytes of an ".ogg" file, the same every time. `quality` runs from 0 to 1.
std::string encode_ogg(const Clip& clip, float quality);

/// Reads WAV, FLAC or Ogg.
Clip read_audio(const std::filesystem::path& file);

} // namespace bake::sound
