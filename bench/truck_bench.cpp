// Plays the truck's warehouse course: the story on each level over 20 seeds at three displays, each from the
// service's hand-over on to the map's next entry, by a model child that now and then drives on where it
// should wait, with what it met (falls, respawns, time); one story with pixels, for what a frame costs and
// the memory held; and the endless course to level 4 with pixels on the widest display, for whether anything
// piles up from one level to the next, the textures of the hall's strips and bays included.
#include "frame/ads/ad_curtain.h"
#include "frame/run/run_state.h"
#include "frame/scenes/scene_change.h"
#include "frame_costs.h"
#include "minigames/truck/truck.h"
#include "minigames/truck/truck_game.h"
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "platform/physics/physics.h"
#include "resident_memory.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <set>

namespace {

void enter(Pilot& pilot, Difficulty difficulty, bool endless) {
    pilot.go_to(rm_new_menu);
    // The remote prediction of the difficulty comes within the first seconds, and would override it.
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(difficulty));
    pilot.go_to(rm_truck_minigame, Vehicle::truck, endless);
    pilot.step_until([&] { return pilot.world().exists<obj_truck_pltf_car>(); }, seconds(5));
}

constexpr int truck_icon = 3; ///< the truck's entry on the map's road
constexpr double haste = 0.1; ///< how often the child drives on at a moving part instead of waiting for it

/// From the map, as the story goes: the service, then the truck's course, and back to the map, which goes on
/// to its next entry. The truck's time runs from its course's first frame to the map.
struct Story {
    bool ended = false;
    bool map_went_on = false;
    double seconds = 0;
    int falls = 0;
    int respawns = 0;
};

Story play_story(Pilot& pilot, Difficulty difficulty, std::set<int>& courses) {
    Story story;
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(difficulty));
    pilot.game().state().start_pressed_menu_btn_index = truck_icon;
    pilot.go_to(rm_Service, Vehicle::truck);
    if (!pilot.play(seconds(120), rm_truck_minigame))
        return story;
    const std::int64_t start = pilot.game().frame_number();
    pilot.after_frame = [&] {
        if (pilot.scene() != rm_truck_minigame)
            return;
        if (const auto* controller = pilot.world().first<obj_truck_pltf_controller>()) {
            story.falls = controller->fall_counter;
            courses.insert(controller->built_courses.begin(), controller->built_courses.end());
        }
        if (const auto* truck = pilot.world().first<obj_truck_pltf_car>())
            story.respawns = truck->respawns;
    };
    story.ended = pilot.play(seconds(900), rm_new_menu);
    story.seconds = double(pilot.game().frame_number() - start) / frame_rate;
    pilot.after_frame = nullptr;
    story.map_went_on = story.ended && pilot.play(seconds(30), rm_wallpapers) &&
                        pilot.game().state().start_pressed_menu_btn_index == truck_icon + 1;
    return story;
}

constexpr const char* level_names[] = {"low", "medium", "hard"};

} // namespace

int main() {
    fmt::print("a model child that drives on at one moving part in {:.0f}, from the service's hand-over\n",
               1 / haste);
    fmt::print("{:<11}{:<8}{:>7}{:>8}{:>10}{:>8}{:>10}{:>12}{:>10}{:>10}\n", "display", "level", "seeds",
               "ended", "map on", "falls", "respawns", "most falls", "median s", "worst s");
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}})
        for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
            int ended = 0;
            int map_on = 0;
            int falls = 0;
            int respawns = 0;
            int most_falls = 0;
            std::vector<double> times;
            std::set<int> courses;
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                Pilot pilot(
                    RuntimeOptions{.display = display, .services_file = example_services(), .seed = seed});
                pilot.model_child_haste = haste;
                const Story story = play_story(pilot, difficulty, courses);
                ended += story.ended;
                map_on += story.map_went_on;
                if (story.ended)
                    times.push_back(story.seconds);
                falls += story.falls;
                respawns += story.respawns;
                most_falls = std::max(most_falls, story.falls);
            }
            std::string built;
            for (const int course : courses)
                built += fmt::format(" {}", course);
            fmt::print("{:<11}{:<8}{:>7}{:>8}{:>10}{:>8}{:>10}{:>12}{:>10.0f}{:>10.0f}   courses{}\n",
                       fmt::format("{}x{}", display.x, display.y), level_names[int(difficulty)], 20, ended,
                       map_on, falls, respawns, most_falls, percentile(times, 50), percentile(times, 100),
                       built);
        }

    Pilot pilot;
    pilot.render = true;
    enter(pilot, Difficulty::medium, false);
    FrameCosts costs(pilot, rm_truck_minigame);
    const bool ended = pilot.play(seconds(900), rm_new_menu);
    costs.stop();
    fmt::print("the story with pixels: {}, {}\n", ended ? "ended" : "did not end", costs.summary());

    Pilot endless(RuntimeOptions{.display = {2400, 1080}, .services_file = example_services()});
    endless.render = true;
    enter(endless, Difficulty::medium, true);
    int breaks = 0;
    bool curtain = false;
    endless.after_frame = [&] {
        const bool now = endless.world().exists<obj_scr_transition_inter>();
        breaks += now && !curtain;
        curtain = now;
    };
    fmt::print("{:<8}{:>10}{:>9}{:>10}{:>12}{:>12}\n", "level", "entities", "bodies", "frames", "resident",
               "textures");
    const std::int64_t start = endless.game().frame_number();
    for (int level = 2; level <= 4; ++level) {
        const bool reached = endless.play_until(
            [&] {
                const auto* truck = endless.world().first<obj_truck_pltf_car>();
                return truck && truck->truck_level_n >= level;
            },
            seconds(1800));
        if (!reached)
            return fmt::print("the model child did not reach level {}\n", level), 1;
        fmt::print("{:<8}{:>10}{:>9}{:>10}{:>8.0f} MiB{:>8.1f} MiB\n", level, endless.world().count<Entity>(),
                   endless.world().physics().body_count(), endless.game().frame_number() - start,
                   resident_mebibytes(), double(endless.game().graphics().texture_bytes()) / mebibyte);
    }
    fmt::print("advertising breaks opened: {}\n", breaks);
}
