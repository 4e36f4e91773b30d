/*
 * Plays the service stage, where a vehicle is repaired and washed, and checks it with several
 * kinds of player: the model child behind play_until(), the help hand's hints carried out by
 * follow_hint(), random mashing, and single touches. enter() starts a visit, has_left() takes the
 * absence of a ServiceScenario as its end, and finish() has the model child play up to there. The
 * vehicle's entry in tran_progress is 4 during the visit and 5 once the service is done. Many
 * tests keep one Pilot for several vehicles, so a visit begins with whatever the previous one
 * left.
 */
#include "assets/vehicles.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/scene_change.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"
#include "stages/service/bucket.h"
#include "stages/service/loader_scenario.h"
#include "stages/service/muddy_scenario.h"
#include "stages/service/truck_scenario.h"
#include "stages/service/wash_tools.h"
#include "vehicles/garage_life.h"
#include "vehicles/tool_glove.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

// The limit for a whole service, so a stage that gets stuck ends as a failed check and not as an
// endless loop.
constexpr Frames patience = seconds(120);
// Entry i belongs to vehicle_at(i), so the order here must follow the order of the playable
// vehicles.
constexpr Scene mini_games[] = {rm_mulcher_minigame,    rm_destroy, rm_truck_minigame,
                                rm_airPlatform,         rm_loader,  rm_tractor_minigame,
                                rm_minigame_road_roller};

void enter(Pilot& pilot, Vehicle vehicle, int level = 1) {
    // On a fresh Pilot this first trip gets the start-up out of the way. The level is set after
    // it, and the second go_to() begins the visit that counts, with both level and vehicle in
    // place.
    if (!start_up_is_over(pilot.game()))
        pilot.go_to(rm_Service);
    pilot.set("dif_lvl", level);
    pilot.go_to(rm_Service, vehicle);
}

// This is equally true before a visit has begun, so it means something only after enter().
bool has_left(const Pilot& pilot) {
    return !pilot.world().exists<ServiceScenario>();
}

// Works from any point of a visit, so a test can make its own touches first and have the rest
// played. The result is false if patience runs out.
bool finish(Pilot& pilot) {
    return pilot.play_until([&] { return has_left(pilot); }, patience);
}

/// The model child plays until that item waits on the slider.
template <class Item>
Item* play_until_offered(Pilot& pilot) {
    const World& world = pilot.world();
    // It is not enough that the item exists: it may still be riding in, and a drag from its
    // position would then miss.
    pilot.play_until([&] { return world.exists<Item>() && tool_slider(world).stands_in(); }, patience);
    // The model child may have stopped in the middle of a touch. Lifting finger 0 and letting two
    // frames pass frees it for the test's own touches.
    pilot.up(0);
    pilot.step(2);
    // Null if patience ran out and no such item exists.
    return world.first<Item>();
}

/// Waits for the hand, and does what it shows.
void follow_hint(Pilot& pilot) {
    const World& world = pilot.world();
    // The visit may end during the wait, and then no hand will come, so leaving ends the wait as
    // well.
    ASSERT_TRUE(
        pilot.step_until([&] { return has_left(pilot) || world.exists<obj_help_hand>(); }, seconds(20)));
    if (has_left(pilot))
        return;
    // A copy, because the hand disappears while its way is still being followed.
    const std::vector<Vec2> way = world.first<obj_help_hand>()->point_array;
    pilot.down(0, pilot.on_display(way.front()));
    pilot.step(2);
    // The finger is already down at way[0], so the legs start at 1, and a way of a single point
    // becomes a plain press.
    for (std::size_t leg = 1; leg < way.size(); ++leg) {
        for (int frame = 1; frame <= seconds(1); ++frame) {
            // The fraction ends at exactly 1, so every leg finishes on its point and the last one
            // on the goal itself. The slow pace lets a tool work along the way and not jump over
            // it.
            pilot.move(0, pilot.on_display(mix(way[leg - 1], way[leg], double(frame) / seconds(1))));
            pilot.step();
        }
    }
    pilot.step(10);
    pilot.up(0);
    // Waits until this hand is gone, or the next call would take it for a new hint and repeat the
    // same way.
    pilot.step_until([&] { return !world.exists<obj_help_hand>(); });
    pilot.step();
}

