/*
 * Checks baked sounds, tunes and voice cues by measuring them. A test writes recipes, notes or
 * scripts into a fresh content tree, bakes it, decodes the packaged audio and measures pitch,
 * level, length or the jumps between samples. The expected numbers follow from the recipe, with a
 * tolerance for measuring and encoding. Tests of faults compare the bake's complaint, and a few
 * tests call the limiter or a speaker directly.
 */
#include "bake/workshop.h"
#include "sound/audio_file.h"
#include "sound/speech.h"
#include "sound/workbench.h"

#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

using Labels = std::vector<std::string>;

Clip decoded(const Workshop& shop, const std::string& path) {
    return read_audio(shop.root / "out/package" / (path + ".ogg"));
}

// Takes times in seconds and reads the first channel alone. The range has to lie within the clip,
// as nothing here cuts it to fit.
Samples part(const Clip& clip, double from, double to) {
    const float* samples = clip.channels.front().data();
    return {samples + sample_count(from, clip.rate), samples + sample_count(to, clip.rate)};
}

// Counts the upward crossings of zero, one for each cycle of a plain tone, and divides by the
// time. The count is whole, so 0.2 seconds of 880 Hz gives about 176 in steps of 5 Hz, and a
// shorter stretch is coarser.
double hertz(const Clip& clip, double from, double to) {
    const Samples samples = part(clip, from, to);
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises / (to - from);
}

// A cue has to be in each language's script, so a test fills them alike and then overwrites the
// one it is about.
void write_scripts(const Workshop& shop, const std::string& script) {
    for (const Speaker& speaker : speakers())
        shop.write("voice/" + std::string(speaker.language) + ".txt", script);
}

TEST(Effects, LayersArePlacedPitchedAndLevelled) {
    const Workshop shop;
    shop.write("kit/a.sound", "layer beep tone=100\n sine $tone*2 for .3\n");
    // 45f is 1.5 seconds, so 30f is 1 second. The first beep is A4 doubled by the layer, 880 Hz,
    // until 0.3. The second is 500 doubled by the layer and once more by 12 semitones, 2000 Hz,
    // from 1 to 1.3. Between them there is silence.
    shop.write("yard/b.sound", "sound snd_two for 45f\n"
                               "  play beep tone=A4  # 880 Hz\n"
                               "  play beep tone=500 pitch 12 at 30f gain -6\n"
                               "sound sounds/yard/snd_hum engine\n"
                               "  play snd_two\n");
    shop.bake();
    const Clip two = decoded(shop, "sounds/snd_two");
    EXPECT_EQ(shop.catalog()["sounds"]["snd_two"],
              (nlohmann::json{{"file", "sounds/snd_two.ogg"}, {"seconds", 1.5}}));
    EXPECT_NEAR(hertz(two, 0.05, 0.25), 880, 10);
    EXPECT_LT(peak(part(two, 0.4, 0.95)), 0.002);
    EXPECT_NEAR(hertz(two, 1.02, 1.12), 2000, 20);
    EXPECT_NEAR(to_decibels(loudness(part(two, 0, 0.5))), -19, 0.5);
    EXPECT_NEAR(to_decibels(loudness(part(two, 0.9, 1.5))), -25, 0.5);
    EXPECT_NEAR(to_decibels(loudness(decoded(shop, "sounds/yard/snd_hum").channels[0])), -27, 0.5);
    EXPECT_NE(shop.outputs()["generated/assets/yard.h"].find(R"(snd_hum_ogg = "sounds/yard/snd_hum")"),
              std::string::npos);
}

TEST(Effects, AThumpIsTurnedDownSmoothlyAndTheHumAroundItKeepsItsLevel) {
    Samples hum(studio_rate);
    for (std::size_t i = 0; i < hum.size(); ++i)
        hum[i] = float(0.2 * std::sin(2 * std::numbers::pi * 200 * double(i) / studio_rate));
    // The 200 samples in the middle reach up to about 0.9, so the limiter has to bring them down
    // to roughly 0.5 / 0.9 = 0.56 of that, yet leave the hum's 0.2 alone well before and well
    // after.
    Samples thump = hum;
    for (std::size_t i = studio_rate / 2; i < studio_rate / 2 + 200; ++i)
        thump[i] *= 4.5;
    Clip clip{{thump}};
    limit_peaks(clip, 0.5);

    const Samples& limited = clip.channels[0];
    EXPECT_LE(peak(limited), 0.5);
    EXPECT_NEAR(peak(part(clip, 0, 0.45)), 0.2, 0.001);
    EXPECT_NEAR(peak(part(clip, 0.9, 1)), 0.2, 0.002);
    // Output over input is the gain given to a sample, and its largest step between neighbours
    // tells how abruptly the limiter moves. Samples near the hum's zero crossings are passed over,
    // since a quotient of tiny numbers says little.
    double steepest = 0;
    for (std::size_t i = 1; i < limited.size(); ++i)
        if (std::abs(hum[i]) > 0.05 && std::abs(hum[i - 1]) > 0.05)
            steepest =
                std::max(steepest, double(std::abs(limited[i] / thump[i] - limited[i - 1] / thump[i - 1])));
    EXPECT_LT(steepest, 0.02);
}

