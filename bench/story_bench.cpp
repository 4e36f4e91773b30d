// Plays the first story at 1280 x 720 and prints what each scene costs; with "road", the whole story road
// from a fresh install to the roller's end, a row to each scene over all its visits. Timing the launch
// needs a display: xvfb-run -a build/story_bench [road]
#include "frame/run/progress.h"
#include "frame/scenes/scene_change.h"
#include "frame/start/intro.h"
#include "menus/map/story_road.h"
#include "pilot/pilot.h"
#include "platform/device/window.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"
#include "temporary_folder.h"

#include <fmt/core.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr Frames longest_story = seconds(1800);
constexpr Frames longest_road = 60 * seconds(600);
/// A scene's first frames load its pictures, behind the curtain.
constexpr Frames entering = 3;

double milliseconds_on(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

struct Costs {
    std::string_view scene;
    std::vector<double> milliseconds;
    double entry_milliseconds = 0;
    int draw_calls = 0;
    double textures = 0;
    double resident = 0;

    double percentile(int which) {
        std::ranges::sort(milliseconds);
        return milliseconds.empty() ? 0 : milliseconds[(milliseconds.size() - 1) * which / 100];
    }
};

/// The intro plays in the menu scene, and gets rows of its own: its frames behind the shut clouds, where
/// the menu is built, apart from those that are seen.
std::string_view row_of(const Pilot& pilot) {
    const auto* intro = pilot.game().world().first<obj_intro_player>();
    if (!intro)
        return pilot.scene().name;
    return intro->behind_clouds() ? "intro, behind clouds" : "intro";
}

/// The same seed gives the same scenes and frames, with pixels or without. A row is a visit, or with
/// `whole_road` a scene over all its visits.
std::vector<Costs> play_story(bool with_pixels, bool whole_road) {
    Pilot pilot;
    pilot.render = with_pixels;
    std::vector<Costs> scenes;
    std::size_t visit_begins = 0;
    std::string_view visited;
    Frames in_scene = 0;
    // Logic is timed by the processor's clock, which a busy machine disturbs less. Pixels are filled by
    // many threads at once, so only the wall clock tells their cost.
    const clockid_t clock = with_pixels ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID;
    double last = milliseconds_on(clock);
    pilot.after_frame = [&] {
        const double taken = milliseconds_on(clock) - last;
        if (visited != pilot.scene().name) {
            visited = pilot.scene().name;
            visit_begins = scenes.size();
            in_scene = 0;
        }
        const std::string_view row = row_of(pilot);
        auto costs_of_row = std::ranges::find(scenes.begin() + std::ptrdiff_t(whole_road ? 0 : visit_begins),
                                              scenes.end(), row, &Costs::scene);
        if (costs_of_row == scenes.end())
            costs_of_row = scenes.insert(scenes.end(), {row});
        Costs& costs = *costs_of_row;
        if (in_scene++ < entering)
            costs.entry_milliseconds = std::max(costs.entry_milliseconds, taken);
        else
            costs.milliseconds.push_back(taken);
        costs.draw_calls = std::max(costs.draw_calls, pilot.game().graphics().draw_calls());
        costs.textures = std::max(costs.textures, double(pilot.game().graphics().texture_bytes()) / mebibyte);
        costs.resident = std::max(costs.resident, resident_mebibytes());
        pilot.log.clear();
        last = milliseconds_on(clock);
    };
    if (whole_road) {
        pilot.play_until(
            [&] {
                const Scene here = pilot.scene();
                return (here == rm_new_menu || here == rm_main) && !scene_is_changing(pilot.game()) &&
                       entry_is_finished(pilot.game().progress(), playable_entry_count - 1);
            },
            longest_road);
    } else {
        pilot.play(longest_story, rm_mulcher_minigame);
        pilot.play(longest_story, rm_new_menu);
    }
    pilot.step(seconds(2));
    return scenes;
}

/// From starting a program of the build folder to its first picture, or 0 if it shows none.
double launch_milliseconds(const std::string& program) {
    const TemporaryFolder data;
    const std::string command =
        fmt::format("cd '{}' && LD_PRELOAD=./libfirst_picture.so exec ./{} --data '{}' 2>/dev/null",
                    executable_folder(), program, data.path());
    const double start = milliseconds_on(CLOCK_MONOTONIC);
    return std::system(command.c_str()) == 0 ? milliseconds_on(CLOCK_MONOTONIC) - start : 0;
}

void print_launch() {
    constexpr int tries = 7;
    std::vector<double> game, empty;
    for (int round = 0; round < tries; ++round) {
        game.push_back(launch_milliseconds("diggerton"));
        empty.push_back(launch_milliseconds("empty_window"));
    }
    std::ranges::sort(game);
    std::ranges::sort(empty);
    if (game.front() == 0 || empty.front() == 0)
        return fmt::print("launch to first picture: no window could be opened\n");
    fmt::print("launch to first picture: {:.0f} ms, {:.2f} times an empty window's {:.0f} ms\n",
               game[tries / 2], game[tries / 2] / empty[tries / 2], empty[tries / 2]);
}

} // namespace

int main(int count, char** arguments) {
    const bool whole_road = count > 1 && std::string_view(arguments[1]) == "road";
    print_launch();
    // This one first, so that its memory is a fresh program's.
    std::vector<Costs> drawn = play_story(true, whole_road);
    std::vector<Costs> unseen = play_story(false, whole_road);

    fmt::print("{:<22}{:>8}{:>11}{:>11}{:>11}{:>11}{:>11}{:>7}{:>10}{:>10}\n", "scene (times in ms)",
               "frames", "logic 99%", "whole 50%", "whole 99%", "worst", "entering", "draws", "textures",
               "resident");
    double frames = 0;
    double logic_milliseconds = 0;
    for (std::size_t index = 0; index < std::min(drawn.size(), unseen.size()); ++index) {
        Costs& costs = drawn[index];
        fmt::print("{:<22}{:>8}{:>11.2f}{:>11.1f}{:>11.1f}{:>11.1f}{:>11.1f}{:>7}{:>6.0f} MiB{:>6.0f} MiB\n",
                   costs.scene, costs.milliseconds.size(), unseen[index].percentile(99), costs.percentile(50),
                   costs.percentile(99), costs.percentile(100), costs.entry_milliseconds, costs.draw_calls,
                   costs.textures, costs.resident);
        frames += double(unseen[index].milliseconds.size());
        logic_milliseconds += unseen[index].entry_milliseconds;
        for (const double taken : unseen[index].milliseconds)
            logic_milliseconds += taken;
    }
    fmt::print("without pixels: {:.0f} times real time\n", frames / frame_rate * 1000 / logic_milliseconds);
    fmt::print("the package: {:.1f} MiB\n", package_mebibytes());
}