TEST(ServiceStage, EveryVehicleReachesItsMiniGameOnEveryLevelAndDisplay) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        Pilot pilot({.display = display});
        for (int level = 0; level < 3; ++level) {
            for (int index = 0; index < playable_vehicle_count; ++index) {
                SCOPED_TRACE(testing::Message() << "vehicle " << index << ", level " << level);
                enter(pilot, vehicle_at(index), level);
                ASSERT_TRUE(finish(pilot));
                // A mini game that the game's data does not define gives an empty scene, and the
                // vehicle is then expected to go to the menu instead.
                const Scene defined = pilot.world().scene_named(mini_games[index].name);
                EXPECT_EQ(pilot.game().state().room_next_.name, (defined ? defined : rm_new_menu).name);
                EXPECT_EQ(pilot.game().state().tran_progress[vehicle_at(index)], 5);
            }
        }
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

TEST(ServiceStage, EachStepIsReportedOnceBesideTheBanner) {
    const std::pair<Vehicle, std::vector<std::string>> stories[] = {
        {Vehicle::roller,
         {"branch_tap_first", "branch_tap_last", "blowoff_first", "blowoff_last", "soap_start",
          "soap_success", "water_start", "water_success", "towel_start", "towel_success"}},
        {Vehicle::truck, {"wheel_tap_first", "wheel_tap_last", "match_wheel_first", "match_wheel_last"}},
        {Vehicle::loader, {"wheel_tap_first", "wheel_tap_last", "match_wheel_first", "match_wheel_last"}},
        {Vehicle::destroyer, {"glass_tap", "glass_match"}},
        {Vehicle::air_platform, {"tap_basket", "match_baksket", "match_welding"}},
    };
    Pilot pilot({.services_file = example_services()});
    for (const auto& [vehicle, steps] : stories) {
        enter(pilot, vehicle);
        pilot.game().state().allowed_metrica_folders = {"other", "funnel"};
        // Entries made on the way in are dropped, so the counts below cover just the play itself.
        pilot.log.clear();
        ASSERT_TRUE(finish(pilot));
        for (const std::string& step : steps)
            EXPECT_EQ(pilot.count_logged(analytics, step), 2) << step << ", with its twin";
        // The event named after the vehicle is expected a single time, while the steps above count
        // 2 with their twins.
        EXPECT_EQ(pilot.count_logged(analytics, carArrayAnim[vehicle].name), 1);
    }
}

TEST(ServiceStage, TheHandAloneLeadsThroughEveryService) {
    Pilot pilot;
    for (int level = 0; level < 3; ++level) {
        for (int index = 0; index < playable_vehicle_count; ++index) {
            SCOPED_TRACE(testing::Message() << "vehicle " << index << ", level " << level);
            enter(pilot, vehicle_at(index), level);
            // Eighty hints are the limit: a hint that leads nowhere would come again and again,
            // and the check below then fails.
            for (int hints = 0; hints < 80 && !has_left(pilot); ++hints)
                follow_hint(pilot);
            ASSERT_TRUE(has_left(pilot));
        }
    }
}

// The welder on the aerial platform and the screwdrivers on the destroyer's glass and the truck's wheel.
TEST(ServiceStage, EveryToolAtWorkIsHeldByAHandThatGoesWithIt) {
    Pilot pilot;
    for (const Vehicle vehicle : {Vehicle::air_platform, Vehicle::destroyer, Vehicle::truck}) {
        SCOPED_TRACE(testing::Message() << "vehicle " << int(vehicle));
        enter(pilot, vehicle);
        int most_tools = 0;
        int tools_before = 0;
        // Played one frame at a time, because a hand that is missing or left over for a single
        // frame would go unseen in longer stretches.
        for (Frames frame = 0; frame < patience && !has_left(pilot); ++frame) {
            pilot.play(1);
            const int tools = pilot.world().count<FixingTool>();
            const int gloves = pilot.world().count<ToolGlove>();
            // A hand lets go in the frame after its tool is done.
            ASSERT_GE(gloves, tools);
            // When the last tool finishes, tools drops from 1 to 0 while its hand may still be
            // there: tools_before is 1, so one glove is allowed. A frame later both are 0, and so
            // must the gloves be.
            ASSERT_LE(gloves, std::max(tools, tools_before));
            most_tools = std::max(most_tools, tools);
            tools_before = tools;
        }
        // Without this, a visit in which no tool ever appeared would pass.
        EXPECT_GE(most_tools, 1);
        pilot.step(2);
        EXPECT_FALSE(pilot.world().exists<ToolGlove>());
    }
}

