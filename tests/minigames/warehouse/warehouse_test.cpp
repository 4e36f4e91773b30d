#include "frame/developer/test_menu.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"
#include "minigames/warehouse/warehouse.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "platform/skeleton/skeleton.h"
#include "platform/world/type_name.h"

#include <gmock/gmock.h>

#include <limits>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

TEST(Warehouse, EachPairOfShelvesOfAKindMarksNeighbouringLevels) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        Pilot pilot({.device = DeviceKind::desktop, .seed = seed});
        pilot.go_to(rm_warehouse, Vehicle::loader);
        std::vector<int> levels;
        for (const obj_shelf& shelf : pilot.world().all<obj_shelf>())
            levels.push_back(shelf.polka);
        ASSERT_EQ(levels.size(), 10u);
        for (std::size_t pair = 0; pair < levels.size(); pair += 2) {
            EXPECT_LE(levels[pair], 1);
            EXPECT_EQ(levels[pair + 1], levels[pair] + 1);
        }
    }
}

// The developer's skip: numpad + passes the box to the next one with a tenth on the bar. It is not a box set
// down, so it sends no "item_first", nor does the next box, which is the second.
TEST(Warehouse, SkippingABoxWithNumpadPlusSendsNoFirstItem) {
    Pilot pilot({.device = DeviceKind::desktop});
    pilot.go_to(rm_warehouse, Vehicle::loader);
    pilot.step(seconds(1));
    const auto* car = pilot.world().first<obj_carWH>();
    ASSERT_NE(car, nullptr);
    pilot.key(Key::keypad_plus, true);
    pilot.step();
    pilot.key(Key::keypad_plus, false);
    pilot.step();
    EXPECT_EQ(car->goal_number, 1);
    EXPECT_EQ(pilot.count_logged(analytics, "item_first"), 0);
    ASSERT_TRUE(pilot.play_until([&] { return car->goal_number == 2; }, seconds(90)));
    EXPECT_EQ(pilot.count_logged(analytics, "item_first"), 0);
}

// A wide display narrows the picture, but must not blow the forklift up past what a tablet shows: it stands
// about as tall against the display's height everywhere, with the wider displays showing more hall at the
// sides. The tablet's picture is itself a little narrower than its display, with room beside it for the bar.
TEST(Warehouse, EveryDisplayFramesTheForkliftAlike) {
    const auto share_of_height = [](Vec2 display) {
        Pilot pilot({.device = DeviceKind::desktop, .display = display});
        pilot.go_to(rm_warehouse, Vehicle::loader);
        pilot.step(seconds(1));
        const Rect box = pilot.world().first<obj_carWH>()->box();
        return (pilot.on_display({box.left, box.bottom}).y - pilot.on_display(box.corner()).y) / display.y;
    };
    const double tablet = share_of_height({1024, 768});
    for (const Vec2 display : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        EXPECT_LE(share_of_height(display), 1.25 * tablet);
    }
}

// The bar and the home button stand at their places in the picture, (35, 255.5) and (960, 64), whole on
// every display; the home button follows the camera there and answers a tap.
TEST(Warehouse, TheBarAndTheHomeButtonStandAtTheirPlacesInThePicture) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.device = DeviceKind::desktop, .display = display});
        pilot.go_to(rm_warehouse, Vehicle::loader);
        pilot.play(seconds(5));
        const auto* home = pilot.world().first<obj_home_btn>();
        const auto* bar = pilot.world().first<obj_progressBar>();
        ASSERT_TRUE(home && bar);
        EXPECT_EQ(bar->position, (Vec2{35, 255.5}));
        EXPECT_EQ(home->start_position, (Vec2{960, 64}));
        EXPECT_EQ(home->position, home->start_position + pilot.world().camera.corner);
        const Rect box = home->box();
        const Vec2 top_left = pilot.on_display(box.corner());
        const Vec2 bottom_right = pilot.on_display({box.right, box.bottom});
        EXPECT_GE(top_left.x, 0);
        EXPECT_GE(top_left.y, 0);
        EXPECT_LE(bottom_right.x, display.x);
        EXPECT_LE(bottom_right.y, display.y);
        pilot.tap(*home);
        pilot.step(seconds(1));
        EXPECT_EQ(pilot.scene(), rm_new_menu);
    }
}

