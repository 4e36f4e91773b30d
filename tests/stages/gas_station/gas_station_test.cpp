/*
 * Drives a whole game through the gas station stage and checks what the child sees, hears and has
 * reported. Station adds shortcuts to Pilot: enter() opens the stage with a level and a vehicle
 * and empties the log, after which a test lets finish() play to the end or makes single touches
 * itself. Progress is read from the selected vehicle's counter, which is 1 during the visit and
 * goes above 1 once it is served. Positions are world coordinates; the raw calls down() and move()
 * need them put through on_display() first, while drag() takes them as they are.
 */
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/scene_change.h"
#include "pilot/pilot.h"
#include "stages/gas_station/car.h"
#include "stages/gas_station/card_slot.h"
#include "stages/gas_station/menu_item.h"
#include "stages/gas_station/nozzle.h"
#include "stages/gas_station/pump.h"
#include "stages/gas_station/riders.h"
#include "stages/gas_station/side_menu.h"
#include "stages/gas_station/tank_view.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;
using enum Difficulty;

class Station : public Pilot {
public:
    using Pilot::Pilot;

    template <class T>
    T& the() const {
        // The result is dereferenced unchecked, so a T must exist at the moment of the call.
        return *world().first<T>();
    }
    // The things in the menu share one type and are told apart by nmb. Call this while the thing
    // is still there: once it has been used or removed, the search has nothing to find.
    obj_GSActionItem& item(Chore chore) const {
        return *world().first<obj_GSActionItem>([chore](const auto& item) { return item.nmb == chore; });
    }
    int stage() const { return game().state().tran_progress[game().state().selectAssCar]; }

    void enter(Difficulty level, Vehicle vehicle = Vehicle::truck) {
        // Start-up is waited out first, so enter() may follow construction directly. The level is
        // set before the room is entered, so the stage starts with it in place.
        step_until([this] { return start_up_is_over(game()); });
        set("dif_lvl", int(level));
        go_to(rm_gasStation, vehicle);
        // Without this, count_logged() would also count entries from start-up and from earlier
        // visits of the same Station.
        log.clear();
    }
    bool await_menu() {
        return step_until([this] { return the<obj_gasStationMenu>().offering(); });
    }
    void pay() {
        // A failed ASSERT leaves pay() alone, not the calling test, which then goes on with the
        // card still in the menu.
        ASSERT_TRUE(await_menu());
        drag(item(Chore::card).position, item(Chore::card).goal());
    }
    // play_until() has the model child do the chores, whereas step_until() just lets time pass.
    // The result is false if ninety seconds run out with the counter still at 1.
    bool finish() {
        return play_until([this] { return stage() > 1; }, seconds(90));
    }
};

TEST(GasStation, EveryVehicleIsServedOnEveryLevelAndDisplay) {
    // The shapes run from 4:3 through 16:9 to 21:9. One Station serves every vehicle and level on
    // a display, so a visit also starts from whatever the one before left behind.
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        Station station({.display = display});
        for (const Difficulty level : {low, medium, hard}) {
            for (int index = 0; index < playable_vehicle_count; ++index) {
                SCOPED_TRACE(testing::Message() << "vehicle " << index << ", level " << int(level));
                station.enter(level, vehicle_at(index));
                ASSERT_TRUE(station.finish());
                EXPECT_EQ(station.the<obj_gasStationBody>().given(),
                          customer_of(vehicle_at(index))->tank.fuel);
                // The model child is meant to make right drops, so this sound would mean that one
                // of them was refused.
                EXPECT_EQ(station.count_logged(Log::Kind::sound, "snd_all_wrong"), 0);
                EXPECT_THAT(station.missing(), IsEmpty());
            }
        }
    }
}

TEST(GasStation, EachStepIsReportedOnceWithItsTwin) {
    Station station({.services_file = example_services()});
    // enter() empties the log, so the expected count stays at 2 on every level instead of growing
    // to 4 and 6. Two entries are one report and its twin; four would mean the step was reported
    // twice.
    for (const Difficulty level : {low, medium, hard}) {
        station.enter(level);
        ASSERT_TRUE(station.finish());
        for (const char* step :
             {"card_match", "hose_match", "petrol_first_tap", "petrol_last_tap", "wash_use", "tree_use"})
            EXPECT_EQ(station.count_logged(Log::Kind::analytics, step), 2)
                << step << ", level " << int(level);
    }
}

