// A scene's name, as a typed constant.
#pragma once

#include <string_view>

struct Scene {
    std::string_view name;

    constexpr explicit operator bool() const { return !name.empty(); }
    constexpr bool operator==(const Scene&) const = default;
};