// The bar stands where its place puts it, measured from the edge of the screen as drawn, not from the
// picture: on a display wider than the picture, where the hall goes on beside it, the bar still hangs at the
// screen's left edge, its middle 35 picture units in, as on the squarest display, where the picture fills the
// screen.
TEST(Warehouse, TheBarStandsAtItsPlaceMeasuredFromTheScreensEdge) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.device = DeviceKind::desktop, .display = display});
        pilot.go_to(rm_warehouse, Vehicle::loader);
        pilot.step(seconds(2));
        const Camera& camera = pilot.world().camera;
        const double unit = camera.viewport(display).height() / camera.overlay_size.y;
        // Across the empty bar a little below its middle, where no mark crosses it: its dark blue inside.
        const int row = int(std::lround((270 - pilot.game().state().v_delta_h) * unit));
        const Image shot = pilot.shot();
        std::optional<int> first, last;
        for (int x = 0; x < int(80 * unit); ++x) {
            const Colour pixel = shot.at(x, row);
            if (pixel.red < 70 && pixel.blue > pixel.red + 50) {
                first = first.value_or(x);
                last = x;
            }
        }
        ASSERT_TRUE(first && last);
        EXPECT_NEAR((*first + *last) / 2.0 / unit, 35, 2);
        EXPECT_GE(*first, 0);
    }
}

// The forklift's tail pipe, where its smoke leaves, stays well clear of the bar's board on every display,
// the squarest among them, through the first box's drive, lift and shelving.
TEST(Warehouse, TheForkliftsTailStandsClearOfTheBar) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.device = DeviceKind::desktop, .display = display});
        pilot.go_to(rm_warehouse, Vehicle::loader);
        pilot.step();
        const auto* car = pilot.world().first<obj_carWH>();
        const auto* bar = pilot.world().first<obj_progressBar>();
        ASSERT_TRUE(car && bar);
        double closest = std::numeric_limits<double>::infinity();
        pilot.play_until(
            [&] {
                const Camera& camera = pilot.world().camera;
                const Rect viewport = camera.viewport(display);
                const double unit = viewport.width() / camera.overlay_size.x;
                // The board reaches 40 units right of the bar's place.
                const double board_right =
                    viewport.left + (bar->measured_from.x + bar->position.x + 40 * bar->scale.x) * unit;
                const double tail = pilot.on_display(car->bone_position("exhaust")).x;
                closest = std::min(closest, (tail - board_right) / unit);
                return car->goal_number >= 1;
            },
            seconds(60));
        EXPECT_EQ(car->goal_number, 1);
        EXPECT_GE(closest, 16);
    }
}

