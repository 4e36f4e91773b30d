// Kills the game 200 times at random moments while the model child plays, and the game saves as it goes,
// and checks what each kill left behind. Each life goes on from what the last one saved, in a scene of the
// story road taken in turn: every stage of every vehicle, every job game and quest, and the map.
#include "frame/run/story.h"
#include "pilot/pilot.h"
#include "platform/math/random.h"
#include "platform/storage/storage.h"
#include "temporary_folder.h"

#include <fmt/core.h>

#include <atomic>
#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kills = 200;
constexpr int longest_life = 3'000'000; // microseconds

/// The scenes of the road that a life may be spent in, with the vehicle that plays each job.
struct Place {
    Scene scene;
    std::optional<Vehicle> vehicle;
};
const Place places[] = {
    {rm_new_menu},
    {rm_assamble},
    {rm_gasStation},
    {rm_game},
    {rm_action},
    {rm_Service},
    {rm_mulcher_minigame, Vehicle::mulcher},
    {rm_destroy, Vehicle::destroyer},
    {rm_windows, Vehicle::destroyer},
    {rm_truck_minigame, Vehicle::truck},
    {rm_wallpapers, Vehicle::truck},
    {rm_airPlatform, Vehicle::air_platform},
    {rm_electric, Vehicle::air_platform},
    {rm_loader, Vehicle::loader},
    {rm_tractor_minigame, Vehicle::tractor},
    {rm_minigame_road_roller, Vehicle::roller},
};

/// Saves a higher number after every frame, and tells `confirmed` of each save that has returned.
[[noreturn]] void play_and_save(const std::string& folder, int seed, std::atomic<int>& confirmed) {
    Pilot pilot({.data_folder = folder, .seed = std::uint64_t(seed)});
    Random dice(seed);
    const Place& place = places[std::size_t(seed) % std::size(places)];
    pilot.go_to(place.scene, place.vehicle.value_or(vehicle_at(dice.whole(playable_vehicle_count - 1))));
    pilot.after_frame = [&] {
        pilot.set("time_stamp", confirmed + 1);
        ++confirmed;
    };
    while (true)
        pilot.play(seconds(60));
}

} // namespace

int main() {
    const TemporaryFolder folder;
    const Log log;
    Storage storage(folder.path(), log);
    storage.save_map("game.data", {{"time_stamp", 0}});
    auto& confirmed = *new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                 MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);

    Random dice(1);
    int lost = 0;
    for (int round = 0; round < kills; ++round) {
        const pid_t game = fork();
        if (game < 0)
            return 2;
        if (game == 0)
            play_and_save(folder.path(), round, confirmed);
        usleep(dice.whole(longest_life));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const int stored =
            Value(storage.load_map("game.data").value_or(Value::Map{}))["time_stamp"].whole(-1);
        lost += stored != confirmed && stored != confirmed + 1;
        confirmed = std::max(stored, 0);
    }
    fmt::print("{} kills over {} saves, in {} scenes of the road: progress was lost {} times\n", kills,
               confirmed.load(), std::size(places), lost);
    return lost > 0;
}
