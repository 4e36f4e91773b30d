/*
 * Drives the game through a Pilot, which plays as a child would or only lets frames pass, and
 * checks the order of scenes, the progress that survives a restart and the sounds that outlast
 * their scene. The checks that need to see more than the end of a run hang on the pilot's
 * after_frame hook, which has to be set before the first frame they should cover. Outliving is fed
 * from that hook and gathers names, which a test reads once playing is over. The last tests
 * compare state hashes and statistics between runs, so they depend on equal seeds and equal
 * routes.
 */
#include "frame/helpers.h"
#include "frame/run/progress.h"
#include "frame/run/run_state.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "menus/map/story_road.h"
#include "pilot/pilot.h"
#include "pilot/reports.h"
#include "pilot/soak.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"

#include "assets/frame/audio.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using testing::IsEmpty;

// An upper limit for reaching one scene, not a waiting time. The whole road gets sixty of these in
// a single call.
constexpr Frames time_for_a_scene = seconds(600);

// Reaches the scenes in the given order, each with its own time limit. A failed ASSERT returns
// from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE; without that they would
// go on checking a game stuck in the wrong scene. ASSERT also requires the function to return
// void.
void play_through(Pilot& pilot, const std::vector<Scene>& scenes) {
    for (const Scene scene : scenes)
        ASSERT_TRUE(pilot.play(time_for_a_scene, scene))
            << "in " << pilot.scene().name << ", not " << scene.name;
}

/// Sounds that go on after the scene that started them: any loop, and anything still heard a second
/// later. The music alone runs on.
class Outliving {
public:
    explicit Outliving(const Pilot& pilot) : pilot(pilot) {}

    // Has to run after each frame, since a sound is credited to the visit in which it is first
    // seen here. A sound that both starts and is first noticed after a scene change counts as the
    // new scene's own.
    void after_frame() {
        const std::string_view scene = pilot.scene().name;
        // Scenes are told apart by name, so going from a scene straight into itself does not begin
        // a new visit. Returning to an earlier scene by way of another does.
        if (scene != current) {
            current = scene;
            ++visits;
            changed_at = pilot.game().frame_number();
        }
        // Grace for one-shot sounds: after a change at frame 1000, a tail may ring until frame
        // 1000 + seconds(1). Loops get no such grace, because nothing would end them.
        const bool late = pilot.game().frame_number() - changed_at >= seconds(1);
        for (const Audio::Live& live : pilot.game().audio().live()) {
            if (live.name == snd_bg.name || live.name == snd_bg_games.name)
                continue;
            // try_emplace leaves an existing entry alone, so the first visit sticks: a sound first
            // heard in visit 2 still maps to 2 when it is met again in visit 3.
            const auto [started, fresh] = started_in.try_emplace(live.instance.id, visits);
            // A loop from an earlier visit is reported at once, even when silent or paused.
            // Another sound is reported only if it is late, audible and not paused.
            if (started->second != visits && (live.loop || (late && live.gain > 0 && !live.paused)))
                found.insert(std::string(live.name));
        }
    }

    // A set, so a sound that lingers for hundreds of frames is named once. The tests expect it to
    // be empty, and a failure prints the names.
    std::set<std::string> found;

private:
    const Pilot& pilot;
    std::string_view current;
    // Number of the current visit, compared instead of the scene's name so that a sound left from
    // an earlier stay in the same scene is still recognised as old.
    int visits = 0;
    std::int64_t changed_at = 0;
    // First visit by instance id, not by sound name: the same sound started afresh in the next
    // scene has its own id and is no leftover.
    std::map<std::uint64_t, int> started_in;
};

// The parameters are the difficulty as a number and whether the example services are configured.
class FirstStory : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(FirstStory, LeadsFromAFreshInstallToTheNextVehicle) {
    const auto [level, services] = GetParam();
    Pilot pilot({.services_file = services ? example_services() : ""});
    pilot.set("random_generated_diff", level);
    Outliving outliving(pilot);
    // The example's predictor would choose a level of its own.
    pilot.after_frame = [&] {
        // Set back after each frame, because a value written while the game runs would otherwise
        // carry into the next frame.
        pilot.game().state().diff_lvl_peremennaya = 0;
        outliving.after_frame();
    };
    ASSERT_NO_FATAL_FAILURE(play_through(pilot, {rm_new_menu, rm_assamble, rm_gasStation, rm_game, rm_action,
                                                 rm_Service, rm_mulcher_minigame}));
    // Read after the job scene has been reached, to show that the chosen level was still in force
    // there and had not been replaced on the way.
    EXPECT_EQ(pilot.game().progress().difficulty(), Difficulty(level));
    ASSERT_NO_FATAL_FAILURE(play_through(pilot, {rm_new_menu}));