TEST(ServiceStage, TheRearPairIsRefusedElsewhereAndHintedWhereItFits) {
    Pilot pilot;
    enter(pilot, Vehicle::truck);
    const SparePart* wheel = play_until_offered<SparePart>(pilot);
    const obj_servTruck& truck = *pilot.world().first<obj_servTruck>();
    const auto& hubs = truck.wheel_hubs();
    // Hub centres are offsets from the truck's position, hence the sum.
    pilot.drag(wheel->position, truck.position + hubs[0].centre);
    pilot.step(seconds(1));
    pilot.drag(wheel->position, truck.position + hubs[2].centre);
    pilot.step(seconds(3));
    // Looked up afresh, because the part on offer by now need not be the one that wheel points to.
    pilot.drag(pilot.world().first<SparePart>()->position, truck.position + hubs[1].centre);
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), 2);

    follow_hint(pilot);
    // A single hint has to fill whatever is still empty. hubs refers to the truck's own list, so
    // it shows the present state.
    EXPECT_TRUE(std::ranges::none_of(hubs, &Hub::empty));

    // No wheel is broken any more, so a tap brings no bucket to stand in the wash's way.
    pilot.tap(truck.position);
    EXPECT_FALSE(pilot.world().exists<obj_servBuscket>());
    EXPECT_TRUE(finish(pilot));
}

TEST(ServiceStage, ATapWhileTheTruckSinksDoesNotSwallowTheNext) {
    Pilot pilot;
    enter(pilot, Vehicle::truck);
    const obj_servTruck& truck = *pilot.world().first<obj_servTruck>();
    ASSERT_TRUE(pilot.step_until([&] { return truck.sinking(); }));
    pilot.tap(truck.position);
    pilot.step(seconds(2));
    // The earlier tap came while the truck was sinking. Had it been kept as unfinished business,
    // this one would be lost and the wheel would stay on its hub.
    pilot.tap(truck.position + truck.wheel_hubs()[2].centre);
    EXPECT_TRUE(truck.wheel_hubs()[2].empty());
}

TEST(ServiceStage, TheLoadersHintLeadsToTheHubThatIsFree) {
    Pilot pilot;
    enter(pilot, Vehicle::loader, 0);
    const SparePart* upper = play_until_offered<SparePart>(pilot);
    const obj_servLoader& loader = *pilot.world().first<obj_servLoader>();
    // Takes one hub, so the hint that follows has to choose the other. If it led to the occupied
    // one, the drop would fail and the visit would not end within the six seconds.
    pilot.drag(upper->position, loader.position + loader.wheel_hubs()[1].centre);
    follow_hint(pilot);
    EXPECT_TRUE(pilot.step_until([&] { return has_left(pilot); }, seconds(6)));
}

// On a 4:3 screen the camera is just the scene's width: the aerial platform's new basket is still hung,
// and welded, wholly clear of the slider.
TEST(ServiceStage, TheAerialPlatformsNewBasketHangsClearOfTheSliderOnASquarishScreen) {
    Pilot pilot({.display = {1024, 768}});
    pilot.go_to(rm_lang);
    pilot.game().state().ad_enable = false;
    enter(pilot, Vehicle::air_platform);
    const World& world = pilot.world();
    // Starts below every possible edge, so the first measurement replaces it.
    double slider_reach = -std::numeric_limits<double>::infinity();
    const auto basket_offered = [&] {
        // The condition also measures: it runs again and again during play and keeps the furthest
        // right edge the slider has shown, which need not be the edge where it comes to rest.
        slider_reach = std::max(slider_reach, tool_slider(world).box().right);
        const SparePart* part = world.first<SparePart>();
        // Other spare parts have the same type, so the sprite tells whether this is the basket.
        return part && part->sprite() == spr_airPlBuscket && tool_slider(world).stands_in();
    };
    ASSERT_TRUE(pilot.play_until(basket_offered, patience));
    pilot.up(0);
    ASSERT_TRUE(pilot.step_until([&] { return world.exists<obj_help_hand>(); }, seconds(20)));
    const Vec2 place = world.first<obj_help_hand>()->point_array.back();
    // The end of the hand's way is where the basket will hang. Half its width to the left of that
    // is its near edge, which must lie beyond the slider: a basket 200 wide hung at 400 would
    // begin at 300.
    EXPECT_GT(place.x - world.first<SparePart>()->size().x / 2, slider_reach);
    follow_hint(pilot);
    EXPECT_TRUE(finish(pilot));
}

TEST(ServiceStage, OnTheLowLevelATouchAnywhereTakesEveryBranch) {
    Pilot pilot;
    enter(pilot, Vehicle::tractor, 0);
    // One touch has to do for all the branches, and none of their positions is asked for.
    pilot.tap({300, 20});
    EXPECT_TRUE(pilot.step_until([&] { return !pilot.world().exists<Branch>(); }, seconds(7)));
}

