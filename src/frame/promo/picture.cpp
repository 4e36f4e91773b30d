/*
 * Loads a picture and moves its origin to the middle, so that one of 200 by 100 turns about (100,
 * 50), or falls back to the gear.
 */
#include "frame/promo/picture.h"

#include "assets/frame/sprites.h"
#include "frame/debug_output.h"
#include "frame/game.h"

OwnedSprite load_promoted_picture(Game& game, std::string_view path) {
    if (path.empty())
        return OwnedSprite(spr_gear);
    Sprites& sprites = game.sprites();
    OwnedSprite picture = sprites.load(path);
    if (!picture) {
        sd(game, joined("the promoted picture ", path, " does not load"));
        return OwnedSprite(spr_gear);
    }
    sprites.set_origin(picture, sprites.size(picture) / 2);
    return picture;
}