TEST(GasStation, CopyingTheHandDoesEachChore) {
    // The numbers of the chores must run from the top of the menu down, because the loop below
    // clears away those with smaller numbers to make the wanted one topmost.
    for (const Chore chore : {Chore::card, Chore::wash, Chore::freshener}) {
        Station station;
        station.enter(hard);
        // The hand shows the topmost thing, and a touch on the menu would stop it.
        for (int above = 0; above < int(chore); ++above)
            station.item(Chore(above)).remove();
        ASSERT_TRUE(station.step_until([&] { return station.world().exists<obj_help_hand>(); }));
        const std::vector<Vec2> path = station.the<obj_help_hand>().point_array;
        // A Handle can be asked whether its object still exists, which a plain reference could not
        // tell after the drag has used the thing up.
        const Handle<obj_GSActionItem> item = station.item(chore);
        station.drag(path.front(), path.back());
        EXPECT_FALSE(item);
    }
}

TEST(GasStation, WrongDropsGlideBackAndFiveTapsFillTheTank) {
    Station station;
    station.enter(hard);
    ASSERT_TRUE(station.await_menu());
    const Vec2 place = station.item(Chore::wash).position;
    station.drag(place, {700, 540});
    // The glide back takes time, so the place is compared after a second, and then exactly.
    station.step(seconds(1));
    EXPECT_EQ(station.item(Chore::wash).position, place);

    station.pay();
    const auto& nozzle = station.the<obj_fuelGun>();
    const auto& pump = station.the<obj_gasStationBody>();
    const Vec2 cap = station.the<obj_gasStationCar>().cap_point();
    ASSERT_TRUE(station.step_until([&] { return nozzle.ready(); }));
    // A tap before the nozzle is in the tank. It must neither pour, as the check of given()
    // further down shows, nor sound as a mistake, as the count of 2 shows.
    station.tap(pump);
    station.drag(nozzle.position, cap - Vec2{0, 105});
    station.step(seconds(1));
    EXPECT_EQ(nozzle.position, nozzle.start_position);
    // One for the sponge dropped away from the car and one for the nozzle let go 105 above the
    // cap.
    EXPECT_EQ(station.count_logged(Log::Kind::sound, "snd_all_wrong"), 2);

    // Back in its holder it must be in sight, and within a finger's reach.
    EXPECT_LT(nozzle.depth, station.the<obj_gasStationCar>().depth);
    // A drop 95 above the cap is accepted where 105 was refused, so the reach ends somewhere
    // between the two.
    station.drag(nozzle.position, cap - Vec2{0, 95});
    ASSERT_TRUE(station.step_until([&] { return nozzle.fueling(); }));
    EXPECT_EQ(pump.given(), 0);
    for (int taps = 0; taps < 5; ++taps) {
        // Asked before every tap, so a tank that fills in fewer than five taps fails just as one
        // that needs more.
        EXPECT_FALSE(pump.full());
        station.tap(pump);
        station.step(seconds(2.5));
    }
    EXPECT_TRUE(pump.full());
}

// The music goes on under the voice, turned down while the praise speaks and back up after it.
TEST(GasStation, ThePraiseOfARightDropStandsClearOfTheMusic) {
    Station station;
    station.enter(hard);
    ASSERT_TRUE(station.await_menu());
    // The music is lowered under any voice, so speech left from the entry has to end, and the gain
    // needs a moment to climb back, before 1 can be expected.
    ASSERT_TRUE(station.step_until([&] { return !is_voice_play(station.game()); }));
    station.step(seconds(1));
    const SoundInstance tune = station.game().state().bg_sound;
    const auto music = [&] {
        for (const Audio::Live& live : station.game().audio().live())
            if (live.instance == tune)
                return live.gain;
        // No expected gain is near -1, so music that has stopped fails the checks instead of
        // passing for quiet music.
        return -1.0;
    };
    EXPECT_EQ(music(), 1);
    station.pay();
    station.step(3);
    ASSERT_EQ(station.count_logged(Log::Kind::voice, "inspiration_yes"), 1);
    EXPECT_NEAR(music(), 0.32, 0.01);
    ASSERT_TRUE(station.step_until([&] { return !is_voice_play(station.game()); }));
    station.step(seconds(1));
    EXPECT_EQ(music(), 1);
}

