// The real frame under a services file, around a small menu and two small games that count their taps.
#pragma once

#include "frame/ads/mediation.h"
#include "frame/promo/invitation.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/touch/receiver.h"
#include "pilot/pilot.h"
#include "platform/extensions/advertising.h"
#include "platform/extensions/extensions.h"
#include "temporary_folder.h"

#include <fstream>

// Counts the touches that reach a game, wherever they land, and notes whether a scene start was
// announced to it.
class TapCounter final : public mtObj {
public:
    using mtObj::mtObj;

    int taps = 0;
    bool heard_scene_start = false;

private:
    void on_create() override { mt_global = true; }
    void on_scene_start() override { heard_scene_start = true; }
    void on_global_touch_down() override { ++taps; }
};

// The folder is the first base, so it exists before the Pilot that is given a path inside it and
// is removed after that Pilot has gone.
class ServicedGame : private TemporaryFolder, public Pilot {
public:
    /// Without `json`, under the example that ships with the game. It starts in `rm_windows`.
    explicit ServicedGame(std::string_view json = {}, RuntimeOptions options = {})
        : Pilot(with_services(std::move(options), json, path() + "/services.json")) {
        for (const Scene scene : {rm_windows, rm_electric, rm_new_menu}) {
            world().define_scene(scene, {1024, 575}, [this] {
                setup_view_uw(game());
                TapCounter& counter = world().create<TapCounter>();
                // Set again whenever one of these scenes is built, so it follows the counter of
                // the current scene.
                toy = counter;
                if (world().scene() == rm_new_menu)
                    invite_promotions(counter);
            });
        }
        // Comes after the definitions, or the game would enter its own rm_windows.
        go_to(rm_windows);
    }

    Handle<TapCounter> toy;

    mediation& ads() const { return *world().first<mediation>(); }
    bool banner_shows() const { return game().extensions().advertising().banner_on_display(); }
    bool interstitial_shows() const { return game().state().is_inter_visible; }

    void leave_for_other_game() { room_goto_f(game(), scene() == rm_windows ? rm_electric : rm_windows); }
    bool await_interstitial() {
        return step_until([this] { return interstitial_shows(); }, seconds(10));
    }
    // A chance needs an ad that is loaded and a timer at 0, both at once.
    bool await_chance() {
        return step_until([this] { return ads().int_load && ads().interTimer == 0; });
    }
    void tap_close_box() {
        // The box is sought 50 pixels in from the top right corner of the display; tap() wants
        // scene coordinates, hence the conversion.
        const Vec2 display = game().device().display;
        tap(world().camera.to_scene({display.x - 50, 50}, display));
        step(2);
    }
    bool takes_taps() {
        const int before = toy->taps;
        tap(world().scene_centre());
        return toy->taps > before;
    }

private:
    // Static, because it runs before the Pilot base has been built. The file is written even for
    // an empty `json` but is then not used.
    static RuntimeOptions with_services(RuntimeOptions options, std::string_view json,
                                        const std::string& file) {
        std::ofstream(file) << json;
        options.services_file = json.empty() ? example_services() : file;
        return options;
    }
};
