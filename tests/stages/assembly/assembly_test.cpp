/*
 * Plays the assembly scene through a simulated player and checks what a child would see, hear and
 * leave behind in progress and analytics. Workshop opens the scene for a chosen vehicle and level,
 * either as a first assembly or as a repair. The tests then let the pilot play on its own or steer
 * single touches, and read the world, the camera and the log afterwards. A finished assembly leads
 * to rm_gasStation with progress 1, a finished repair to rm_action with progress 0. Most checks
 * rest on a part, slider or vehicle that exists only while the scene is rm_assamble, so loops test
 * the scene first.
 */
#include "assets/vehicles.h"
#include "frame/ads/banner.h"
#include "frame/analytics/events.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "pilot/pilot.h"
#include "stages/assembly/assembled_vehicle.h"
#include "stages/assembly/mount.h"
#include "stages/assembly/slider.h"
#include "stages/assembly/slider_part.h"
#include "vehicles/tool_glove.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class Workshop : public Pilot {
public:
    using Pilot::Pilot;

    // The level and the repair flag are set while another scene is open, so they are in place
    // before rm_assamble is entered. The 30 frames at the end give the slider time to bring its
    // parts; a test that needs an earlier moment calls go_to itself.
    void open(Vehicle vehicle, int level, bool repair = false) {
        go_to(rm_lang);
        set("dif_lvl", level);
        game().state().after_fix = repair;
        go_to(rm_assamble, vehicle);
        step(30);
    }
    // Needs a part in the world, since the pointer is followed unchecked. The first one found may
    // be a different part after each mounting, so a reference must not be kept past that.
    obj_itemAss& part() const { return *world().first<obj_itemAss>(); }
    int stage_of(Vehicle vehicle) const { return game().state().tran_progress[vehicle]; }
    // The path is turned into the same text that the log holds, so a count given as the last step
    // of the path makes a separate event.
    int times_reported(const EventPath& path) const {
        return count_logged(Log::Kind::analytics, event_parameters(path));
    }
};

class EveryAssembly : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryAssembly, IsFinishedByTheChild) {
    constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {1680, 720}};
    const auto [level, display] = GetParam();
    // One Workshop serves all the vehicles of a case, so the scene is also entered with the state
    // that the vehicle before it left.
    Workshop shop({.display = displays[display]});
    for (int index = 0; index < vehicle_count; ++index) {
        shop.open(vehicle_at(index), level);
        ASSERT_TRUE(shop.play(seconds(180), rm_gasStation)) << "vehicle " << index;
        EXPECT_EQ(shop.stage_of(vehicle_at(index)), 1);
    }
    // On level 0 the ball and its rope come as one part, on the others as two with the rope first.
    // The repair goes back to rm_action instead of on to the gas station.
    shop.open(Vehicle::destroyer, level, true);
    EXPECT_EQ(shop.world().count<obj_itemAss>(), level == 0 ? 1 : 2);
    EXPECT_EQ(shop.part().sprite().name, level == 0 ? "spr_destrBall_rope" : "spr_destrRope");
    ASSERT_TRUE(shop.play(seconds(60), rm_action));
    EXPECT_EQ(shop.stage_of(Vehicle::destroyer), 0);
    // Covers the whole run, so no drop by the pilot on any vehicle may have been refused.
    EXPECT_EQ(shop.count_logged(Log::Kind::sound, "snd_all_wrong"), 0);
    EXPECT_THAT(shop.missing(), IsEmpty());
}

// Nine cases: three levels by three displays. The second number is an index into the displays
// array, so its range has to match the array's length.
INSTANTIATE_TEST_SUITE_P(LevelsAndDisplays, EveryAssembly,
                         testing::Combine(testing::Range(0, 3), testing::Range(0, 3)));

TEST(Assembly, CopyingTheHandBuildsTheHardTruck) {
    Workshop shop;
    shop.open(Vehicle::truck, 2);
    // Ends when no hand shows up within 20 seconds or when the scene has changed. The scene is
    // asked as well because other stages show a hand of the same type, which must not be copied
    // here.
    while (shop.step_until([&] { return shop.world().exists<obj_help_hand>(); }, seconds(20)) &&
           shop.scene() == rm_assamble) {
        // The path is copied before the drag, as the hand may be gone once the finger moves.
        const std::vector<Vec2> shown = shop.world().first<obj_help_hand>()->point_array;
        // A handle turns false when its part leaves the world, which is how the loop sees that the
        // copied drag mounted it. A plain reference could not tell.
        const Handle<obj_itemAss> part = shop.part();
        shop.drag(shown.front(), shown.back());
        shop.step(15);
        ASSERT_FALSE(part) << part->sprite().name;
    }
    EXPECT_EQ(shop.scene(), rm_gasStation);
}

