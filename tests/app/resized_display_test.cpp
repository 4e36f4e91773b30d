#include "frame/dialogs/home_button.h"
#include "frame/help/progress_bar.h"
#include "frame/scenes/scene_names.h"
#include "minigames/bulldozer/bulldozer.h"
#include "minigames/demolition/machine.h"
#include "minigames/mulcher/magnet.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"
#include "quests/windows/windows_quest.h"
#include "stages/drive/hud/distance_line.h"
#include "stages/drive/hud/level_bar.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

constexpr Vec2 first_display{1280, 720};

/// The rows, or the columns, in which nearly every pixel is that colour: black where nothing is drawn, or a
/// scene's bare fill colour. A stray line drawn across a bare band does not hide it.
std::vector<int> bare_lines(const Image& picture, bool rows, Colour bare = rgb(0x000000)) {
    constexpr double nearly_all = 0.9;
    const int lines = rows ? picture.height : picture.width;
    const int across = rows ? picture.width : picture.height;
    std::vector<int> found;
    for (int line = 0; line < lines; ++line) {
        int bare_pixels = 0;
        for (int at = 0; at < across; ++at)
            bare_pixels += (rows ? picture.at(at, line) : picture.at(line, at)) == bare;
        if (bare_pixels >= nearly_all * across)
            found.push_back(line);
    }
    return found;
}

/// Where a control stands from the corners of all that the display shows, in scene units: the home button
/// from the top-right corner, the progress bar on the overlay from the left edge.
struct Insets {
    Vec2 home;
    std::optional<double> bar;
};

Insets insets_of(Pilot& pilot) {
    const Camera& camera = pilot.world().camera;
    const Rect shown = camera.shown(pilot.game().device().display);
    const obj_home_btn* home = pilot.world().first<obj_home_btn>();
    Insets insets{.home = home ? Vec2{shown.right - home->position.x, home->position.y - shown.top} : Vec2{}};
    if (const obj_progressBar* bar = pilot.world().first<obj_progressBar>())
        insets.bar = bar->position.x - (shown.left - camera.view().left);
    return insets;
}

// A window resized while a job game or a quest plays: the scene fills the new shape with no black band, the
// home button keeps its place at the top-right corner of what is shown, the progress bar its place at the
// left edge, a tap on the home button still leaves, and the game goes on meanwhile.
TEST(ResizedDisplay, EveryJobGameFillsTheNewShapeAndGoesOn) {
    constexpr double near = 0.5; ///< scene units
    for (const Scene scene :
         {rm_mulcher_minigame, rm_destroy, rm_truck_minigame, rm_airPlatform, rm_loader, rm_tractor_minigame,
          rm_minigame_road_roller, rm_windows, rm_wallpapers, rm_electric}) {
        for (const Vec2 display : {Vec2{1024, 768}, Vec2{2400, 1080}}) {
            SCOPED_TRACE(testing::Message() << scene.name << " at " << display.x << "x" << display.y);
            Pilot pilot({.device = DeviceKind::desktop, .display = first_display, .seed = 4});
            pilot.go_to(scene);
            pilot.play(seconds(4));
            ASSERT_EQ(pilot.world().scene(), scene);
            const Insets laid_out = insets_of(pilot);

            pilot.game().device().display = display;
            pilot.play(seconds(4));
            ASSERT_EQ(pilot.world().scene(), scene);
            const Image seen = pilot.shot();
            ASSERT_EQ(seen.width, int(display.x));
            EXPECT_THAT(bare_lines(seen, false), IsEmpty()) << "columns";
            EXPECT_THAT(bare_lines(seen, true), IsEmpty()) << "rows";
            EXPECT_THAT(pilot.missing(), IsEmpty());

            const obj_home_btn* home = pilot.world().first<obj_home_btn>();
            ASSERT_NE(home, nullptr);
            const Insets resized = insets_of(pilot);
            EXPECT_NEAR(resized.home.x, laid_out.home.x, near);
            EXPECT_NEAR(resized.home.y, laid_out.home.y, near);
            ASSERT_EQ(resized.bar.has_value(), laid_out.bar.has_value());
            if (laid_out.bar) {
                EXPECT_NEAR(*resized.bar, *laid_out.bar, near);
            }
            const Vec2 corner = pilot.on_display(home->box().corner());
            const Vec2 far_corner = pilot.on_display({home->box().right, home->box().bottom});
            EXPECT_GE(corner.x, 0);
            EXPECT_GE(corner.y, 0);
            EXPECT_LE(far_corner.x, display.x);
            EXPECT_LE(far_corner.y, display.y);

            // The child's fingers come off, as a parent's hand takes over.
            for (int finger = 0; finger < 5; ++finger)
                pilot.up(finger);
            pilot.step(seconds(0.5));
            pilot.tap(*home);
            EXPECT_TRUE(pilot.step_until([&] { return pilot.world().scene() != scene; }, seconds(5)));
        }
    }
}

} // namespace

