#include "frame/scenes/scene_names.h"
#include "minigames/roller_race/roller_race.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"

#include <gmock/gmock.h>

using testing::IsEmpty;
using testing::Le;

namespace {

/// The columns in which every pixel is black.
std::vector<int> black_columns(const Image& picture) {
    std::vector<int> black;
    for (int x = 0; x < picture.width; ++x) {
        bool all_black = true;
        for (int y = 0; y < picture.height && all_black; y += 4)
            all_black = picture.at(x, y) == rgb(0x000000);
        if (all_black)
            black.push_back(x);
    }
    return black;
}

// The scenes that keep the scene's width narrow their picture on a wide display; the sides show the
// scene's backdrop going on, at first and while the scene plays.
TEST(WideDisplay, NoColumnOfTheOlderScenesIsBlack) {
    // The garage's child would leave it at once.
    for (const auto& [scene, child_plays] :
         {std::pair{rm_mulcher, true}, {rm_RollerGame, true}, {rm_garage, false}, {rm_warehouse, true}}) {
        SCOPED_TRACE(scene.name);
        Pilot pilot({.device = DeviceKind::desktop, .display = {2400, 1080}});
        pilot.go_to(scene);
        pilot.step(seconds(1));
        const Image first = pilot.shot();
        ASSERT_EQ(first.width, 2400);
        EXPECT_THAT(black_columns(first), IsEmpty());
        if (child_plays)
            pilot.play(seconds(8));
        else
            pilot.step(seconds(8));
        ASSERT_EQ(pilot.world().scene(), scene);
        EXPECT_THAT(black_columns(pilot.shot()), IsEmpty());
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

// Road behind the runner goes, but never where the display still shows it: at every size the road and its
// earth run on past the left edge, with no cut end over bare meadow.
TEST(WideDisplay, RollerRaceRoadReachesTheLeftEdge) {
    for (const Vec2 display : {Vec2{2400, 1080}, Vec2{1280, 720}, Vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.device = DeviceKind::desktop, .display = display, .seed = 3});
        pilot.go_to(rm_RollerGame);
        double road_start = -1e9; // the most that the road's left end came into view, in pixels
        pilot.after_frame = [&] {
            double left = 1e9;
            for (const obj_roadPart& piece : pilot.world().all<obj_roadPart>())
                left = std::min(left, piece.position.x);
            road_start = std::max(road_start, pilot.on_display({left, 0}).x);
        };
        pilot.play(seconds(12));
        ASSERT_EQ(pilot.world().scene(), rm_RollerGame);
        EXPECT_THAT(road_start, Le(0));
    }
}

} // namespace
