// Kills the game 200 times at random moments while the model child plays the story road from a fresh
// install, and the game saves as it goes, and checks what each kill left behind. Each life goes on from what
// the last one saved, so that the lives together go along the whole road.
#include "frame/run/progress.h"
#include "menus/map/story_road.h"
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

/// Saves a higher number after every frame, and tells `confirmed` of each save that has returned.
[[noreturn]] void play_and_save(const std::string& folder, int seed, std::atomic<int>& confirmed) {
    Pilot pilot({.data_folder = folder, .seed = std::uint64_t(seed)});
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
    Pilot last({.data_folder = folder.path()});
    last.go_to(rm_new_menu);
    int finished = 0;
    while (finished < playable_entry_count && entry_is_finished(last.game().progress(), finished))
        ++finished;
    fmt::print("{} kills over {} saves: progress was lost {} times; the road was played through {} of its {} "
               "entries\n",
               kills, confirmed.load(), lost, finished, playable_entry_count);
    return lost > 0;
}
