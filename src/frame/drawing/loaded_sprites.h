// Large pictures and skeletons, loaded from "spr/" while they are needed. A load never fails: what
// cannot be had is reported and replaced by a stand-by picture.
#pragma once

#include "platform/graphics/sprites.h"

#include <string>

class Game;

/// A ".png" or a ".json" skeleton, with the origin that it was drawn with. The caller keeps the result as
/// a member for as long as it is shown.
// The packaged pictures keep their own transparency and filtering, so there are no remove_back and smooth
// options.
OwnedSprite loadSprite(Game& game, std::string_view path);
/// With a picture's origin measured from its top-left corner.
OwnedSprite loadSprite(Game& game, std::string_view path, Vec2 origin, int frames = 1);

/// Frees it before its owner goes. The stand-by pictures are never freed.
inline void sprite_delete_save(OwnedSprite& sprite) {
    sprite = {};
}
/// The same, for callers that want an answer. It cannot fail.
inline bool delete_sprite(OwnedSprite& sprite) {
    sprite_delete_save(sprite);
    return true;
}

struct CachedLoad {
    /// Any other value is taken as a distance from the top-left corner.
    static constexpr double near_edge = 0, middle = 1, far_edge = 2;

    double x_origin = middle;
    double y_origin = middle;
    int frames = 1;
    bool force = false; ///< load it again although the name is known
};

/// Loads a picture once for each name, and keeps it until the scene ends.
Sprite load_sprite(Game& game, std::string_view name, std::string_view file, const CachedLoad& how = {});

/// What `load_sprite` has loaded.
class SpriteCache {
public:
    /// The latest of that name, or an empty one.
    Sprite find(std::string_view name) const;
    Sprite keep(std::string_view name, OwnedSprite sprite);
    /// Frees the pictures, but remembers the names that failed.
    void end_scene();

private:
    struct Entry {
        std::string name;
        OwnedSprite sprite;
    };

    std::vector<Entry> entries;
};
