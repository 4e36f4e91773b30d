/*
 * Plays the garage scene through a `Pilot`, which enters rooms, taps, drags and steps frames, and
 * checks the entities, the run state and the log that result. Each test stores its progress first
 * and enters the room afterwards, then acts and steps until the effect is due. The log is kept for
 * the whole test, so a count is the total of everything done so far. The later fixtures pass other
 * options to the same base, to repeat the play at several displays and with a promotion on screen.
 */
#include "frame/ads/mediation.h"
#include "frame/developer/test_menu.h"
#include "frame/help/help_hand.h"
#include "frame/promo/interstitial.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "menus/garage/garage.h"
#include "pilot/pilot.h"

#include "assets/frame/audio.h"

#include <gmock/gmock.h>

namespace {

using enum Log::Kind;

/// The garage, with an empty drive to leave for.
class Garage : public testing::Test {
protected:
    // `rm_game` is replaced by an empty scene before anything can lead there, so a drive that
    // starts ends in a quiet room. Derived fixtures choose the display or the services file
    // through `options`, since the pilot is built from them here.
    explicit Garage(RuntimeOptions options = {}) : pilot(std::move(options)) {
        world().define_scene(rm_game, {1024, 575}, [] {});
        pilot.go_to(rm_assamble);
        progress().set(saved::sess_cnt, 2);
        state().allowed_metrica_folders = {"other"};
    }

    // A test whose own expectations all hold still fails if the pilot has noted anything as
    // missing.
    void TearDown() override { EXPECT_THAT(pilot.missing(), testing::IsEmpty()); }

    // The progress is stored before the room is entered, so the garage is built from it, and one
    // frame then runs. It may be called again within a test: the room is entered afresh, while the
    // log goes on.
    void open(int stories, Vehicle chosen = Vehicle::mulcher) {
        progress().set(saved::tran_progress, stories);
        pilot.go_to(rm_garage, chosen, false);
        pilot.step();
    }

    World& world() const { return pilot.world(); }
    RunState& state() const { return pilot.game().state(); }
    Progress& progress() const { return pilot.game().progress(); }
    // This and the next two accessors dereference the entity found, so they may be used only while
    // the garage is open.
    obj_controller_garage& garage() const { return *world().first<obj_controller_garage>(); }
    // Looked up by `machine_number`, so the order in which the cards were created does not matter.
    obj_machine_btn_garage& button(int machine) const {
        return *world().first<obj_machine_btn_garage>(
            [&](const obj_machine_btn_garage& it) { return it.machine_number == machine; });
    }
    // During a change two vehicles exist and this gives just the first one found, so wait until
    // one is left before reading it.
    obj_machine_garage& on_stage() const { return *world().first<obj_machine_garage>(); }
    int gold_stars() const {
        int count = 0;
        for (const obj_top_star_garage& star : world().all<obj_top_star_garage>())
            count += star.complited;
        return count;
    }
    int sent(std::string_view text) const { return pilot.count_logged(analytics, text); }

