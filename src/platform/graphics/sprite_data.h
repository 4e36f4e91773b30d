// All that is known of one sprite.
#pragma once

#include "platform/graphics/draw_list.h"

struct SkeletonData;
class Value;

struct SpriteData {
    Vec2 size;
    // These three are measured from the frame's top-left corner.
    Vec2 origin;
    Vec2 authored_origin;
    Rect hit_box;
    /// Where each run of an exact shape ends, counting unit cells row by row. The first run is empty cells.
    std::vector<int> run_ends;
    const Value* markers = nullptr;
    std::vector<Cutout> frames;
    std::shared_ptr<const SkeletonData> skeleton;

    /// A sprite of one frame that is hit all over.
    static SpriteData of(const Cutout& picture, Vec2 origin);

    /// Rounded down and wrapped. There must be frames.
    const Cutout& frame(double number) const;
    /// `point` is measured from the top-left corner.
    bool hits(Vec2 point) const;
    /// Turns its one frame into that many, which lay side by side in it.
    void cut_strip(int count);
};