    // The next assembly may open by itself. Only if letting frames pass does not lead there does
    // the short circuit give the child 30 seconds to choose it.
    ASSERT_TRUE(pilot.step_until([&] { return pilot.scene() == rm_assamble; }) ||
                pilot.play(seconds(30), rm_assamble));
    EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::destroyer);
    EXPECT_THAT(pilot.missing(), IsEmpty());
    EXPECT_THAT(outliving.found, IsEmpty());

    // Progress is read again after a restart, so the 1 has to come from what was stored and not
    // from the state of the run just played.
    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 1);
}

// Range(0, 3) leaves out its end, so levels 0, 1 and 2 each run with and without services: six
// cases.
INSTANTIATE_TEST_SUITE_P(EveryLevel, FirstStory, testing::Combine(testing::Range(0, 3), testing::Bool()));

TEST(FirstStoryWithAMouse, NeedsNoSecondHand) {
    Pilot pilot;
    // Comes before any playing, so the whole story, including its first scene, is played with the
    // mouse.
    pilot.use_mouse_alone();
    pilot.set("random_generated_diff", int(Difficulty::medium));
    pilot.after_frame = [&] { pilot.game().state().diff_lvl_peremennaya = 0; };
    ASSERT_NO_FATAL_FAILURE(play_through(pilot, {rm_new_menu, rm_assamble, rm_gasStation, rm_game, rm_action,
                                                 rm_Service, rm_mulcher_minigame, rm_new_menu}));
    ASSERT_TRUE(pilot.step_until([&] { return pilot.scene() == rm_assamble; }) ||
                pilot.play(seconds(30), rm_assamble));
    EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::destroyer);
    // The log covers the whole run, so a brief detour through this scene would be caught even
    // though play_through only looks for the scenes it is given.
    EXPECT_EQ(pilot.count_logged(Log::Kind::scene, rm_mulcher_service.name), 0);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

// A fresh install played by the model child in one run, with every service on: the mulcher, the destroyer,
// the windows quest, the truck, the wallpapers quest, the aerial platform, the electric quest, the loader,
// the tractor and the road roller, each story ending where the next begins, until the roller's end.
void play_the_whole_road(Pilot& pilot) {
    pilot.set("random_generated_diff", int(Difficulty::medium));
    // The scenes in order of entry. Consecutive frames in one scene add a single element, so
    // counting a scene here counts its visits.
    std::vector<Scene> entered;
    // The stages seen for each vehicle. Sets make a repeated stage count once, which lets a size
    // stand for completeness below.
    std::map<Vehicle, std::set<std::string_view>> stages;
    Outliving outliving(pilot);
    pilot.after_frame = [&] {
        // The example's predictor would choose a level of its own.
        pilot.game().state().diff_lvl_peremennaya = 0;
        outliving.after_frame();
        if (entered.empty() || entered.back() != pilot.scene())
            entered.push_back(pilot.scene());
        // Filed under the vehicle selected in that very frame, so a stage played with the wrong
        // vehicle leaves a gap in the right one's set.
        if (is_among(pilot.scene(), room_order))
            stages[pilot.game().state().selectAssCar].insert(pilot.scene().name);
    };
    // Finished progress alone is not the end: the game must also have arrived on one of the two
    // map scenes with no scene change still running. The last playable entry has index
    // playable_entry_count - 1.
    const auto at_the_end = [&] {
        const Scene here = pilot.scene();
        return (here == rm_new_menu || here == rm_main) && !scene_is_changing(pilot.game()) &&
               entry_is_finished(pilot.game().progress(), playable_entry_count - 1);
    };
    ASSERT_TRUE(pilot.play_until(at_the_end, 60 * time_for_a_scene)) << "in " << pilot.scene().name;
    const auto visited = [&](Scene scene) { return std::ranges::count(entered, scene); };
    // A quest must be entered exactly once, a second visit meaning that the story offered it
    // again. Jobs below may be entered more than once.
    for (const Scene quest : {rm_windows, rm_wallpapers, rm_electric}) {
        EXPECT_EQ(visited(quest), 1) << quest.name;
    }
    for (const Scene job : {rm_mulcher_minigame, rm_destroy, rm_truck_minigame, rm_airPlatform, rm_loader,
                            rm_tractor_minigame, rm_minigame_road_roller}) {
        EXPECT_GE(visited(job), 1) << job.name;
    }
    // Only scenes from room_order are inserted, so equal sizes mean that no stage is missing.
    // Indexing a vehicle that was never selected creates an empty set, which fails the check
    // instead of throwing.
    for (int index = 0; index < playable_vehicle_count; ++index) {
        EXPECT_EQ(stages[vehicle_at(index)].size(), room_order.size()) << event[vehicle_at(index)];
    }
    // Each quest goes straight on to the next vehicle's assembly, through an advertising pause at most.
    std::erase(entered, rm_transition);
    // With the pauses erased, windows, transition, assembly reads as windows, assembly. Writing
    // the bound as at + 1 keeps an empty list from wrapping below zero and the last element from
    // looking past the end.
    for (std::size_t at = 0; at + 1 < entered.size(); ++at) {
        const bool quest =
            entered[at] == rm_windows || entered[at] == rm_wallpapers || entered[at] == rm_electric;
        EXPECT_TRUE(!quest || entered[at + 1] == rm_assamble) << entered[at].name;
    }
    EXPECT_THAT(pilot.missing(), IsEmpty());
    EXPECT_THAT(outliving.found, IsEmpty());

    // The road has no playable entry after the roller's: the map stays until the child chooses.
    pilot.step(seconds(20));
    EXPECT_TRUE(pilot.scene() == rm_new_menu || pilot.scene() == rm_main) << pilot.scene().name;
    // The sound check is already done by now, so scene changes caused by the restart do not count
    // towards it.
    pilot.restart();
    pilot.go_to(rm_new_menu);
    const Progress& progress = pilot.game().progress();
    EXPECT_TRUE(progress[saved::windows_pass] && progress[saved::wallpaper_pass] &&
                progress[saved::electric_pass]);
    // Finishing an entry moves progress one past its threshold: with a last threshold of 9 the
    // stored value would be 10.
    EXPECT_EQ(progress[saved::tran_progress], btn_new_menu[playable_entry_count - 1].threshold + 1);
}

