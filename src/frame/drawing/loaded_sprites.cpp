/*
 * Gets pictures and skeletons in two ways. loadSprite hands the caller a sprite to own, while
 * load_sprite keeps one under a name in the game's SpriteCache and gives out a plain Sprite that
 * lasts until end_scene. Both fall back on a stand-by when nothing loads.
 */
#include "frame/drawing/loaded_sprites.h"

#include "frame/debug_output.h"
#include "frame/game.h"
#include "platform/storage/package.h"

#include "assets/frame/sprites.h"

namespace {

constexpr int cached_load_attempts = 3;

bool is_skeleton(std::string_view path) {
    return path.find(".json") != std::string_view::npos;
}

std::string load_error(std::string_view name, std::string_view file) {
    return joined("SPRITE LOAD ERROR! ", name, " file: ", file);
}

OwnedSprite load_or_stand_by(Game& game, std::string_view path, int frames) {
    // A missing file is only reported here; the load below is still tried, and its result decides
    // on the stand-by.
    if (!game.package().exists(path)) {
        sd(game, load_error(path, path));
        if (game.device().is_desktop())
            game.device().show_message(load_error(path, path));
    }
    if (OwnedSprite sprite = game.sprites().load(path, std::max(frames, 1)))
        return sprite;
    return is_skeleton(path) ? game.sprites().copy(skeleton_fake) : OwnedSprite(spr_gear);
}

double origin_along(double extent, double code) {
    // For an extent of 101, middle gives 50 and far_edge gives 101. The codes are matched first,
    // so 1 and 2 cannot be used as distances.
    return code == CachedLoad::middle ? std::floor(extent / 2) : code == CachedLoad::far_edge ? extent : code;
}

} // namespace

OwnedSprite loadSprite(Game& game, std::string_view path) {
    return load_or_stand_by(game, path, 1);
}

OwnedSprite loadSprite(Game& game, std::string_view path, Vec2 origin, int frames) {
    OwnedSprite sprite = load_or_stand_by(game, path, frames);
    // A skeleton keeps its own origin, and spr_gear stands in for any picture that failed, so it
    // is not moved to suit one of them.
    if (!is_skeleton(path) && sprite.get() != spr_gear)
        game.sprites().set_origin(sprite, origin);
    return sprite;
}

Sprite load_sprite(Game& game, std::string_view name, std::string_view file, const CachedLoad& how) {
    SpriteCache& cache = game.loaded_resources();
    // A name that failed earlier is found as spr_gear, and is not tried again without force.
    if (const Sprite known = cache.find(name); known && !how.force)
        return known;

    Sprites& sprites = game.sprites();
    for (int attempt = 0; attempt < cached_load_attempts; ++attempt) {
        if (OwnedSprite sprite = sprites.load(file, how.frames)) {
            const Vec2 size = sprites.size(sprite);
            sprites.set_origin(sprite,
                               {origin_along(size.x, how.x_origin), origin_along(size.y, how.y_origin)});
            return cache.keep(name, std::move(sprite));
        }
        sd(game, load_error(name, file));
    }
    sd(game, joined("SPRITE LOAD FATAL ERROR! ", name, " file: ", file));
    return cache.keep(name, OwnedSprite(spr_gear));
}

Sprite SpriteCache::find(std::string_view name) const {
    const auto entry = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return entry == entries.rend() ? Sprite{} : entry->sprite.get();
}

Sprite SpriteCache::keep(std::string_view name, OwnedSprite sprite) {
    // Nothing is replaced: after a forced reload the older entry still owns its sprite, so Sprites
    // already handed out live on, and find searches from the back to get the newest.
    entries.push_back({std::string(name), std::move(sprite)});
    return entries.back().sprite;
}

void SpriteCache::end_scene() {
    std::erase_if(entries, [](const Entry& entry) { return entry.sprite.get() != spr_gear; });
}
