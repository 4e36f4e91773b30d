// Checking and decoding PNG files.
#pragma once

#include "platform/graphics/image.h"
#include "platform/math/geometry.h"

#include <optional>

/// The size in pixels, found without decoding. Nothing unless every chunk is whole and sound.
std::optional<Vec2> checked_png_size(std::string_view file);

/// Empty when the file is malformed.
Image decode_png(std::string_view file);

Image premultiplied(Image image);
