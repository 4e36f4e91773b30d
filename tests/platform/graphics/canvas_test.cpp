/*
 * Tests canvases by drawing into them, painting them in a frame and checking pixels read back.
 * Drawing goes to a canvas for as long as the object returned by into lives, so the braces decide
 * what lands where. Texture bytes show when a canvas has really been drawn out or freed.
 */
#include "platform/graphics/easel.h"

namespace {

using namespace colours;

struct Canvases : testing::Test, Easel {
    void fill(const Rect& area, Colour colour) {
        const auto inside = painter.into(canvas);
        painter.rectangle(area, {colour});
    }

    Canvas canvas{graphics, {100, 100}};
};

TEST_F(Canvases, KeepWhatWasDrawnAndErasedBeforeAnyPicture) {
    {
        const auto inside = painter.into(canvas);
        painter.sprite_stretched(spr_quarters, {0, 0, 100, 100});
        const auto erasing = painter.blend(Blend::erase);
        // Cuts a hole at (75, 25), which shows the yellow at (175, 125) in the frame. The lime at
        // (190, 110) lies about 21 units from its centre, outside the radius of 10.
        painter.circle({75, 25}, 10, {});
    }
    const Image image = paint([&] {
        painter.clear(yellow);
        painter.canvas(canvas, {100, 100});
    });
    EXPECT_TRUE(shows(image, {{125, 125, red}, {125, 175, blue}, {175, 125, yellow}, {190, 110, lime}}));
}

TEST_F(Canvases, WhatWasTakenFromOneDoesNotChangeWithIt) {
    fill({0, 0, 100, 100}, red);
    const OwnedSprite copy = canvas.to_sprite("copy", {50, 50});
    fill({0, 0, 50, 100}, lime);
    const Image image = paint([&] {
        painter.sprite(copy, {50, 50});
        painter.canvas(canvas, {100, 0});
        {
            const auto inside = painter.into(canvas);
            // Drawn into itself, the canvas puts its lime left half over its red right half. The
            // frame's earlier drawing must still show red at (175, 50).
            painter.canvas(canvas, {50, 0});
        }
        painter.canvas(canvas, {200, 0});
        {
            const auto inside = painter.into(canvas);
            // Clearing replaces what was there: half blue over black gives 0x000080, where
            // blending would have left some lime.
            painter.clear(blue, 0.5);
        }
        painter.canvas(canvas, {300, 0});
    });
    EXPECT_TRUE(shows(
        image, {{25, 50, red}, {125, 50, lime}, {175, 50, red}, {275, 50, lime}, {350, 50, rgb(0x000080)}}));
}

TEST_F(Canvases, ALongHistoryIsDrawnOutInsteadOfKept) {
    fill({0, 0, 10, 10}, red);
    for (int round = 0; round < 2000; ++round) {
        const OwnedSprite copy = canvas.to_sprite("copy");
        fill({50, 50, 60, 60}, lime);
    }
    // No frame has been painted yet, so a texture here means the history was already drawn out.
    EXPECT_GT(graphics.texture_bytes(), 0u);
    EXPECT_TRUE(shows(paint([&] { painter.canvas(canvas, {}); }), {{5, 5, red}, {55, 55, lime}}));
    // One texture of 125 by 125 pixels, 62,500 bytes, and nothing left from the 2000 copies.
    EXPECT_EQ(graphics.texture_bytes(), 125u * 125 * 4);
}

TEST_F(Canvases, OutliveScenesButNotTheirOwners) {
    fill({0, 0, 100, 100}, red);
    paint([&] { painter.canvas(canvas, {}); });
    const std::size_t bytes = graphics.texture_bytes();
    {
        const Canvas brief(graphics, {50, 50});
        paint([&] { painter.canvas(brief, {}); });
    }
    graphics.end_scene();
    paint([] {});
    EXPECT_EQ(graphics.texture_bytes(), bytes);
    EXPECT_TRUE(shows(paint([&] { painter.canvas(canvas, {}); }), {{50, 50, red}}));
}

} // namespace