TEST(WholeRoad, LeadsFromAFreshInstallToTheRollersEnd) {
    Pilot pilot({.services_file = example_services()});
    play_the_whole_road(pilot);
}

// The same road with one mouse: every job game and quest, played through the window's own events.
TEST(WholeRoad, NeedsNothingButAMouse) {
    Pilot pilot({.display = {1024, 768}, .services_file = example_services()});
    pilot.use_mouse_alone();
    play_the_whole_road(pilot);
}

// The parameter is a position in the vehicle order. Position 0 is left out of the range below.
class OtherVehicle : public testing::TestWithParam<int> {};

// Starts at the assembly directly, then asks only for arrival in the job scene, not for the job's
// end. The assembly and the four scenes after it make up the 5 expected in tran_progress.
TEST_P(OtherVehicle, GoesThroughItsFiveStages) {
    const Vehicle vehicle = vehicle_at(GetParam());
    Pilot pilot;
    Outliving outliving(pilot);
    pilot.after_frame = [&] { outliving.after_frame(); };
    pilot.go_to(rm_assamble, vehicle);
    // The service hands every vehicle to its job.
    const Scene after_service = vehicle == Vehicle::destroyer      ? rm_destroy
                                : vehicle == Vehicle::truck        ? rm_truck_minigame
                                : vehicle == Vehicle::air_platform ? rm_airPlatform
                                : vehicle == Vehicle::loader       ? rm_loader
                                : vehicle == Vehicle::tractor      ? rm_tractor_minigame
                                : vehicle == Vehicle::roller       ? rm_minigame_road_roller
                                                                   : rm_new_menu;
    ASSERT_NO_FATAL_FAILURE(
        play_through(pilot, {rm_gasStation, rm_game, rm_action, rm_Service, after_service}));
    EXPECT_EQ(pilot.game().state().tran_progress[vehicle], 5);
    EXPECT_THAT(pilot.missing(), IsEmpty());
    EXPECT_THAT(outliving.found, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Six, OtherVehicle, testing::Range(1, playable_vehicle_count));

struct EndlessJob {
    Scene scene;
    Vehicle vehicle;
};

// Each job is paired with the vehicle it belongs to, since go_to needs both to enter it.
class EveryEndlessJob : public testing::TestWithParam<EndlessJob> {};

// From the garage's endless door, the model child plays the job to its next level, or to its next house,
// site or town where the job goes round instead.
TEST_P(EveryEndlessJob, ReachesItsFirstLevelUpOrCycle) {
    const auto [scene, vehicle] = GetParam();
    Pilot pilot({.services_file = example_services()});
    pilot.go_to(scene, vehicle, true);
    // play_on answers with text, and comparing it with an empty string puts that text into the
    // failure message.
    EXPECT_EQ(play_on(pilot), "");
    // Still endless afterwards: reaching the next level or cycle must not drop the job back into
    // the story.
    EXPECT_TRUE(pilot.game().state().endless);
}

// The cases are named after their vehicles. GoogleTest needs unique names here, so a vehicle can
// stand in this list only once.
INSTANTIATE_TEST_SUITE_P(Seven, EveryEndlessJob,
                         testing::Values(EndlessJob{rm_mulcher_minigame, Vehicle::mulcher},
                                         EndlessJob{rm_destroy, Vehicle::destroyer},
                                         EndlessJob{rm_truck_minigame, Vehicle::truck},
                                         EndlessJob{rm_airPlatform, Vehicle::air_platform},
                                         EndlessJob{rm_loader, Vehicle::loader},
                                         EndlessJob{rm_tractor_minigame, Vehicle::tractor},
                                         EndlessJob{rm_minigame_road_roller, Vehicle::roller}),
                         [](const auto& info) { return std::string(event[info.param.vehicle]); });

TEST(WholeGame, NoSceneLeavesASoundBehind) {
    // Entrances that name only a scene are entered with the mulcher and outside endless mode.
    struct Entrance {
        Scene scene;
        Vehicle vehicle = Vehicle::mulcher;
        bool endless = false;
    };
    const Entrance entrances[] = {
        {rm_new_menu},
        {rm_main},
        {rm_lang},
        {rm_dressup},
        {rm_parent_control},
        {rm_parental},
        {rm_assamble},
        {rm_gasStation, Vehicle::truck},
        {rm_game, Vehicle::destroyer, true},
        {rm_action, Vehicle::loader},
        {rm_Service},
        {rm_mulcher_minigame, Vehicle::mulcher, true},
        {rm_mulcher_service},
        {rm_menu},
    };
    Pilot pilot;
    Outliving outliving(pilot);
    pilot.after_frame = [&] { outliving.after_frame(); };
    for (const Entrance& entrance : entrances) {
        pilot.go_to(entrance.scene, entrance.vehicle, entrance.endless);
        // The condition is never true, so the child plays the full 15 seconds and the result
        // carries no news. The child may leave the scene meanwhile, and those changes are watched
        // too.
        pilot.play_until([] { return false; }, seconds(15));
    }
    // The last entrance needs a scene after it as well, or its sounds could not outlive it. Two
    // seconds go past the one second of grace.
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(2));
    EXPECT_THAT(outliving.found, IsEmpty());
}