TEST(Effects, ARecipesGainIsHeardAndTheLimitHoldsAfterIt) {
    const Workshop shop;
    shop.write("a.sound", "sound snd_soft gain -6\n sine 200 for 1\n"
                          "sound snd_raised gain 3\n sine 200 for 1\n"
                          "sound snd_thump gain 12\n sine 200 for 1\n sine 300 for .05 at .5 gain 12\n"
                          "sound snd_roar gain 30\n sine 200 for 1\n");
    shop.bake();
    const auto level = [&](const char* name) {
        return to_decibels(loudness(decoded(shop, name).channels[0]));
    };
    // Comparing two sounds, 3 - (-6) = 9, leaves out whatever level the bake gives to both.
    EXPECT_NEAR(level("sounds/snd_raised") - level("sounds/snd_soft"), 9, 0.5);
    // The codec may overshoot the limiter's ceiling a little.
    for (const char* loud : {"sounds/snd_thump", "sounds/snd_roar"})
        EXPECT_LT(peak(decoded(shop, loud).channels[0]), 0.52) << loud;
}

TEST(Effects, OnlyWhatPlaysAChangedLayerIsBakedAgain) {
    const Workshop shop;
    shop.write("kit/a.sound", "layer tick\n noise white decay .1\n");
    shop.write("b.sound", "sound snd_a\n play tick\nsound snd_b\n play snd_a\nsound snd_c\n drum cowbell\n");
    shop.bake();
    // The first bake has filled the cache. snd_b reaches the layer through snd_a, so both run
    // again, while snd_c plays neither.
    shop.write("kit/a.sound", "layer tick\n noise pink decay .1\n");
    EXPECT_EQ(shop.bake(), (Labels{"snd_a", "snd_b"}));
}

TEST(Effects, LoopsJoinEvenWhenNoRateFitsTheirLength) {
    const Workshop shop;
    // 101.3 cycles do not close within a loop of 1 second, nor do the other periods here. The last
    // line plays a loop of 0.7 seconds at another pitch inside it.
    for (const std::string line :
         {"sine 101.3", "sine 90>133>90 vibrato 3.3 tremolo 2.7", "noise brown lowpass 120 q 6 room .5",
          "sine 77 decay .5 every .37 at .2", "play snd_hum pitch 1.7"}) {
        shop.write("a.sound", "sound snd_loop loop 1\n" + line + "\nsound snd_hum loop .7\n sine 123.4\n");
        ASSERT_EQ(shop.complaint(), "") << line;
        const Clip loop = decoded(shop, "sounds/snd_loop");
        EXPECT_EQ(loop.length(), studio_rate);
        EXPECT_NEAR(loop.channels[0].front(), loop.channels[0].back(), 0.015) << line;
    }
}

/// How much each jump between two samples stands out of the 32 on either side (the jump over their mean
/// jump), as a sound is heard out of silence and back into it: once, or a loop twice round. The first
/// entry is the jump into the sound's first sample.
std::vector<double> jumps_against_neighbours(const Samples& sound, bool loop) {
    constexpr std::size_t neighbours = 32;
    Samples heard(neighbours);
    for (int round = 0; round < (loop ? 2 : 1); ++round)
        heard.insert(heard.end(), sound.begin(), sound.end());
    // Silence after the sound makes room for the jump out of its last sample and for the 32 jumps
    // after that. With r rounds of n samples the result has r * n + 1 entries, and the last is the
    // jump into silence.
    heard.resize(heard.size() + neighbours + 1);
    const auto jump = [&](std::size_t i) { return std::abs(heard[i] - heard[i - 1]); };
    // Jumps too small to hear count as none, even out of silence.
    const double least = peak(sound) / 50;
    std::vector<double> sizes;
    for (std::size_t i = neighbours; i + neighbours < heard.size(); ++i) {
        double around = 0;
        for (std::size_t n = 1; n <= neighbours; ++n)
            around += jump(i - n) + jump(i + n);
        // The mean of the 64 neighbours is around / 64, so a jump of 0.3 among jumps that average
        // 0.1 gives 3.
        sizes.push_back(jump(i) < least ? 0 : jump(i) * 2 * neighbours / around);
    }
    return sizes;
}

