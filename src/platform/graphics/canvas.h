// An off-screen picture to draw into, transparent at first and freed with this object.
#pragma once

#include "platform/graphics/sprites.h"

struct Texture;

class Canvas {
public:
    /// `size` is in scene units.
    Canvas(Graphics& graphics, Vec2 size);
    Canvas(const Canvas&) = delete;
    ~Canvas();

    Vec2 size() const;
    /// A copy of what it holds now.
    OwnedSprite to_sprite(std::string_view name, Vec2 origin = {}) const;

private:
    friend class Painter;

    Sprites& sprites;
    std::shared_ptr<Texture> texture;
};
