/*
 * Paints small scenes through an Easel and compares chosen pixels, draw calls, texture bytes and
 * log entries with values worked out by hand. A scene is a lambda given to paint, and the Image
 * that comes back goes to shows with a list of {x, y, colour}. What blend, shader, rehearse and
 * into switch on lasts as long as the object they return, so the ends of blocks and lambdas decide
 * which drawings are affected. The counters in graphics are read right after the paint they belong
 * to, before another one changes them.
 */
#include "platform/graphics/easel.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace colours;

// GoogleTest builds a new fixture object for each test, so each one starts with an Easel of its
// own and reaches its members by name.
struct Drawing : testing::Test, Easel {};

TEST_F(Drawing, PlacesSpritesByOriginScaleAndAngle) {
    const Image image = paint([&] {
        painter.sprite(spr_quarters, {30, 30});
        // The 40 pixel square is red, lime, blue and white by quarters, with its origin in the
        // middle. At 90 degrees lime moves from top right to top left, so angles turn
        // anticlockwise.
        painter.sprite(spr_quarters, {100, 30}, {.angle = 90});
        painter.sprite(spr_quarters, {200, 30}, {.scale = {-2, 1}});
        // A part is placed by its corner and not by the sprite's origin: the lime quarter covers
        // 10 to 30 across and 100 to 120 down.
        painter.sprite_part(spr_quarters, {20, 0, 40, 20}, {10, 100});
        painter.sprite_stretched(spr_right_half, {100, 100, 300, 120});
        painter.sprite(Sprite("spr_three_frames"), {10, 200}, {.frame = -0.5});
        // Moving the origin must change only what is drawn afterwards. The first sprite still
        // begins at 10, which is 30 - 20, while the next one has its corner at {100, 200}.
        sprites.set_origin(spr_quarters, {});
        painter.sprite(spr_quarters, {100, 200});
    });
    EXPECT_TRUE(
        shows(image, {{11, 11, red}, {8, 11, black}, {48, 11, lime}, {20, 40, blue}, {52, 40, black}}));
    EXPECT_TRUE(shows(image, {{90, 20, lime}, {90, 40, red}, {235, 20, red}, {165, 20, lime}}));
    EXPECT_TRUE(shows(image, {{20, 110, lime}, {5, 110, black}, {20, 125, black}}));
    // The left half of this frame is empty, and stretching keeps it so: the 200 pixels from 100
    // turn lime only at 200.
    EXPECT_TRUE(shows(image, {{195, 110, black}, {205, 110, lime}, {295, 110, lime}}));
    EXPECT_TRUE(shows(image, {{14, 204, blue}, {110, 210, red}}));
}

TEST_F(Drawing, TintsPaintsBlendsAndShapesShareOneDrawCall) {
    const Image image = paint([&] {
        painter.rectangle({0, 0, 400, 100}, {rgb(0x000080)});
        painter.sprite(spr_quarters, {30, 30}, {.tint = yellow, .alpha = 0.5});
        // Flat paint ignores the picture's own colours. {90, 40} lies in the blue quarter, which a
        // yellow tint alone would turn black.
        painter.sprite(spr_quarters, {100, 30}, {.tint = yellow, .paint = Paint::flat});
        painter.circle({300, 200}, 20, {red});
        painter.sprite(spr_quarters, {200, 30}, {.paint = Paint::grey});
        // This lies wholly to the left of the view. It must be dropped before batching, or it
        // would interrupt the single draw call.
        painter.sprite(Sprite("spr_plank"), {-500, 30});
        const auto adding = painter.blend(Blend::additive);
        painter.sprite(spr_quarters, {300, 30});
    });
    // White tinted yellow at half strength over 0x000080 gives 0x808040. Grey turns pure red into
    // 0x4c, about 0.3 of 255, and additive red keeps the blue beneath it, giving 0xff0080.
    EXPECT_TRUE(shows(
        image,
        {{40, 40, rgb(0x808040)}, {90, 40, yellow}, {190, 20, rgb(0x4c4c4c)}, {290, 20, rgb(0xff0080)}}));
    EXPECT_EQ(graphics.draw_calls(), 1);
}