// Each length of the hall that the backdrop strip lays ahead of the forklift brings seven pieces of scenery
// and nothing else: a lamp, five crates and barrels on the floor and one of the goods close in front.
TEST(Warehouse, EachLengthOfTheHallLaidAheadBringsSevenPiecesOfScenery) {
    Pilot pilot({.device = DeviceKind::desktop, .display = {1280, 720}, .seed = 2});
    pilot.go_to(rm_warehouse, Vehicle::loader);
    pilot.step();
    // The scene itself: its bar, its home button and the controller's hall, with the lengths laid so far.
    const std::uint64_t first_of_scene = pilot.world().first<obj_progressBar>()->id();
    std::map<std::string, int> at_start;
    for (const Entity& entity : pilot.world().all<Entity>())
        if (entity.id() >= first_of_scene)
            ++at_start[type_name(entity)];
    const obj_bg_WH* strip = pilot.world().first<obj_bg_WH>();
    const int laid = int(std::lround((strip->position.x + 1440) / strip->size().x));
    EXPECT_EQ(at_start, (std::map<std::string, int>{{"obj_progressBar", 1},
                                                    {"obj_home_btn", 1},
                                                    {"obj_controlWH", 1},
                                                    {"obj_carWH", 1},
                                                    {"obj_bg_WH", 1},
                                                    {"obj_lamp", 1 + laid},
                                                    {"obj_whDecor", 1 + 5 * laid},
                                                    {"obj_whDecorPar", laid},
                                                    {"obj_shelf", 10},
                                                    {"obj_boxWH", 10}}));
    std::set<std::uint64_t> seen;
    for (const Entity& entity : pilot.world().all<Entity>())
        seen.insert(entity.id());
    double laid_at = pilot.world().first<obj_bg_WH>()->position.x;
    int advances = 0;
    pilot.after_frame = [&] {
        std::map<std::string, int> made;
        for (const Entity& entity : pilot.world().all<Entity>())
            if (seen.insert(entity.id()).second)
                ++made[type_name(entity)];
        const obj_bg_WH* strip = pilot.world().first<obj_bg_WH>();
        if (!strip || strip->position.x == laid_at)
            return;
        laid_at = strip->position.x;
        ++advances;
        EXPECT_EQ(made,
                  (std::map<std::string, int>{{"obj_lamp", 1}, {"obj_whDecor", 5}, {"obj_whDecorPar", 1}}));
    };
    EXPECT_TRUE(pilot.play_until([&] { return advances >= 3; }, seconds(300)));
}

// While the forks wait for taps the child's eyes are on the box and its marked slot: that slot stays well
// clear of the home button, so a finger aimed at it cannot leave the job.
TEST(Warehouse, WhileTheForksWaitTheMarkedSlotStandsClearOfTheHomeButton) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}})
        for (const std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << display.x << "x" << display.y << " seed " << seed);
            Pilot pilot({.device = DeviceKind::desktop, .display = display, .seed = seed});
            pilot.go_to(rm_warehouse, Vehicle::loader);
            double closest = 1e9;
            int waits = 0;
            pilot.after_frame = [&] {
                const auto* car = pilot.world().first<obj_carWH>();
                const auto* home = pilot.world().first<obj_home_btn>();
                if (!car || !home || !car->upp || !car->goal || !car->goal->shelf)
                    return;
                const obj_shelf& shelf = *car->goal->shelf;
                const Vec2 outline = pilot.game().sprites().size(shelf.stroke);
                const Rect slot = Rect::at({shelf.position.x + 39, shelf.polkay - outline.y}, outline);
                closest = std::min(closest, distance(slot, home->box()));
                ++waits;
            };
            ASSERT_TRUE(pilot.play(seconds(400), rm_new_menu));
            EXPECT_GT(waits, 0);
            EXPECT_GE(closest, 200) << closest;
        }
}

// While the forks wait for taps, the tutorial hand taps on the overlay: five seconds after the box is taken
// up, and again five seconds after each tap of the child's, its pixels show on the display.
TEST(Warehouse, TheTutorialHandShowsOnTheDisplayWhileTheForksWait) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.device = DeviceKind::desktop, .display = display, .seed = 6});
        pilot.go_to(rm_warehouse, Vehicle::loader);
        const auto hand = [&] { return pilot.world().first<obj_help_hand>(); };
        // The share of the hand's place on the display that changes when it is hidden.
        const auto share_shown = [&] {
            obj_help_hand& shown = *hand();
            const Camera& camera = pilot.world().camera;
            const Rect pixels = camera.viewport(display);
            const double to_pixels = pixels.width() / camera.overlay_size.x;
            const Rect place = shown.picture();
            const Image with = pilot.shot();
            shown.visible = false;
            const Image without = pilot.shot();
            shown.visible = true;
            int changed = 0, all = 0;
            for (double y = place.top; y < place.bottom; y += 2)
                for (double x = place.left; x < place.right; x += 2) {
                    const Vec2 at = pixels.corner() + Vec2{x, y} * to_pixels;
                    const Colour a = with.at(int(at.x), int(at.y)), b = without.at(int(at.x), int(at.y));
                    changed +=
                        std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) >
                        30;
                    ++all;
                }
            return double(changed) / std::max(all, 1);
        };
        const auto fully_shown = [&] { return hand() && hand()->alpha >= 1; };
        ASSERT_TRUE(pilot.step_until([&] { return hand() != nullptr; }, seconds(20)));
        ASSERT_TRUE(pilot.step_until(fully_shown, seconds(6)));
        EXPECT_GT(share_shown(), 0.4);

        const auto* car = pilot.world().first<obj_carWH>();
        pilot.tap(car->position);
        ASSERT_TRUE(car->upp) << "one tap does not lift the box to its level";
        const auto tapped_at = pilot.game().frame_number();
        ASSERT_TRUE(pilot.step_until(fully_shown, seconds(6)));
        EXPECT_GE(pilot.game().frame_number() - tapped_at, seconds(5));
        EXPECT_GT(share_shown(), 0.4);
    }
}