// The drive's sky and meadow follow all that the display shows, not only the view it was laid out for: a
// window made taller while the vehicle climbs shows no band of the bare colour behind the sky.
TEST(ResizedDisplay, TheDrivesSkyFillsATallerWindow) {
    constexpr Colour behind_the_sky = rgb(0x00ffff);
    Pilot pilot({.device = DeviceKind::desktop, .display = first_display, .seed = 5});
    pilot.go_to(rm_game, Vehicle::tractor, true);
    pilot.play(seconds(3));
    pilot.game().device().display = {1024, 768};
    for (int look = 0; look < 4; ++look) {
        pilot.play(seconds(3));
        ASSERT_EQ(pilot.world().scene(), rm_game);
        EXPECT_THAT(bare_lines(pilot.shot(), true, behind_the_sky), IsEmpty()) << "after " << look;
    }
}

// The drive's gauge, the endless drive's level bar or the story's distance line, keeps its place from the
// top-left corner of all that a resized window shows, wider or taller, and the home button still leaves.
TEST(ResizedDisplay, TheDrivesGaugeKeepsToTheTopLeftCorner) {
    constexpr double near = 0.5; ///< scene units
    for (const bool endless : {true, false}) {
        for (const Vec2 display : {Vec2{2400, 1080}, Vec2{1024, 768}}) {
            SCOPED_TRACE(testing::Message() << (endless ? "endless" : "story") << " at " << display.x);
            Pilot pilot({.device = DeviceKind::desktop, .display = first_display, .seed = 5});
            pilot.go_to(rm_game, Vehicle::mulcher, endless);
            pilot.play(seconds(3));
            const auto gauge = [&]() -> const Entity* {
                if (endless)
                    return pilot.world().first<obj_pr_race>();
                return pilot.world().first<obj_pr_line>();
            };
            ASSERT_NE(gauge(), nullptr);
            const auto inset = [&] {
                const Camera& camera = pilot.world().camera;
                return gauge()->position -
                       camera.to_overlay(camera.shown(pilot.game().device().display).corner());
            };
            const Vec2 laid_out = inset();

            pilot.game().device().display = display;
            pilot.play(seconds(3));
            ASSERT_EQ(pilot.world().scene(), rm_game);
            ASSERT_NE(gauge(), nullptr);
            EXPECT_NEAR(inset().x, laid_out.x, near);
            EXPECT_NEAR(inset().y, laid_out.y, near);

            for (int finger = 0; finger < 5; ++finger)
                pilot.up(finger);
            pilot.step(seconds(0.5));
            pilot.tap(*pilot.world().first<obj_home_btn>());
            EXPECT_TRUE(pilot.step_until([&] { return pilot.world().scene() != rm_game; }, seconds(5)));
        }
    }
}

// The bulldozer's stick keeps its place from the bottom-left corner of all that a resized window shows, and a
// finger put on it there takes it and pushes it, even where that corner lies past the site's view.
TEST(ResizedDisplay, TheBulldozersStickKeepsToTheBottomLeftCorner) {
    constexpr double near = 0.5; ///< scene units
    for (const Vec2 display : {Vec2{2400, 1080}, Vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.device = DeviceKind::desktop, .display = first_display, .seed = 4});
        pilot.go_to(rm_tractor_minigame, Vehicle::tractor);
        pilot.step(seconds(2));
        const auto* stick = pilot.world().first<obj_traktor_control>();
        ASSERT_NE(stick, nullptr);
        const auto inset = [&] {
            const Rect shown = pilot.world().camera.shown(pilot.game().device().display);
            return stick->point_draw_static_joystick - Vec2{shown.left, shown.bottom};
        };
        const Vec2 laid_out = inset();

        pilot.game().device().display = display;
        pilot.step(2);
        EXPECT_NEAR(inset().x, laid_out.x, near);
        EXPECT_NEAR(inset().y, laid_out.y, near);

        const Vec2 rest = stick->point_draw_static_joystick;
        pilot.down(0, pilot.on_display(rest));
        pilot.step();
        pilot.move(0, pilot.on_display(rest + Vec2{0, -obj_traktor_control::reach}));
        pilot.step(3);
        EXPECT_TRUE(stick->pressed);
        EXPECT_NEAR(stick->dist_to_mouse, obj_traktor_control::reach, near);
        pilot.up(0);
        pilot.step();
        EXPECT_FALSE(stick->pressed);
    }
}

