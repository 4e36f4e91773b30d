/*
 * Picks a sprite's frame, tests points against its shape and cuts a strip into frames.
 */
#include "platform/graphics/sprite_data.h"

SpriteData SpriteData::of(const Cutout& picture, Vec2 origin) {
    return {.size = picture.size,
            .origin = origin,
            .authored_origin = origin,
            .hit_box = Rect::at({}, picture.size),
            .frames = {picture}};
}

const Cutout& SpriteData::frame(double number) const {
    if (frames.size() == 1)
        return frames.front();
    // The tolerance lets a number just short of a whole one count as that one.
    return frames[std::size_t(wrap(std::floor(number + tolerance), double(frames.size())))];
}

bool SpriteData::hits(Vec2 point) const {
    if (!hit_box.contains(point))
        return false;
    if (run_ends.empty())
        return true;
    const double columns = std::ceil(size.x);
    if (point.x < 0 || point.y < 0 || point.x >= columns)
        return false;
    // Odd runs are solid. With 4 columns and ends 5 and 7, point (1, 1) is cell 5, in run 1, and
    // hits; cell 7 is past the end and misses.
    const auto run = std::ranges::upper_bound(run_ends, int(point.y) * int(columns) + int(point.x));
    return run != run_ends.end() && (run - run_ends.begin()) % 2 == 1;
}

void SpriteData::cut_strip(int count) {
    const Cutout strip = frames.front();
    size.x /= count;
    hit_box = Rect::at({}, size);
    run_ends.clear();
    frames.clear();
    for (int index = 0; index < count; ++index) {
        const Vec2 corner{size.x * index, 0};
        Cutout& cut = frames.emplace_back(strip.clipped(Rect::at(corner, size)));
        // Each frame's area is measured from its own corner, not the strip's.
        cut.area = cut.area.moved(-corner);
        cut.size = size;
    }
}