// From the developers' menu, on every display, the model child shelves the ten boxes.
// The bar rises a tenth for each; after the tenth the forks go all the way down before the job ends, which
// sends its two end events, raises the story progress and returns to the menu.
TEST(WarehouseStory, TheModelChildShelvesTheTenBoxesFromTheDevelopersMenuToItsEnd) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.device = DeviceKind::desktop, .display = display, .services_file = example_services()});
        pilot.go_to(rm_menu, Vehicle::loader);
        pilot.tap(*pilot.world().first<JumpButton>(
            [](const JumpButton& it) { return it.row().type == "obj_btn_go_wareh"; }));
        ASSERT_TRUE(pilot.settle_in(rm_warehouse, seconds(1)));
        EXPECT_EQ(pilot.count_logged(voice, "mini_game_forklift_task"), 1);

        int most_shelved = 0;
        std::vector<double> filled_at_each_box;
        std::optional<double> forks_at_the_end;
        pilot.after_frame = [&] {
            if (pilot.scene() != rm_warehouse)
                return;
            int shelved = 0;
            for (const obj_boxWH& box : pilot.world().all<obj_boxWH>())
                shelved += box.polka_off;
            const auto* bar = pilot.world().first<obj_progressBar>();
            if (shelved > most_shelved && bar)
                filled_at_each_box.push_back(bar->progress + bar->progressAdd);
            most_shelved = std::max(most_shelved, shelved);
            const auto* car = pilot.world().first<obj_carWH>();
            if (car && car->ending && !forks_at_the_end)
                forks_at_the_end = car->platform_offset();
        };
        ASSERT_TRUE(pilot.play(seconds(600), rm_new_menu));
        EXPECT_EQ(most_shelved, 10);
        ASSERT_EQ(filled_at_each_box.size(), 10u);
        for (std::size_t box = 0; box < filled_at_each_box.size(); ++box)
            EXPECT_NEAR(filled_at_each_box[box], (box + 1) / 10.0, 0.05) << box;
        ASSERT_TRUE(forks_at_the_end.has_value());
        EXPECT_EQ(*forks_at_the_end, 0) << "the forks went all the way down first";

        const RunState& run = pilot.game().state();
        EXPECT_EQ(pilot.game().progress()[saved::tran_progress], index_of(Vehicle::loader) + 1);
        EXPECT_TRUE(run.show_help);
        EXPECT_FALSE(run.next_tran);
        EXPECT_EQ(run.selectAssCar, Vehicle::mulcher);
        EXPECT_EQ(pilot.count_logged(analytics, R"({"rm_warehouse":"finish"})"), 1);
        EXPECT_EQ(pilot.count_logged(analytics, "item_first"), 2) << "with its first-session twin";
        EXPECT_EQ(pilot.count_logged(analytics, "item_last"), 2) << "with its first-session twin";
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

} // namespace
