// The types of the constants that the bake generates from content/.
#pragma once

#include "platform/math/ease.h"
#include "platform/math/geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

constexpr std::uint64_t hash_name(std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char letter : name)
        hash = (hash ^ std::uint8_t(letter)) * 0x100000001b3;
    return hash;
}

/// Names a picture or a skeleton. It owns nothing: an empty or freed one draws nothing and has no size.
struct Sprite {
    std::string_view name;
    std::uint64_t key = 0;

    constexpr Sprite() = default;
    constexpr explicit Sprite(std::string_view name) : name(name), key(hash_name(name)) {}
    /// For sprites made at run time, several of which may share a name.
    constexpr Sprite(std::string_view name, std::uint64_t key) : name(name), key(key) {}

    constexpr explicit operator bool() const { return key != 0; }
    constexpr bool operator==(const Sprite& other) const { return key == other.key; }
};

/// One piece of a picture that was cut up; `offset` leads from the whole's origin to the piece's centre.
struct Fragment {
    Sprite sprite;
    Vec2 offset;
    Vec2 size;
};

/// Names a sound asset.
struct Sound {
    std::string_view name;

    constexpr explicit operator bool() const { return !name.empty(); }
    constexpr bool operator==(const Sound&) const = default;
};

/// A spoken line, which exists in every language.
struct Cue {
    std::string_view group;
    std::string_view name;

    constexpr bool operator==(const Cue&) const = default;
};

struct CurveKey {
    double at = 0;
    double value = 0;
    Ease ease = Ease::smooth; ///< of the stretch that arrives at this key
};

struct CurveChannel {
    std::string_view name;
    std::span<const CurveKey> keys;

    /// The value at `position`; before the first key and after the last it stays at theirs.
    double operator()(double position) const;
};

/// An authored shape over 0..1, with one or more channels.
struct Curve {
    std::span<const CurveChannel> channels;
    std::string_view name;

    /// The first channel's value.
    double operator()(double position) const { return channels.front()(position); }
    /// An unknown channel is 0 everywhere.
    CurveChannel channel(std::string_view name) const;
};