TEST_F(Drawing, JoinsBatchesOnlyWhereTheOrderCannotShow) {
    // The plank covers 100 to 200 across and 10 to 30 down. A last sprite at {30, 200} is clear of
    // it and may join the first sprite's batch, hence two calls for three sprites. At {150, 30} it
    // overlaps the plank and has to stay on top.
    const auto sandwich = [&](Vec2 top) {
        painter.sprite(spr_quarters, {30, 30});
        painter.sprite(Sprite("spr_plank"), {100, 20});
        painter.sprite(spr_quarters, top);
    };
    paint([&] { sandwich({30, 200}); });
    EXPECT_EQ(graphics.draw_calls(), 2);
    EXPECT_TRUE(shows(paint([&] { sandwich({150, 30}); }), {{140, 20, red}}));
}

TEST_F(Drawing, AnOpaqueBackdropFillsItsViewportToTheEdgeAndStillFades) {
    const auto backdrop = [&](double alpha) {
        return paint([&] {
            graphics.set_view({1000, 0, 1400, 300}, {20, 0, 380, 270});
            // Red would show through wherever the wall left a gap at the edge. The clear keeps to
            // the viewport as well, since column 19 stays black.
            painter.clear(red);
            painter.sprite(spr_wall, {1000, 0}, {.alpha = alpha});
        });
    };
    EXPECT_TRUE(shows(backdrop(1), {{20, 0, blue}, {379, 269, blue}, {19, 0, black}, {200, 270, black}}));
    // At half strength the wall must be blended and not simply copied: blue over red gives
    // 0x800080.
    EXPECT_TRUE(shows(backdrop(0.5), {{200, 100, rgb(0x800080)}}));
}

TEST_F(Drawing, ShapesHaveTheirSizeAndSmoothEdges) {
    const Image image = paint([&] {
        painter.circle({50.5, 50.5}, 30, {white});
        painter.circle({150, 50}, 30, {.colour = red, .outline = 6});
        painter.rounded_rectangle({200, 20, 300, 80}, 20, {lime});
        painter.line({20, 150.5}, {120, 150.5}, 4, {white});
        painter.rectangle({200, 150, 300, 200}, {.colour = white, .alpha = 0.5, .outline = 4});
    });
    EXPECT_TRUE(shows(image, {{50, 50, white}, {79, 50, white}, {81, 50, black}, {75, 75, black}}));
    // The circle ends at 50.5 + 30 = 80.5, halfway through pixel 80, so that pixel is about half
    // lit.
    EXPECT_NEAR(image.at(80, 50).red, 128, 20);
    EXPECT_TRUE(shows(image, {{150, 50, black}, {178, 50, red}, {184, 50, black}}));
    EXPECT_TRUE(shows(image, {{202, 22, black}, {250, 21, lime}, {201, 50, lime}}));
    // The line is 4 thick around 150.5 and so ends at 152.5: row 152 is half covered and row 153
    // not at all.
    EXPECT_TRUE(shows(image, {{70, 150, white}, {70, 152, grey}, {70, 153, black}}));
    EXPECT_TRUE(shows(image, {{200, 150, grey}, {250, 198, grey}, {250, 175, black}}));
}

TEST_F(Drawing, StripsBlendColoursAndRepeatATrimmedFrame) {
    const Image image = paint([&] {
        // Vertices come in pairs, top then bottom. The width is 201 so that the centre of pixel
        // 100, at 100.5, is exactly halfway between red and blue.
        const Vertex faded[] = {
            {{0, 0}, {}, red}, {{0, 20}, {}, red}, {{201, 0}, {}, blue}, {{201, 20}, {}, blue}};
        painter.strip(faded);
        // The picture position runs from 0 to 2 across 200 pixels, so the frame appears twice, 100
        // pixels each. Its empty left half must count in every repeat, which gives black, lime,
        // black, lime.
        const Vertex twice[] = {
            {{0, 50}, {0, 0}}, {{0, 90}, {0, 1}}, {{200, 50}, {2, 0}}, {{200, 90}, {2, 1}}};
        painter.strip(twice, spr_right_half);
    });
    EXPECT_TRUE(shows(
        image,
        {{100, 10, rgb(0x800080)}, {25, 70, black}, {75, 70, lime}, {125, 70, black}, {175, 70, lime}}));
}

