// Plays a fresh install from the logo to the menu with pixels, as story_bench does, and prints every
// frame slower than a threshold with its scene, and then the intro's first frame and whole-frame 99th
// percentile over several runs. build/intro_frames [WIDTHxHEIGHT] [runs] [threshold ms]
#include "frame/scenes/scene_change.h"
#include "frame/start/intro.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

/// As story_bench counts them: a scene's first frames load its pictures, behind the curtain.
constexpr Frames entering = 3;
// Limits each of the two waits in `play_intro` separately.
constexpr Frames longest_start = seconds(60);

double milliseconds(clockid_t clock = CLOCK_MONOTONIC) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// The value at a rank, without interpolation: the median of three is index 2 * 50 / 100 = 1, the
// middle one, while four values give index 1, the lower of the middle two. Nothing measured gives
// 0.
double percentile(std::vector<double> values, int which) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * which / 100];
}

/// The game's own thread's processor time, which a busy machine disturbs less than the wall clock: the
/// pixels that other threads fill are not in it.
struct Run {
    // The slowest of the scene's first `entering` frames, not strictly the first one.
    double first_frame = 0;
    double first_frame_own = 0;
    // Frames after those, with the intro in plain view; the ones behind clouds are kept apart so
    // as not to blur its percentile.
    std::vector<double> seen;
    std::vector<double> seen_own;
    std::vector<double> behind_clouds;
    int most_draws = 0;
    double most_textures = 0;
};

// Names the row that a frame belongs to. Both intro rows must begin with "intro", since
// `play_intro` picks its frames by that prefix.
std::string_view row_of(const Pilot& pilot) {
    const auto* intro = pilot.game().world().first<obj_intro_player>();
    if (!intro)
        return pilot.scene().name;
    return intro->behind_clouds() ? "intro, behind clouds" : "intro";
}

// Plays one start with a pilot of its own, so no run inherits anything from the pilot before it.
// `threshold` affects only what is printed, never which frames are measured.
Run play_intro(Vec2 display, double threshold, bool print) {
    Pilot pilot({.display = display});
    pilot.render = true;
    Run run;
    std::string_view visited;
    Frames in_scene = 0;
    double last = milliseconds();
    double last_own = milliseconds(CLOCK_THREAD_CPUTIME_ID);
    pilot.after_frame = [&] {
        // Both clocks are read before any bookkeeping and restarted after it, so that the printing
        // below slows no measured frame.
        const double taken = milliseconds() - last;
        const double own = milliseconds(CLOCK_THREAD_CPUTIME_ID) - last_own;
        // The count of frames starts again with each scene, not with the appearance of the intro
        // player.
        if (visited != pilot.scene().name) {
            visited = pilot.scene().name;
            in_scene = 0;
        }
        const std::string_view row = row_of(pilot);
        const Graphics& graphics = pilot.game().graphics();
        const double textures = double(graphics.texture_bytes()) / (1 << 20);
        // Covers the slow frames of every scene on the way, not just those of the intro.
        if (print && taken > threshold)
            fmt::print("frame {:>5}  {:>7.1f} ms  {:<22} {:>4} draws {:>6.1f} MiB{}\n",
                       pilot.game().frame_number(), taken, row, graphics.draw_calls(), textures,
                       scene_is_changing(pilot.game()) ? "  curtain" : "");
        if (row.starts_with("intro")) {
            // `in_scene` is raised at the end of the callback, so the frames numbered 0, 1 and 2
            // are the entering ones.
            if (in_scene < entering) {
                run.first_frame = std::max(run.first_frame, taken);
                run.first_frame_own = std::max(run.first_frame_own, own);
            } else {
                (row == "intro" ? run.seen : run.behind_clouds).push_back(taken);
                if (row == "intro")
                    run.seen_own.push_back(own);
            }
            // Taken over the entering frames as well, unlike the percentiles.
            run.most_draws = std::max(run.most_draws, graphics.draw_calls());
            run.most_textures = std::max(run.most_textures, textures);
        }
        ++in_scene;
        pilot.log.clear();
        last = milliseconds();
        last_own = milliseconds(CLOCK_THREAD_CPUTIME_ID);
    };
    pilot.settle_in(rm_new_menu, longest_start);
    // The intro player can still be there once the menu's scene is reached, so this waits until it
    // is gone. Neither wait's outcome is checked: a run that hits the limit is reported with the
    // frames it has.
    pilot.step_until([&] { return !pilot.world().exists<obj_intro_player>(); }, longest_start);
    return run;
}

} // namespace

int main(int count, char** arguments) {
    Vec2 display{1280, 720};
    if (count > 1) {
        const std::string size = arguments[1];
        // "2400x1080" reads as 2400 up to the x and 1080 after it. Without an x, `find` gives
        // npos, which plus one wraps to 0, so "800" means 800 by 800.
        display = {std::stod(size), std::stod(size.substr(size.find('x') + 1))};
    }
    const int runs = count > 2 ? std::stoi(arguments[2]) : 3;
    const double threshold = count > 3 ? std::stod(arguments[3]) : 50;

    std::vector<double> first, seen, behind, first_own, seen_own;
    for (int round = 0; round < runs; ++round) {
        // Only the first run lists its slow frames.
        const Run run = play_intro(display, threshold, round == 0);
        first.push_back(run.first_frame);
        // Each run is reduced to its own percentile and the median is taken over runs, so one
        // disturbed run out of three cannot set the final figure.
        seen.push_back(percentile(run.seen, 99));
        behind.push_back(percentile(run.behind_clouds, 99));
        first_own.push_back(run.first_frame_own);
        seen_own.push_back(percentile(run.seen_own, 99));
        fmt::print("run {}: first frame {:.1f} ms ({:.1f} on its own thread), whole 99% {:.1f} ms ({:.1f}), "
                   "behind clouds 99% {:.1f} ms, {} frames, {} draws, {:.0f} MiB textures at most\n",
                   round + 1, run.first_frame, run.first_frame_own, seen.back(), seen_own.back(),
                   behind.back(), run.seen.size(), run.most_draws, run.most_textures);
    }
    fmt::print("median of {} at {}x{}: first frame {:.1f} ms ({:.1f} on its own thread), whole 99% {:.1f} ms "
               "({:.1f}), behind clouds 99% {:.1f} ms\n",
               runs, display.x, display.y, percentile(first, 50), percentile(first_own, 50),
               percentile(seen, 50), percentile(seen_own, 50), percentile(behind, 50));
}
