// Follows a recipe, line by line, to the finished sound.
#pragma once

#include "sound/recipes.h"

namespace bake::sound {

/// Levelled and checked. Throws an Error that names the line at fault.
Clip make_effect(const Recipe& recipe, const Recipes& recipes);

} // namespace bake::sound