TEST_F(Drawing, DrawsASkeletonAtAFrameAndMirrored) {
    const Image image = paint([&] {
        painter.sprite(spr_lever, {200, 50}, {.scale = {-1, 1}, .tint = red});
        painter.skeleton(spr_lever, "pull", "", {200, 250}, {.frame = 5});
    });
    // The lever reaches to the right of its origin, so the mirrored one lies to the left of 200.
    // At frame 5 of "pull" it points up and to the right, through a point 50 across and 50 up from
    // its origin.
    EXPECT_TRUE(shows(image, {{120, 50, red}, {280, 50, black}, {250, 200, white}, {280, 250, black}}));
}

TEST_F(Drawing, ShadersKnowTheirPlaceTheirInputsAndOtherPictures) {
    // step gives 0 left of edges[1] and 1 from there on, so the sprite is cut off at a place in
    // the scene, wherever the sprite itself stands.
    constexpr Shader cut{"cut", R"(
        uniform float edges[2];
        vec4 shade() { return sprite_colour() * step(edges[1], scene_position.x); })"};
    constexpr Shader stamp{"stamp", R"(
        uniform Picture pattern;
        uniform vec2 repeats;
        vec4 shade() { return repeated(pattern, frame_position * repeats); })"};
    const Image image = paint([&] {
        {
            const auto cutting = painter.shader(cut);
            painter.set_uniform_array("edges", std::array{0.0, 50.0});
            painter.sprite(spr_lever, {0, 20});
            // The new value holds only for later sprites. The lever already drawn must keep its
            // cut at 50 even if the drawing is sent off later.
            painter.set_uniform_array("edges", std::array{0.0, 80.0});
            painter.sprite(spr_lever, {0, 50}, {.tint = red});
        }
        // The inner block has ended and the cutting shader with it, so this lever shows from its
        // left end.
        painter.sprite(spr_lever, {0, 80});
        const auto stamping = painter.shader(stamp);
        painter.set_sampler("pattern", spr_quarters);
        painter.set_uniform("repeats", {2, 1});
        painter.sprite(spr_right_half, {100, 100});
    });
    EXPECT_TRUE(
        shows(image, {{45, 20, black}, {55, 20, white}, {75, 50, black}, {85, 50, red}, {10, 80, white}}));
    EXPECT_TRUE(shows(image, {{150, 110, red}, {170, 110, lime}, {150, 130, blue}}));
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(Drawing, ABrokenShaderIsLoggedAndLeftOut) {
    const Image image = paint([&] {
        const auto broken = painter.shader({"broken", "vec4 shade() { return nonsense; }"});
        painter.sprite(spr_quarters, {30, 30});
    });
    EXPECT_TRUE(shows(image, {{20, 20, red}}));
    // One entry exactly: the failure is logged once, and the sprite is drawn as if no shader had
    // been set.
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("nonsense")));
}

