/*
 * Speaks a line with one of the voices in the table, or reads a recording, and gives both the same
 * finish. To speak, it splits the text into sentences and lets Festival or eSpeak NG write one WAV
 * file for each into a Workbench. It then joins these with pauses and filters the whole to suit
 * the engine.
 */
#include "sound/speech.h"

#include "sound/audio_file.h"
#include "sound/recipes.h"
#include "sound/treatments.h"
#include "sound/words.h"
#include "sound/workbench.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake::sound {
namespace {

using enum Speaker::Engine;

constexpr double pause_between_sentences = 0.35;

/// Its loud vowels overflow 16 bits and crack, unless each diphone is turned down before they are joined.
constexpr std::string_view italian_voice = R"(
    (voice_lp_diphone)
    (Parameter.set 'Duration_Stretch 1.1)
    (set! join_units us_unit_concat)
    (define (turn_down unit) (item.set_feat unit "sig" (wave.rescale (wave.copy (item.feat unit "sig")) 0.3)))
    (define (us_unit_concat utt) (mapcar turn_down (utt.relation.items utt 'Unit)) (join_units utt)))";

// Only the Italian entry sets the last field, which sends its text through to_latin1.
constexpr Speaker all_speakers[] = {
    {"en", festival,
     R"((voice_cmu_us_slt_arctic_hts) (set! hts_engine_params (cons '("-r" 0.88) hts_engine_params)))"},
    {"de", espeak, "de+f3"},
    {"ar", espeak, "ar+f3"},
    {"es", espeak, "es+f3"},
    {"fa", espeak, "fa+f3"},
    {"fr", espeak, "fr+f3"},
    {"it", festival, italian_voice, true},
    {"pl", espeak, "pl+f3"},
    {"pt", espeak, "pt-br+f3"},
    {"ru", festival, "(voice_msu_ru_nsh_clunits)"},
    {"tr", espeak, "tr+f3"},
};

/// The synthesisers hurry from one sentence into the next, so each is spoken by itself.
std::vector<std::string> sentences_of(const std::string& text) {
    // The last element is the sentence being built, and a word with an end mark opens the next:
    // "Wait. Go on!" gives "Wait." and "Go on!". The empty one left after a final mark is erased,
    // and text without marks is one sentence.
    std::vector<std::string> sentences(1);
    for (const std::string& word : split(text, ' ')) {
        std::string& sentence = sentences.back();
        sentence += sentence.empty() ? word : " " + word;
        if (word.ends_with('.') || word.ends_with('!') || word.ends_with('?') || word.ends_with("؟"))
            sentences.emplace_back();
    }
    std::erase(sentences, "");
    return sentences;
}

std::string to_latin1(const std::string& text) {
    constexpr std::string_view curly_apostrophe = "’";
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = std::uint8_t(text[i]);
        if (byte < 0x80) {
            result += text[i];
        } else if (byte == 0xc2 || byte == 0xc3) {
            // Lead bytes 0xC2 and 0xC3 cover U+0080 to U+00FF. The shift leaves the lead's low two
            // bits on top and the next byte fills in six: 0xC3 0xA9 gives 0xC0 | 0x29 = 0xE9, é.
            result += char(byte << 6 | (text[++i] & 0x3f));
        } else if (text.substr(i).starts_with(curly_apostrophe)) {
            result += '\'';
            // Skips two of the apostrophe's three bytes; the loop steps over the third.
            i += curly_apostrophe.size() - 1;
        } else {
            throw Fault("this voice reads only Western European letters and plain punctuation");
        }
    }
    return result;
}

/// Unicode's order is an Arabic vowel mark, then the doubling mark; eSpeak NG reads only the reverse.
std::string with_shadda_first(std::string text) {
    // Each replacement moves a doubling mark forward past a vowel mark, so the search runs out of
    // pairs and ends. Text without these marks passes unchanged.
    const std::string shadda = "\u0651";
    for (const std::string vowel : {"\u064b", "\u064c", "\u064d", "\u064e", "\u064f", "\u0650"})
        for (std::size_t at; (at = text.find(vowel + shadda)) != text.npos;)
            text.replace(at, vowel.size() + shadda.size(), shadda + vowel);
    return text;
}

// Escapes quotes and backslashes, so that a quotation inside a sentence does not end the Scheme
// string early.
std::string scheme_string(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Both engines write under these names and say() reads them back, so the index keeps the sentences
// in order.
std::string take_name(std::size_t sentence) {
    return fmt::format("{}.wav", sentence);
}

void run_festival(const Speaker& speaker, const std::vector<std::string>& sentences, const Workbench& bench) {
    // One run speaks everything: the script selects the voice first, then saves each sentence to
    // its own file.
    std::string script(speaker.voice);
    for (std::size_t i = 0; i < sentences.size(); ++i)
        script += fmt::format("(utt.save.wave (utt.synth (Utterance Text {})) \"{}\" 'riff)\n",
                              scheme_string(speaker.reads_latin1 ? to_latin1(sentences[i]) : sentences[i]),
                              take_name(i));
    bench.write("say.scm", script);
    // Clearing its default heap, ten times this size, takes Festival longer than speaking does.
    bench.run({"festival", "--heap", "1000000", "--batch", "say.scm"});
}

void run_espeak(const Speaker& speaker, const std::vector<std::string>& sentences, const Workbench& bench) {
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        bench.write("say.txt", with_shadda_first(sentences[i]));
        bench.run({"espeak-ng", "-v", std::string(speaker.voice), "-s", "138", "-a", "70", "-b", "1", "-f",
                   "say.txt", "-w", take_name(i)});
    }
}

// The level is set on what trimming leaves, and the check comes last so that it sees the clip as
// it will be returned.
Clip finished(Clip clip) {
    trim(clip);
    set_level(clip, level_of("voice"));
    check(clip, false);
    return clip;
}

} // namespace

std::span<const Speaker> speakers() {
    return all_speakers;
}

Clip Speaker::say(const std::string& words) const {
    const std::vector<std::string> sentences = sentences_of(words);
    const Workbench bench;
    (engine == festival ? run_festival : run_espeak)(*this, sentences, bench);

    Signal line;
    int rate = 0;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        Clip take = read_audio(bench.path(take_name(i)));
        rate = take.rate;
        trim(take);
        // Each take has been trimmed, so this is the whole gap: 0.35 s is 5600 samples at 16000
        // Hz. The first sentence starts at once.
        const std::size_t pause = i == 0 ? 0 : sample_count(pause_between_sentences, rate);
        mix_into(line.samples, take.channels.front(), line.samples.size() + pause);
    }
    // The line is still at the voice's own rate, so the filters must be told it. They run on the
    // joined line rather than on each take.
    filter(line, Pass::high, 90, 0.707, rate);
    if (engine == espeak)
        filter(line, Pass::low, 5500, 0.6, rate);
    // Festival's voices begin each voiced stretch with a pulse so sharp that it clicks.
    if (engine == festival)
        for (int pass = 0; pass < 2; ++pass)
            filter(line, Pass::low, 8000, 0.6, rate);
    return finished({{std::move(line.samples)}, rate});
}

Clip read_recording(const std::filesystem::path& file) {
    Clip clip = read_audio(file);
    // Folds the last channel into the first and drops it until one is left. A mono recording skips
    // the loop.
    for (; clip.channels.size() > 1; clip.channels.pop_back())
        mix_into(clip.channels.front(), clip.channels.back(), 0);
    return finished(std::move(clip));
}

} // namespace bake::sound
