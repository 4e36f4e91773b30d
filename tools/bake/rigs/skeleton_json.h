#pragma once

#include "platform/skeleton/skeleton_data.h"

namespace bake::rigs {

/// The text of a skeleton file, as platform/skeleton/skeleton_file.cpp describes it.
std::string skeleton_json(const SkeletonData& data);

} // namespace bake::rigs
