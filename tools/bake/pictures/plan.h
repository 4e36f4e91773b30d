#pragma once

#include "pictures/design.h"

namespace bake {

/// The jobs of every SVG source.
std::vector<Job> plan_pictures(const Content& content);

/// The jobs of one: its sprites and atlas pages, then its skeletons.
std::vector<Job> plan_drawing(const std::string& file, const Drawings& drawings);

} // namespace bake
