/*
 * Tests `Audio` by measuring the samples it puts out. Each test gets a temporary package of
 * generated sine tones, moves playback on with `end_frame`, and records what comes out. The
 * recordings are split by speaker and judged by loudness, pitch and the largest jump between
 * samples. A frame is a thirtieth of a second unless a test says otherwise, which makes 1470
 * samples for each speaker.
 */
#include "platform/audio/audio.h"
#include "platform/log.h"
#include "platform/storage/package.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr Sound snd_tone{"snd_tone"};   // one second of 441 Hz
constexpr Sound snd_steps{"snd_steps"}; // half a second of 441 Hz, then as much of 882 Hz

/// What came out of one speaker.
struct Heard {
    std::vector<double> samples;

    // The root mean square, so a steady sine of amplitude 0.5 gives about 0.35. There must be at
    // least one sample.
    double level() const {
        double energy = 0;
        for (const double sample : samples)
            energy += sample * sample;
        return std::sqrt(energy / double(samples.size()));
    }
    // Counts upward crossings of zero, one for each cycle. Over 6 frames, or 0.2 s, one crossing
    // more or less shifts the result by 5 Hz, so the tests allow a margin.
    double hertz() const {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            rises += samples[i - 1] < 0 && samples[i] >= 0;
        return double(rises) * Audio::sample_rate / double(samples.size());
    }
    // A click shows up as a jump larger than the tone itself can make.
    double largest_step() const {
        double step = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    }
};

// Side 0 is the left speaker and side 1 the right; the division brings samples into the range from
// -1 to 1.
Heard speaker(const std::vector<std::int16_t>& stereo, std::size_t side) {
    Heard heard;
    for (std::size_t i = side; i < stereo.size(); i += 2)
        heard.samples.push_back(stereo[i] / 32768.0);
    return heard;
}

void write_tones(const fs::path& file, int rate, int channels, const std::vector<int>& half_seconds) {
    fs::create_directories(file.parent_path());
    SF_INFO format{.samplerate = rate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::vector<double> samples;
    double phase = 0;
    // The phase runs on from one half second to the next, so a change of pitch makes no jump. A
    // whole second of 441 Hz is 441 full cycles, which lets the tone loop without a seam.
    for (const int hertz : half_seconds)
        for (int i = 0; i < rate / 2; ++i, phase += 2 * pi * hertz / rate)
            samples.insert(samples.end(), std::size_t(channels), 0.5 * std::sin(phase));
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &format);
    // The count is of single values over all channels, not of frames.
    sf_write_double(out, samples.data(), std::ssize(samples));
    sf_close(out);
}

fs::path make_package() {
    std::string name = fs::temp_directory_path() / "diggerton-audio-XXXXXX";
    // `mkdtemp` writes the final name into the string it is given, so that string cannot be const.
    const fs::path folder = mkdtemp(name.data());
    write_tones(folder / "tone.ogg", 44100, 1, {441, 441});
    write_tones(folder / "steps.ogg", 44100, 2, {441, 882});
    write_tones(folder / "voiceover/hello.ogg", 22050, 1, {441});
    // The voice line is left out of the catalog; tests open it by its path.
    std::ofstream(folder / "catalog.json") << R"({"sprites": {}, "skeletons": {}, "sounds": {
        "snd_tone": {"file": "tone.ogg", "seconds": 1}, "snd_steps": {"file": "steps.ogg", "seconds": 1}}})";
    return folder;
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        // The name is copied into a string, so the record does not depend on the view after the
        // call. The listener is set once the members are built, and what they log before that is
        // not recorded.
        log.listener = [this](Log::Kind kind, std::string_view name, auto) {
            logged.emplace_back(kind, name);
        };
    }
    ~AudioTest() override { fs::remove_all(folder); }

    void run(Frames frames) {
        for (Frames i = 0; i < frames; ++i)
            audio.end_frame();
    }
    std::vector<std::int16_t> record(Frames frames) {
        audio.start_recording();
        run(frames);
        return audio.stop_recording();
    }
    Heard listen(Frames frames) { return speaker(record(frames), 0); }

    // The order of these members matters: the package needs the folder and the log, and the audio
    // needs the package. They are destroyed in reverse, the audio first.
    fs::path folder = make_package();
    std::vector<std::pair<Log::Kind, std::string>> logged;
    Log log;
    Package package{folder, log};
    Audio audio{package, log, Audio::Output::frames};
};

