// The model child plays the whole story road from a fresh install to the roller's end, on every difficulty,
// with services off and on, at the three displays, and tells where it was stranded, if anywhere.
//
//     road_sweep [SEEDS [JOBS [FIRST]]]
//
// Each combination is played over SEEDS seeds from FIRST on (1 unless said), each road in a process of its
// own, JOBS of them at a time (3 unless said).
#include "frame/run/progress.h"
#include "frame/run/run_state.h"
#include "frame/scenes/scene_change.h"
#include "menus/map/story_road.h"
#include "pilot/pilot.h"
#include "quests/quest_frame_rate.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

/// The model child finishes any one scene in well under this; staying longer in one is being stranded.
constexpr double seconds_in_a_scene = 600;
/// Frames at the quests' rate, the fastest of any scene, so that the road is never cut short.
constexpr Frames time_for_the_road = Frames(60 * seconds_in_a_scene) * quest_frame_rate;

struct Combination {
    int difficulty;
    bool services;
    Vec2 display;
};

std::vector<Combination> combinations() {
    std::vector<Combination> all;
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        for (const bool services : {false, true})
            for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}})
                all.push_back({difficulty, services, display});
    return all;
}

std::string describe(const Combination& combination) {
    return fmt::format("{:10} {:8} {:>4.0f}x{:<4.0f}", combination.difficulty,
                       combination.services ? "on" : "off", combination.display.x, combination.display.y);
}

/// One road played, as a copy sends it back: the end reached, frames, seconds of the game's clock and of the
/// wall clock, the longest visit in seconds and its scene, what went missing, and where the child was
/// stranded. The game's seconds follow each scene's own rate: the quests run at twice the others'.
struct Road {
    bool reached = false;
    std::int64_t frames = 0;
    double game = 0;
    double wall = 0;
    std::string longest_in;
    double longest = 0;
    std::size_t missing = 0;
    std::string stranded;

    std::string sent() const {
        return fmt::format("{:d}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", reached, frames, game, wall, longest_in,
                           longest, missing, stranded);
    }
    static Road heard(const std::string& line) {
        std::vector<std::string> fields(1);
        for (const char c : line) {
            if (c == '\t')
                fields.emplace_back();
            else
                fields.back().push_back(c);
        }
        if (fields.size() != 8)
            return {.stranded = "the copy sent nothing"};
        return {fields[0] == "1", std::stoll(fields[1]), std::stod(fields[2]),  std::stod(fields[3]),
                fields[4],        std::stod(fields[5]),  std::stoul(fields[6]), fields[7]};
    }
};

Road play_the_road(const Combination& combination, std::uint64_t seed) {
    const auto started = std::chrono::steady_clock::now();
    Pilot pilot({.display = combination.display,
                 .services_file = combination.services ? example_services() : "",
                 .seed = seed});
    pilot.set("dif_lvl", combination.difficulty);
    pilot.set("random_generated_diff", combination.difficulty);

    Scene current;
    double clock = 0;
    double entered_at = 0;
    double longest = 0;
    Scene longest_in;
    std::map<std::string_view, int> visits;
    pilot.after_frame = [&] {
        // The example's predictor would choose a level of its own.
        if (combination.services)
            pilot.game().state().diff_lvl_peremennaya = 0;
        clock += 1.0 / double(pilot.world().frame_rate());
        if (pilot.scene() != current) {
            current = pilot.scene();
            entered_at = clock;
            ++visits[current.name];
        }
        if (clock - entered_at > longest) {
            longest = clock - entered_at;
            longest_in = current;
        }
    };
    const auto at_the_end = [&] {
        return (pilot.scene() == rm_new_menu || pilot.scene() == rm_main) &&
               !scene_is_changing(pilot.game()) &&
               entry_is_finished(pilot.game().progress(), playable_entry_count - 1);
    };
    const auto stranded = [&] { return clock - entered_at > seconds_in_a_scene; };
    const std::int64_t first = pilot.game().frame_number();
    pilot.play_until([&] { return at_the_end() || stranded() || pilot.game().device().has_quit(); },
                     time_for_the_road);
    const std::int64_t frames = pilot.game().frame_number() - first;

    std::string where;
    if (pilot.game().device().has_quit())
        where =
            fmt::format("the game ended in {} at frame {}", pilot.scene().name, pilot.game().frame_number());
    else if (stranded())
        where = fmt::format("{} (vehicle {}, visit {}) from second {:.0f}", pilot.scene().name,
                            event[pilot.game().state().selectAssCar], visits[pilot.scene().name], entered_at);
    else if (!at_the_end())
        where = fmt::format("out of time in {}", pilot.scene().name);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return {at_the_end(),           frames, clock, wall, std::string(longest_in.name), longest,
            pilot.missing().size(), where};
}

