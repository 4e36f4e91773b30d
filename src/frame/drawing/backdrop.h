// A picture or skeleton from "spr/" that just stands there, and is freed with its scene.
#pragma once

#include "frame/actor.h"

/// `create<Backdrop>(world().scene_centre(), 20, garage_png)`
class Backdrop : public Actor {
public:
    /// The middle of a picture that fills the largest camera, from its top-left corner.
    static constexpr Vec2 full_scene_origin{720, 400};

    /// Without an origin it keeps the one that it was drawn with.
    Backdrop(const Birth& birth, std::string_view path, std::optional<Vec2> origin = {});

private:
    void on_draw(Painter& painter) override;

    OwnedSprite picture;
};
