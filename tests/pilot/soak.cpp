#include "pilot/soak.h"

#include "frame/helpers.h"
#include "frame/run/run_state.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "minigames/aerial_platform/worker.h"
#include "minigames/bulldozer/site.h"
#include "minigames/demolition/demolition_game.h"
#include "minigames/loader/loader_car.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/road_roller/road_roller_game.h"
#include "minigames/roller_race/roller.h"
#include "minigames/roller_race/roller_race.h"
#include "minigames/roller_race/runner.h"
#include "minigames/truck/truck.h"
#include "minigames/warehouse/warehouse.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "vehicles/race_progress.h"

#include <fmt/core.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

struct Entrance {
    /// What a kept visit is known by, with its number, so that adding a way in moves none of them.
    std::string_view name;
    Scene scene;
    int vehicles = 1;
    bool endless = false;
    bool desktop = false; ///< a developer's scene, played with the desktop's keys
    /// The job's own vehicle, in place of one of the first `vehicles`.
    std::optional<Vehicle> vehicle = {};
};

// A numbered visit takes the way in at its number modulo their count; a way in that comes twice is met
// twice as often. The job games and quests come twice, in the story and in endless mode; the quests and the
// forklift's warehouse, which have no endless mode, are listed twice. The newest job games' story comes a
// third time, for the truck's hand-over and each story's end. The parents' pages behind their settings
// buttons are ways in of their own, as the toddler seldom hits one of those buttons.
constexpr Entrance entrances[] = {
    {"drive", rm_game, playable_vehicle_count},
    {"map", rm_new_menu},
    {"gas station", rm_gasStation, playable_vehicle_count},
    {"endless drive", rm_game, playable_vehicle_count, true},
    {"action", rm_action, playable_vehicle_count},
    {"service", rm_Service, playable_vehicle_count},
    {"service", rm_Service, playable_vehicle_count},
    {"mulcher", rm_mulcher_minigame},
    {"endless mulcher", rm_mulcher_minigame, 1, true},
    {"mulcher repair", rm_mulcher_service},
    {"dress-up", rm_dressup},
    {"parents", rm_parent_control},
    {"assembly", rm_assamble, vehicle_count},
    {"windows", rm_windows},
    {"wallpapers", rm_wallpapers},
    {"older road", rm_truck, playable_vehicle_count},
    {"garage", rm_garage},
    {"roller race", rm_RollerGame, 1, false, true},
    {"electric", rm_electric},
    {"clearing", rm_mulcher},
    {"demolition", rm_destroy, 1, false, false, Vehicle::destroyer},
    {"endless demolition", rm_destroy, 1, true, false, Vehicle::destroyer},
    {"truck", rm_truck_minigame, 1, false, false, Vehicle::truck},
    {"endless truck", rm_truck_minigame, 1, true, false, Vehicle::truck},
    {"aerial platform", rm_airPlatform, 1, false, false, Vehicle::air_platform},
    {"endless aerial platform", rm_airPlatform, 1, true, false, Vehicle::air_platform},
    {"loader", rm_loader, 1, false, false, Vehicle::loader},
    {"endless loader", rm_loader, 1, true, false, Vehicle::loader},
    {"bulldozer", rm_tractor_minigame, 1, false, false, Vehicle::tractor},
    {"endless bulldozer", rm_tractor_minigame, 1, true, false, Vehicle::tractor},
    {"road roller", rm_minigame_road_roller, 1, false, false, Vehicle::roller},
    {"endless road roller", rm_minigame_road_roller, 1, true, false, Vehicle::roller},
    {"windows", rm_windows},
    {"wallpapers", rm_wallpapers},
    {"electric", rm_electric},
    {"older map", rm_main},
    {"warehouse", rm_warehouse, 1, false, true, Vehicle::loader},
    {"warehouse", rm_warehouse, 1, false, true, Vehicle::loader},
    {"language", rm_lang},
    {"parents' road", rm_parental_roadmap},
    {"difficulty", rm_change_lvl_difficulty},
    {"truck", rm_truck_minigame, 1, false, false, Vehicle::truck},
    {"aerial platform", rm_airPlatform, 1, false, false, Vehicle::air_platform},
    {"loader", rm_loader, 1, false, false, Vehicle::loader},
    {"bulldozer", rm_tractor_minigame, 1, false, false, Vehicle::tractor},
    {"road roller", rm_minigame_road_roller, 1, false, false, Vehicle::roller},
    {"demolition", rm_destroy, 1, false, false, Vehicle::destroyer},
};