struct Row {
    int reached = 0;
    int played = 0;
    std::int64_t frames = 0;
    std::int64_t most_frames = 0;
    double most_game = 0;
    double wall = 0;
    Road longest;
    std::size_t missing = 0;
    std::string stranded;

    void add(const Road& road, std::uint64_t seed) {
        ++played;
        reached += road.reached;
        frames += road.frames;
        most_frames = std::max(most_frames, road.frames);
        most_game = std::max(most_game, road.game);
        wall = std::max(wall, road.wall);
        if (road.longest >= longest.longest)
            longest = road;
        missing += road.missing;
        if (!road.stranded.empty())
            stranded += fmt::format("{}seed {}: {}", stranded.empty() ? "" : "; ", seed, road.stranded);
    }
};

} // namespace

int main(int count, char** arguments) {
    const int seeds = std::max(1, count > 1 ? std::atoi(arguments[1]) : 1);
    const int jobs = std::max(1, count > 2 ? std::atoi(arguments[2]) : 3);
    const int first = std::max(1, count > 3 ? std::atoi(arguments[3]) : 1);
    const std::vector<Combination> all = combinations();
    std::vector<Row> rows(all.size());
    std::map<pid_t, std::pair<std::size_t, int>> running; // a copy, with its road and pipe

    const auto seed_of = [&](std::size_t road) { return std::uint64_t(first) + road / all.size(); };
    const auto collect_one = [&] {
        int status = 0;
        const pid_t done = wait(&status);
        const auto [road, from] = running.at(done);
        running.erase(done);
        std::string heard;
        char buffer[512];
        for (ssize_t got; (got = read(from, buffer, sizeof buffer)) > 0;)
            heard.append(buffer, std::size_t(got));
        close(from);
        Road result = Road::heard(heard);
        if (WIFSIGNALED(status))
            result.stranded = fmt::format("the game died of signal {}", WTERMSIG(status));
        rows[road % all.size()].add(result, seed_of(road));
    };

    for (std::size_t road = 0; road < all.size() * std::size_t(seeds); ++road) {
        if (std::ssize(running) >= jobs)
            collect_one();
        int ends[2];
        if (pipe(ends) != 0)
            return 2;
        const pid_t copy = fork();
        if (copy < 0)
            return 2;
        if (copy == 0) {
            close(ends[0]);
            const std::string line = play_the_road(all[road % all.size()], seed_of(road)).sent();
            const bool said = write(ends[1], line.data(), line.size()) == ssize_t(line.size());
            _exit(said ? 0 : 1);
        }
        close(ends[1]);
        running[copy] = {road, ends[0]};
    }
    while (!running.empty())
        collect_one();

    bool all_reached = true;
    fmt::print("difficulty services display   reached  mean frames  most frames  most game s  most wall s  "
               "longest visit            s  missing  stranded\n");
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Row& row = rows[index];
        all_reached &= row.reached == row.played;
        fmt::print("{} {:>7} {:12} {:12} {:12.0f} {:12.0f}  {:22} {:4.0f} {:8}  {}\n", describe(all[index]),
                   fmt::format("{}/{}", row.reached, row.played), row.frames / row.played, row.most_frames,
                   row.most_game, row.wall, row.longest.longest_in, row.longest.longest, row.missing,
                   row.stranded.empty() ? "-" : row.stranded);
    }
    return all_reached ? 0 : 1;
}
