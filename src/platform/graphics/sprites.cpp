/*
 * Looks sprites up by handle in a shared table, and wraps those made at run time in a move-only
 * owner that removes them from the table again. A lookup that finds nothing gives zeros, an empty
 * result or null. The table keeps hit shapes relative to the top-left corner while callers speak
 * relative to the origin, so the origin is added or subtracted on the way.
 */
#include "platform/graphics/sprites.h"

#include "platform/graphics/sprite_table.h"
#include "platform/skeleton/skeleton.h"
#include "platform/storage/value.h"

#include <utility>

// The source is left without an owner, so only one destructor removes the sprite from the table.
OwnedSprite::OwnedSprite(OwnedSprite&& other) noexcept
    : sprite(std::exchange(other.sprite, {})), owner(std::exchange(other.owner, nullptr)) {}

OwnedSprite& OwnedSprite::operator=(OwnedSprite&& other) noexcept {
    // The sprite held before leaves with `taken` when the function returns. Moving an object onto
    // itself also works: the swap gives back what `taken` took.
    OwnedSprite taken(std::move(other));
    std::swap(sprite, taken.sprite);
    std::swap(owner, taken.owner);
    return *this;
}

OwnedSprite::~OwnedSprite() {
    if (owner)
        owner->table.remove(sprite);
}

bool Sprites::exists(Sprite sprite) const {
    return table.contains(sprite);
}

Sprite Sprites::named(std::string_view name) const {
    return table.named(name);
}

Vec2 Sprites::size(Sprite sprite) const {
    const SpriteData* data = table.find(sprite);
    return data ? data->size : Vec2{};
}

int Sprites::frame_count(Sprite sprite) const {
    const SpriteData* data = table.find(sprite);
    return !data ? 0 : data->skeleton ? 1 : int(data->frames.size());
}

Vec2 Sprites::origin(Sprite sprite) const {
    const SpriteData* data = table.find(sprite);
    return data ? data->origin : Vec2{};
}

void Sprites::set_origin(Sprite sprite, Vec2 origin) {
    if (SpriteData* data = table.find(sprite))
        data->origin = origin;
}

Rect Sprites::hit_box(Sprite sprite) const {
    const SpriteData* data = table.find(sprite);
    // With an origin of (10, 20), a box whose corner is at (0, 0) comes back with its corner at
    // (-10, -20).
    return data ? data->hit_box.moved(-data->origin) : Rect{};
}

bool Sprites::hits(Sprite sprite, Vec2 point) const {
    const SpriteData* data = table.find(sprite);
    return data && data->hits(point + data->origin);
}

std::vector<Vec2> Sprites::markers(Sprite sprite, std::string_view name) const {
    const SpriteData* data = table.find(sprite);
    std::vector<Vec2> points;
    if (data && data->skeleton)
        points = skeleton_markers(*data->skeleton, name);
    else if (data && data->markers)
        for (const Value& point : (*data->markers)[name].list())
            points.push_back({point[std::size_t{0}].number(), point[1].number()});
    // Marker points are relative to the authored origin. If the origin moves from 10 to 15 across,
    // each point shifts by -5 and so stays on the same spot of the picture.
    for (Vec2& point : points)
        point += data->authored_origin - data->origin;
    return points;
}

std::shared_ptr<const SkeletonData> Sprites::skeleton_data(Sprite sprite) const {
    const SpriteData* data = table.find(sprite);
    return data ? data->skeleton : nullptr;
}

void Sprites::read_ahead(std::span<const Sprite> sprites) {
    table.read_ahead(sprites);
}

OwnedSprite Sprites::load(std::string_view path, int frames) {
    std::optional<SpriteData> data = table.read_file(path);
    if (!data)
        return {};
    // A file that already has several frames is left as it is, whatever `frames` says.
    if (frames > 1 && data->frames.size() == 1)
        data->cut_strip(frames);
    return OwnedSprite(table.add(path, std::move(*data)), this);
}

OwnedSprite Sprites::copy(Sprite sprite) {
    const SpriteData* data = table.find(sprite);
    return data ? OwnedSprite(table.add(sprite.name, *data), this) : OwnedSprite();
}

int Sprites::owned_count() const {
    return table.added_count();
}
