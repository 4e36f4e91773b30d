/*
 * Plays the lines of each animation written for a rig into a timeline, and adds the finished
 * animations to the rig's data. The first word of a line picks the function that obeys it, and a
 * word left over afterwards is an error. The end state of each animation is kept by name, so that
 * a later one can start from it.
 */
#include "rigs/animate.h"

#include "rigs/verbs.h"

#include <fmt/format.h>

namespace bake::rigs {
namespace {

// Takes the line by value because obeying it uses up its words, while the sources stay unchanged.
void obey(Timeline& timeline, Line line) {
    using Verb = void (*)(Timeline&, Line&);
    static const std::map<std::string, Verb> known{
        {"order", verbs::order}, {"event", verbs::event}, {"spin", verbs::spin},     {"bob", verbs::bob},
        {"blink", verbs::blink}, {"shake", verbs::shake}, {"follow", verbs::follow}, {"roll", verbs::roll},
        {"play", verbs::play},   {"burst", verbs::burst}, {"stream", verbs::stream},
    };
    // A verb is removed before its function runs, but a channel such as "arm.angle" stays in the
    // line, as verbs::keys needs to read it.
    if (known.contains(line.peek()))
        known.at(line.word("the verb"))(timeline, line);
    else if (line.peek().find_first_of(".,") != std::string::npos)
        verbs::keys(timeline, line);
    else
        line.fail(fmt::format("\"{0}\" is neither a verb nor a channel, as in {0}.angle", line.peek()));
    line.finish();
}

} // namespace

void animate(Rig& rig, const std::vector<AnimationSource>& sources) {
    std::map<std::string, EndState> ends;
    for (const AnimationSource& source : sources) {
        if (source.rig != rig.name)
            continue;
        if (ends.contains(source.name))
            source.heading.fail(fmt::format("{} already has an animation \"{}\"", rig.name, source.name));
        // `ends` holds just this rig's earlier animations, so one cannot follow itself, a later
        // one or another rig's.
        if (!source.after.empty() && !ends.contains(source.after))
            source.heading.fail(fmt::format("there is no animation \"{}\" above this line", source.after));

        Timeline timeline(rig, int(source.length), source.after.empty() ? EndState{} : ends[source.after]);
        for (const Line& line : source.lines)
            obey(timeline, line);
        rig.data.animations.push_back(timeline.animation(source.name));
        ends[source.name] = timeline.end_state();
    }
}

} // namespace bake::rigs
