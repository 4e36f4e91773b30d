/*
 * Releases balloons from a controller tied to a worker actor and follows what their end brings
 * about: the story's finish, a star for a tapped balloon, or nothing. The story tests count the
 * reported finish event and look at the progress and the scene that follow. The key tests run the
 * same scene on two kinds of device to see where Space releases balloons. Entering a scene clears
 * the pilot's log, so counts start from that point.
 */
#include "frame/bare_game.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/balloon.h"

namespace {

class Celebration : public BareGame {
protected:
    obj_particle_controller& celebrate() {
        auto& controller = world.create<obj_particle_controller>({}, -40, world.create<Actor>({500, 300}));
        controller.celebrate();
        return controller;
    }

    int story_ends() const {
        return pilot.count_logged(Log::Kind::analytics, R"({"rm_airPlatform":"finish"})");
    }
};

TEST_F(Celebration, TheLastBalloonsEndTheAerialPlatformsStoryOnce) {
    enter(rm_airPlatform, Vehicle::air_platform);
    state.tran_progress[Vehicle::air_platform] = 5;
    celebrate();
    // The finish must not be reported while balloons are still due; it has to come with the scene
    // change awaited below.
    pilot.step(159);
    EXPECT_EQ(story_ends(), 0);
    ASSERT_TRUE(pilot.settle_in(rm_new_menu, seconds(3)));
    EXPECT_EQ(story_ends(), 1);
    EXPECT_EQ(progress[saved::tran_progress], 4);
    EXPECT_EQ(state.tran_progress[Vehicle::air_platform], 0);
    EXPECT_TRUE(state.next_tran);
}

// The story end is the worker's, whom the celebration rose from: with the worker gone, it does not run.
TEST_F(Celebration, WithoutItsWorkerTheLastBalloonsEndNoStory) {
    enter(rm_airPlatform, Vehicle::air_platform);
    auto& worker = world.create<Actor>({500, 300});
    world.create<obj_particle_controller>({}, -40, worker).celebrate();
    // Removed after the release, so the balloons are already out and just the ending has lost its
    // owner.
    worker.remove();
    ASSERT_TRUE(pilot.step_until([&] { return !world.exists<obj_popit>(); }, seconds(8)));
    // One more second after the last balloon, so that a delayed ending would still show up.
    pilot.step(seconds(1));
    EXPECT_EQ(story_ends(), 0);
    EXPECT_EQ(pilot.scene(), rm_airPlatform);
    EXPECT_FALSE(state.next_tran);
}

TEST_F(Celebration, TheStoryAlsoCountsWhenTheChildLeavesEarly) {
    enter(rm_airPlatform, Vehicle::air_platform);
    celebrate();
    // Tapped straight after the release, so the finish has to be reported by leaving, once and not
    // again by the balloons.
    pilot.tap(create_home_button(game));
    ASSERT_TRUE(pilot.settle_in(rm_new_menu, seconds(3)));
    EXPECT_EQ(story_ends(), 1);
    EXPECT_EQ(progress[saved::tran_progress], 4);
    EXPECT_EQ(pilot.count_logged(Log::Kind::sound, "explosion"), 0);
}

TEST_F(Celebration, OnlyATappedBalloonOfAnEndlessDriveEarnsAStarWhereItIsSeen) {
    for (const bool endless : {false, true}) {
        enter(rm_game, Vehicle::truck, endless);
        // The callback below holds a reference to this list, so the list must outlive the balloons
        // of its round; the count of zero further down confirms that they are gone.
        std::vector<Vec2> stars;
        celebrate().on_star_earned = [&](Vec2 at, double) { stars.push_back(at); };
        // Moves the view far from the scene's origin, so that scene and view coordinates cannot be
        // confused: a star reported in scene coordinates would have an x near 5000 and miss the
        // rectangle tested at the end.
        world.camera.corner.x = 5000;
        pilot.step(seconds(2.5));

        const Rect view = world.camera.view();
        const auto* balloon = world.first<obj_popit>([&](auto& one) { return view.contains(one.box()); });
        ASSERT_TRUE(balloon);
        pilot.tap(*balloon);
        // Forty balloons were released, and the tap takes away exactly one.
        EXPECT_EQ(world.count<obj_popit>(), 39);
        pilot.step(seconds(6));
        EXPECT_EQ(world.count<obj_popit>(), 0);
        ASSERT_EQ(stars.size(), endless ? 1u : 0u);
        for (const Vec2 star : stars)
            EXPECT_TRUE(Rect::at({}, view.size()).grown(100).contains(star));
    }
}

class CelebrationKey : public BareGame {
protected:
    explicit CelebrationKey(DeviceKind device) : BareGame(RuntimeOptions{.device = device}) {}

    int balloons_after_space() {
        enter(rm_game, Vehicle::truck, true);
        // No call to celebrate() here, so whatever balloons are counted come from the key press.
        world.create<obj_particle_controller>({}, -40, world.create<Actor>({500, 300}));
        pilot.press(Key::space);
        return world.count<obj_popit>();
    }
};

// TEST_F needs a fixture that can be built without arguments, hence one small type for each kind
// of device.
struct OnAPhone : CelebrationKey {
    OnAPhone() : CelebrationKey(DeviceKind::android) {}
};
struct OnTheDesktop : CelebrationKey {
    OnTheDesktop() : CelebrationKey(DeviceKind::desktop) {}
};

TEST_F(OnAPhone, SpaceReleasesNoBalloons) {
    EXPECT_EQ(balloons_after_space(), 0);
}

TEST_F(OnTheDesktop, SpaceCelebratesAgain) {
    EXPECT_EQ(balloons_after_space(), 40);
}

} // namespace
