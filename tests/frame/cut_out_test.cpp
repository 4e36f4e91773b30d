/*
 * Takes one screenshot of an empty scene and one with a sprite drawn through the cut-out shader,
 * then compares them pixel by pixel on both sides of the cut.
 */
#include "frame/actor.h"
#include "frame/drawing/cut_out.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"

#include "assets/frame/controls.h"

#include <gtest/gtest.h>

namespace {

struct CutPicture final : Actor {
    using Actor::Actor;
    // Empty means the sprite is drawn whole. The test fills it in after creation, since the
    // rectangle is worked out from the picture's own box.
    std::optional<Rect> cut;

    void on_create() override { set_sprite(spr_home_btn); }
    void on_draw(Painter& painter) override {
        if (!cut)
            return draw_self(painter);
        const Painter::Scope scope = painter.shader(shd_rectCutOut);
        painter.set_uniform("v_rect", {cut->left, cut->top, cut->right, cut->bottom});
        draw_self(painter);
    }
};

TEST(CutOut, NothingIsDrawnOutsideTheRectangle) {
    // Box coordinates serve as pixel indexes below, so one scene unit has to be one pixel of this
    // display.
    Pilot pilot({.display = {1024, 575}});
    pilot.go_to(rm_windows);
    World& world = pilot.world();
    // Clears the scene first, so the picture is the one difference between the two shots.
    world.remove_all<Actor>();
    const Image bare = pilot.shot();
    CutPicture& picture = world.create<CutPicture>(world.scene_centre(), -100);
    const Rect box = picture.box();
    picture.cut = Rect{box.left, box.top, box.centre().x, box.bottom};
    const Image cut = pilot.shot();

    int left_changed = 0;
    int right_changed = 0;
    for (int y = int(box.top) + 2; y < int(box.bottom) - 2; ++y)
        for (int x = int(box.left) + 2; x < int(box.right) - 2; ++x) {
            // Two pixels are left out at the borders and around the cut, where edges may blend.
            // For a box from 100 to 200 the left count takes x from 102 to 147 and the right one
            // from 153 to 197.
            const bool changed = cut.at(x, y) != bare.at(x, y);
            if (x < box.centre().x - 2)
                left_changed += changed;
            else if (x > box.centre().x + 2)
                right_changed += changed;
        }
    // Guards against an empty pass: had the sprite not been drawn at all, the right side would be
    // unchanged too.
    EXPECT_GT(left_changed, 100);
    EXPECT_EQ(right_changed, 0);
}

} // namespace
