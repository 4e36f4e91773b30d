/*
 * Owns one running game and drives it frame by frame, with fingers and keys posted to its input
 * between frames. Everything that passes time goes through step(), so after_frame is called for
 * each frame and a game that has quit gets no more. The child and the toddler act just before a
 * step. The log listener set in start() counts scene entries, and play() and play_until() watch
 * that count to notice a change.
 */
#include "pilot/pilot.h"

#include "app/scenes.h"
#include "frame/run/progress.h"
#include "frame/run/run_state.h"
#include "frame/scenes/scene_change.h"
#include "menus/garage/carousel.h"
#include "pilot/child.h"
#include "pilot/mouse.h"
#include "pilot/toddler.h"
#include "platform/device/window.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/storage/storage.h"
#include "temporary_folder.h"

#include <utility>

std::string example_services() {
    return executable_folder() + "/services.example.json";
}

Pilot::Pilot(RuntimeOptions options) : settings(std::move(options)) {
    if (settings.package_folder.empty())
        settings.package_folder = executable_folder() + "/package";
    if (settings.data_folder.empty()) {
        // own_data is declared before the game in the class, so it is destroyed after it and the
        // folder object outlives the game that uses it.
        own_data = std::make_unique<TemporaryFolder>();
        settings.data_folder = own_data->path();
    }
    start();
}

// Defined here because the unique pointers need the full types of Child, Toddler, MouseHand and
// TemporaryFolder, which the header only declares.
Pilot::~Pilot() = default;

// Also runs on every restart: the mouse holds references to one game's input and device, so it has
// to be built anew with each game.
void Pilot::start() {
    running = std::make_unique<Game>(settings);
    child = std::make_unique<Child>(*this);
    toddler = std::make_unique<Toddler>(*this);
    mouse = mouse_alone ? std::make_unique<MouseHand>(game().input(), game().device()) : nullptr;
    game().log().listener = [this, &game = game()](Log::Kind kind, std::string_view name,
                                                   std::string_view value) {
        log.push_back({game.frame_number(), kind, std::string(name), std::string(value)});
        scenes_entered += kind == Log::Kind::scene;
    };
    game().state().truck_course_editor = truck_editor && game().device().is_desktop();
    define_scenes(game());
}

void Pilot::restart() {
    // The clock is read while the old game still exists. That game is then destroyed before
    // start() builds the next, so two never share the data folder.
    settings.start_time = game().device().now() + 1;
    running.reset();
    start();
}

void Pilot::step(int frames) {
    for (int frame = 0; frame < frames && !game().device().has_quit(); ++frame) {
        game().run_frame(render);
        if (after_frame)
            after_frame();
    }
}

bool Pilot::step_until(const std::function<bool()>& done, int limit) {
    // The condition is asked before each frame and once more after the last, so one that already
    // holds costs no frame.
    for (int frame = 0; frame < limit && !done(); ++frame)
        step();
    return done();
}

bool Pilot::settle_in(Scene wanted, int limit) {
    return step_until([&] { return scene() == wanted && !scene_is_changing(game()); }, limit);
}

void Pilot::use_mouse_alone() {
    mouse_alone = true;
    mouse = std::make_unique<MouseHand>(game().input(), game().device());
}

void Pilot::open_truck_editor() {
    truck_editor = true;
    game().state().truck_course_editor = game().device().is_desktop();
}

void Pilot::down(int finger, Vec2 pixel) {
    mouse ? mouse->down(finger, pixel) : game().input().post_down(finger, pixel);
}
void Pilot::move(int finger, Vec2 pixel) {
    mouse ? mouse->move(finger, pixel) : game().input().post_move(finger, pixel);
}
void Pilot::up(int finger) {
    mouse ? mouse->up(finger) : game().input().post_up(finger);
}
void Pilot::key(Key key, bool down) {
    game().input().post_key(key, down);
}

void Pilot::pause() {
    game().device().paused = true;
    mouse ? mouse->let_go() : game().input().post_release_all();
}

void Pilot::resume() {
    game().device().paused = false;
}

Vec2 Pilot::on_display(Vec2 point) const {
    return world().camera.to_display(point, game().device().display);
}

void Pilot::tap(Vec2 point) {
    down(0, on_display(point));
    step(2);
    up(0);
    step();
}

void Pilot::drag(Vec2 from, Vec2 to, int frames) {
    // Both ends are converted before the first frame, so a camera that moves during the drag does
    // not shift them.
    const Vec2 first = on_display(from);
    const Vec2 last = on_display(to);
    down(0, first);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 12 frames, the third move is at 3/12, a quarter of the way, and the twelfth lands
        // exactly on the end.
        move(0, mix(first, last, double(frame) / frames));
        step();
    }
    step();
    up(0);
    step();
}

void Pilot::press(Key which) {
    key(which, true);
    step();
    key(which, false);
    step();
}

void Pilot::set(std::string_view key, Value value) {
    // An empty map means that the store is not loaded yet, so the key goes into the saved file,
    // for the game to find when it loads.
    if (Progress& progress = game().progress(); !progress.values().map().empty()) {
        progress.set_value(key, std::move(value));
        progress.save_setting();
        return;
    }
    constexpr std::string_view file = "game.data";
    // The whole map is read and written back, which keeps the other keys; without a readable file
    // it starts empty.
    Value::Map stored = game().storage().load_map(file).value_or(Value::Map{});
    stored[std::string(key)] = std::move(value);
    game().storage().save_map(file, stored);
}

void Pilot::go_to(Scene target, Vehicle vehicle, bool endless) {
    step_until([this] { return start_up_is_over(game()); });
    child->let_go();
    enter_scene(game(), target, vehicle, endless);
    step();
}

void Pilot::place_carousel(Vehicle vehicle, bool after_story) {
    go_to(rm_main, vehicle);
    game().state().next_tran = after_story;
    ::place_carousel(game());
    step();
}

bool Pilot::play(int frames, Scene until) {
    // Counting entries instead of comparing scenes also notices a scene that is entered again from
    // itself.
    const int entered_before = scenes_entered;
    return play_until([&] { return scenes_entered != entered_before && (!until || scene() == until); },
                      frames);
}

bool Pilot::play_until(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames && !done(); ++frame) {
        const int entered_before = scenes_entered;
        child->act();
        step();
        // Fingers held in the old scene are lifted before the child acts in the new one.
        if (scenes_entered != entered_before)
            child->let_go();
    }
    return done();
}

void Pilot::mash(int frames) {
    child->let_go();
    for (int frame = 0; frame < frames; ++frame) {
        toddler->act();
        step();
    }
    toddler->let_go();
}

Image Pilot::shot() {
    // Pixels are switched on for this one frame, and the caller's choice is put back afterwards.
    const bool rendered = std::exchange(render, true);
    step();
    render = rendered;
    return game().graphics().read_pixels();
}

bool Pilot::save_shot(std::string_view file) {
    return shot().save_png(file);
}

std::vector<std::string> Pilot::logged(Log::Kind kind) const {
    std::vector<std::string> names;
    for (const LogEntry& entry : log)
        if (entry.kind == kind)
            names.push_back(entry.name);
    return names;
}

int Pilot::count_logged(Log::Kind kind, std::string_view text) const {
    // An empty text is found in every name, so it counts all entries of the kind.
    return int(std::ranges::count_if(log, [&](const LogEntry& entry) {
        return entry.kind == kind &&
               (entry.name.find(text) != text.npos || entry.value.find(text) != text.npos);
    }));
}
