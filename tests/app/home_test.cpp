// Every job game and quest, left by the home button at each of its steps while a finger is down, comes back
// clean to the menu, and plays to its end when the child enters it again.
#include "frame/dialogs/home_button.h"
#include "frame/scenes/scene_change.h"
#include "minigames/aerial_platform/worker.h"
#include "minigames/bulldozer/bulldozer.h"
#include "minigames/bulldozer/props.h"
#include "minigames/bulldozer/site.h"
#include "minigames/demolition/demolition_game.h"
#include "minigames/loader/loader_car.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/mulcher_clearing/goals.h"
#include "minigames/road_roller/road_roller_game.h"
#include "minigames/truck/frames.h"
#include "minigames/truck/truck.h"
#include "minigames/truck_road/road_game.h"
#include "minigames/warehouse/warehouse.h"
#include "pilot/pilot.h"
#include "pilot/soak.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "quests/quest_controller.h"
#include "quests/windows/windows_quest.h"

#include "assets/frame/audio.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <typeinfo>

namespace {

using testing::IsEmpty;

/// Where the game stands: its controller, and the count that goes up at each stage, level or choice.
/// None while no controller is there, between rounds.
using Marker = std::optional<std::pair<std::uint64_t, int>>;

template <class Controller, auto count>
Marker marker(const Pilot& pilot) {
    if (const Controller* controller = pilot.world().first<Controller>())
        return std::pair{controller->id(), int(controller->*count)};
    return {};
}

Marker clearing_marker(const Pilot& pilot) {
    if (!pilot.world().exists<obj_mulcherGoal>())
        return {};
    return std::pair{std::uint64_t(0), pilot.world().count<obj_mulcherGoal>()};
}

Marker truck_marker(const Pilot& pilot) {
    // Each frame that the truck stands on is a checkpoint on the way.
    if (const auto* truck = pilot.world().first<obj_truck_pltf_car>())
        if (const auto* frame = truck->saved_platform_for_respawn.get())
            return std::pair{truck->id(), int(frame->id())};
    return {};
}

Marker bulldozer_marker(const Pilot& pilot) {
    // To the pile, scooping, to the truck: each pile scooped and each pile gone is a step.
    const auto* site = site_builder(pilot.world());
    const auto* bulldozer = pilot.world().first<obj_tractor>();
    if (!site || !bulldozer)
        return {};
    return std::pair{site->id(), 2 * pilot.world().count<obj_tractor_target_rocks>() + bulldozer->scooping()};
}

Marker road_roller_marker(const Pilot& pilot) {
    if (const auto* town = pilot.world().first<obj_main_road_roller>())
        return std::pair{town->id(), pilot.game().state().road_roller_level};
    return {};
}

struct Job {
    Scene scene;
    Vehicle vehicle;
    Marker (*where)(const Pilot&);
};

const Job jobs[] = {
    {rm_mulcher_minigame, Vehicle::mulcher,
     marker<obj_mulcher_controller, &obj_mulcher_controller::mulcher_lvl>},
    {rm_mulcher, Vehicle::mulcher, clearing_marker},
    {rm_destroy, Vehicle::destroyer, marker<obj_demolMain, &obj_demolMain::hit>},
    {rm_truck_minigame, Vehicle::truck, truck_marker},
    {rm_truck, Vehicle::truck, marker<obj_truckMain, &obj_truckMain::cur_goal>},
    {rm_airPlatform, Vehicle::air_platform, marker<obj_worker, &obj_worker::cur_goal>},
    {rm_loader, Vehicle::loader, marker<obj_loaderCar, &obj_loaderCar::counter_goalCar>},
    {rm_warehouse, Vehicle::loader, marker<obj_carWH, &obj_carWH::goal_number>},
    {rm_tractor_minigame, Vehicle::tractor, bulldozer_marker},
    {rm_minigame_road_roller, Vehicle::roller, road_roller_marker},
    {rm_windows, Vehicle::destroyer, marker<obj_windows_controller, &obj_windows_controller::stage>},
    {rm_wallpapers, Vehicle::truck, marker<QuestController, &QuestController::stage>},
    {rm_electric, Vehicle::air_platform, marker<QuestController, &QuestController::stage>},
};

/// A step is left a little after it begins, while the child is at it.
constexpr Frames into_the_step = seconds(1);
constexpr Frames time_for_a_step = seconds(300);
/// Enough to see that leaving at every step works, in the games whose steps are many.
constexpr int most_steps = 16;

std::set<std::string> types_in(const Pilot& pilot) {
    std::set<std::string> types;
    for (const Entity& entity : pilot.world().all<Entity>())
        types.insert(typeid(entity).name());
    return types;
}

bool at_a_menu(const Pilot& pilot) {
    return (pilot.scene() == rm_new_menu || pilot.scene() == rm_main) && !scene_is_changing(pilot.game());
}

/// What a menu holds when it is entered straight from start-up.
struct Menu {
    std::set<std::string> types;
    int bodies;
};

Menu menu_as_entered(Scene scene) {
    Pilot pilot;
    pilot.go_to(scene);
    pilot.settle_in(scene);
    pilot.step(seconds(2));
    return {types_in(pilot), pilot.world().physics().body_count()};
}

class LeftByHome : public testing::TestWithParam<Job> {};

TEST_P(LeftByHome, AtEachStepWithAFingerDownComesBackClean) {
    const auto [scene, vehicle, where] = GetParam();
    std::map<std::string_view, Menu> menus;
    int left_at = 0;
    for (int step = 0; step < most_steps; ++step) {
        SCOPED_TRACE(testing::Message() << scene.name << ", step " << step);
        Pilot pilot({.seed = std::uint64_t(step + 1)});
        pilot.go_to(scene, vehicle);
        ASSERT_TRUE(pilot.settle_in(scene));
        Marker last = where(pilot);
        int steps = 0;
        bool ended = false;
        pilot.play_until(
            [&] {
                if (const Marker now = where(pilot); now && now != last) {
                    steps += last.has_value();
                    last = now;
                }
                ended = pilot.scene() != scene;
                return steps == step || ended;
            },
            time_for_a_step);
        if (ended)
            break;
        ASSERT_EQ(steps, step) << "the step did not come";
        pilot.play(into_the_step);
        if (pilot.scene() != scene || scene_is_changing(pilot.game()))
            break;

        const std::set<std::string> game_types = types_in(pilot);
        std::set<std::uint64_t> game_sounds;
        for (const Audio::Live& live : pilot.game().audio().live())
            game_sounds.insert(live.instance.id);
        const auto* home = pilot.world().first<obj_home_btn>();
        ASSERT_NE(home, nullptr);
        const Vec2 middle = pilot.game().device().display / 2;
        pilot.down(3, middle);
        pilot.step();
        pilot.down(4, pilot.on_display(home->box().centre()));
        pilot.step(2);
        pilot.up(4);
        ASSERT_TRUE(pilot.step_until([&] { return at_a_menu(pilot); })) << "in " << pilot.scene().name;
        pilot.up(3);
        pilot.step(seconds(1));

        const auto [menu, fresh] = menus.try_emplace(pilot.scene().name);
        if (fresh)
            menu->second = menu_as_entered(pilot.scene());
        std::vector<std::string> left;
        for (const std::string& type : types_in(pilot))
            if (game_types.contains(type) && !menu->second.types.contains(type))
                left.push_back(type);
        EXPECT_THAT(left, IsEmpty());
        EXPECT_EQ(pilot.world().physics().body_count(), menu->second.bodies);
        for (const Audio::Live& live : pilot.game().audio().live())
            EXPECT_TRUE(!game_sounds.contains(live.instance.id) || live.name == snd_bg.name ||
                        live.name == snd_bg_games.name)
                << live.name;

        ++left_at;
        pilot.go_to(scene, vehicle);
        ASSERT_TRUE(pilot.settle_in(scene));
        EXPECT_EQ(play_on(pilot), "");
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
    // Each game has more than one step, or its marker is blind.
    EXPECT_GE(left_at, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryJobAndQuest, LeftByHome, testing::ValuesIn(jobs),
                         [](const auto& info) { return std::string(info.param.scene.name); });

} // namespace
