/*
 * Turns an ABC score into a finished clip. The constructor only finds the line that names the
 * sound and remembers its place; perform() then writes the score to a temporary folder, converts
 * it to MIDI, plays that and finishes the clip. Errors in perform() are raised under the
 * remembered place, except that a complaint of abc2midi carries its own line.
 */
#include "sound/tune.h"

#include "sound/orchestra.h"
#include "sound/recipes.h"
#include "sound/words.h"
#include "sound/workbench.h"

#include <cstdio>

namespace bake::sound {
namespace {

/// abc2midi reports "Error in line-char 12-3 : reason", and succeeds all the same.
void throw_first_complaint(const std::string& file, const std::string& printed) {
    for (const std::string& line : split(printed, '\n')) {
        if (!line.starts_with("Error") && !line.starts_with("Warning"))
            continue;
        // The score is written out unchanged, so the reported line number also fits the source
        // file. If the pattern does not match, `reason` stays 0 and the whole line becomes the
        // message.
        Place place{file};
        int reason = 0;
        std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &place.line, &reason);
        throw Error(place, line.substr(std::size_t(reason)));
    }
}

} // namespace

Tune::Tune(const std::string& file, std::string text) : place{file}, score(std::move(text)) {
    for (const std::string& line : split(score, '\n')) {
        ++place.line;
        // A bare "%%sound" without a name is passed over like other lines. The first named one
        // ends the search and leaves `place` on it.
        if (Words words(line); words.take_if("%%sound") && !words.empty()) {
            name = words.take();
            loop = words.take_if("loop");
            if (!words.empty())
                throw Error(place, "only \"loop\" may follow the name");
            return;
        }
    }
    throw Error({file}, "a tune needs a line \"%%sound NAME\"");
}

Clip Tune::perform() const {
    return at_place(place, [&] {
        const Workbench bench;
        bench.write("tune.abc", score);
        throw_first_complaint(place.file, bench.run({"abc2midi", "tune.abc", "-o", "tune.mid"}));
        auto [clip, written_length] = play_midi(bench.read("tune.mid"));
        // A loop must keep its written length to stay in time, so what rings on past it is wrapped
        // around; trimming is only for a tune that plays once.
        if (loop)
            for (Samples& channel : clip.channels)
                wrap_around(channel, written_length);
        else
            trim(clip);
        set_level(clip, level_of("music"), loop);
        check(clip, loop);
        return clip;
    });
}

} // namespace bake::sound
