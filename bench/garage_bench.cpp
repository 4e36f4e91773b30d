// Plays the garage and the three-vehicle carousel at the three displays (or the one named), with pixels: each
// vehicle of the garage brought onto its stage in turn, and the carousel swiped from end to end and back.
// Prints what a frame costs and the memory held, and then whether anything piles up over twenty visits of the
// garage.
#include "frame_costs.h"
#include "menus/garage/carousel.h"
#include "menus/garage/garage.h"
#include "pilot/pilot.h"
#include "platform/graphics/sprite_table.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <cstdio>
#include <vector>

namespace {

constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {2400, 1080}};

void switch_through_garage(Pilot& pilot) {
    for (int machine = 1; machine < 5; ++machine) {
        const auto* card = pilot.world().first<obj_machine_btn_garage>(
            [&](const obj_machine_btn_garage& it) { return it.machine_number == machine; });
        pilot.tap(*card);
        pilot.step(seconds(1.5));
    }
    pilot.step(seconds(3));
}

void swipe_through_carousel(Pilot& pilot) {
    const Vec2 middle = pilot.world().scene_centre();
    for (const double way : {-1.0, 1.0})
        for (int step = 0; step < 9; ++step) {
            pilot.drag(middle, middle + Vec2{160 * way, 0}, 2);
            pilot.step(seconds(0.6));
        }
}

} // namespace

int main(int count, char** arguments) {
    // With a display, "WIDTHxHEIGHT", only that one, in a process of its own.
    std::vector<Vec2> chosen(std::begin(displays), std::end(displays));
    if (Vec2 only; count > 1 && std::sscanf(arguments[1], "%lfx%lf", &only.x, &only.y) == 2)
        chosen = {only};
    for (const Vec2 display : chosen) {
        Pilot pilot({.display = display});
        pilot.render = true;
        pilot.set("tran_progress", 5);
        pilot.go_to(rm_garage);
        {
            const FrameCosts costs(pilot, rm_garage);
            switch_through_garage(pilot);
            fmt::print("{:.0f}x{:.0f} garage:   {}\n", display.x, display.y, costs.summary());
        }
        pilot.place_carousel(Vehicle::mulcher);
        {
            const FrameCosts costs(pilot, rm_main);
            swipe_through_carousel(pilot);
            fmt::print("{:.0f}x{:.0f} carousel: {}\n", display.x, display.y, costs.summary());
        }
    }

    Pilot pilot;
    pilot.set("tran_progress", 5);
    fmt::print("{:<8}{:>10}{:>10}{:>12}\n", "visit", "entities", "sprites", "resident");
    for (int visit = 1; visit <= 20; ++visit) {
        pilot.go_to(rm_garage);
        switch_through_garage(pilot);
        if (visit % 5 == 0)
            fmt::print("{:<8}{:>10}{:>10}{:>8.0f} MiB\n", visit, pilot.world().count<Entity>(),
                       pilot.game().sprites().owned_count(), resident_mebibytes());
    }
}
