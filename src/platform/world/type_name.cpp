/*
 * Turns a type's run-time information into a readable, unqualified name.
 */
#include "platform/world/type_name.h"

#include "platform/world/entity.h"

#include <cxxabi.h>

std::string class_name(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full ? full.get() : type.name();
    // The search for the last colon starts at the first '<', so a::B<c::D> gives B<c::D>; with no
    // colon, npos + 1 wraps to 0 and the whole name stays.
    return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

std::string type_name(const Entity& entity) {
    return class_name(typeid(entity));
}
