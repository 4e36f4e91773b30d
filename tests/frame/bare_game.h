// The real game, started up, with empty scenes in place of its own: the frame and nothing else.
#pragma once

#include "frame/actor.h"
#include "frame/scenes/screen_fit.h"
#include "pilot/pilot.h"

#include <gmock/gmock.h>

class BareGame : public testing::Test {
protected:
    explicit BareGame(RuntimeOptions options = {}) : pilot(std::move(options)) {
        for (const Scene scene :
             {rm_new_menu, rm_main, rm_lang, rm_parent_control, rm_assamble, rm_gasStation, rm_game,
              rm_action, rm_airPlatform, rm_mulcher_service, rm_tractor_minigame, rm_minigame_road_roller})
            world.define_scene(scene, {1024, 575}, [this] { setup_view_uw(game); });
        enter(rm_assamble);
        state.allowed_metrica_folders = {"other", "funnel", "active"};
    }

    void enter(Scene scene, Vehicle vehicle = Vehicle::mulcher, bool endless = false) {
        pilot.go_to(scene, vehicle, endless);
        pilot.log.clear();
    }

    /// The paths of the events sent to a folder, as they were reported.
    std::vector<std::string> events(std::string_view folder) const {
        std::vector<std::string> paths;
        for (const LogEntry& entry : pilot.log)
            if (entry.kind == Log::Kind::analytics && entry.name == folder)
                paths.push_back(entry.value);
        return paths;
    }

    Pilot pilot;
    Game& game = pilot.game();
    World& world = pilot.world();
    RunState& state = game.state();
    Progress& progress = game.progress();
};