const Entrance& entrance_named(std::string_view name) {
    const auto* found = std::ranges::find(entrances, name, &Entrance::name);
    if (found == std::end(entrances))
        throw std::invalid_argument(fmt::format("no way in is called {}", name));
    return *found;
}

constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {1680, 720}};

/// For a scene's finish, and for an endless game's next level: the model child needs well under half of
/// it for any scene, and for the levels that a visit reaches.
constexpr Frames time_to_finish = seconds(600);
constexpr Frames time_to_change_scene = seconds(60);
/// A copy of the game that plays on for longer than this is hung.
constexpr unsigned copy_deadline = 600; // seconds

constexpr Scene maps[] = {rm_new_menu, rm_main};
constexpr Scene parents_pages[] = {rm_parent_control, rm_parental_roadmap, rm_change_lvl_difficulty,
                                   rm_parental, rm_lang};

/// What the model child is to do from where the toddler left it, and how the game shows it done.
struct Goal {
    std::string aim;
    /// Asked after every frame.
    std::function<bool()> done;
    /// Scenes that may come between; entering any other scene first is a wrong turn, such as going home.
    std::vector<Scene> on_the_way;
};

/// The level of the endless game, where it can be seen.
std::optional<int> endless_level(const Pilot& pilot) {
    const Game& game = pilot.game();
    if (pilot.scene() == rm_game)
        return race_level(game, game.state().selectAssCar);
    if (const auto* controller = pilot.world().first<obj_mulcher_controller>())
        return controller->mulcher_lvl;
    if (pilot.world().exists<obj_main_road_roller>())
        return game.state().road_roller_level;
    if (const auto* loader = pilot.world().first<obj_loaderCar>())
        return loader->counter_goalCar;
    if (const auto* truck = pilot.world().first<obj_truck_pltf_car>())
        return truck->truck_level_n;
    // The aerial platform's street has no levels: each goal done is a step on.
    if (const auto* worker = pilot.world().first<obj_worker>())
        return worker->cur_goal;
    return {};
}

/// A job game whose rounds are visits of their own, each with a new controller, built in the same scene or
/// by starting it again; the story's last round ends at the map, and sends the story on.
template <class Controller>
Goal next_round(const Pilot& pilot, std::string_view round) {
    const Scene here = pilot.scene();
    const auto* controller = pilot.world().first<Controller>();
    const std::uint64_t visit = controller ? controller->id() : 0;
    return {fmt::format("finish the {} of {}", round, here.name),
            [&pilot, here, visit] {
                const auto* next = pilot.world().first<Controller>();
                return (pilot.scene() == here && next && next->id() != visit &&
                        !scene_is_changing(pilot.game())) ||
                       ((pilot.scene() == rm_new_menu || pilot.scene() == rm_main) &&
                        pilot.game().state().next_tran);
            },
            {here, rm_transition}};
}

