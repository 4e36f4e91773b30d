// The real menus, with an empty scene in place of each stage, job and quest.
#pragma once

#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "menus/map/icon.h"
#include "menus/map/map_menu.h"
#include "menus/map/story_road.h"
#include "pilot/pilot.h"

#include <gmock/gmock.h>

class MenuTest : public testing::Test {
protected:
    using Icon = obj_new_menu_car_icon;

    explicit MenuTest(RuntimeOptions options = {}) : pilot(std::move(options)) {
        // Every scene that the two tables lead to is replaced before the map is first entered, so
        // a tap ends in an empty room and no real stage runs.
        for (const Scene scene : room_order)
            world().define_scene(scene, {1024, 575}, [] {});
        for (const RoadEntry& entry : btn_new_menu)
            world().define_scene(entry.scene, {1024, 575}, [] {});
        pilot.go_to(rm_new_menu);
        state().allowed_metrica_folders = {"other", "new_mnt", "ai_learn"};
    }

    void TearDown() override { EXPECT_THAT(pilot.missing(), testing::IsEmpty()); }

    World& world() const { return pilot.world(); }
    RunState& state() const { return pilot.game().state(); }
    Progress& progress() const { return pilot.game().progress(); }
    // Works only while the map is open, since it reads the map's own controller.
    double shift_x() const { return world().first<obj_new_menu_controller>()->screens().shift_x(); }
    int sent(std::string_view text) const { return pilot.count_logged(Log::Kind::analytics, text); }
    int said(std::string_view text) const { return pilot.count_logged(Log::Kind::voice, text); }

    /// With the quests before the last finished vehicle passed.
    void set_stories(int stories) {
        // Each quest follows a vehicle: `set_stories(3)` passes the windows but leaves the
        // wallpapers, which come after the third story, still to do.
        progress().set(saved::tran_progress, stories);
        progress().set(saved::windows_pass, stories > 2);
        progress().set(saved::wallpaper_pass, stories > 3);
        progress().set(saved::electric_pass, stories > 4);
    }

    void open_map(MapScreen screen = MapScreen::supermarket) {
        // The map picks its first screen from this stored flag, so it has to be written before the
        // room is entered.
        progress().set(saved::view_camera_in_supermarket, screen == MapScreen::supermarket);
        pilot.go_to(rm_new_menu);
    }

    Icon& icon(int layout_index) const {
        // Counts the parameter down as icons are visited, so index 0 gives the first. The index
        // must be below the number of icons on the map.
        return *world().first<Icon>([&](const Icon&) { return layout_index-- == 0; });
    }

    Pilot pilot;
};