TEST(Effects, NoSoundOrLoopClicksAtItsStartItsEndOrItsSeam) {
    const Workshop shop;
    shop.write("kit/a.sound", "layer grit\n"
                              "  noise brown lowpass 600 tremolo 9 depth .4 gain -3\n"
                              "  crackle 120 bandpass 1600 q .8 gain -3\n"
                              "  play knock every .07 jitter 1 vary 8\n"
                              "layer knock\n"
                              "  sine 325>260@.08 decay .11\n"
                              "  sine 702 decay .05 gain -8\n"
                              "  noise white decay .025 bandpass 1040 gain -9\n"
                              "layer thud\n"
                              "  sine 154>70@.2>49 decay .35 drive 2\n"
                              "  noise brown decay .25 lowpass 900>200 gain -3\n"
                              "  noise pink decay .05 bandpass 900 gain -11\n");
    shop.write("b.sound", "sound snd_blow\n"
                          "  play thud\n"
                          "  play grit for .5 gain -6 at .03\n"
                          "  noise brown decay .35 lowpass 900 gain -4\n"
                          "sound snd_crunch engine loop 2.4\n"
                          "  saw 68>72>68 lowpass 520 gain -6\n"
                          "  crackle 90 bandpass 1300 q .6 gain -9\n"
                          "  noise brown lowpass 380 tremolo 1.2 depth .3 gain -8\n"
                          "sound snd_rumble engine loop 1\n"
                          "  noise brown lowpass 200\n"
                          "  play grit gain -12\n");
    shop.bake();
    for (const auto& [name, loop] :
         {std::pair("snd_blow", false), std::pair("snd_crunch", true), std::pair("snd_rumble", true)}) {
        const Samples sound = decoded(shop, std::string("sounds/") + name).channels[0];
        // For a loop, entry sound.size() is the jump from the first round's last sample to the
        // second round's first. For a sound heard once it is the end, the same entry as the last.
        const std::vector<double> jumps = jumps_against_neighbours(sound, loop);
        // Its start, its seam or its end, and then its end.
        for (const std::size_t edge : {std::size_t(0), sound.size(), jumps.size() - 1})
            EXPECT_LT(jumps[edge], 3) << name << " at " << edge;
        // Nor does it click within, where a crackle's sparks come up or pieces join.
        EXPECT_LT(std::ranges::max(jumps), 8) << name;
    }
}

TEST(Effects, AFaultNamesItsLineAndReason) {
    // A complaint is matched by its beginning, so the rest of its wording may change. Silence,
    // playing itself or a clicking loop is laid to the line that opens the sound, other faults to
    // their own line, with blank lines counted.
    const std::pair<const char*, const char*> faults[] = {
        {"sound snd_a\n sine 440", "a.sound:2: this line needs a length"},
        {"sound snd_a\n\n sine 44o for 1", "a.sound:3: \"44o\" is not a number"},
        {"sound snd_a\n sine 440 for 1 lowpas 300", "a.sound:2: \"lowpas\" means nothing"},
        {"sound snd_a\n sine 440 for .1 every 0 times 3", "a.sound:2: 0 is out of range"},
        {"sound snd_a\n note kazoo C4", "a.sound:2: no instrument"},
        {"sound snd_a\n play snd_b", "a.sound:2: there is no sound"},
        {"sound snd_a\n play snd_a", "a.sound:1: \"snd_a\" plays itself"},
        {"sound snd_a", "a.sound:1: it is silent"},
        {"sound snd_a loop 1\n sine 100 lowpass 100 shape 0>1", "a.sound:1: the loop clicks"},
        {"sound sounds/../snd_a\n sine 440 for 1", "a.sound:1: \"..\" cannot be"},
    };
    for (const auto& [recipe, complaint] : faults) {
        const Workshop shop;
        shop.write("a.sound", recipe);
        EXPECT_EQ(shop.complaint().rfind(complaint, 0), 0u) << shop.complaint();
    }
}