Goal goal_from_here(const Pilot& pilot) {
    const RunState& state = pilot.game().state();
    const Scene here = pilot.scene();
    const auto scene_is = [&pilot](auto... scenes) { return ((pilot.scene() == scenes) || ...); };

    if (state.endless && (here == rm_game || here == rm_mulcher_minigame || here == rm_minigame_road_roller ||
                          here == rm_loader || here == rm_truck_minigame || here == rm_airPlatform)) {
        const int level = endless_level(pilot).value_or(0);
        return {fmt::format("reach level {} of the endless {}", level + 1, here.name),
                [&pilot, level] { return endless_level(pilot).value_or(0) > level; },
                {here, rm_transition, rm_mulcher_service}};
    }
    const Vehicle vehicle = state.selectAssCar;
    if (index_of(vehicle) >= playable_vehicle_count && is_among(here, room_order) && here != rm_assamble)
        // The three vehicles that are still to come can be assembled, but have no stages after that.
        return {"nothing", [] { return true; }, {}};
    if (here == rm_assamble && state.after_fix && vehicle == Vehicle::destroyer)
        // The destroyer breaks down in its action stage, and goes back there once it is mended.
        return {"mend the destroyer", [scene_is] { return scene_is(rm_action); }, {here, rm_transition}};
    if (const int stage = array_find(room_order, here); stage >= 0) {
        // Only the stage's finish moves the vehicle on; the last stage leads to its mini-game, or to the
        // map for a vehicle that has none yet.
        const int before = state.tran_progress[vehicle];
        const bool last = stage + 1 == int(room_order.size());
        const Scene next = last ? Scene{} : room_order[stage + 1];
        return {fmt::format("finish {}", here.name),
                [&pilot, vehicle, before, here, next] {
                    const Scene now = pilot.scene();
                    return pilot.game().state().tran_progress[vehicle] > before && now != here &&
                           now != rm_transition && (!next || now == next);
                },
                {here, rm_transition, here == rm_action ? rm_assamble : here}};
    }
    if (here == rm_airPlatform)
        // The last balloons end the story and go to the map, which then goes on by itself.
        return {
            fmt::format("finish {}", here.name),
            [&pilot, scene_is] { return scene_is(rm_new_menu, rm_main) && pilot.game().state().next_tran; },
            {here, rm_transition}};
    if (here == rm_mulcher_minigame)
        // Its end goes to the map, as losing every saw does, but only its end sends the story on.
        return {
            fmt::format("finish {}", here.name),
            [&pilot, scene_is] { return scene_is(rm_new_menu, rm_main) && pilot.game().state().next_tran; },
            {here, rm_transition, rm_mulcher_service}};
    if (here == rm_truck_minigame)
        // Its end hands the boxes over at the map's door, and sends the story on.
        return {
            fmt::format("finish {}", here.name),
            [&pilot, scene_is] { return scene_is(rm_new_menu, rm_main) && pilot.game().state().next_tran; },
            {here, rm_transition}};
    if (here == rm_truck)
        // The older road: ten boxes on board end the story, and the map goes on by itself.
        return {
            fmt::format("finish {}", here.name),
            [&pilot, scene_is] { return scene_is(rm_new_menu, rm_main) && pilot.game().state().next_tran; },
            {here, rm_transition}};
    if (here == rm_loader)
        // Its story's end opens the map's playground instead of going on along the road.
        return {fmt::format("finish {}", here.name),
                [&pilot, scene_is] {
                    return scene_is(rm_new_menu, rm_main) && pilot.game().state().move_menu_to_playground;
                },
                {here, rm_transition}};
    if (here == rm_warehouse) {
        // The tenth box shelved, the forklift's job ends at the older menu, which goes on to the map.
        auto ended = std::make_shared<bool>(false);
        return {fmt::format("finish {}", here.name),
                [&pilot, scene_is, ended] {
                    if (const auto* car = pilot.world().first<obj_carWH>())
                        *ended |= car->ending;
                    return *ended && scene_is(rm_new_menu, rm_main);
                },
                {here, rm_transition}};
    }
    if (here == rm_destroy)
        return next_round<obj_demolMain>(pilot, "house");
    if (here == rm_tractor_minigame)
        // Endless mode starts the scene again for the next site.
        return next_round<obj_tractor_creation_controll>(pilot, "site");
    if (here == rm_minigame_road_roller)
        return next_round<obj_main_road_roller>(pilot, "town");
    if (here == rm_mulcher)
        // The clearing's end sends the story on, at the map.
        return {
            fmt::format("finish {}", here.name),
            [&pilot, scene_is] { return scene_is(rm_new_menu, rm_main) && pilot.game().state().next_tran; },
            {here, rm_transition}};
    if (here == rm_mulcher_service)
        return {fmt::format("finish {}", here.name),
                [scene_is] { return scene_is(rm_mulcher_minigame); },
                {here, rm_transition}};
    if (here == rm_windows)
        // Its end opens the next entry of the story road: from a visit that held none, the destroyer's.
        return {fmt::format("finish {}", here.name),
                [&pilot, scene_is] {
                    return scene_is(rm_assamble) && pilot.game().progress()[saved::windows_pass];
                },
                {here, rm_transition}};
    if (here == rm_wallpapers)
        // Its end opens the next entry of the story road.
        return {fmt::format("finish {}", here.name),
                [&pilot, scene_is] {
                    return scene_is(rm_assamble) && pilot.game().progress()[saved::wallpaper_pass];
                },
                {here, rm_transition}};
    if (here == rm_garage)
        // Its play button, or the vehicle on its stage, starts the endless drive.
        return {"drive off from the garage", [scene_is] { return scene_is(rm_game); }, {here, rm_transition}};
    if (here == rm_RollerGame) {
        // The developer races the roller on the closed road to where it comes to rest, or without it runs to
        // the road's end, and goes back to the developers' menu.
        auto at_end = std::make_shared<bool>(false);
        return {
            "race the roller to its rest on the closed road of rm_RollerGame, or run to its end without it, "
            "and leave for rm_menu",
            [&pilot, at_end] {
                const auto* race = pilot.world().first<obj_MGRaceMain>();
                if (race && race->finish && race->dum) {
                    double last = race->dum->position.x;
                    for (const obj_roadPart& piece : pilot.world().all<obj_roadPart>())
                        last = std::max(last, piece.position.x);
                    const obj_MGroller* roller = race->roller.get();
                    const bool beside_roller_at_rest =
                        roller && roller->body.speed() < 0.5 && roller->box().left > race->dum->position.x;
                    *at_end |= race->dum->position.x >= last || beside_roller_at_rest;
                }
                return *at_end && pilot.scene() == rm_menu;
            },
            {here}};
    }
    if (here == rm_menu)
        // The developers' menu is where the developer's scene ends, and where its back key leads.
        return {"nothing", [] { return true; }, {}};
    if (here == rm_electric)
        // Its end opens the next entry of the story road.
        return {fmt::format("finish {}", here.name),
                [&pilot, scene_is] {
                    return scene_is(rm_assamble) && pilot.game().progress()[saved::electric_pass];
                },
                {here, rm_transition}};
    if (here == rm_dressup)
        // It has no home button, so the map is where dressing up leads.
        return {fmt::format("finish {}", here.name),
                [scene_is] { return scene_is(rm_new_menu, rm_main); },
                {here, rm_transition}};
    if (is_among(here, maps))
        // The child dresses up first on a fresh install, then goes into the next entry of the story.
        return {"go into the story from the map",
                [scene_is] {
                    return scene_is(rm_assamble, rm_gasStation, rm_game, rm_action, rm_Service, rm_destroy,
                                    rm_mulcher_minigame, rm_mulcher_service, rm_windows, rm_wallpapers,
                                    rm_electric, rm_tractor_minigame, rm_minigame_road_roller, rm_loader,
                                    rm_truck_minigame, rm_airPlatform);
                },
                {rm_new_menu, rm_main, rm_dressup, rm_transition}};
    if (is_among(here, parents_pages)) {
        std::vector<Scene> pages(std::begin(parents_pages), std::end(parents_pages));
        pages.push_back(rm_transition);
        return {"leave the parents' pages for the map", [scene_is] { return scene_is(rm_new_menu, rm_main); },
                pages};
    }
    return {fmt::format("find a way out of {}", here.name), [] { return false; }, {}};
}

