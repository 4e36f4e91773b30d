// Plays the story road with pixels, at 1280 x 720 unless told otherwise, up to a visit of a scene (the menu,
// unless one is named), and prints the most held at each visit so far, and what the memory held is made of
// when most is held at the last: the heap, the other private memory, and each file mapped in, with what the
// textures account for. NO_PIXELS=1 leaves the pixels out.
//   build/memory_parts [SCENE [VISIT [WIDTHxHEIGHT]]]
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace {

struct Held {
    double resident = 0;
    double dirty = 0;
};

/// By the file mapped in, or by the kind of private memory.
std::map<std::string, Held> held_by_mapping() {
    std::map<std::string, Held> held;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    std::string name;
    while (std::getline(smaps, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first.ends_with(':') && std::isupper(static_cast<unsigned char>(first.front()))) {
            double kilobytes = 0;
            words >> kilobytes;
            if (first == "Rss:")
                held[name].resident += kilobytes / 1024;
            else if (first == "Private_Dirty:")
                held[name].dirty += kilobytes / 1024;
            continue;
        }
        // A mapping's first line: address, rights, offset, device, inode, and maybe a path.
        std::string rights, offset, device, inode, path;
        words >> rights >> offset >> device >> inode;
        std::getline(words >> std::ws, path);
        name = path.empty() ? "(private, unnamed)" : path.substr(path.rfind('/') + 1);
    }
    return held;
}

} // namespace

int main(int count, char** words) {
    const std::string target = count > 1 ? words[1] : "rm_new_menu";
    const int visit = count > 2 ? std::stoi(words[2]) : 1;
    Vec2 display{1280, 720};
    if (count > 3)
        std::sscanf(words[3], "%lfx%lf", &display.x, &display.y);
    Pilot pilot({.display = display});
    pilot.render = !std::getenv("NO_PIXELS");
    bool inside = false;
    /// At the visits before the last.
    double most_this_visit = 0;
    bool visiting = false;
    double most = 0;
    double textures = 0;
    double heap_in_use = 0;
    /// Blocks too large for the heap's own mapping get one each, which the list shows as unnamed.
    double own_mappings = 0;
    std::map<std::string, Held> held;
    pilot.after_frame = [&] {
        pilot.log.clear();
        if (std::getenv("TRACE"))
            fmt::print("{} {} {:.0f} {:.1f} {:.1f}\n", pilot.game().frame_number(), pilot.scene().name,
                       resident_mebibytes(), double(pilot.game().graphics().texture_bytes()) / mebibyte,
                       double(mallinfo2().uordblks + mallinfo2().hblkhd) / mebibyte);
        if (visiting)
            most_this_visit = std::max(most_this_visit, resident_mebibytes());
        if (!inside || resident_mebibytes() <= most)
            return;
        most = resident_mebibytes();
        textures = double(pilot.game().graphics().texture_bytes()) / mebibyte;
        held = held_by_mapping();
        heap_in_use = double(mallinfo2().uordblks) / mebibyte;
        own_mappings = double(mallinfo2().hblkhd) / mebibyte;
    };
    for (int visits = 0; visits < visit;) {
        if (!pilot.play(seconds(1800)))
            return fmt::print("{} was never reached\n", target), 1;
        if (std::exchange(visiting, false))
            fmt::print("{}, visit {}: {:.0f} MiB resident at most\n", target, visits, most_this_visit);
        if (std::string(pilot.scene().name) == target) {
            ++visits;
            visiting = visits < visit;
            most_this_visit = 0;
        }
    }
    inside = true;
    pilot.play(seconds(1800));

    fmt::print(
        "{}, visit {}: {:.0f} MiB resident at most, when the textures held {:.1f} MiB and {:.1f} MiB of "
        "the heap was in use, and {:.1f} MiB more in blocks mapped on their own\n",
        target, visit, most, textures, heap_in_use, own_mappings);
    std::vector<std::pair<std::string, Held>> ordered(held.begin(), held.end());
    std::ranges::sort(ordered,
                      [](const auto& a, const auto& b) { return a.second.resident > b.second.resident; });
    fmt::print("{:<40}{:>12}{:>16}\n", "mapping", "resident", "private dirty");
    Held rest;
    for (const auto& [name, part] : ordered) {
        if (part.resident < 1) {
            rest.resident += part.resident;
            rest.dirty += part.dirty;
            continue;
        }
        fmt::print("{:<40}{:>8.1f} MiB{:>12.1f} MiB\n", name, part.resident, part.dirty);
    }
    fmt::print("{:<40}{:>8.1f} MiB{:>12.1f} MiB\n", "(the rest)", rest.resident, rest.dirty);
}
