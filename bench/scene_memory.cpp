// Plays the whole story road with pixels, from a fresh install to the roller's end, and prints a row to
// each scene over all its visits: the most resident memory it held, and what that was made of at that
// moment. The textures live on the heap, as software OpenGL keeps them, and "heap" is what else of it is in
// use; files are the code and the package mapped in; "other" is the rest: the freed heap that is still
// held, the stacks and the driver's own mappings. The freed heap is shown too, though its untouched pages
// are not held. The package's size ends it.
//   build/scene_memory [WIDTHxHEIGHT ...]      (1280 x 720 and 2400 x 1080 unless told)
#include "frame/scenes/scene_change.h"
#include "frame/start/intro.h"
#include "menus/map/story_road.h"
#include "pilot/pilot.h"
#include "platform/device/window.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr Frames longest_road = 60 * seconds(600);

struct Held {
    double resident = 0;
    double textures = 0;
    double heap_in_use = 0;
    double heap_free = 0;
    double files = 0;
};

struct Row {
    std::string name;
    Held most;
};

Held held_now(const Pilot& pilot) {
    long total = 0;
    long resident = 0;
    long shared = 0;
    std::ifstream("/proc/self/statm") >> total >> resident >> shared;
    const double page = double(sysconf(_SC_PAGESIZE)) / mebibyte;
    const struct mallinfo2 heap = mallinfo2();
    return {.resident = double(resident) * page,
            .textures = double(pilot.game().graphics().texture_bytes()) / mebibyte,
            .heap_in_use = double(heap.uordblks + heap.hblkhd) / mebibyte,
            .heap_free = double(heap.fordblks) / mebibyte,
            .files = double(shared) * page};
}

/// The intro plays in the menu scene, and gets a row of its own.
std::string row_of(const Pilot& pilot) {
    return pilot.game().world().first<obj_intro_player>() ? "intro" : std::string(pilot.scene().name);
}

void play_road(Vec2 display) {
    Pilot pilot({.display = display});
    pilot.render = true;
    std::vector<Row> rows;
    pilot.after_frame = [&] {
        pilot.log.clear();
        const std::string name = row_of(pilot);
        auto row = std::ranges::find(rows, name, &Row::name);
        if (row == rows.end())
            row = rows.insert(rows.end(), {name});
        const double resident = resident_mebibytes();
        if (resident > row->most.resident)
            row->most = held_now(pilot);
    };
    const bool ended = pilot.play_until(
        [&] {
            const Scene here = pilot.scene();
            return (here == rm_new_menu || here == rm_main) && !scene_is_changing(pilot.game()) &&
                   entry_is_finished(pilot.game().progress(), playable_entry_count - 1);
        },
        longest_road);
    pilot.step(seconds(2));

    fmt::print("at {:.0f} x {:.0f}{}, in MiB\n", display.x, display.y,
               ended ? "" : ", the road not played to its end");
    fmt::print("{:<24}{:>10}{:>10}{:>10}{:>8}{:>8}{:>11}\n", "scene", "resident", "textures", "heap", "files",
               "other", "heap free");
    for (const auto& [name, most] : rows)
        fmt::print("{:<24}{:>10.0f}{:>10.1f}{:>10.1f}{:>8.1f}{:>8.1f}{:>11.1f}\n", name, most.resident,
                   most.textures, most.heap_in_use - most.textures, most.files,
                   most.resident - most.files - most.heap_in_use, most.heap_free);
    std::fflush(stdout);
}

} // namespace

int main(int count, char** words) {
    std::vector<Vec2> displays;
    for (int index = 1; index < count; ++index) {
        Vec2 display;
        if (std::sscanf(words[index], "%lfx%lf", &display.x, &display.y) == 2)
            displays.push_back(display);
    }
    if (displays.empty())
        displays = {{1280, 720}, {2400, 1080}};
    // Each display in a fresh process, so that no road's memory is counted in the next.
    for (const Vec2 display : displays) {
        if (const pid_t child = fork(); child == 0) {
            play_road(display);
            std::_Exit(0);
        } else {
            waitpid(child, nullptr, 0);
        }
    }
    fmt::print("the package: {:.1f} MiB\n", package_mebibytes());
}