int thread_count() {
    const auto threads = std::filesystem::directory_iterator("/proc/self/task");
    return int(std::distance(begin(threads), end(threads)));
}

/// The thread on which the logo reads the intro's files ahead ends once they are parsed, soon after.
bool threads_end_but_this_one() {
    constexpr auto longest_wait = std::chrono::seconds(30);
    const auto until = std::chrono::steady_clock::now() + longest_wait;
    while (thread_count() > 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return thread_count() == 1;
}

/// Runs `check` in a copy of this process, so that the game here goes on untouched. Answers what the
/// check answered, or how the copy died.
std::string in_a_copy(const Pilot& pilot, const std::function<std::string()>& check) {
    // Only the calling thread lives on in a copy. The pilot without pixels has no other for long, unless a
    // canvas woke the graphics driver.
    if (!threads_end_but_this_one())
        return "the game runs more than one thread, and cannot be copied";
    const std::filesystem::path data = pilot.options().data_folder;
    const std::filesystem::path kept = data.string() + ".kept";
    std::filesystem::remove_all(kept);
    std::filesystem::copy(data, kept, std::filesystem::copy_options::recursive);

    std::fflush(nullptr);
    int ends[2];
    if (pipe(ends) != 0)
        return "cannot make a pipe";
    const pid_t copy = fork();
    if (copy < 0)
        return "cannot fork";
    if (copy == 0) {
        close(ends[0]);
        alarm(copy_deadline);
        const std::string answer = check();
        const bool said = write(ends[1], answer.data(), answer.size()) == ssize_t(answer.size());
        _exit(said ? 0 : 1);
    }
    close(ends[1]);
    std::string heard;
    char buffer[512];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, std::size_t(got));
    close(ends[0]);
    int status = 0;
    waitpid(copy, &status, 0);

    // The copy saved its own progress: the game here must find its own.
    std::filesystem::remove_all(data);
    std::filesystem::rename(kept, data);

    if (WIFSIGNALED(status))
        return fmt::format("the game died of signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return fmt::format("the game exited with {}", WEXITSTATUS(status));
    return heard;
}

} // namespace