/// Rehearses the sprite at `at` until what a rehearsal reads, on a thread of its own, has arrived.
Image rehearse_until_read(Easel& easel, Vec2 at, Sprite sprite = spr_quarters) {
    constexpr int longest = 5000;
    Image image;
    // Frame 0 always runs, so there is an image to return even when textures are already held.
    // After 5000 frames the loop gives up without failing, and the caller's own checks have to
    // notice.
    for (int frame = 0; frame < longest && (frame == 0 || easel.graphics.texture_bytes() == 0); ++frame) {
        image = easel.paint([&] {
            easel.painter.clear(yellow);
            // The clear comes before this and is real, which is why the returned image is yellow.
            // What follows is only rehearsed.
            const auto rehearsal = easel.painter.rehearse();
            easel.painter.sprite(sprite, at);
        });
        if (frame > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return image;
}

TEST_F(Drawing, ARehearsalShowsNothingAndReadsOnlyWhatWouldBeInView) {
    const auto rehearse_at = [&](Vec2 at) {
        return paint([&] {
            painter.clear(yellow);
            const auto rehearsal = painter.rehearse();
            painter.sprite(spr_quarters, at);
        });
    };
    // At {-100, -100} the sprite ends at -80, out of view. This has to come first, while no
    // texture has been read that would hide a mistaken one.
    rehearse_at({-100, -100});
    EXPECT_EQ(graphics.texture_bytes(), 0u);
    const Image image = rehearse_until_read(*this, {30, 30});
    EXPECT_GT(graphics.texture_bytes(), 0u);
    EXPECT_TRUE(shows(image, {{20, 20, yellow}, {40, 40, yellow}}));
    EXPECT_EQ(graphics.draw_calls(), 0);
    // Kept to compare with the real drawing below: an equal count means that it had nothing left
    // to load.
    const std::size_t read = graphics.texture_bytes();
    EXPECT_TRUE(shows(paint([&] {
                          painter.sprite(spr_quarters, {30, 30});
                      }),
                      {{20, 20, red}, {40, 40, colours::white}}));
    EXPECT_EQ(graphics.texture_bytes(), read) << "what was read ahead is drawn as it is";
    EXPECT_THAT(logged, testing::IsEmpty());
}

// A page that cannot be read ahead is read again on the game's own thread, which logs it, once.
TEST(DamagedPages, ReadAheadAreLoggedOnceOnTheGamesThread) {
    const TemporaryFolder folder;
    std::filesystem::copy(TestRuntime::package_folder(), folder.path(),
                          std::filesystem::copy_options::recursive);
    const std::string page = "pages/drawing_0@2.page";
    // The stream is a temporary and closes at the end of this statement, so the damaged page is
    // complete on disk before the Easel opens the folder.
    std::ofstream(folder.path() + "/" + page, std::ios::trunc) << "damaged";
    Easel easel(folder.path());
    rehearse_until_read(easel, {30, 30});
    // Several frames, because a page that failed must not be logged again each time it is wanted.
    for (int frame = 0; frame < 3; ++frame)
        easel.paint([&] { easel.painter.sprite(spr_quarters, {30, 30}); });
    EXPECT_THAT(easel.logged, testing::ElementsAre("malformed picture " + page));
}

TEST_F(Drawing, WithoutPixelsNothingIsLoadedButMissingNamesAreLogged) {
    Canvas canvas(graphics, {50, 50});
    const OwnedSprite words = graphics.text_sprite("Dig", {});
    // The false asks for a frame without pixels. Drawing calls then load no textures but still
    // look up their names, so mistakes come to light.
    graphics.begin_frame(display, false);
    painter.sprite(words, {});
    painter.sprite(Sprite("spr_nowhere"), {});
    painter.skeleton(spr_lever, "dance", "", {});
    {
        const auto inside = painter.into(canvas);
        painter.sprite(spr_quarters, {});
    }
    painter.canvas(canvas, {});
    graphics.end_frame();
    EXPECT_EQ(graphics.texture_bytes(), 0u);
    EXPECT_THAT(logged, testing::ElementsAre("spr_nowhere", testing::HasSubstr("dance")));
}

TEST_F(Drawing, TexturesFollowTheScenesAndTheDisplay) {
    const auto draw = [&] { painter.sprite(spr_quarters, {30, 30}); };
    paint(draw);
    const std::size_t normal = graphics.texture_bytes();
    // An empty frame alone frees nothing. Textures go only when a scene has ended and the next
    // frame has not asked for them.
    paint([] {});
    EXPECT_EQ(graphics.texture_bytes(), normal);
    graphics.end_scene();
    paint([] {});
    EXPECT_EQ(graphics.texture_bytes(), 0u);

    display = {1920, 1080};
    // The same points hold on the larger display, so the scene keeps its own measure whatever the
    // number of pixels.
    EXPECT_TRUE(shows(paint(draw), {{20, 20, red}, {52, 40, black}}));
    // Drawn above half the size of the larger pages, it holds all of their pixels.
    paint([&] { painter.sprite(spr_quarters, {30, 30}, {.scale = {1.5, 1.5}}); });
    EXPECT_GT(graphics.texture_bytes(), 2 * normal);
}

TEST_F(Drawing, TwoGraphicsTakeTurns) {
    paint([&] { painter.sprite(spr_wall, {}); });
    {
        Easel other;
        other.paint([&] { other.painter.clear(red); });
        // Each Graphics must still read back its own last frame after the other has painted.
        EXPECT_TRUE(shows(graphics.read_pixels(), {{5, 5, blue}}));
        EXPECT_TRUE(shows(other.graphics.read_pixels(), {{5, 5, red}}));
    }
    // The second Graphics is gone by now and must not have taken anything of the first with it.
    // {5, 5} is white because the sprite is centred on the corner of the view.
    EXPECT_TRUE(shows(paint([&] { painter.sprite(spr_quarters, {}); }), {{5, 5, white}}));
}

} // namespace
