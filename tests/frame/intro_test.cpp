#include "frame/hooks.h"
#include "frame/start/intro.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Intro : public testing::Test {
protected:
    /// Runs up to the intro, with builders that only write down that they were asked.
    void watch() {
        pilot.game().hooks() = {
            .create_new_menu = [](Game& game) { game.log().debug("built the map"); },
            .create_dress_up_instances = [](Game& game) { game.log().debug("built the dress-up"); }};
        pilot.log.clear();
        ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    }

    bool playing() const { return pilot.world().exists<obj_intro_player>(); }
    int built(std::string what) const { return pilot.count_logged(Log::Kind::debug, "built the " + what); }
    void tap() { pilot.tap(pilot.world().scene_centre()); }

    Pilot pilot;
};

TEST_F(Intro, IsWatchedOnceAndMayThenBeSkipped) {
    watch();
    tap();
    ASSERT_TRUE(pilot.step_until([&] { return built("map") > 0; }));
    EXPECT_TRUE(playing()) << "it plays on over the menu";
    ASSERT_TRUE(pilot.step_until([&] { return !playing(); }));
    EXPECT_EQ(built("map"), 1);
    EXPECT_THAT(pilot.logged(Log::Kind::voice), ElementsAre("voiceover/intro/en/sm_intro"));
    EXPECT_EQ(pilot.count_logged(Log::Kind::sound, "snd_bg"), 1);
    EXPECT_THAT(pilot.missing(), ElementsAre());

    pilot.restart();
    watch();
    tap();
    EXPECT_FALSE(playing());
    EXPECT_EQ(built("map"), 1);
    EXPECT_EQ(pilot.count_logged(Log::Kind::voice, "welcome_1"), 1);
}

TEST_F(Intro, HandsOverToTheDressUpLevelWhenThatIsOffered) {
    pilot.set("show_dress_up", 1);
    watch();
    ASSERT_TRUE(pilot.step_until([&] { return !playing(); }));
    EXPECT_EQ(built("dress-up"), 1);
    EXPECT_EQ(built("map"), 0);
}

// Reading a vehicle's pictures takes as long as drawing a frame, so it is done before the vehicle
// comes on, in the first light frames; and what the intro read goes once the menu stands behind it.
TEST(IntroPictures, AreReadEarlyAndLetGoOnceTheMenuStands) {
    Pilot pilot;
    pilot.render = true;
    ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    const auto bytes = [&] { return double(pilot.game().graphics().texture_bytes()) / (1 << 20); };
    const auto intro = [&] { return pilot.world().first<obj_intro_player>(); };
    double most = 0, largest_read = 0;
    while (intro()) {
        const double before = bytes();
        const bool seen = intro()->frame() > seconds(1) && !intro()->behind_clouds();
        pilot.step(1);
        if (seen)
            largest_read = std::max(largest_read, bytes() - before);
        most = std::max(most, bytes());
    }
    EXPECT_LT(largest_read, 3) << "MiB read in one frame while the intro is seen";
    pilot.step(seconds(1));

    // The menu alone, with the intro tapped away at once, give or take a picture.
    Pilot alone;
    alone.render = true;
    alone.set("skip_intro", 1);
    ASSERT_TRUE(alone.settle_in(rm_new_menu));
    alone.tap(alone.world().scene_centre());
    ASSERT_TRUE(alone.step_until([&] { return !alone.world().exists<obj_intro_player>(); }));
    alone.step(seconds(1));
    const double menu_alone = double(alone.game().graphics().texture_bytes()) / (1 << 20);
    EXPECT_LT(bytes(), menu_alone + 3) << "MiB held after the intro, of " << most << " at most";
}

} // namespace
