#include "frame/drawing/backdrop.h"

#include "frame/drawing/loaded_sprites.h"
#include "platform/graphics/painter.h"

#include <algorithm>

Backdrop::Backdrop(const Birth& birth, std::string_view path, std::optional<Vec2> origin)
    : Actor(birth), picture(origin ? loadSprite(game(), path, *origin) : loadSprite(game(), path)) {
    set_sprite(picture);
}

void Backdrop::on_draw(Painter& painter) {
    // A picture that fills the view may be narrower or shorter than all that a window resized since shows:
    // it grows about its origin just enough to reach every edge, rather than leave them bare.
    const Vec2 origin = game().sprites().origin(picture);
    const Rect reach =
        Rect::at(position - scaled(origin, scale), scaled(game().sprites().size(picture), scale));
    const Rect seen = shown_area();
    if (scale.x <= 0 || scale.y <= 0 || !reach.contains(view()) || reach.contains(seen))
        return draw_self(painter);
    const double grow = std::max({(position.x - seen.left) / std::max(position.x - reach.left, 1.0),
                                  (seen.right - position.x) / std::max(reach.right - position.x, 1.0),
                                  (position.y - seen.top) / std::max(position.y - reach.top, 1.0),
                                  (seen.bottom - position.y) / std::max(reach.bottom - position.y, 1.0)});
    Look look = this->look();
    look.scale = look.scale * grow;
    painter.sprite(picture, position, look);
}
