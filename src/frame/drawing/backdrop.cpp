#include "frame/drawing/backdrop.h"

#include "frame/drawing/loaded_sprites.h"

Backdrop::Backdrop(const Birth& birth, std::string_view path, std::optional<Vec2> origin)
    : Actor(birth), picture(origin ? loadSprite(game(), path, *origin) : loadSprite(game(), path)) {
    set_sprite(picture);
}