// The mulcher's magnet waits out of sight until it is called: a window made wider does not bring it in.
TEST(ResizedDisplay, TheMulchersMagnetWaitsOutOfSightOfAWiderWindow) {
    Pilot pilot({.device = DeviceKind::desktop, .display = first_display, .seed = 4});
    pilot.go_to(rm_mulcher_minigame);
    pilot.step(seconds(2));
    const obj_mulcher_magnet* magnet = pilot.world().first<obj_mulcher_magnet>();
    ASSERT_NE(magnet, nullptr);
    ASSERT_GT(pilot.on_display(magnet->box().corner()).x, first_display.x);
    for (const Vec2 display : {Vec2{2400, 1080}, first_display}) {
        pilot.game().device().display = display;
        pilot.step(seconds(1));
        EXPECT_GT(pilot.on_display(magnet->box().corner()).x, display.x) << display.x;
    }
}

// The truck's course keeps the hall's floor under all that a taller window shows, as the camera follows the
// truck up and down.
TEST(ResizedDisplay, TheTruckCoursesFloorReachesTheFootOfATallerWindow) {
    Pilot pilot({.device = DeviceKind::desktop, .display = first_display, .seed = 4});
    pilot.go_to(rm_truck_minigame);
    pilot.play(seconds(6));
    pilot.game().device().display = {1024, 768};
    for (int look = 0; look < 5; ++look) {
        pilot.play(seconds(3));
        ASSERT_EQ(pilot.world().scene(), rm_truck_minigame);
        EXPECT_THAT(bare_lines(pilot.shot(), true), IsEmpty()) << "after " << look;
    }
}

// A finger that holds on through a resize keeps what it holds, and goes on landing where things are drawn on
// the new shape: the wrecking ball follows it to the end, and the windows quest's arrow, drawn from the
// fallen worker, chooses the frame where it is let go.
TEST(ResizedDisplay, AFingerHeldThroughAResizeKeepsItsHold) {
    constexpr Vec2 wider{2400, 1080};
    constexpr double finger_slip = 2; ///< scene units
    {
        Pilot pilot({.device = DeviceKind::desktop, .display = first_display, .seed = 4});
        pilot.go_to(rm_destroy, Vehicle::destroyer);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_ball>(); }, seconds(10)));
        // The ball hangs still once the machine has driven in.
        pilot.step(seconds(4));
        const auto* ball = pilot.world().first<obj_ball>();
        pilot.down(0, pilot.on_display(ball->position));
        pilot.step(3);
        pilot.game().device().display = wider;
        pilot.step(2);
        const Vec2 pulled_back = ball->anchor_point() + Vec2{170, -60};
        pilot.move(0, pilot.on_display(pulled_back));
        pilot.step(seconds(0.5));
        EXPECT_TRUE(ball->drag);
        EXPECT_LT(distance(ball->position, ball->anchor_point() + ball->drag_offset(pulled_back)),
                  finger_slip);
        pilot.up(0);
        pilot.step(2);
        EXPECT_FALSE(ball->drag);
    }
    {
        Pilot pilot({.device = DeviceKind::desktop, .display = first_display, .seed = 4});
        pilot.go_to(rm_windows);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_windows_arrow>(); }, seconds(10)));
        const auto* quest = pilot.world().first<obj_windows_controller>();
        const auto* arrow = pilot.world().first<obj_windows_arrow>();
        ASSERT_TRUE(pilot.step_until([&] { return arrow->mt_enable; }, seconds(20)));
        ASSERT_EQ(quest->stage, 0);
        const Vec2 worker = quest->sources()[0].centre();
        const Vec2 frame = quest->targets()[0].centre();
        pilot.down(0, pilot.on_display(worker));
        for (int step = 1; step <= 4; ++step) {
            pilot.move(0, pilot.on_display(mix(worker, frame, step / 8.0)));
            pilot.step(2);
        }
        pilot.game().device().display = wider;
        pilot.step(2);
        for (int step = 5; step <= 8; ++step) {
            pilot.move(0, pilot.on_display(mix(worker, frame, step / 8.0)));
            pilot.step(2);
        }
        pilot.up(0);
        EXPECT_TRUE(pilot.step_until([&] { return quest->stage >= 2; }, seconds(20)));
    }
}
