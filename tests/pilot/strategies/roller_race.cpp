#include "minigames/roller_race/roller_race.h"
#include "minigames/roller_race/runner.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

namespace {

constexpr Frames look_first = seconds(1);
/// How far the runner goes before the road is closed.
constexpr double run_before_closing = 40 * obj_roadPart::width;
constexpr Frames between_jumps = seconds(2);
/// After a jump's key is let go, the runner is near the top of its rise.
constexpr Frames to_the_top = 3;
constexpr Frames look_ahead = 2;

struct Run {
    bool looked = false;
    double start_x = 0;
    int jumps = 0;
    bool at_end = false;
};

const obj_roadPart* last_piece(const World& world) {
    const obj_roadPart* last = nullptr;
    for (const obj_roadPart& piece : world.all<obj_roadPart>())
        if (!last || piece.position.x > last->position.x)
            last = &piece;
    return last;
}

} // namespace

void play_roller_race(Child& child) {
    const auto* race = child.world().first<obj_MGRaceMain>();
    if (!race || !race->dum)
        return;
    const obj_dumDrv& runner = *race->dum;
    Run& run = child.memory<Run>();
    if (!std::exchange(run.looked, true)) {
        run.start_x = runner.position.x;
        return child.wait(look_first);
    }
    // At the end of the closed road, a burst of stars, and back to the developers' menu.
    if (run.at_end)
        return child.press_key(Key::back);
    if (race->finish) {
        const obj_roadPart* last = last_piece(child.world());
        if (!last || runner.position.x >= last->position.x + obj_roadPart::width / 2) {
            child.release_key(Key::right);
            child.wait(seconds(1));
            child.press_key(Key::f);
            child.wait(seconds(1));
            run.at_end = true;
            return;
        }
    } else if (runner.position.x - run.start_x > run_before_closing) {
        return child.press_key(Key::d);
    }

    child.hold_key(Key::right);
    // Near the end it only looks where it is going.
    if (race->finish)
        return child.wait(look_ahead);
    if (runner.state != obj_dumDrv::on_road)
        return;
    // Now and then a jump, and at the top of every other one a second.
    child.wait(between_jumps);
    child.press_key(Key::space);
    if (++run.jumps % 2 == 0) {
        child.wait(to_the_top);
        child.press_key(Key::space);
    }
}
