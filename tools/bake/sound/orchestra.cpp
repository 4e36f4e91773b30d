/*
 * Renders notes and MIDI files into samples with FluidSynth. Names resolve through the two tables
 * to General MIDI numbers. Each rendering builds a Synth of its own, feeds it key strokes or a
 * player, and moves it on with run_to, which appends what it renders to the synth's clip. Time
 * passes only there, so a stroke sounds from wherever the clip ends when it is sent. One mutex is
 * held while a Synth is built and while it is destroyed.
 */
#include "sound/orchestra.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <span>

namespace bake::sound {
namespace {

constexpr const char* sound_font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double ring_seconds = 3;

struct Named {
    std::string_view name;
    int number;
};

constexpr Named instruments[] = {
    {"piano", 0},          {"celesta", 8},      {"glockenspiel", 9}, {"music_box", 10}, {"vibraphone", 11},
    {"marimba", 12},       {"xylophone", 13},   {"bells", 14},       {"accordion", 21}, {"harmonica", 22},
    {"guitar", 24},        {"bass", 32},        {"pizzicato", 45},   {"harp", 46},      {"timpani", 47},
    {"strings", 48},       {"choir", 52},       {"trumpet", 56},     {"trombone", 57},  {"tuba", 58},
    {"muted_trumpet", 59}, {"horn", 60},        {"brass", 61},       {"oboe", 68},      {"bassoon", 70},
    {"clarinet", 71},      {"piccolo", 72},     {"flute", 73},       {"bottle", 76},    {"whistle", 78},
    {"ocarina", 79},       {"banjo", 105},      {"kalimba", 108},    {"tinkle", 112},   {"agogo", 113},
    {"steel_drum", 114},   {"woodblock", 115},  {"taiko", 116},      {"seashore", 122}, {"bird", 123},
    {"telephone", 124},    {"helicopter", 125}, {"applause", 126}};

// These numbers are keys on the percussion channel, not programs. A name may stand in both tables
// with different numbers: "whistle" is program 78 but key 71.
constexpr Named drums[] = {{"kick", 36},       {"stick", 37},  {"snare", 38},        {"clap", 39},
                           {"hat", 42},        {"tom", 45},    {"crash", 49},        {"ride", 51},
                           {"tambourine", 54}, {"splash", 55}, {"cowbell", 56},      {"vibraslap", 58},
                           {"bongo", 60},      {"conga", 63},  {"cabasa", 69},       {"whistle", 71},
                           {"guiro", 74},      {"claves", 75}, {"woodblock", 76},    {"cuica", 78},
                           {"triangle", 81},   {"shaker", 82}, {"sleigh_bells", 83}, {"chimes", 84}};

int number_of(std::string_view name, std::span<const Named> table, std::string_view what) {
    if (const auto found = std::ranges::find(table, name, &Named::name); found != table.end())
        return found->number;
    // Stays -1 when from_chars stores nothing, so empty text and numbers too big for an int fail
    // the range test. The pointer test refuses trailing text: "12x" stops at the x.
    int number = -1;
    if (std::from_chars(name.begin(), name.end(), number).ptr == name.end() && number >= 0 && number < 128)
        return number;
    std::string known;
    for (const Named& entry : table)
        known += fmt::format("{}, ", entry.name);
    throw Fault(fmt::format("no {} is called \"{}\": use {}or a General MIDI number", what, name, known));
}

/// FluidSynth sets up and shares its tables and samples without guarding them.
std::mutex fluid_mutex;

class Synth {
public:
    explicit Synth(bool in_a_room) {
        const std::lock_guard lock(fluid_mutex);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", studio_rate);
        // The font is 140 MB, of which a sound needs a few instruments.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.reverb.active", in_a_room);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.45);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
        synth = new_fluid_synth(settings);
        if (fluid_synth_sfload(synth, sound_font, 0) == FLUID_FAILED) {
            // The destructor does not run when the constructor throws, so both handles are freed
            // here.
            close();
            throw Fault(fmt::format("cannot read {}: install fluid-soundfont-gm", sound_font));
        }
    }
    Synth(const Synth&) = delete;
    ~Synth() {
        const std::lock_guard lock(fluid_mutex);
        close();
    }

