#pragma once

#include "rigs/rig.h"

#include <pugixml.hpp>

/// Reading and copying the elements of a rig's drawing.
namespace bake::rigs {

/// Whether the element, or one inside it, is marked as a bone, a slot or the like.
bool holds_structure(pugi::xml_node element);
/// Whether the element shows anything; markers, definitions and empty groups do not.
bool draws(pugi::xml_node element);

/// Exactly `count` numbers, or none if the attribute is not there.
std::vector<double> numbers_in(pugi::xml_node element, const char* attribute, size_t count);
double number_in(pugi::xml_node element, const char* attribute, double otherwise);
Vec2 pivot_of(pugi::xml_node element);
Transform transform_of(pugi::xml_node element);

/// Adds a sprite to `svg` that shows `pieces` as they stand in `rig`, inside copies of their groups.
pugi::xml_node add_sprite(pugi::xml_node svg, const std::string& name, pugi::xml_node rig,
                          const std::vector<pugi::xml_node>& pieces);

} // namespace bake::rigs
