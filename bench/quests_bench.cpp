// Plays each quest at 1280 x 720 on the hardest level, every wrong place and then the right one, with
// pixels, and then visits it ten times more. Prints what a frame costs, the memory held, and whether
// anything piles up from one visit to the next.
#include "frame/run/difficulty.h"
#include "frame/run/run_state.h"
#include "frame_costs.h"
#include "platform/graphics/sprites.h"

namespace {

struct Quest {
    Scene scene;
    Vehicle vehicle;
    /// Its entry on the story road, which decides where its end leads.
    int entry;
};

constexpr Quest quests[] = {
    {rm_windows, Vehicle::destroyer, 2},
    {rm_wallpapers, Vehicle::air_platform, 4},
    {rm_electric, Vehicle::air_platform, 6},
};

void enter(Pilot& pilot, const Quest& quest) {
    pilot.go_to(quest.scene, quest.vehicle);
    pilot.game().state().start_pressed_menu_btn_index = quest.entry;
}

bool measure(const Quest& quest) {
    Pilot pilot;
    pilot.go_to(rm_new_menu);
    // The remote prediction of the difficulty comes within the first seconds, and would override it.
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(Difficulty::hard));
    pilot.render = true;
    enter(pilot, quest);
    FrameCosts costs(pilot, quest.scene);
    const bool ended = pilot.play(seconds(400), rm_assamble);
    costs.stop();
    fmt::print("{}: {}, {}\n", quest.scene.name, ended ? "ended" : "did not end", costs.summary());

    pilot.render = false;
    fmt::print("{:<8}{:>10}{:>10}{:>12}\n", "visit", "entities", "sprites", "resident");
    for (int visit = 0; visit < 10; ++visit) {
        enter(pilot, quest);
        pilot.step(seconds(5));
        fmt::print("{:<8}{:>10}{:>10}{:>8.0f} MiB\n", visit + 1, pilot.world().count<Entity>(),
                   pilot.game().sprites().owned_count(), resident_mebibytes());
        if (!pilot.play(seconds(400), rm_assamble))
            return fmt::print("the model child did not finish visit {}\n", visit + 1), false;
    }
    return true;
}

} // namespace

int main() {
    bool all = true;
    for (const Quest& quest : quests)
        all = measure(quest) && all;
    return all ? 0 : 1;
}
