// Goes behind the curtain from scene to scene, with pixels, the model child playing a while in each, and
// prints for each visit the most resident memory and what it was made of then, the frame of the visit at
// which it fell, and the longest frame of the change. Much shorter than the whole road, for the scenes that
// hold the most. TRACE=1 prints every frame around each change.
//   build/scene_hops [WIDTHxHEIGHT [SECONDS]]      (2400 x 1080 and 20 seconds unless told)
#include "frame/game.h"
#include "frame/run/run_state.h"
#include "frame/scenes/scene_change.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>

namespace {

const std::pair<Scene, Vehicle> hops[] = {
    {rm_Service, Vehicle::mulcher},  {rm_game, Vehicle::destroyer},
    {rm_wallpapers, Vehicle::truck}, {rm_minigame_road_roller, Vehicle::roller},
    {rm_new_menu, Vehicle::roller},  {rm_Service, Vehicle::loader},
    {rm_game, Vehicle::roller},      {rm_new_menu, Vehicle::mulcher},
};

struct Held {
    double resident = 0;
    double textures = 0;
    double heap_in_use = 0;
    double heap_free = 0;
    int frame = 0;
};

Held held_now(const Pilot& pilot, int frame) {
    const struct mallinfo2 heap = mallinfo2();
    return {.resident = resident_mebibytes(),
            .textures = double(pilot.game().graphics().texture_bytes()) / mebibyte,
            .heap_in_use = double(heap.uordblks + heap.hblkhd) / mebibyte,
            .heap_free = double(heap.fordblks) / mebibyte,
            .frame = frame};
}

} // namespace

int main(int count, char** words) {
    Vec2 display{2400, 1080};
    if (count > 1)
        std::sscanf(words[1], "%lfx%lf", &display.x, &display.y);
    const int stay = seconds(count > 2 ? std::atoi(words[2]) : 20);
    const bool trace = std::getenv("TRACE") != nullptr;

    Pilot pilot({.display = display});
    pilot.render = true;
    pilot.go_to(rm_new_menu, Vehicle::mulcher);
    pilot.step(seconds(6));

    Held most;
    int frame = 0;
    double longest_change = 0;
    auto started = std::chrono::steady_clock::now();
    pilot.after_frame = [&] {
        const auto now = std::chrono::steady_clock::now();
        const double took = std::chrono::duration<double, std::milli>(now - started).count();
        started = now;
        pilot.log.clear();
        ++frame;
        const Held held = held_now(pilot, frame);
        if (held.resident > most.resident)
            most = held;
        if (frame < seconds(3))
            longest_change = std::max(longest_change, took);
        if (trace && frame < 60)
            fmt::print("  {:3} {:<24} {:6.1f} ms {:6.0f} {:8.1f} {:8.1f} {:8.1f}\n", frame,
                       pilot.scene().name, took, held.resident, held.textures,
                       held.heap_in_use - held.textures, held.heap_free);
    };

    fmt::print("at {:.0f} x {:.0f}, in MiB; the frame counts from the curtain's coming\n", display.x,
               display.y);
    fmt::print("{:<24}{:>10}{:>10}{:>10}{:>11}{:>8}{:>14}\n", "scene", "resident", "textures", "heap",
               "heap free", "frame", "longest (ms)");
    for (const auto& [scene, vehicle] : hops) {
        most = {};
        frame = 0;
        longest_change = 0;
        started = std::chrono::steady_clock::now();
        pilot.game().state().selectAssCar = vehicle;
        room_goto_f(pilot.game(), scene);
        pilot.settle_in(scene);
        pilot.play(stay);
        fmt::print("{:<24}{:>10.0f}{:>10.1f}{:>10.1f}{:>11.1f}{:>8}{:>14.0f}\n", scene.name, most.resident,
                   most.textures, most.heap_in_use - most.textures, most.heap_free, most.frame,
                   longest_change);
        std::fflush(stdout);
    }
}