TEST(GasStation, NothingIsPickedUpInTheFrameInWhichTheCardGoesIn) {
    Station station;
    station.enter(low);
    ASSERT_TRUE(station.await_menu());
    station.down(0, station.on_display(station.item(Chore::card).position));
    station.step();
    station.move(0, station.on_display(station.item(Chore::card).goal()));
    station.step();
    // No step comes between lifting finger 0 and putting down finger 1, so both fall into the same
    // frame.
    station.up(0);
    station.down(1, station.on_display(station.item(Chore::wash).position));
    station.step();
    station.move(1, station.on_display(station.item(Chore::wash).goal()));
    station.step();
    station.up(1);
    station.step();
    EXPECT_TRUE(station.world().exists<obj_card_insert>());
    // Of three things the card is used up and two remain. One left would mean that the second
    // finger had carried its thing to the goal.
    EXPECT_EQ(station.world().count<obj_GSActionItem>(), 2);
}

TEST(GasStation, TheMenuAndItsThingsAreWholeOnTheDisplayAndGoneWhenItSlidesOut) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Station station({.display = display});
        station.enter(medium);
        EXPECT_LE(station.the<obj_gasStationMenu>().box().right, station.world().camera.view().left);
        ASSERT_TRUE(station.await_menu());
        const Rect view = station.world().camera.view();
        EXPECT_GE(station.the<obj_gasStationMenu>().box().left, view.left);
        // The things have boxes of their own and could stick out at the left even when the menu
        // does not.
        for (const obj_GSActionItem& item : station.world().all<obj_GSActionItem>())
            EXPECT_GE(item.box().left, view.left) << int(item.nmb);

        station.pay();
        // This is true as soon as the menu's position crosses the edge; the second that follows
        // lets the rest of its box leave too.
        ASSERT_TRUE(
            station.step_until([&] { return station.the<obj_gasStationMenu>().position.x < view.left; }));
        station.step(seconds(1));
        EXPECT_LE(station.the<obj_gasStationMenu>().box().right, view.left);
    }
}

// The freshener the child hangs in each vehicle's cab hangs clear of its eyes: at the corner of each of the
// tree's tiers, drawn 1.8 times its own size with a rim of 5, neither eye, with its outline, reaches it.
TEST(GasStation, EachVehiclesFreshenerHangsClearOfItsEyes) {
    // Each eye's centre from the bone between the eyes, and the scale its white is drawn at.
    struct Eye {
        Vec2 from_bone;
        double scale;
    };
    struct Row {
        Vehicle vehicle;
        Eye eyes[2];
    };
    const Row rows[] = {
        {Vehicle::mulcher, {{{-21, -5}, 1}, {{21, -6}, 1.08}}},
        {Vehicle::destroyer, {{{-16, -9}, 0.92}, {{17, -6}, 1}}},
        {Vehicle::truck, {{{-22, -5}, 1.28}, {{21, -5}, 1.28}}},
        {Vehicle::air_platform, {{{-17, -2}, 0.92}, {{17, -2}, 0.92}}},
        {Vehicle::loader, {{{-24.5, -8}, 1.25}, {{24.5, -8}, 1.25}}},
        {Vehicle::tractor, {{{-30, -5}, 1.65}, {{30, -8}, 1.7}}},
        {Vehicle::roller, {{{-24, -4}, 1.4}, {{25, -4}, 1.4}}},
    };
    // A tier's corner in the tree's own units: how far it lies below the freshener's position, and
    // how far out to either side.
    struct Corner {
        double below, half_width;
    };
    const Corner corners[] = {{16, 0}, {44, 24}, {70, 35}, {95, 45}};
    Station station;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "vehicle " << index_of(row.vehicle));
        station.enter(hard, row.vehicle);
        ASSERT_TRUE(station.play_until([&] { return station.world().exists<obj_elka>(); }, seconds(90)));
        const obj_gasStationCar& car = station.the<obj_gasStationCar>();
        const obj_elka& freshener = station.the<obj_elka>();
        const Vec2 scale = car.scale;
        const double tree = 1.8 * freshener.scale.x;
        for (const Eye& eye : row.eyes) {
            const Vec2 centre =
                car.bone_position("eyes") + Vec2{eye.from_bone.x * scale.x, eye.from_bone.y * scale.y};
            // The eye is an ellipse with radii 17 and 22 at scale 1, plus 2 for the outline. The
            // truck's 1.28 gives 23.76 and 30.16 before the car's own scale. The absolute value
            // keeps the radii positive if the car is mirrored.
            const Vec2 radii = Vec2{17 * eye.scale + 2, 22 * eye.scale + 2} * std::abs(scale.x);
            for (const Corner corner : corners) {
                const double dy = (freshener.position.y + corner.below * tree - centre.y) / radii.y;
                // Here the corner is level with no part of the eye, and the square root below
                // would be of a negative number.
                if (std::abs(dy) >= 1)
                    continue;
                // Half the eye's width at the corner's height: with dy at 0.6 it is 0.8 of the
                // full radius.
                const double reach = radii.x * std::sqrt(1 - dy * dy);
                const double tier = (corner.half_width + 5) * tree;
                EXPECT_TRUE(centre.x + reach < freshener.position.x - tier ||
                            centre.x - reach > freshener.position.x + tier)
                    << "eye at " << eye.from_bone.x << ", tier " << corner.below;
            }
        }
    }
}

