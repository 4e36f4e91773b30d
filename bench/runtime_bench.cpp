// What a crowded frame costs: moving sprites, skeletons and particles, at 1280 x 720.
#include "platform/device/window.h"
#include "platform/graphics/graphics.h"
#include "platform/math/random.h"
#include "platform/particles/particle_system.h"
#include "platform/runtime.h"
#include "platform/world/world.h"
#include "temporary_folder.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

namespace {

// Fills one scene with a fixed crowd, times frames of it in two runs and prints the median and
// 99th percentile of each series. Untimed frames come first, then a drawn run that yields two
// figures a frame: the wall time around the whole call, and the CPU time that TimedRuntime notes
// from inside it. The second run carries on in the same world without drawing, and is timed in CPU
// time alone.
constexpr int sprite_count = 2000;
constexpr int skeleton_count = 10;
constexpr int particle_count = 2000;
constexpr Frames warm_up = 60;
constexpr Frames measured = 300;
// Only printed beside the result: a slower run doesn't change the exit code.
constexpr double target_milliseconds = 2;

constexpr Scene yard{"yard"};
constexpr Vec2 yard_size{1024, 575};
constexpr Sprite skeletons[] = {Sprite("spr_truckAnim"), Sprite("spr_loaderAnim"), Sprite("spr_worker")};

class Drifter : public Entity {
public:
    using Entity::Entity;

private:
    void on_create() override {
        set_sprite(particle_shapes::star);
        scale = uniform(0.3);
        velocity = polar(3, runtime().random().real(360));
    }
    void on_step() override {
        // Wrapping on both axes keeps the drifters within the yard, so the load stays alike from
        // frame to frame.
        position = {wrap(position.x + velocity.x, yard_size.x), wrap(position.y + velocity.y, yard_size.y)};
        angle += 4;
    }

    Vec2 velocity;
};

class Fountain : public Entity {
public:
    using Entity::Entity;

private:
    static constexpr ParticleType drop{.sprite = particle_shapes::disc,
                                       .size = {0.1, 0.3},
                                       .colour = {colours::yellow, colours::red},
                                       .alpha = {1, 0},
                                       .additive = true,
                                       .speed = {2, 8},
                                       .direction = {0, 360},
                                       .gravity = 0.1,
                                       .life = {30, 50}};

    // Emits just what is missing from the full count, so the load holds level as drops die: with
    // 1960 alive, 40 are added.
    void on_late_step() override { drops.emit(drop, position, particle_count - drops.count()); }

    ParticleSystem drops{*this, -20};
};

void set_up_yard(World& world) {
    Random& random = world.runtime().random();
    for (int index = 0; index < sprite_count; ++index)
        world.create<Drifter>({random.real(yard_size.x), random.real(yard_size.y)}, random.whole(9));
    for (int index = 0; index < skeleton_count; ++index) {
        // The ten stand from x = 100 to 910, even ones at y = 480 and odd ones at 250, taking the
        // three skeletons in turn.
        Entity& actor = world.create<Entity>({100.0 + 90 * index, index % 2 ? 250.0 : 480.0}, -10);
        actor.set_sprite(skeletons[index % std::size(skeletons)]);
        actor.scale = uniform(0.6);
    }
    world.create<Fountain>(yard_size / 2);
}

// Counts the calling thread's CPU time only, so waiting and the work of other threads are left
// out.
double thread_milliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Notes how much CPU time a frame has taken by the time its drawing is handed to OpenGL.
class TimedRuntime : public Runtime {
public:
    using Runtime::Runtime;

    // Overwritten by each drawn frame, so it has to be read before the next one.
    double own_milliseconds = 0;

private:
    void before_frame() override { started = thread_milliseconds(); }
    void draw_on_top(Painter&) override { own_milliseconds = thread_milliseconds() - started; }

    double started = 0;
};

// Takes a copy, as sorting would disturb the caller's order. The list must not be empty; with 300
// times, it reads indexes 150 and 297, leaving two slower frames above the latter.
void report(std::string_view label, std::vector<double> times) {
    std::ranges::sort(times);
    fmt::print("{:<36} median {:6.2f} ms, 99th percentile {:6.2f} ms\n", label, times[times.size() / 2],
               times[times.size() * 99 / 100]);
}

} // namespace

/// With a file name, it also saves the last frame there.
int main(int count, char** arguments) {
    using Clock = std::chrono::steady_clock;
    // Declared before the runtime, so that the folder outlives it.
    const TemporaryFolder data;
    TimedRuntime runtime({.package_folder = executable_folder() + "/package", .data_folder = data.path()});
    runtime.world().define_scene(yard, yard_size, [&] { set_up_yard(runtime.world()); });
    runtime.world().go_to(yard);
    // Keeps the cost of the first frames out of the figures.
    for (Frames frame = 0; frame < warm_up; ++frame)
        runtime.run_frame(true);

    std::vector<double> own, whole, unseen;
    for (Frames frame = 0; frame < measured; ++frame) {
        const Clock::time_point start = Clock::now();
        runtime.run_frame(true);
        whole.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        own.push_back(runtime.own_milliseconds);
    }
    for (Frames frame = 0; frame < measured; ++frame) {
        const double start = thread_milliseconds();
        runtime.run_frame(false);
        unseen.push_back(thread_milliseconds() - start);
    }

    fmt::print("{} sprites, {} skeletons, {} particles: {} draw calls, {:.1f} MiB of textures\n",
               sprite_count, skeleton_count, particle_count, runtime.graphics().draw_calls(),
               double(runtime.graphics().texture_bytes()) / (1 << 20));
    report(fmt::format("our CPU time (target {} ms)", target_milliseconds), own);
    report("whole frame, with OpenGL", whole);
    report("whole frame, without pixels", unseen);
    // The exit code is 1 only when a file name was given and saving failed.
    return count > 1 && !runtime.graphics().read_pixels().save_png(arguments[1]);
}
