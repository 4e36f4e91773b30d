#pragma once

#include "pictures/image.h"

namespace bake::pictures {

/// The file that src/platform/graphics/page_file.h describes.
std::string encode_page(const Image& page);

/// Rounds the lone pixels along edges to every fourth level. No eye tells those levels apart, and they
/// are most of a page's bytes; flat colours and gradients stay exact.
Image with_rounded_edges(const Image& page);

} // namespace bake::pictures