TEST_F(AudioTest, ASoundLastsTheSameFramesWhetherRecordedOrNot) {
    for (const bool recorded : {false, true}) {
        if (recorded)
            audio.start_recording();
        const SoundInstance plain = audio.play(snd_tone);
        // At double pitch the one-second tone is over after 15 frames.
        const SoundInstance fast = audio.play(snd_tone, {.pitch = 2});
        const SoundInstance loop = audio.play(snd_steps, {.loop = true});
        run(15);
        EXPECT_FALSE(audio.is_playing(fast));
        EXPECT_NEAR(audio.position(plain), 0.5, 1e-6);
        run(14);
        EXPECT_EQ(audio.instances(snd_tone), std::vector{plain});
        run(1);
        EXPECT_FALSE(audio.is_playing(snd_tone));
        run(6);
        // After 36 frames, or 1.2 s, the loop is 0.2 s into its second round.
        EXPECT_NEAR(audio.position(loop), 0.2, 1e-6);
        audio.stop(snd_steps);
        // Nothing may be left playing, or the second pass would start from a different state.
        EXPECT_EQ(audio.playing_count(), 0);
    }
}

TEST_F(AudioTest, PitchAndPositionAreHeard) {
    audio.start_recording();
    const SoundInstance steps = audio.play(snd_steps);
    run(6);
    // Jumps past the half second where the file changes from 441 to 882 Hz.
    audio.set_position(steps, 0.6);
    run(6);
    // A quarter of 882 Hz is about 220 Hz. By now playback is at 0.8 s, and at this pitch 6 frames
    // use up only 0.05 s of the file.
    audio.set_pitch(steps, 0.25);
    run(6);
    const Heard all = speaker(audio.stop_recording(), 0);
    const auto third = [&](int n) {
        const auto size = std::ssize(all.samples) / 3;
        return Heard{{all.samples.begin() + n * size, all.samples.begin() + (n + 1) * size}};
    };
    EXPECT_NEAR(third(0).hertz(), 441, 15);
    EXPECT_NEAR(third(1).hertz(), 882, 15);
    EXPECT_NEAR(third(2).hertz(), 220, 15);
}

TEST_F(AudioTest, ALoopHasNoSeamAndAStopNoClick) {
    const SoundInstance loop = audio.play(snd_tone, {.loop = true});
    audio.start_recording();
    // Long enough, at about 3.4 s, to pass the seam three times.
    run(101);
    audio.stop(loop);
    run(2);
    const Heard heard = speaker(audio.stop_recording(), 0);
    EXPECT_NEAR(heard.hertz(), 441, 6);
    // A 441 Hz sine of amplitude 0.5 moves by at most 0.031 between samples, so the limit leaves
    // room for the tone but not for a click.
    EXPECT_LT(heard.largest_step(), 0.04);
    EXPECT_EQ(heard.samples.back(), 0);
}

TEST_F(AudioTest, GainsMultiplyAndFadeOverTime) {
    const SoundInstance tone = audio.play(snd_tone, {.loop = true});
    const double full = listen(6).level();
    // The fade is given in milliseconds: halfway after 15 frames, silent after 30.
    audio.set_gain(tone, 0, 1000);
    run(15);
    EXPECT_NEAR(audio.gain(tone), 0.5, 1e-6);
    run(15);
    EXPECT_EQ(listen(3).level(), 0);
    audio.set_gain(tone, 0.5);
    audio.set_master_gain(0.5);
    // The sound's own 0.5 times the master's 0.5.
    EXPECT_NEAR(listen(6).level() / full, 0.25, 0.01);

    audio.set_master_gain(1);
    audio.stop_all();
    audio.play(snd_steps);
    EXPECT_NEAR(listen(6).level() / full, 1, 0.05) << "stereo is as loud as mono";
}