TEST(ServiceStage, TheWetLookGoesWhereTheTowelPassesAndNowhereElse) {
    Pilot pilot;
    enter(pilot, Vehicle::truck);
    const obj_servTruck& truck = *pilot.world().first<obj_servTruck>();
    const Towel* towel = play_until_offered<Towel>(pilot);
    pilot.step(seconds(4));

    // Water runs over wet paint, so only a dry patch looks the same from one second to the next.
    const auto is_wet = [&](Vec2 offset) {
        const Image before = pilot.shot();
        pilot.step(seconds(1));
        const Image after = pilot.shot();
        const Vec2 pixel = pilot.on_display(truck.position + offset);
        // A strip of 40 pixels around the point is compared, since a single pixel could keep its
        // colour by chance while water runs over it.
        for (int x = int(pixel.x) - 20; x < int(pixel.x) + 20; ++x)
            if (before.at(x, int(pixel.y)) != after.at(x, int(pixel.y)))
                return true;
        return false;
    };
    constexpr Vec2 wiped{70, -80};
    constexpr Vec2 untouched{290, -80};
    // Shows that the patch was wet to begin with; otherwise finding it dry later would prove
    // nothing.
    EXPECT_TRUE(is_wet(wiped));
    // The towel ends 30 to the right of the wiped patch, which leaves it 190 short of the
    // untouched one at the same height.
    pilot.drag(towel->position, truck.position + wiped + Vec2{30, 0});
    pilot.step(seconds(1));
    EXPECT_FALSE(is_wet(wiped));
    EXPECT_TRUE(is_wet(untouched));
}

TEST(ServiceStage, AToolLetGoByAPauseReturnsToTheSlider) {
    Pilot pilot;
    enter(pilot, Vehicle::mulcher);
    const AirBlower* blower = play_until_offered<AirBlower>(pilot);
    const Vec2 rest = blower->position;
    pilot.down(0, pilot.on_display(rest));
    pilot.step();
    pilot.move(0, pilot.on_display({150, 80}));
    pilot.step(3);
    ASSERT_TRUE(blower->in_hand());
    // The finger is never lifted in this test, so it is the pause alone that must make the child
    // let go.
    pilot.pause();
    pilot.step(3);
    pilot.resume();
    pilot.step(seconds(1));
    EXPECT_FALSE(blower->in_hand());
    EXPECT_EQ(blower->position, rest);
}

TEST(ServiceStage, AToolLetGoWhileTheSliderSlidesGoesHomeWithIt) {
    Pilot pilot;
    enter(pilot, Vehicle::mulcher);
    const AirBlower* blower = play_until_offered<AirBlower>(pilot);
    obj_servMenu& slider = tool_slider(pilot.world());
    pilot.down(0, pilot.on_display(blower->position));
    pilot.step();
    pilot.move(0, pilot.on_display({600, 120}));
    pilot.step(3);
    ASSERT_TRUE(blower->in_hand());

    slider.slide_out();
    pilot.step(5);
    // Makes sure the tool is let go in mid-slide, since a slider that had already arrived would
    // test something else.
    ASSERT_TRUE(slider.moving());
    pilot.up(0);
    pilot.step();
    EXPECT_FALSE(blower->in_hand());
    // A finger that moves on after letting go must not pull the blower along: it was let go at
    // about 600 and has to be heading back from there.
    pilot.move(0, pilot.on_display({700, 200}));
    pilot.step();
    EXPECT_LT(blower->position.x, 600);

    // It lands where the slider stands, and is taken again once the slider is back.
    pilot.step(seconds(1));
    EXPECT_EQ(blower->position.x, slider.position.x);
    slider.slide_in();
    pilot.step(seconds(1));
    pilot.down(0, pilot.on_display(blower->position));
    pilot.step(2);
    EXPECT_TRUE(blower->in_hand());
}

