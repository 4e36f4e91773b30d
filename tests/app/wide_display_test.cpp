#include "frame/scenes/scene_names.h"
#include "menus/garage/garage.h"
#include "minigames/roller_race/roller.h"
#include "minigames/roller_race/roller_race.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"

#include <gmock/gmock.h>

using testing::Gt;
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

/// The share of the pixels of columns [left, right) and rows [top, bottom) that differ between the shots.
double share_changed(const Image& a, const Image& b, int left, int right, int top, int bottom) {
    int changed = 0;
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            changed += a.at(x, y) != b.at(x, y);
    return double(changed) / ((right - left) * (bottom - top));
}

/// The moving thing is drawn on both sides of the view's edge at x: it changes the pixels just left of it
/// and just right of it, when it is shot and then shot hidden.
void expect_whole_across(Pilot& pilot, Entity& moving, int x) {
    const Vec2 top_left = pilot.on_display(moving.box().corner());
    const Vec2 bottom_right = pilot.on_display({moving.box().right, moving.box().bottom});
    ASSERT_LT(top_left.x, x - 40);
    ASSERT_GT(bottom_right.x, x + 40);
    const int top = int(top_left.y) + 10;
    const int bottom = int(bottom_right.y) - 10;
    const Image seen = pilot.shot();
    moving.visible = false;
    const Image hidden = pilot.shot();
    moving.visible = true;
    EXPECT_THAT(share_changed(seen, hidden, x - 30, x, top, bottom), Gt(0.2)) << "left of the edge";
    EXPECT_THAT(share_changed(seen, hidden, x, x + 30, top, bottom), Gt(0.2)) << "right of it";
}

// On a display wider than the older fit's view, what moves across the view's edge is not sliced there: the
// garage's vehicles coming in and driving out, and the race's roller ahead of the runner.
TEST(WideDisplay, WhatMovesAcrossTheViewsEdgeIsDrawnOnBothSidesOfIt) {
    constexpr int left_edge = 240;
    constexpr int right_edge = 2160;
    {
        SCOPED_TRACE("garage");
        Pilot pilot({.device = DeviceKind::desktop, .display = {2400, 1080}});
        pilot.world().define_scene(rm_game, {1024, 575}, [] {});
        pilot.set("tran_progress", 5);
        pilot.go_to(rm_garage);
        pilot.step(seconds(1));
        pilot.tap(*pilot.world().first<obj_machine_btn_garage>(
            [](const obj_machine_btn_garage& card) { return card.machine_number == 2; }));
        const auto straddles = [&](int x, bool coming) {
            for (obj_machine_garage& machine : pilot.world().all<obj_machine_garage>())
                if ((machine.tar_x < pilot.world().scene_size().x) == coming &&
                    pilot.on_display(machine.box().corner()).x < x - 60 &&
                    pilot.on_display({machine.box().right, 0}).x > x + 60)
                    return &machine;
            return static_cast<obj_machine_garage*>(nullptr);
        };
        ASSERT_TRUE(pilot.step_until([&] { return straddles(left_edge, true) != nullptr; }, seconds(2)));
        expect_whole_across(pilot, *straddles(left_edge, true), left_edge);
        ASSERT_TRUE(pilot.step_until([&] { return straddles(right_edge, false) != nullptr; }, seconds(2)));
        expect_whole_across(pilot, *straddles(right_edge, false), right_edge);
    }
    {
        SCOPED_TRACE("roller race");
        Pilot pilot({.device = DeviceKind::desktop, .display = {2400, 1080}, .seed = 3});
        pilot.go_to(rm_RollerGame);
        obj_MGroller* roller = pilot.world().first<obj_MGroller>();
        ASSERT_NE(roller, nullptr);
        ASSERT_TRUE(pilot.step_until(
            [&] {
                return pilot.on_display(roller->box().corner()).x < right_edge - 60 &&
                       pilot.on_display({roller->box().right, 0}).x > right_edge + 60;
            },
            seconds(8))); // it putters a moment and pulls away gently before it gets there
        expect_whole_across(pilot, *roller, right_edge);
    }
}

} // namespace