TEST_F(AudioTest, EffectsAndMusicMakeWayForAVoiceSmoothlyEachByItsOwnAndComeBackAfterIt) {
    constexpr std::size_t frame = 1470;
    audio.duck_under_voice(0.25, 0.5);
    // Keeps the voice out of the recording, so that only the tone's level is measured while the
    // voice still turns it down.
    audio.hear_only([](std::string_view name) { return name == "snd_tone"; });
    for (const auto& [under_voice, ducked] :
         {std::pair(UnderVoice::effect, 0.25), {UnderVoice::music, 0.5}, {UnderVoice::kept, 1.0}}) {
        const SoundInstance tone = audio.play(snd_tone, {.loop = true, .under_voice = under_voice});
        const double full = listen(6).level();
        audio.play(audio.open("voiceover/hello.ogg"));
        const Heard all = listen(35);
        const auto frames = [&](std::size_t first, std::size_t end) {
            return Heard({all.samples.begin() + std::ptrdiff_t(first * frame),
                          all.samples.begin() + std::ptrdiff_t(end * frame)});
        };
        // The line lasts 15 frames. Frames 4 to 12 lie after the tone has been turned down and
        // before the line ends; frames 32 to 34 lie well after it has come back.
        EXPECT_NEAR(frames(4, 13).level() / full, ducked, 0.02) << ducked;
        EXPECT_NEAR(frames(32, 35).level() / full, 1, 0.02) << ducked;
        // The level must glide down and up, as a sudden change would show as a larger step.
        EXPECT_LT(all.largest_step(), 0.04);
        audio.stop(tone);
        run(2);
    }
}

// A scene may run at sixty frames a second: what a voice turned down comes back over the same seconds.
TEST_F(AudioTest, WhatIsDuckedComesBackInTheSameTimeAtAnyFrameRate) {
    audio.duck_under_voice(0.25, 0.25);
    audio.hear_only([](std::string_view name) { return name == "snd_tone"; });
    for (const int rate : {30, 60}) {
        SCOPED_TRACE(rate);
        const SoundInstance tone = audio.play(snd_tone, {.loop = true});
        const double full = listen(6).level();
        audio.play(audio.open("voiceover/hello.ogg"));
        audio.start_recording();
        // Here the frame's length is passed in, so either rate covers exactly one second.
        for (int frame = 0; frame < rate; ++frame)
            audio.end_frame(1.0 / rate);
        const Heard second = speaker(audio.stop_recording(), 0);
        // The line lasts half a second; 0.2 s on, the tone has climbed halfway back from -12 dB.
        const auto at = [&](double seconds) { return std::ptrdiff_t(seconds * Audio::sample_rate); };
        // A short window around 0.7 s. Halfway in decibels from a quarter to full is about -6 dB,
        // or half the amplitude.
        const Heard climbing({second.samples.begin() + at(0.68), second.samples.begin() + at(0.72)});
        EXPECT_NEAR(climbing.level() / full, 0.5, 0.1);
        audio.stop(tone);
        run(2);
    }
}

TEST_F(AudioTest, APauseHoldsWhatPlaysAndLetsNewSoundsThrough) {
    audio.start_recording();
    const SoundInstance early = audio.play(snd_tone);
    run(6);
    audio.pause_all();
    run(40);
    const Heard heard = speaker(audio.stop_recording(), 0);
    // The first of the 40 paused frames is left out, which leaves the sound a moment to die away.
    EXPECT_EQ(Heard({heard.samples.end() - 39 * 1470, heard.samples.end()}).level(), 0);
    // A paused sound still counts as playing.
    EXPECT_TRUE(audio.is_playing(early) && audio.is_paused(early));

    // Started after `pause_all`, so it is not held by it.
    const SoundInstance late = audio.play(snd_steps);
    EXPECT_GT(listen(3).level(), 0.1);
    audio.resume_all();
    audio.pause(late);
    run(3);
    // The early sound ran for 6 frames before the pause and 3 after it; the late one ran for 3 and
    // was then paused alone.
    EXPECT_NEAR(audio.position(early), 0.3, 1e-6);
    EXPECT_NEAR(audio.position(late), 0.1, 1e-6);
}