TEST(WholeGame, TheSameSeedGivesTheSameGame) {
    // Each call builds a new Pilot, so nothing but the seed differs between the runs.
    const auto hash_after_driving = [](std::uint64_t seed) {
        Pilot pilot({.seed = seed});
        pilot.go_to(rm_game, Vehicle::destroyer, true);
        pilot.play(10'000);
        // Makes sure that there are physics bodies in the world, as two empty worlds would agree
        // too easily. EXPECT is usable in a lambda that returns a value, ASSERT is not.
        EXPECT_GT(pilot.world().physics().body_count(), 0);
        return state_hash(pilot.game());
    };
    const std::string first = hash_after_driving(7);
    EXPECT_EQ(hash_after_driving(7), first);
    // Guards the check above: a hash that ignored the state would also be equal for equal seeds.
    EXPECT_NE(hash_after_driving(8), first);
}

TEST(WholeGame, RoundTripsLeaveNothingBehind) {
    Pilot pilot;
    // Each trip ends in the same scene after 10 seconds without play, so the figures are taken at
    // comparable moments. The hash is blanked and only the other figures are compared.
    const auto round_trip = [&] {
        for (const Scene scene : {rm_new_menu, rm_assamble, rm_gasStation, rm_game, rm_action, rm_Service,
                                  rm_mulcher_minigame, rm_dressup}) {
            pilot.go_to(scene);
            pilot.play(seconds(8));
        }
        pilot.go_to(rm_lang);
        pilot.step(seconds(10));
        Value stats = report_stats(pilot);
        stats.set("hash", {});
        return stats.json();
    };
    // The first trip's figures are dropped, so what is set up once and kept does not count as a
    // leak. The second is then compared with the fourth, which gives steady growth two trips in
    // which to show.
    round_trip();
    const std::string after_second = round_trip();
    round_trip();
    EXPECT_EQ(round_trip(), after_second);
}

} // namespace