    operator fluid_synth_t*() const { return synth; }

    /// Plays on until the clip is `length` samples long.
    void run_to(std::size_t length) {
        // Lengths are absolute, counted from the start of the clip. One already reached renders
        // nothing, which lets several strokes fall on the same sample.
        const std::size_t from = clip.length();
        if (length <= from)
            return;
        for (Samples& channel : clip.channels)
            channel.resize(length);
        fluid_synth_write_float(synth, int(length - from), clip.channels[0].data(), int(from), 1,
                                clip.channels[1].data(), int(from), 1);
    }

    Clip clip{.channels = {{}, {}}};

private:
    // Both callers already hold fluid_mutex, and locking it again here would deadlock. The synth
    // goes before the settings that it was made from.
    void close() {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    fluid_settings_t* settings;
    fluid_synth_t* synth;
};

} // namespace

Instrument instrument_named(std::string_view name) {
    return {.program = number_of(name, instruments, "instrument")};
}

int drum_named(std::string_view name) {
    return number_of(name, drums, "drum");
}

Samples play_notes(Instrument instrument, const std::vector<Note>& notes) {
    struct Stroke {
        int key, velocity;
    };
    // Sorted by sample; equal times keep their order of insertion. If key 60 sounds from 0 for 0.5
    // s and the next note repeats it at 0.5, the release was inserted first and so does not
    // silence the new stroke. A release is a stroke of velocity 0.
    std::multimap<std::size_t, Stroke> strokes;
    for (const Note& note : notes) {
        strokes.insert({sample_count(note.start), {note.key, 100}});
        strokes.insert({sample_count(note.start + note.seconds), {note.key, 0}});
    }

    Synth synth(false);
    // Channel 9, counted from 0, is percussion in General MIDI.
    const int channel = instrument.drums ? 9 : 0;
    fluid_synth_program_change(synth, channel, instrument.program);
    for (const auto& [time, stroke] : strokes) {
        synth.run_to(time);
        fluid_synth_noteon(synth, channel, stroke.key, stroke.velocity);
    }
    synth.run_to(synth.clip.length() + sample_count(ring_seconds));

    Clip mono{.channels = {synth.clip.channels[0]}};
    mix_into(mono.channels[0], synth.clip.channels[1], 0);
    trim(mono);
    return mono.channels[0];
}

Performance play_midi(const std::string& bytes) {
    constexpr std::size_t header_size = 14;
    if (bytes.size() < header_size)
        throw Fault("the score has no notes");
    // The header's last two bytes, high byte first: 0x01 0xE0 gives 256 + 224 = 480. The casts
    // keep bytes above 0x7F from turning negative.
    const int ticks_per_beat = std::uint8_t(bytes[12]) << 8 | std::uint8_t(bytes[13]);

    Synth synth(true);
    // Declared after the synth, so it is destroyed before the synth that it plays on.
    const std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth),
                                                                            delete_fluid_player);
    fluid_player_add_mem(player.get(), bytes.data(), bytes.size());
    fluid_player_play(player.get());
    // The player reads the file, and with it the tempo, only as it starts to play.
    synth.run_to(sample_count(0.1));
    // Rounding fills up the last beat: 3830 ticks at 480 a beat are 7.98, so 8 beats. The tempo is
    // in microseconds a beat, so at 500000 they last 4 s, and the clip is rendered to 7 s.
    const double beats = std::round(double(fluid_player_get_total_ticks(player.get())) / ticks_per_beat);
    const double seconds = beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
    if (seconds <= 0)
        throw Fault("the score has no notes");
    synth.run_to(sample_count(seconds + ring_seconds));
    return {std::move(synth.clip), sample_count(seconds)};
}

} // namespace bake::sound
