// The model child drives on and on: what it meets, whether anything piles up, and what a frame costs.
//
//     drive_endless [MINUTES [FIRST_VEHICLE [LAST_VEHICLE]]]
#include "pilot/pilot.h"
#include "platform/physics/physics.h"
#include "stages/drive/gadgets/balance_board.h"
#include "stages/drive/gadgets/beam_bridge.h"
#include "stages/drive/gadgets/rope_bridge.h"
#include "stages/drive/props/debris.h"
#include "stages/drive/track/tunnel.h"
#include "vehicles/race_progress.h"

#include <fmt/core.h>
#include <malloc.h>

#include <ctime>

namespace {

// Printed beside the results for comparison; no exit status depends on it.
constexpr double target_milliseconds = 1.5;
constexpr int bursting_house = 90; ///< pieces of debris
constexpr Frames stall_time = seconds(5);

// Processor time of the calling thread alone, so time spent waiting, or worked by other threads,
// is not counted.
double cpu_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double percentile_99(std::vector<float> values) {
    // Sorts its own copy, so the caller keeps its values in frame order.
    std::ranges::sort(values);
    // Of 1000 values this takes index 990. None at all gives 0, as when no house burst on the way.
    return values.empty() ? 0 : values[values.size() * 99 / 100];
}

/// Counts the times that something starts to hold.
struct Occasions {
    int count = 0;
    // Starts beyond the four seconds that `note` asks for, so that an occasion in the first frames
    // counts too.
    Frames since = seconds(60);

    void note(bool holds) {
        // Reads `since` before the next line resets it. A wheel that hops off a bridge for a
        // second and lands again is still on the same occasion.
        count += holds && since > seconds(4);
        since = holds ? 0 : since + 1;
    }
};

struct Peaks {
    int entities = 0;
    int bodies = 0;
    std::size_t kilobytes = 0;
};

struct Watch {
    Occasions throws, ropes, beams, tunnels;
    int stalls = 0;
    Frames halt = 0;
    double farthest = 0;

    void look(const World& world, const obj_car& car) {
        // The pointer only names the type and is never followed, which is why the calls below can
        // pass null.
        const auto rides_on = [&]<class Piece>(Piece*) {
            return world.first<obj_wheel>(
                [](const obj_wheel& wheel) { return wheel.body.overlapping<Piece>(); });
        };
        throws.note(car.its_pushed());
        ropes.note(rides_on(static_cast<obj_rope_wood_plate*>(nullptr)));
        beams.note(rides_on(static_cast<obj_beam*>(nullptr)));
        tunnels.note(rides_on(static_cast<obj_lower_road_c*>(nullptr)));
        // Compared before `farthest` moves on, or the halt would never end. Ground regained after
        // rolling back still counts as halted.
        halt = car.position.x > farthest ? 0 : halt + 1;
        farthest = std::max(farthest, car.position.x);
        // Equality counts a halt once, in the frame where it reaches five seconds, however long it
        // lasts.
        stalls += halt == stall_time;
    }
};

void drive(Vehicle vehicle, int minutes) {
    Pilot pilot({.seed = std::uint64_t(1 + index_of(vehicle))});
    pilot.go_to(rm_game, vehicle, true);
    const World& world = pilot.world();
    const obj_car& car = *world.first<obj_car>();
    const std::size_t frames = std::size_t(minutes) * seconds(60);

    Watch watch;
    std::array<Peaks, 3> thirds;
    std::vector<float> costs, burst_costs;
    // Room for every frame at once, so that these vectors do not grow while the heap is being
    // measured.
    costs.reserve(frames);
    burst_costs.reserve(frames);
    double started = cpu_milliseconds();
    pilot.after_frame = [&] {
        costs.push_back(float(cpu_milliseconds() - started));
        if (world.count<obj_climbPart>() >= bursting_house)
            burst_costs.push_back(costs.back());
        watch.look(world, car);
        pilot.log.clear();
        if (costs.size() % frame_rate == 0) {
            // With 3600 frames, frame 1200 gives 1199 * 3 / 3600 = 0, frame 1201 gives 1 and the
            // last gives 2. Without the -1 the last sample would fall outside the array.
            Peaks& peaks = thirds[(costs.size() - 1) * thirds.size() / frames];
            peaks = {std::max(peaks.entities, world.count<Entity>()),
                     std::max(peaks.bodies, world.physics().body_count()),
                     std::max(peaks.kilobytes, mallinfo2().uordblks / 1024)};
        }
        // Restarted last, so that the watching and sampling above are charged to no frame.
        started = cpu_milliseconds();
    };
    pilot.play_until([] { return false; }, int(frames));
    // Must go before the restart: further frames would overrun `thirds`, and `car` belongs to the
    // scene just driven.
    pilot.after_frame = {};

    fmt::print("{}: {} throws, {} rope bridges, {} beam bridges, {} tunnels; {} stalls, {} restores\n",
               event[vehicle], watch.throws.count, watch.ropes.count, watch.beams.count, watch.tunnels.count,
               watch.stalls, car.recovery.restores);
    fmt::print(
        "  99th percentile {:.2f} ms, {:.2f} ms amid a house's debris (target {} ms)\n  peaks by thirds:",
        percentile_99(costs), percentile_99(burst_costs), target_milliseconds);
    for (const Peaks& peaks : thirds)
        fmt::print("  {} entities, {} bodies, {} kB;", peaks.entities, peaks.bodies, peaks.kilobytes);
    pilot.restart();
    pilot.go_to(rm_game, vehicle, true);
    fmt::print("\n  level {:.2f} after a restart\n", load_car_progress(pilot.game(), vehicle));
}

} // namespace

int main(int count, char** arguments) {
    const auto argument = [&](int index, int usual) {
        return index < count ? std::atoi(arguments[index]) : usual;
    };
    // Both ends are included: arguments 10 2 2 drive only the vehicle of index 2, for ten minutes.
    for (int index = argument(2, 0); index <= argument(3, playable_vehicle_count - 1); ++index)
        drive(vehicle_at(index), std::max(argument(1, 30), 1));
}
