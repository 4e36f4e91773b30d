// A value as it is written in an analytics path or a debug line.
#pragma once

#include "frame/run/vehicle.h"
#include "platform/world/scene.h"

#include <concepts>
#include <string>

struct Word {
    std::string text;

    Word(const char* text) : text(text) {}
    Word(std::string_view text) : text(text) {}
    Word(std::string text) : text(std::move(text)) {}
    /// A whole number gives its digits; any other has two digits after the point.
    Word(double number);
    template <std::integral Whole>
    Word(Whole number) : Word(double(number)) {}
    Word(Vec2 point);
    Word(Scene scene) : text(scene.name) {}
    Word(Sprite sprite) : text(sprite.name) {}
    Word(Vehicle vehicle) : text(event[vehicle]) {}
};

/// The values one after another: `joined("level_", 3)` is "level_3".
template <class... Values>
std::string joined(const Values&... values) {
    std::string text;
    ((text += Word(values).text), ...);
    return text;
}