TEST(ServiceStage, NeitherTheWaitingVehicleNorTheGarageEverStandsStill) {
    Pilot pilot;
    enter(pilot, Vehicle::truck);
    const obj_servTruck& truck = *pilot.world().first<obj_servTruck>();
    ASSERT_TRUE(pilot.step_until([&] { return truck.stands_still(); }, seconds(10)));
    // The shots are in display pixels, so the truck's box is converted from world coordinates
    // through two opposite corners.
    const Rect vehicle = Rect::between(pilot.on_display(truck.box().corner()),
                                       pilot.on_display(truck.box().corner() + truck.box().size()));
    const auto changed = [&](bool inside) {
        const Image before = pilot.shot();
        // One frame short of a second, so a movement that repeats exactly every second does not
        // show the same picture twice.
        pilot.step(seconds(1) - 1);
        const Image after = pilot.shot();
        for (int y = 0; y < before.height; y += 2)
            for (int x = 0; x < before.width; x += 2)
                if (vehicle.contains(Vec2{double(x), double(y)}) == inside &&
                    before.at(x, y) != after.at(x, y))
                    return true;
        return false;
    };
    for (int second = 0; second < 13; ++second)
        EXPECT_TRUE(changed(false)) << "the garage, second " << second;
    // Without the garage's own life, the vehicle still moves.
    pilot.world().remove_all<GarageLife>();
    for (int second = 0; second < 5; ++second)
        EXPECT_TRUE(changed(true)) << "the vehicle, second " << second;
}

TEST(ServiceStage, HomeWorksAtEveryStepWithAToolInHand) {
    Pilot pilot;
    for (int index = 0; index < playable_vehicle_count; ++index) {
        // The loop has no limit of its own. Every round starts a new visit and plays three seconds
        // longer, until the service is finished within that time and there is no later step left
        // to test.
        for (Frames played = seconds(2);; played += seconds(3)) {
            SCOPED_TRACE(testing::Message() << "vehicle " << index << ", frame " << played);
            enter(pilot, vehicle_at(index));
            if (pilot.play_until([&] { return has_left(pilot); }, played))
                break;
            // Finger 0 is not lifted first, so the model child may still be holding a tool when
            // home is pressed.
            pilot.press();
            ASSERT_TRUE(pilot.settle_in(rm_new_menu));
            EXPECT_EQ(pilot.game().state().tran_progress[vehicle_at(index)], 4);
        }
    }
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

TEST(ServiceStage, TheChildFinishesWhatAToddlerLeaves) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Pilot pilot({.seed = seed});
        for (int index = 0; index < playable_vehicle_count; ++index) {
            SCOPED_TRACE(testing::Message() << "vehicle " << index << ", seed " << seed);
            RunState& state = pilot.game().state();
            // Together with the level below, the six seeds meet each pairing once: seeds 1, 3 and
            // 5 play levels 1, 0 and 2 without advertising, seeds 2, 4 and 6 play 2, 1 and 0 with
            // it.
            state.ad_enable = seed % 2 == 0;
            enter(pilot, vehicle_at(index), int(seed % 3));
            // Otherwise the toddler is home within seconds.
            pilot.world().remove_all<obj_home_btn>();
            for (int turn = 0; turn < 12 && !has_left(pilot); ++turn) {
                pilot.mash(seconds(2));
                // Three seconds of sensible play between the bouts of mashing move the service on,
                // so the toddler gets to disturb later steps as well.
                pilot.play_until([&] { return has_left(pilot); }, seconds(3));
            }
            ASSERT_TRUE(has_left(pilot) || finish(pilot));
            EXPECT_EQ(state.tran_progress[vehicle_at(index)], 5);
            // The toddler's last touches must not reach into the next vehicle's visit.
            pilot.step(seconds(1));
        }
    }
}

TEST(ServiceStage, SpaceSkipsItOnTheDesktopOnly) {
    for (const DeviceKind device : {DeviceKind::android, DeviceKind::desktop}) {
        Pilot pilot({.device = device});
        enter(pilot, Vehicle::tractor);
        pilot.step(seconds(3));
        pilot.key(Key::space, true);
        pilot.step(seconds(1));
        const bool skipped = device == DeviceKind::desktop;
        EXPECT_EQ(has_left(pilot), skipped);
        // Skipping counts as finishing, so the progress moves on to 5 just as after a full
        // service.
        EXPECT_EQ(pilot.game().state().tran_progress[Vehicle::tractor], skipped ? 5 : 4);
    }
}

TEST(ServiceStage, AVehicleWithNoServiceIsGreetedAndCanGoHome) {
    Pilot pilot;
    enter(pilot, Vehicle::mixer);
    pilot.tap({500, 300});
    // On a fresh Pilot enter() goes to the service twice, yet the mixer must be greeted once.
    EXPECT_EQ(pilot.count_logged(voice, "service_mixer_enter"), 1);
    pilot.press();
    EXPECT_TRUE(pilot.settle_in(rm_new_menu));
}

} // namespace
