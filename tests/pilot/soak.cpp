#include "pilot/soak.h"

#include "frame/run/run_state.h"
#include "frame/scenes/scene_change.h"
#include "platform/math/random.h"

#include <fmt/core.h>

namespace {

struct Entrance {
    Scene scene;
    int vehicles = 1;
    bool endless = false;
};

constexpr Entrance entrances[] = {
    {rm_new_menu},
    {rm_assamble, vehicle_count},
    {rm_gasStation, playable_vehicle_count},
    {rm_game, playable_vehicle_count},
    {rm_game, playable_vehicle_count, true},
    {rm_action, playable_vehicle_count},
    {rm_Service, playable_vehicle_count},
    {rm_Service, playable_vehicle_count},
    {rm_mulcher_minigame},
    {rm_mulcher_minigame, 1, true},
    {rm_mulcher_service},
    {rm_dressup},
    {rm_parent_control},
};

constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {1680, 720}};
constexpr Frames time_to_finish = seconds(600);

/// Endless games have no finish, and the parents' pages are not the child's to finish.
bool has_a_finish(const Pilot& pilot) {
    const Scene scene = pilot.scene();
    if (scene == rm_game || scene == rm_mulcher_minigame)
        return !pilot.game().state().endless;
    return scene != rm_parent_control && scene != rm_lang && scene != rm_change_lvl_difficulty;
}

} // namespace

Visit::Visit(int number) {
    Random dice(number);
    const Entrance& entrance = entrances[number % std::size(entrances)];
    options = {.device = dice.chance(0.2) ? DeviceKind::ios : DeviceKind::android,
               .display = dice.pick(displays),
               .services_file = dice.chance(0.3) ? example_services() : "",
               .seed = std::uint64_t(number)};
    scene = entrance.scene;
    vehicle = vehicle_at(dice.whole(entrance.vehicles - 1));
    endless = entrance.endless;
    level = dice.whole(2);
    mashing = dice.whole(seconds(20), seconds(60));
}

std::string Visit::describe() const {
    return fmt::format("visit {}: {} vehicle={} endless={:d}, level {}, {}x{}, services {}", options.seed,
                       scene.name, index_of(vehicle), endless, level, options.display.x, options.display.y,
                       options.services_file.empty() ? "off" : "on");
}

std::string Visit::make() const {
    Pilot pilot(options);
    const auto enter = [&] {
        pilot.set("dif_lvl", level);
        pilot.set("random_generated_diff", level);
        pilot.go_to(scene, vehicle, endless);
    };
    pilot.step_until([&] { return start_up_is_over(pilot.game()); });
    enter();

    // The child gets on a little between bursts, or the toddler would only ever meet a scene's first step.
    Random dice(options.seed + 1);
    for (Frames left = mashing; left > 0;) {
        const Frames burst = std::min(left, dice.whole(seconds(1), seconds(8)));
        pilot.play(dice.whole(seconds(8)));
        if (pilot.scene() != scene)
            enter();
        pilot.mash(burst);
        left -= burst;
    }

    if (pilot.game().device().has_quit())
        return "the game ended";
    if (has_a_finish(pilot) && !pilot.play(time_to_finish))
        return fmt::format("the child is stranded in {}", pilot.scene().name);
    if (const auto missing = pilot.missing(); !missing.empty())
        return "missing: " + missing.front();
    return {};
}