std::string play_on(Pilot& pilot, Scene developers_scene, bool through_menu) {
    const Game& game = pilot.game();
    const auto at_menu = [&] {
        through_menu |= pilot.scene() == rm_menu;
        return true;
    };
    // What the toddler did last is still in the input queue: its fingers were lifted after its last frame,
    // which may finish a tap. A change of scene that it began runs its course, and the child then plays
    // where it lands.
    pilot.step_until([&] { return at_menu() && !game.input().is_behind(); }, seconds(1));
    const auto settled = [&] {
        return at_menu() && !scene_is_changing(game) && pilot.scene() != rm_transition;
    };
    if (!pilot.play_until(settled, time_to_change_scene))
        return fmt::format("the child is stuck on the way out of {}", pilot.scene().name);
    if (developers_scene && through_menu && pilot.scene() != developers_scene)
        // The developer left by the way out, and the toddler went on to another of the menu's scenes.
        return {};

    const Goal goal = goal_from_here(pilot);
    Scene last = pilot.scene();
    Scene wrong_turn;
    const bool done = pilot.play_until(
        [&] {
            if (std::exchange(last, pilot.scene()) != pilot.scene() && !goal.done() &&
                !is_among(pilot.scene(), goal.on_the_way))
                wrong_turn = pilot.scene();
            return wrong_turn || goal.done() || game.device().has_quit();
        },
        time_to_finish);
    if (game.device().has_quit())
        return "the game ended";
    if (wrong_turn)
        return fmt::format("the child went to {} instead of the way to {}", wrong_turn.name, goal.aim);
    if (!done)
        return fmt::format("the child could not {}: it is stranded in {}", goal.aim, pilot.scene().name);
    if (const auto missing = pilot.missing(); !missing.empty())
        return "missing: " + missing.front();
    return {};
}

Visit::Visit(int number) : Visit(entrances[number % std::size(entrances)].name, number) {}

Visit::Visit(std::string_view way_in, int number) {
    Random dice(number);
    const Entrance& entrance = entrance_named(way_in);
    name = entrance.name;
    const bool ios = dice.chance(0.2);
    options = {.device = entrance.desktop ? DeviceKind::desktop
                         : ios            ? DeviceKind::ios
                                          : DeviceKind::android,
               .display = dice.pick(displays),
               .services_file = dice.chance(0.3) ? example_services() : "",
               .seed = std::uint64_t(number)};
    scene = entrance.scene;
    vehicle = entrance.vehicle.value_or(vehicle_at(dice.whole(entrance.vehicles - 1)));
    endless = entrance.endless;
    level = dice.whole(2);
    mashing = dice.whole(seconds(20), seconds(60));
    toddler_stays = dice.chance(0.5);
}

std::string Visit::describe() const {
    return fmt::format("visit {} {}: {} vehicle={} endless={:d}, level {}, {}x{}, services {}{}", name,
                       options.seed, scene.name, index_of(vehicle), endless, level, options.display.x,
                       options.display.y, options.services_file.empty() ? "off" : "on",
                       toddler_stays ? ", the toddler stays" : "");
}

Visit::Outcome Visit::make() const {
    Pilot pilot(options);
    pilot.toddler_stays = toddler_stays;
    const auto enter = [&] {
        pilot.set("dif_lvl", level);
        pilot.set("random_generated_diff", level);
        pilot.go_to(scene, vehicle, endless);
    };
    pilot.step_until([&] { return start_up_is_over(pilot.game()); });
    enter();

    // The child gets on a little between bursts, or the toddler would only ever meet a scene's first step.
    Random dice(options.seed + 1);
    Outcome outcome;
    // A developer's scene is left by the developers' menu; what the toddler opens from there is outside it.
    const Scene developers_scene = options.device == DeviceKind::desktop ? scene : Scene{};
    bool through_menu = false;
    pilot.after_frame = [&] { through_menu |= pilot.scene() == rm_menu; };
    for (Frames left = mashing; left > 0;) {
        const Frames burst = std::min(left, dice.whole(seconds(1), seconds(8)));
        pilot.play(dice.whole(seconds(8)));
        if (pilot.scene() != scene)
            enter();
        through_menu = false;
        pilot.mash(burst);
        left -= burst;
        ++outcome.bursts;
        outcome.bursts_away += pilot.scene() != scene || scene_is_changing(pilot.game());

        const std::string fault = pilot.game().device().has_quit() ? "the game ended" : in_a_copy(pilot, [&] {
            pilot.after_frame = nullptr;
            return play_on(pilot, developers_scene, through_menu);
        });
        if (!fault.empty()) {
            outcome.fault = fmt::format("after burst {}, at frame {}: {}", outcome.bursts,
                                        pilot.game().frame_number(), fault);
            break;
        }
    }
    return outcome;
}
