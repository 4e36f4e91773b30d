// The names of entity types as text, for developers' tools.
#pragma once

#include <string>
#include <typeinfo>

class Entity;

/// Without its namespaces.
std::string class_name(const std::type_info& type);
std::string type_name(const Entity& entity);
