#pragma once

#include "pictures/picture.h"

namespace bake::pictures {

/// A broken-off chunk. Its origin is its centre, which lies at `offset` from the whole's origin.
struct Fragment {
    Picture picture;
    Point offset;
};

/// Cuts the first frame into the design's number of pieces, the same way every time.
std::vector<Fragment> cut_into_fragments(const Picture& whole, const Design& design);

} // namespace bake::pictures