TEST_F(AudioTest, AnEmitterFadesWithDistanceAndIsHeardFromItsSide) {
    const SoundInstance tone = audio.play(snd_tone, {.loop = true});
    const double full = listen(6).level();
    audio.set_emitter(tone, {{1000, 0}, 200, 1100});
    // Full up to 200 away and silent from 1100; 650 is midway and gives half. The listener keeps
    // the emitter's x, so neither side is favoured.
    for (const auto& [away, share] : {std::pair{150.0, 1.0}, {650.0, 0.5}, {1200.0, 0.0}}) {
        audio.set_listener({1000, away});
        EXPECT_NEAR(listen(6).level() / full, share, 0.02);
    }
    // Now the emitter is 600 to the right, and the right speaker must be clearly louder.
    audio.set_listener({400, 0});
    const auto stereo = record(6);
    EXPECT_GT(speaker(stereo, 1).level(), 1.5 * speaker(stereo, 0).level());
}

TEST_F(AudioTest, TheLowestPriorityGivesWay) {
    const SoundInstance music = audio.play(snd_steps, {.loop = true});
    const SoundInstance low = audio.play(snd_steps, {.priority = 1});
    // More sounds than can play at once: each new one still gets a place, and the sound of
    // priority 1 loses its own.
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(audio.play(snd_tone));
    EXPECT_FALSE(audio.is_playing(low));
    EXPECT_TRUE(audio.is_playing(music));
    // With the places taken by sounds of higher priority, one of priority 1 is refused.
    EXPECT_FALSE(audio.play(snd_tone, {.priority = 1}));
}

TEST_F(AudioTest, AStreamOutlivesItsHandleAndIsLoggedAsAVoice) {
    // The opened stream is a temporary that ends with this statement, yet the line must play on.
    const SoundInstance line = audio.play(audio.open("voiceover/hello.ogg"));
    EXPECT_EQ(audio.length(line), 0.5);
    // The file has 22050 samples a second, so the right pitch shows that it is converted to the
    // output's rate.
    EXPECT_NEAR(listen(15).hertz(), 441, 5);
    EXPECT_FALSE(audio.is_playing(line));
    audio.play(Sound{"snd_nothing"});
    audio.play(audio.named("snd_tone"));
    using enum Log::Kind;
    // The voice is logged by its path without the extension, and a sound that is not in the
    // catalog as missing.
    EXPECT_EQ(logged,
              (decltype(logged){{voice, "voiceover/hello"}, {missing, "snd_nothing"}, {sound, "snd_tone"}}));
}

TEST_F(AudioTest, ADamagedFileFailsToLoad) {
    const std::string whole = *package.read("tone.ogg");
    std::string flipped = whole;
    // Ogg pages carry a checksum, so a single changed bit near the end is enough to be noticed.
    flipped[whole.size() - 20] ^= 1;
    for (const std::string& bytes : {std::string(), std::string("OggS, but not really"), whole.substr(0, 100),
                                     whole.substr(0, whole.size() - 1), flipped}) {
        std::ofstream(folder / "tone.ogg", std::ios::binary) << bytes;
        EXPECT_FALSE(audio.open("tone.ogg"));
    }
    // The file on disk is still the last damaged one, so playing it through the catalog fails as
    // well.
    EXPECT_FALSE(audio.play(snd_tone));
    EXPECT_FALSE(audio.play(audio.open("absent.ogg")));
}

TEST_F(AudioTest, TwoGamesDoNotHearEachOther) {
    // Shares the package and the log with the fixture's audio, but what plays in one must not
    // reach the other.
    Audio other{package, log, Audio::Output::frames};
    other.start_recording();
    audio.start_recording();
    audio.play(snd_tone);
    for (int i = 0; i < 6; ++i) {
        audio.end_frame();
        other.end_frame();
    }
    EXPECT_EQ(speaker(other.stop_recording(), 0).level(), 0);
    run(6);
    EXPECT_NEAR(speaker(audio.stop_recording(), 0).hertz(), 441, 5);
}

} // namespace
