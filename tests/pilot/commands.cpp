/*
 * Runs one line of text as a command on the pilot and answers with a map. The first word picks a
 * member function from a table; that function reads its own arguments from the rest of the line,
 * acts, and leaves what it found in the shared answer. Arguments are read before the pilot is
 * touched, so a line that fails to parse leaves the game as it was. A recording outlasts its
 * command: the file name is kept until a later record command or the destructor writes the sound
 * out.
 */
#include "pilot/commands.h"

#include "frame/run/progress.h"
#include "frame/run/run_state.h"
#include "frame/scenes/scene_change.h"
#include "pilot/reports.h"
#include "pilot/wav.h"
#include "pilot/words.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"

#include <fstream>
#include <utility>

namespace {

int read_frames(Words& words) {
    return words.number("a number of frames", 0, 1'000'000'000);
}

int read_finger(Words& words) {
    return words.number("a finger", 0, finger_count - 1);
}

// The pixel has to come last on the line, since this also ends it. Braces evaluate left to right,
// so x is read before y.
Vec2 read_pixel(Words& words) {
    constexpr double far = 100'000;
    const Vec2 pixel{words.number("x", -far, far), words.number("y", -far, far)};
    words.end();
    return pixel;
}

// Opening to append leaves the contents of an existing file alone, but creates an empty file where
// there was none.
void expect_writable(const std::string& file) {
    if (!std::ofstream(file, std::ios::app))
        throw BadCommand("cannot write " + file);
}

} // namespace

// A recording still running is written out here, with nobody left to tell if that fails.
Commands::~Commands() {
    finish_recording();
}

Value Commands::run(std::string_view line) {
    // Two names differ from their methods: goto is a keyword of the language, and answer is
    // already the field that holds the reply.
    static constexpr std::pair<std::string_view, void (Commands::*)(Words&)> commands[] = {
        {"step", &Commands::step},         {"down", &Commands::down},
        {"move", &Commands::move},         {"up", &Commands::up},
        {"key", &Commands::key},           {"pause", &Commands::pause},
        {"resume", &Commands::resume},     {"answer", &Commands::post_answer},
        {"entities", &Commands::entities}, {"progress", &Commands::progress},
        {"log", &Commands::log},           {"shot", &Commands::shot},
        {"render", &Commands::render},     {"record", &Commands::record},
        {"stats", &Commands::stats},       {"set", &Commands::set},
        {"goto", &Commands::go_to},        {"play", &Commands::play},
        {"mash", &Commands::mash},         {"place", &Commands::place},
        {"ads", &Commands::ads},
    };

    answer = Value::Map{};
    try {
        Words words(line);
        const std::string name = words.word("the command");
        const auto* command = std::ranges::find(commands, name, [](const auto& row) { return row.first; });
        if (command == std::end(commands))
            throw BadCommand("unknown command " + name);
        (this->*command->second)(words);
    } catch (const std::runtime_error& error) {
        // Entries set before the failure stay in the answer beside the error.
        answer.set("error", error.what());
    }
    // Set after the try block, so failed commands report them too, and they show where the command
    // left the game.
    answer.set("frame", double(pilot.game().frame_number()));
    answer.set("scene", (pilot.scene() ? pilot.scene() : rm_start).name);
    if (pilot.game().device().has_quit())
        answer.set("quit", true);
    return answer;
}

void Commands::step(Words& words) {
    const int frames = read_frames(words);
    words.end();
    pilot.step(frames);
}

void Commands::down(Words& words) {
    // The finger is read in a statement of its own because the order in which call arguments are
    // evaluated is not fixed.
    const int finger = read_finger(words);
    pilot.down(finger, read_pixel(words));
}

void Commands::move(Words& words) {
    const int finger = read_finger(words);
    pilot.move(finger, read_pixel(words));
}

void Commands::up(Words& words) {
    const int finger = read_finger(words);
    words.end();
    pilot.up(finger);
}

void Commands::key(Words& words) {
    // A key's name may have blanks in it, and may itself be "Down".
    const std::string all = words.rest("the key");
    // Splitting at the last blank keeps a name whole: "Down up" gives the key "Down" and the way "
    // up". Without a blank the whole text is the name and the way is empty.
    const std::size_t gap = all.rfind(' ');
    const std::string name = all.substr(0, gap);
    const auto key = key_named(name);
    if (!key)
        throw BadCommand("unknown key " + name);
    const std::string way = gap == all.npos ? "" : all.substr(gap);
    pilot.key(*key, Words(way).choice("down", "up"));
}

void Commands::pause(Words& words) {
    words.end();
    pilot.pause();
}

void Commands::resume(Words& words) {
    words.end();
    pilot.resume();
}

void Commands::post_answer(Words& words) {
    pilot.world().post_answer(words.json());
}

void Commands::entities(Words& words) {
    const std::string type = words.empty() ? "" : words.word("the type");
    words.end();
    answer.set("entities", report_entities(pilot, type));
}

void Commands::progress(Words& words) {
    words.end();
    answer.set("progress", pilot.game().progress().values().map());
}

void Commands::log(Words& words) {
    words.end();
    answer.set("log", report_log(pilot));
    // Cleared once reported, so the next log command starts with what comes after this one.
    pilot.log.clear();
}

void Commands::shot(Words& words) {
    const std::string file = words.rest("the file");
    expect_writable(file);
    if (!pilot.save_shot(file))
        throw BadCommand("cannot write " + file);
}

void Commands::render(Words& words) {
    const bool on = words.choice("on", "off");
    words.end();
    pilot.render = on;
}

// This may step the game through its start-up, so the frame in the answer can have moved on.
void Commands::ads(Words& words) {
    const bool on = words.choice("on", "off");
    words.end();
    // Start-up turns advertising on, so it must be over first.
    pilot.step_until([&] { return start_up_is_over(pilot.game()); });
    pilot.game().state().ad_enable = on;
}

// The new file is checked before the old recording is closed, so a bad name leaves that recording
// running. The word "off" only stops, and so cannot name a file.
void Commands::record(Words& words) {
    const std::string file = words.rest("the file");
    if (file != "off")
        expect_writable(file);
    if (!finish_recording())
        throw BadCommand("the recording could not be written");
    if (file == "off")
        return;
    recording_file = file;
    pilot.game().audio().start_recording();
}

bool Commands::finish_recording() {
    // The name is taken away before saving, so a second call does nothing and succeeds, and a
    // failed save is not tried again.
    const std::string file = std::exchange(recording_file, {});
    return file.empty() || save_wav(file, pilot.game().audio().stop_recording(), Audio::sample_rate);
}

void Commands::stats(Words& words) {
    words.end();
    // This replaces the whole map, which is why run() adds the frame and scene afterwards.
    answer = report_stats(pilot);
}

void Commands::set(Words& words) {
    const std::string key = words.word("the key");
    pilot.set(key, words.json());
}

Scene Commands::read_scene(Words& words) const {
    const std::string name = words.word("the scene");
    for (const Scene scene : all_scenes)
        if (scene.name == name)
            return scene;
    throw BadCommand("unknown scene " + name);
}

void Commands::go_to(Words& words) {
    const Scene scene = read_scene(words);
    int vehicle = 0;
    bool endless = false;
    // Options come in any order, and a repeated one takes its last value. A word that is neither
    // option is left for end() to reject; the loop depends on it throwing, as nothing else would
    // use the word up.
    while (!words.empty()) {
        if (words.take("vehicle="))
            vehicle = words.number("a vehicle", 0, vehicle_count - 1);
        else if (words.take("endless="))
            endless = words.choice("1", "0");
        else
            words.end();
    }
    pilot.go_to(scene, vehicle_at(vehicle), endless);
}

void Commands::place(Words& words) {
    const std::string type = words.word("the type");
    if (type != "obj_menu_controller")
        throw BadCommand("cannot place " + type);
    int vehicle = 0;
    bool after_story = false;
    while (!words.empty()) {
        if (words.take("vehicle="))
            vehicle = words.number("a vehicle", 0, vehicle_count - 1);
        else if (words.take("next_tran="))
            after_story = words.choice("1", "0");
        else
            words.end();
    }
    pilot.place_carousel(vehicle_at(vehicle), after_story);
}

void Commands::play(Words& words) {
    const int frames = read_frames(words);
    // Without "until" the scene stays empty, and play() gets that as its goal.
    const Scene until = words.take("until ") ? read_scene(words) : Scene{};
    words.end();
    answer.set("reached", pilot.play(frames, until));
}

void Commands::mash(Words& words) {
    const int frames = read_frames(words);
    words.end();
    pilot.mash(frames);
}