TEST(Tunes, ALoopIsAsLongAsItsBarsAndAShortBarIsAFault) {
    const Workshop shop;
    const std::string heading =
        "X:1\n%%sound snd_tune loop\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 73\n";
    shop.write("a.abc", heading + "A3 | c e g | c z z |\n");
    shop.bake();
    EXPECT_EQ(decoded(shop, "sounds/snd_tune").seconds(), 4.5);
    shop.write("a.abc", heading + "A3 | c e | g3 | c z z |\n");
    EXPECT_EQ(shop.complaint().rfind("a.abc:8: ", 0), 0u) << shop.complaint();
}

TEST(Voices, EveryLanguageSpeaksAndARecordingReplacesItsCue) {
    const Workshop shop;
    write_scripts(shop, "yard/hello: Mama. Papa!\n");
    shop.write("voice/ru.txt", "yard/hello: Мама. Папа!\n");
    // A second of silence, three of a quiet tone and another second of silence. The cue is
    // expected to last about 3 seconds at the level of the others, so the bake has to trim the
    // ends and raise the tone.
    Clip recording{.channels = {Samples(studio_rate * 5)}};
    for (int i = studio_rate; i < studio_rate * 4; ++i)
        recording.channels[0][std::size_t(i)] = 0.02f * std::sin(float(i) * 0.1f);
    shop.write("voice/de/yard/hello.ogg", encode_ogg(recording, 0.5));
    shop.bake();
    for (const Speaker& speaker : speakers()) {
        SCOPED_TRACE(speaker.language);
        const Clip cue = decoded(shop, "voiceover/yard/" + std::string(speaker.language) + "/hello");
        EXPECT_NEAR(cue.seconds(), speaker.language == "de" ? 3 : 1.4, speaker.language == "de" ? 0.1 : 0.6);
        EXPECT_NEAR(to_decibels(loudness(cue.channels[0], cue.rate)), -15, 2.5);
        EXPECT_GT(peak(part(cue, 0, 0.05)), 0.003);
    }
    EXPECT_NE(shop.outputs()["generated/assets/voice/yard.h"].find(R"(Cue hello{"yard", "hello"})"),
              std::string::npos);
}

TEST(Voices, ACueMustBeInEveryScriptOnce) {
    const Workshop shop;
    write_scripts(shop, "yard/a: One.\nyard/b: Two.\n");
    // An absent cue has no line of its own, so the complaint names the script it is absent from
    // and points to the cue's line in another.
    shop.write("voice/tr.txt", "yard/a: Bir.\n");
    EXPECT_EQ(shop.complaint(), "voice/tr.txt: the cue yard/b is missing; see voice/en.txt:2");
    shop.write("voice/tr.txt", "yard/a: Bir.\nyard/b: İki.\nyard/a: Üç.\n");
    EXPECT_EQ(shop.complaint(), "voice/tr.txt:3: yard/a is already on line 1");
}

TEST(Voices, LoudItalianDoesNotCrack) {
    const Speaker& italian = *std::ranges::find(speakers(), "it", &Speaker::language);
    const Samples samples = italian.say("Buongiorno, papà!").channels[0];
    const float highest = peak(samples);
    // Neighbouring samples can differ by up to twice the peak. A step above the peak itself, such
    // as 0.9 followed by -0.9, is what a value that overflows and wraps round leaves behind.
    EXPECT_EQ(
        std::ranges::adjacent_find(samples, [&](float a, float b) { return std::abs(a - b) > highest; }),
        samples.end());
}

TEST(Voices, WordsAreSpokenAndNeverRun) {
    const Workbench bench;
    const std::string target = bench.path("touched").string();
    // The words hold quotes, a backslash, a call and a shell substitution that would create the
    // target file, and a leading -w. They have to be taken as plain text: each gives over a second
    // of speech, and the target must not exist afterwards.
    for (const std::string& words :
         {"a\")))(fopen \"" + target + "\" \"w\")(list(list(list \"b",
          "a\\\")))(fopen \"" + target + "\" \"w\");", "-w $(touch " + target + ")"})
        for (const Speaker& speaker : speakers().first(2))
            EXPECT_GT(speaker.say(words).seconds(), 1);
    EXPECT_FALSE(std::filesystem::exists(target));
}

} // namespace
} // namespace bake::sound