TEST(GasStation, HomeLeavesAtAnyMomentWithoutFinishingTheStage) {
    Station station;
    const auto driving_off = [&] { return station.the<obj_gasStationCar>().position.x < 0; };
    // Each moment gets a visit of its own. If the car is already driving off, playing stops early,
    // so home is pressed before the stage can count as finished.
    for (Frames moment = 5; moment < seconds(40); moment += seconds(3)) {
        station.enter(hard);
        station.play_until(driving_off, moment);
        station.press();
        ASSERT_TRUE(station.settle_in(rm_new_menu)) << moment;
        EXPECT_EQ(station.stage(), 1) << moment;
    }
}

TEST(GasStation, AToddlerCannotStrandIt) {
    for (std::uint64_t seed = 1; seed <= 9; ++seed) {
        Station station({.seed = seed});
        // Seeds 1 to 9 give each of the three levels three times, with a changing vehicle.
        station.enter(Difficulty(seed % 3), vehicle_at(seed % playable_vehicle_count));
        // Random touches would sooner or later hit the home button and leave the stage.
        station.the<obj_home_btn>().remove();
        for (int round = 0; round < 8 && station.stage() == 1; ++round) {
            station.mash(seconds(4));
            station.play_until([&] { return station.stage() > 1; }, seconds(2));
        }
        EXPECT_TRUE(station.stage() > 1 || station.finish()) << seed << " in " << station.scene().name;
    }
}

TEST(GasStation, TheDevelopersKeysWorkOnTheDesktopOnly) {
    for (const DeviceKind device : {DeviceKind::android, DeviceKind::desktop}) {
        Station station({.device = device});
        station.enter(hard);
        ASSERT_TRUE(station.await_menu());
        // The keys are not judged one by one: what counts is that the whole row leaves fuel and a
        // finished stage on the desktop, and neither on the other device.
        for (const Key key : {Key::down, Key::up, Key::left, Key::right, Key::space}) {
            station.key(key, true);
            station.step();
            station.key(key, false);
            station.step();
        }
        const bool desktop = device == DeviceKind::desktop;
        EXPECT_EQ(station.world().exists<obj_gasFuel>(), desktop);
        EXPECT_EQ(station.stage(), desktop ? 2 : 1);
    }
}

TEST(GasStation, AVehicleWithNoStagesCanStillGoHome) {
    Station station;
    station.enter(low, Vehicle::crane);
    station.step(seconds(5));
    station.press();
    EXPECT_TRUE(station.settle_in(rm_new_menu));
}

} // namespace