    Pilot pilot;
};

TEST_F(Garage, AFreshStoreShowsTheMulcherWithEveryCardGreyAndStillDrivesIt) {
    // The truck is asked for although no story is done, so the garage has to fall back to vehicle
    // 0.
    open(0, Vehicle::truck);
    EXPECT_EQ(garage().machines_use_now, 0);
    EXPECT_EQ(on_stage().sprite(), carArrayAnim[Vehicle::mulcher]);
    EXPECT_EQ(world().count<obj_machine_btn_garage>(), 5);
    for (const obj_machine_btn_garage& card : world().all<obj_machine_btn_garage>()) {
        EXPECT_FALSE(card.machine_open);
        EXPECT_EQ(card.progress, 0);
    }
    for (const obg_progress_garage& bar : world().all<obg_progress_garage>())
        EXPECT_FALSE(bar.machine_open);
    EXPECT_EQ(world().count<obg_progress_garage>(), 5);
    EXPECT_EQ(world().count<obj_top_star_garage>(), 10);
    EXPECT_EQ(gold_stars(), 1);
    EXPECT_EQ(sent("enter"), 1);
    // The vehicle stands on its lower edge, 135 units above the garage's bottom, whatever the
    // height of its picture.
    EXPECT_NEAR(on_stage().box().bottom, garage().garage_h - 135, 0.5);

    pilot.tap(*world().first<obj_garagePlay>());
    EXPECT_TRUE(pilot.settle_in(rm_game));
    EXPECT_TRUE(state().endless);
    EXPECT_EQ(state().selectAssCar, Vehicle::mulcher);
}

TEST_F(Garage, OpensOnTheChosenVehicleOnlyWhileItsStoryIsDone) {
    // A vehicle's story is done when the progress exceeds its index: the air platform is 3, so it
    // is shown at 4 but not at 3. The roller falls back to 0 even at 7, because the five cards end
    // with the loader at index 4.
    const struct {
        Vehicle chosen;
        int stories;
        int on_stage;
    } cases[] = {{Vehicle::air_platform, 4, 3}, {Vehicle::air_platform, 3, 0}, {Vehicle::roller, 7, 0}};
    for (const auto& row : cases) {
        open(row.stories, row.chosen);
        EXPECT_EQ(garage().machines_use_now, row.on_stage) << row.stories;
        EXPECT_EQ(state().selectAssCar, vehicle_at(row.on_stage));
        EXPECT_EQ(garage().arrow_x, button(row.on_stage).position.x);
        // On opening, the arrow is already at its target instead of sliding there.
        EXPECT_EQ(garage().cur_arrow_x, garage().arrow_x);
    }
}

TEST_F(Garage, BarsAndStarsFollowTheEndlessLevel) {
    // The whole part of the stored level counts, up to 10, and the bar runs over the nine steps
    // above level 1. So 5.5 gives (5 - 1) / 9 and five stars, while 10.7 and 14 both give a full
    // bar and ten stars.
    const struct {
        double race;
        double bar;
        int stars;
    } cases[] = {{1, 0, 1}, {5.5, 4.0 / 9, 5}, {10.7, 1, 10}, {14, 1, 10}};
    for (const auto& row : cases) {
        progress().set(saved::pr_mulcher, row.race);
        open(1);
        EXPECT_NEAR(button(0).progress, row.bar, 1e-9) << row.race;
        EXPECT_NEAR(world().first<obg_progress_garage>()->progress, row.bar, 1e-9);
        EXPECT_EQ(calculation_complited(world()), row.stars);
        EXPECT_EQ(gold_stars(), row.stars);
    }
}

TEST_F(Garage, AnOpenCardDrivesTheOldVehicleOutAndBringsItsOwnIn) {
    progress().set(saved::pr_loader, 3);
    open(5);
    pilot.tap(button(4));
    // Counted before any further step: the click sounds with the touch, while the switch comes
    // after the pulse.
    EXPECT_EQ(pilot.count_logged(sound, "snd_system_click_button"), 1) << "one click a touch";
    pilot.step(10); // the card's pulse
    EXPECT_EQ(sent("open_tap"), 1);
    EXPECT_EQ(garage().machines_use_now, 4);
    EXPECT_EQ(state().selectAssCar, Vehicle::loader);
    EXPECT_EQ(gold_stars(), 3) << "the stars change at once";
    // The old vehicle is still driving out while the new one drives in.
    EXPECT_EQ(world().count<obj_machine_garage>(), 2);

    // While they drive, neither the vehicle nor another card does anything.
    pilot.tap(button(2));
    pilot.step(10);
    EXPECT_EQ(pilot.count_logged(sound, "snd_system_click_button"), 2);
    EXPECT_EQ(garage().machines_use_now, 4);
    for (obj_machine_garage& machine : world().all<obj_machine_garage>())
        pilot.tap(machine);
    EXPECT_FALSE(scene_is_changing(pilot.game()));

    pilot.step(seconds(1.5));
    // Asserted, because `on_stage()` could otherwise return the vehicle that is leaving.
    ASSERT_EQ(world().count<obj_machine_garage>(), 1);
    EXPECT_EQ(on_stage().sprite(), carArrayAnim[Vehicle::loader]);
    EXPECT_NEAR(on_stage().position.x, garage().stage_x(), 0.5);
    EXPECT_NEAR(on_stage().box().bottom, garage().garage_h - 135, 0.5);
    // After a switch the arrow rests 8 units left of the card's position.
    EXPECT_NEAR(garage().cur_arrow_x, button(4).position.x - 8, 1e-9);
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_caterpillars_move"), 1);
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_loader_move"), 1);

    // A second card touched while the first one pulses still clicks, once, and is not switched to.
    const int clicks = pilot.count_logged(sound, "snd_system_click_button");
    pilot.tap(button(1));
    pilot.tap(button(3));
    EXPECT_EQ(pilot.count_logged(sound, "snd_system_click_button"), clicks + 2);
    pilot.step(seconds(1.5));
    // Cards 1 and 3 are both open at progress 5, so it is the order of the touches that decides
    // for card 1.
    EXPECT_EQ(garage().machines_use_now, 1);
}

TEST_F(Garage, ALockedCardOrOneBehindABlockerOnlyReportsTheTap) {
    // Two finished stories open cards 0 and 1, so card 3 is locked.
    open(2);
    pilot.tap(button(3));
    pilot.step(seconds(1.5));
    EXPECT_EQ(garage().machines_use_now, 0);
    EXPECT_EQ(sent("close_tap"), 1);
    EXPECT_EQ(sent("open_tap"), 0);
    EXPECT_EQ(world().count<obj_machine_garage>(), 1);

    // Card 1 is open by its story, yet behind the blocker it reports `close_tap` like a locked
    // one, which brings the total to two.
    world().create<obj_block>(world().scene_centre(), -100);
    pilot.tap(button(1));
    pilot.step(seconds(1.5));
    EXPECT_EQ(garage().machines_use_now, 0);
    EXPECT_EQ(sent("close_tap"), 2);
    EXPECT_EQ(sent("open_tap"), 0);
}

TEST_F(Garage, TheVehicleOnStageStartsOneDriveHoweverOftenItIsTouched) {
    open(3);
    pilot.tap(on_stage());
    // The second tap falls while the first one's scene change is under way, and must not log
    // `rm_game` again.
    pilot.tap(on_stage());
    EXPECT_TRUE(pilot.settle_in(rm_game));
    EXPECT_EQ(pilot.count_logged(scene, "rm_game"), 1);
    EXPECT_FALSE(state().debug);
}

TEST_F(Garage, TheHandShowsThePlayButtonAfterFourSecondsAndThenEveryEight) {
    open(1);
    // Gives the number of frames stepped before the hand was first seen, or -1 if it never was,
    // which fails the comparisons below. The step stands in the loop's increment, so one more
    // frame runs after the hand is found.
    const auto hand_frames = [&](Frames frames) {
        Frames first = -1;
        for (Frames frame = 0; frame < frames && first < 0; ++frame, pilot.step())
            if (world().exists<obj_help_hand>())
                first = frame;
        return first;
    };
    EXPECT_NEAR(hand_frames(seconds(5)), seconds(4), 2);
    // The hand has to be gone first, or the next search would find it at frame 0.
    world().remove_all<obj_help_hand>();
    EXPECT_NEAR(hand_frames(seconds(9)), seconds(8), 3);
    EXPECT_NEAR(world().first<obj_help_hand>()->position.x, world().first<obj_garagePlay>()->position.x, 1);

    // A card's touch takes the hand away and starts the eight seconds again.
    pilot.tap(button(0));
    EXPECT_FALSE(world().exists<obj_help_hand>());
    EXPECT_NEAR(garage().help_counter, obj_controller_garage::help_timer, 3);
}

/// At each display. Nothing in the game leads to the garage, and the developers' "garage" plate does
/// nothing on a tap, so the pilot places the child there.
class GarageByDisplay : public Garage, public testing::WithParamInterface<Vec2> {
protected:
    // The display has to reach the pilot as it is built, so the parameter is read in the
    // constructor.
    GarageByDisplay() : Garage({.display = GetParam()}) {}
};

TEST_P(GarageByDisplay, TheModelChildPlaysTheGarageToItsEndAndDrivesOff) {
    // Progress 5 opens all five cards, which gives the child other vehicles to take.
    progress().set(saved::tran_progress, 5);
    pilot.go_to(rm_menu);
    const auto* plate =
        world().first<JumpButton>([](const JumpButton& it) { return it.row().type == "obj_btn_garage"; });
    ASSERT_NE(plate, nullptr);
    pilot.tap(*plate);
    pilot.step(seconds(1));
    EXPECT_EQ(pilot.scene(), rm_menu) << "the garage plate leads nowhere";

    pilot.go_to(rm_garage);
    ASSERT_TRUE(pilot.settle_in(rm_garage));
    EXPECT_TRUE(pilot.play(seconds(30), rm_game));
    EXPECT_TRUE(state().endless);
    EXPECT_NE(state().selectAssCar, Vehicle::mulcher) << "it took another vehicle first";
    EXPECT_EQ(pilot.count_logged(scene, "rm_game"), 1);
}

INSTANTIATE_TEST_SUITE_P(Displays, GarageByDisplay,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}));

/// On a display wider than the garage, the older fit leaves bars at its sides, and the promotion's close
/// box stands in the corner of the view rather than of the display.
class GarageWithServices : public Garage {
protected:
    GarageWithServices() : Garage({.display = {1680, 720}, .services_file = example_services()}) {}
};

TEST_F(GarageWithServices, TheModelChildClosesThePromotionBesideTheBarsAndDrivesOff) {
    open(5);
    auto& ads = *world().first<mediation>();
    // With the timer run out and no interstitial loaded, the attempt brings up the promotion
    // instead. The assertion below matters: without a promotion showing, the child would drive off
    // and prove nothing about its close box.
    ads.interTimer = 0;
    ads.int_load = false;
    ads.try_interstitial();
    ASSERT_TRUE(world().first<obj_InterPromo_control>()->showing());
    EXPECT_TRUE(pilot.play(seconds(30), rm_game));
    EXPECT_FALSE(state().is_inter_visible);
}

} // namespace
