// Drives the story over many seeds, and reports stalls, restores and times.
//
//     drive_sweep [SEEDS [FIRST_VEHICLE [LAST_VEHICLE]]]
#include "pilot/pilot.h"
#include "stages/drive/cars/car.h"
#include "stages/drive/drive_stage.h"
#include "stages/drive/hud/controls.h"

#include <fmt/core.h>

namespace {

constexpr Frames time_limit = seconds(600);
constexpr Frames stall_time = seconds(5); ///< without getting any farther

// One row of the table: sums and maxima over all the drives of one vehicle, difficulty and way of
// playing.
struct Tally {
    int finished = 0;
    int stalls = 0;
    int restores = 0;
    Frames total_time = 0;
    Frames longest_time = 0;
    Frames longest_halt = 0;
};

// Adds one drive to the tally. The pilot is shared by the whole row, so whatever is hung on it
// here must be taken off again.
void drive(Pilot& pilot, Vehicle vehicle, bool with_tool, Tally& tally) {
    pilot.go_to(rm_game, vehicle);
    const obj_control& control = *pilot.world().first<obj_control>();
    Frames time = 0;
    Frames halt = 0;
    double farthest = 0;
    pilot.after_frame = [&] {
        ++time;
        // Tests against the old `farthest`, so only new ground ends a halt.
        halt = control.car->position.x > farthest ? 0 : halt + 1;
        farthest = std::max(farthest, control.car->position.x);
        // Adds one per halt, when it reaches the limit, and not one for each frame after it.
        tally.stalls += halt == stall_time;
        tally.longest_halt = std::max(tally.longest_halt, halt);
    };
    const auto finished = [&] { return control.finished(); };
    if (with_tool) {
        // Here the pilot plays. A drive that runs out of time adds nothing to `finished`, but its
        // time still enters the mean and the maximum.
        tally.finished += pilot.play_until(finished, time_limit);
    } else {
        pilot.step();
        // Pressed once and held: the rest of this drive gets no other input from here.
        pilot.down(0, pilot.on_display(pilot.world().first<obj_raceAcc>()->position));
        tally.finished += pilot.step_until(finished, time_limit);
    }
    // The callback refers to locals of this call, and the pilot outlives them.
    pilot.after_frame = {};
    pilot.log.clear();
    tally.restores += control.car->recovery.restores;
    tally.total_time += time;
    tally.longest_time = std::max(tally.longest_time, time);
}

} // namespace

int main(int count, char** arguments) {
    const auto argument = [&](int index, int usual) {
        return index < count ? std::atoi(arguments[index]) : usual;
    };
    const int seeds = argument(1, 50);
    bool all_finished = true;
    fmt::print("vehicle      difficulty tool  finished stalls restores  mean s  most s  longest halt s\n");
    for (int index = argument(2, 0); index <= argument(3, playable_vehicle_count - 1); ++index) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            // Both ways of playing start from the same seed, and no other pair of vehicle and
            // difficulty shares it: index 2 with difficulty 1 gives 1 + 6 + 1 = 8.
            for (const bool with_tool : {false, true}) {
                // Each visit draws a new road from the run's seed.
                Pilot pilot({.seed = std::uint64_t(1 + index * 3 + difficulty)});
                pilot.go_to(rm_game);
                pilot.set("dif_lvl", difficulty);
                Tally tally;
                // `seed` only counts the visits; the randomness comes from the pilot made above.
                for (int seed = 0; seed < seeds; ++seed)
                    drive(pilot, vehicle_at(index), with_tool, tally);
                // One unfinished drive makes the exit status 1, yet the remaining rows are still
                // driven.
                all_finished &= tally.finished == seeds;
                fmt::print("{:12} {:10} {:5} {:8} {:6} {:8} {:7} {:7} {:15.1f}\n", event[vehicle_at(index)],
                           difficulty, with_tool, tally.finished, tally.stalls, tally.restores,
                           tally.total_time / seeds / frame_rate, tally.longest_time / frame_rate,
                           double(tally.longest_halt) / frame_rate);
                // Shows each row as soon as it is done, even when the output goes to a pipe or a
                // file.
                std::fflush(stdout);
            }
        }
    }
    return all_finished ? 0 : 1;
}