TEST(Assembly, AWrongDropGlidesBackAndThePartCanBeTakenByItsRow) {
    Workshop shop;
    shop.open(Vehicle::mulcher, 1);
    obj_itemAss& part = shop.part();
    const Vec2 rest = part.position;
    // The touch starts at the far left of the scene, level with the part but not on it, and still
    // takes it.
    shop.drag({2, rest.y}, {950, 500});
    // The distance is read straight after the release, to show that the part was carried and
    // glides home rather than never having moved. Twelve frames later it must be exactly at rest.
    EXPECT_GT(distance(part.position, rest), 100);
    shop.step(12);
    EXPECT_EQ(part.position, rest);
    // The refused drop has not used up the part's mount.
    EXPECT_TRUE(part.last_open_mount());
}

TEST(Assembly, ADraggedPartKeepsInViewAndOffTheHomeButtonAndAPauseDropsIt) {
    Workshop shop;
    shop.open(Vehicle::mulcher, 1);
    obj_itemAss& part = shop.part();
    const Vec2 rest = part.position;
    const Rect home = shop.world().first<obj_home_btn>()->box();
    shop.down(0, shop.on_display(rest));
    shop.step(5);
    shop.move(0, shop.on_display(home.centre()));
    shop.step(2);
    // The finger is at the button's centre, yet the part stops with its top at the button's lower
    // edge and its right side at the edge of the view.
    EXPECT_NEAR(part.box().top, home.bottom, 1);
    EXPECT_NEAR(part.box().right, shop.world().camera.view().right, 1);

    // The finger is never lifted. The pause alone has to end the drag, so that after the resume
    // the part is back at rest.
    shop.pause();
    shop.step(20);
    shop.resume();
    shop.step(20);
    EXPECT_EQ(part.position, rest);
}

