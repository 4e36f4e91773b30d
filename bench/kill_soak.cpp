// Kills the game 200 times at random moments while the model child plays, and the game saves as it goes,
// and checks what each kill left behind. Each life goes on from what the last one saved, in a scene of the
// story road taken in turn: every stage of every vehicle, every job game and quest, and the map.
#include "frame/run/story.h"
#include "pilot/pilot.h"
#include "platform/math/random.h"
#include "platform/storage/storage.h"
#include "road_jobs.h"
#include "temporary_folder.h"

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kills = 200;
constexpr int longest_life = 3'000'000; // microseconds

/// The stages and the map, where a life is spent with any vehicle, and then the job games and quests, each
/// with its own.
constexpr std::array stages{rm_new_menu, rm_assamble, rm_gasStation, rm_game, rm_action, rm_Service};
constexpr std::size_t places = stages.size() + std::size(road_jobs);

/// Saves a higher number after every frame, and tells `confirmed` of each save that has returned.
[[noreturn]] void play_and_save(const std::string& folder, int seed, std::atomic<int>& confirmed) {
    Pilot pilot({.data_folder = folder, .seed = std::uint64_t(seed)});
    Random dice(seed);
    const std::size_t place = std::size_t(seed) % places;
    if (place < stages.size())
        pilot.go_to(stages[place], vehicle_at(dice.whole(playable_vehicle_count - 1)));
    else
        pilot.go_to(road_jobs[place - stages.size()].first, road_jobs[place - stages.size()].second);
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
               confirmed.load(), places, lost);
    return lost > 0;
}