TEST(Assembly, SpeaksTheTaskThenTheFactAndReportsEachStepOnce) {
    Workshop shop({.services_file = example_services()});
    shop.open(Vehicle::destroyer, 0);
    // Ten seconds without a touch leave room for both the task and the fact to be spoken.
    shop.step(seconds(10));
    EXPECT_THAT(shop.logged(Log::Kind::voice),
                IsSupersetOf({HasSubstr("assembly_destroyer_task"), HasSubstr("assembly_crusher_info")}));
    // A tap lifts the part and lets it go away from its mount, so each of the two counts as a
    // mistake.
    shop.tap(shop.part());
    shop.tap(shop.part());
    ASSERT_TRUE(shop.play(seconds(180), rm_gasStation));

    const auto events = [&](std::string_view text) { return shop.count_logged(Log::Kind::analytics, text); };
    EXPECT_EQ(events(R"("mistake_detail_destr_all_controll":)"), 2);
    EXPECT_EQ(events(R"({"rm_assamble":{"spr_destroyerAnim":"finish")"), 1);
    // The text stops after the step's name and leaves out the root of the path, so it matches both
    // the plain event and its first-session twin.
    for (const std::string step : {"enter", "assamble_match_first", "assamble_match_last"})
        EXPECT_EQ(events(R"({"assamble":")" + step), 2) << step << ", with its first-session twin";
}

TEST(Assembly, EachStepIsReportedOnceWithItsTwinAndEachMistakeWithItsCount) {
    Workshop shop({.services_file = example_services()});
    shop.open(Vehicle::mulcher, 0);
    // Existence is asked before part(), which would follow a null pointer while no part is
    // waiting.
    ASSERT_TRUE(shop.play_until(
        [&] { return shop.world().exists<obj_itemAss>() && shop.part().sprite() == spd_mulcherGearsAss; },
        seconds(30)));
    // The running count is part of the event, so the first tap reports 1 and the second 2, each of
    // them once.
    for (const int count : {1, 2}) {
        shop.step(15);
        shop.tap(shop.part());
        EXPECT_EQ(shop.times_reported({"racing_script", Vehicle::mulcher, "assamble",
                                       "mistake_detail_spd_mulcherGearsAss", count}),
                  1);
    }
    ASSERT_TRUE(shop.play(seconds(60), rm_gasStation));
    // Level 1 gives the repair two parts, so its first and last details are separate drops.
    shop.open(Vehicle::destroyer, 1, true);
    ASSERT_TRUE(shop.play(seconds(60), rm_action));

    // Two roots by six paths make twelve events, each expected once.
    for (const char* root : {"racing_script", "first_sesion_racing_script"})
        for (const EventPath& path : {EventPath{root, Vehicle::mulcher, "assamble", "enter"},
                                      {root, Vehicle::mulcher, "assamble", "assamble_match_first"},
                                      {root, Vehicle::mulcher, "assamble", "assamble_match_last"},
                                      {root, Vehicle::destroyer, "building", "repair", "enter"},
                                      {root, Vehicle::destroyer, "repair", "detail_first"},
                                      {root, Vehicle::destroyer, "repair", "detail_last"}})
            EXPECT_EQ(shop.times_reported(path), 1) << event_parameters(path);
    EXPECT_EQ(shop.times_reported({rm_assamble, spr_mulcherAnim, "finish"}), 1);
    // A repair reports its own steps but no finish for the vehicle.
    EXPECT_EQ(shop.times_reported({rm_assamble, spr_destroyerAnim, "finish"}), 0);
    // Two in all for the two taps: mistakes have no first-session twin, and the pilot's own play
    // added none.
    EXPECT_EQ(shop.count_logged(Log::Kind::analytics, "mistake_detail"), 2);
}

TEST(Assembly, APartDraggedOntoTheBannerStaysAboveIt) {
    Workshop shop({.display = {1680, 720}, .services_file = example_services()});
    shop.open(Vehicle::truck, 1);
    ASSERT_TRUE(shop.step_until([&] { return banner_rect(shop.game()).has_value(); }));
    const Rect banner = *banner_rect(shop.game());
    shop.down(0, shop.on_display(shop.part().position));
    shop.step(5);
    shop.move(0, shop.on_display(banner.centre()));
    shop.step(5);
    // Shows that the part really reaches over the banner's columns; otherwise the check of its
    // lower edge would prove nothing.
    EXPECT_GT(shop.part().box().right, banner.left);
    EXPECT_LE(shop.part().box().bottom, banner.top + 1);
}

TEST(Assembly, EveryVehicleIsFinishedBesideABannerAndWithAdvertisingOff) {
    Workshop beside_banner({.display = {1680, 720}, .services_file = example_services()});
    Workshop without_ads({.display = {1680, 720}});
    without_ads.go_to(rm_lang);
    // Switched off before the first vehicle is opened, so that every assembly in this shop is laid
    // out without a banner.
    without_ads.game().state().ad_enable = false;
    for (Workshop* shop : {&beside_banner, &without_ads}) {
        for (int index = 0; index < playable_vehicle_count; ++index) {
            shop->open(vehicle_at(index), 2);
            ASSERT_EQ(scr_check_ad_enable(shop->game()), shop == &beside_banner);
            // Stops as soon as the progress is recorded, while the scene is still there to be
            // looked at. By then the vehicle must have driven out past the left edge of the view.
            ASSERT_TRUE(
                shop->play_until([&] { return shop->stage_of(vehicle_at(index)) == 1; }, seconds(180)))
                << "vehicle " << index;
            EXPECT_LE(shop->world().first<obj_carAss>()->box().right, shop->world().camera.view().left + 1);
            ASSERT_TRUE(shop->play(seconds(60), rm_gasStation));
        }
        EXPECT_EQ(shop->count_logged(Log::Kind::sound, "snd_all_wrong"), 0);
    }
}

TEST(Assembly, TheSliderStaysPutWhenAPartIsMountedAsItArrives) {
    Workshop shop;
    // Goes in without open(), whose 30 frames would let the slider arrive. After 7 frames it is
    // still on its way.
    shop.go_to(rm_assamble, Vehicle::truck);
    shop.step(7);
    shop.drag(shop.part().position, shop.part().last_open_mount()->position, 5);
    // A tool at work is the sign that the drag did mount the part.
    ASSERT_TRUE(shop.step_until([&] { return shop.world().exists<FixingTool>(); }, 20));
    EXPECT_TRUE(shop.step_until([&] { return shop.world().first<obj_sliderAssRm>()->stands_in(); }));
}

// However tall the parts and however short the screen, every part that waits in the cart stands wholly on
// the screen, where the child can see it and take it.
TEST(Assembly, EveryWaitingPartStandsInView) {
    for (const Vec2 display : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
        Workshop shop({.display = display});
        for (int index = 0; index < vehicle_count; ++index) {
            shop.open(vehicle_at(index), 1);
            // The furthest that a resting part's lower edge has reached below the view. An edge at
            // 700 in a view that ends at 720 gives -20, so a negative result means that it stood
            // in view.
            double farthest_below = -1e9;
            const bool built = shop.play_until(
                [&] {
                    if (shop.world().scene() != rm_assamble)
                        return true;
                    const auto* slider = shop.world().first<obj_sliderAssRm>();
                    // Parts are measured only once the slider has settled and they are within one
                    // unit of their resting height; one that is being dragged or is gliding back
                    // may be anywhere.
                    if (slider && slider->stands_in())
                        for (const obj_itemAss& part : shop.world().all<obj_itemAss>())
                            if (part.in_slider() && std::abs(part.position.y - part.pos) < 1) {
                                farthest_below = std::max(
                                    farthest_below, part.box().bottom - shop.world().camera.view().bottom);
                            }
                    return false;
                },
                seconds(180));
            ASSERT_TRUE(built) << "vehicle " << index;
            EXPECT_LT(farthest_below, 0) << "vehicle " << index << " at " << display.x;
        }
    }
}

// On a 4:3 screen the camera is just the scene's width, and the aerial platform's basket reaches
// furthest towards the cart: its outlines stand clear of the cart all the while it is being built.
TEST(Assembly, TheAerialPlatformsOutlinesStandClearOfTheCartOnASquarishScreen) {
    Workshop shop({.display = {1024, 768}});
    shop.go_to(rm_lang);
    shop.game().state().ad_enable = false; // without the banner the vehicle is drawn at its largest
    for (int level = 0; level < 3; ++level) {
        shop.open(Vehicle::air_platform, level);
        ASSERT_FALSE(scr_check_ad_enable(shop.game()));
        // The smallest gap seen between the slider's right side and an outline's left side. An
        // outline at 300 beside a slider that ends at 280 gives 20; zero or less would mean that
        // they touch.
        double nearest = 1e9;
        const bool built = shop.play_until(
            [&] {
                if (shop.world().scene() != rm_assamble)
                    return true;
                if (const auto* slider = shop.world().first<obj_sliderAssRm>(); slider && slider->visible)
                    for (const obj_assamblePrt& mount : shop.world().all<obj_assamblePrt>())
                        nearest = std::min(nearest, mount.box().left - slider->box().right);
                return false;
            },
            seconds(180));
        ASSERT_TRUE(built) << "level " << level;
        EXPECT_GT(nearest, 0) << "level " << level;
    }
}

// The loader's body is welded and screwed at once: every tool has its own hand, and takes it away.
TEST(Assembly, EveryToolAtWorkIsHeldByAHandThatGoesWithIt) {
    Workshop shop;
    shop.open(Vehicle::loader, 0);
    int most_tools = 0;
    int tools_before = 0;
    // Steps one frame at a time, because the tools and their hands have to be compared in every
    // frame. The scene is checked before the vehicle is looked up.
    while (shop.scene() == rm_assamble && !shop.world().first<obj_carAss>()->ready()) {
        shop.play(1);
        const int tools = shop.world().count<FixingTool>();
        const int gloves = shop.world().count<ToolGlove>();
        // A hand lets go in the frame after its tool is done.
        ASSERT_GE(gloves, tools);
        // With 3 tools in the last frame and 1 in this, between 1 and 3 hands may be seen.
        ASSERT_LE(gloves, std::max(tools, tools_before));
        most_tools = std::max(most_tools, tools);
        tools_before = tools;
    }
    // Makes sure that the run did have many tools at work together, as the bounds above also hold
    // for a single one.
    EXPECT_GE(most_tools, 5);
    shop.step(2);
    EXPECT_FALSE(shop.world().exists<ToolGlove>());
}

TEST(Assembly, ARepairLeftByHomeAsItEndsIsNoFinishedAssembly) {
    Workshop shop;
    shop.open(Vehicle::destroyer, 1, true);
    ASSERT_TRUE(shop.play_until([&] { return shop.world().first<obj_carAss>()->ready(); }, seconds(60)));
    // The repair is complete but the scene has not yet moved on, so the home button can still be
    // tapped.
    shop.step(100);
    shop.tap(*shop.world().first<obj_home_btn>());
    ASSERT_TRUE(shop.settle_in(rm_new_menu));
    EXPECT_EQ(shop.stage_of(Vehicle::destroyer), 0);
}

TEST(Assembly, HomeWorksAtEveryMoment) {
    Workshop shop;
    // Eighteen moments, from 0 to 697 frames after opening. The step of 41 spreads them over
    // arriving, dragging and fixing, and the same game is opened again each time after having been
    // left midway.
    for (Frames moment = 0; moment < 700; moment += 41) {
        shop.open(Vehicle::loader, 1);
        shop.play(moment);
        shop.press();
        ASSERT_TRUE(shop.settle_in(rm_new_menu, seconds(5))) << moment;
    }
}

} // namespace
