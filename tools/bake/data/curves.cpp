/*
 * Parses `.curves` text into curves, channels and keys, and prints each curve as C++ declarations.
 * plan_curves does all this while planning: read_curves checks a file line by line, constant_of
 * generates the code, and the result becomes one finished job per file. A fault carries the line
 * where it was found.
 */
#include "data/curves.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

// These words are printed as Ease::WORD, so each must be an enumerator of the Ease that the
// generated headers see.
constexpr std::string_view eases[] = {"smooth", "linear", "in", "out", "back", "bounce", "spring", "step"};

struct CurveKey {
    double at = 0, value = 0;
    std::string ease = "smooth";
};

struct Curve {
    Place place;
    std::string name;
    std::vector<std::pair<std::string, std::vector<CurveKey>>> channels;
};

// The whole text must be a number: "1.5x" stops early and fails. from_chars also accepts "inf" and
// "nan", which the last test turns away.
bool read_number(std::string_view text, double& number) {
    const auto [end, fault] = std::from_chars(text.begin(), text.end(), number);
    return fault == std::errc{} && end == text.end() && std::isfinite(number);
}

// Reads the rest of a channel's line. An ease belongs to the key before it: "0:0 in 0.5:1" gives
// the first key `in` and leaves the second `smooth`. An ease ahead of the first key is refused, as
// it has no colon.
std::vector<CurveKey> read_keys(std::istream& words, const Place& place) {
    std::vector<CurveKey> keys;
    for (std::string word; words >> word;) {
        if (!keys.empty() && std::ranges::count(eases, word) > 0) {
            keys.back().ease = word;
            continue;
        }
        const auto colon = word.find(':');
        CurveKey key;
        if (colon == word.npos || !read_number(word.substr(0, colon), key.at) ||
            !read_number(word.substr(colon + 1), key.value))
            throw Error(place, fmt::format("expected at:value or an ease, not \"{}\"", word));
        // Times must strictly rise, so two keys at the same time are refused too.
        if (!keys.empty() && key.at <= keys.back().at)
            throw Error(place, fmt::format("the key \"{}\" is out of order", word));
        keys.push_back(key);
    }
    if (keys.empty())
        throw Error(place, "the channel has no keys");
    return keys;
}

std::vector<Curve> read_curves(const std::string& file, const std::string& text) {
    std::vector<Curve> curves;
    std::istringstream lines{text};
    Place place{file};
    // The count goes up before each read, so the first line is 1, and blank or comment lines count
    // as well.
    for (std::string line; ++place.line, std::getline(lines, line);) {
        std::istringstream words{line.substr(0, line.find('#'))};
        std::string first;
        if (!(words >> first))
            continue;
        if (first == "curve") {
            curves.push_back({place});
            std::getline(words >> std::ws, curves.back().name, ' ');
            // With nothing after "curve" the name stays empty, which this check refuses.
            check_identifier(place, curves.back().name);
            continue;
        }
        if (curves.empty())
            throw Error(place, "expected \"curve NAME\"");
        check_identifier(place, first);
        auto& channels = curves.back().channels;
        if (std::ranges::any_of(channels, [&](const auto& channel) { return channel.first == first; }))
            throw Error(place, fmt::format("the channel \"{}\" is given twice", first));
        channels.emplace_back(first, read_keys(words, place));
    }
    return curves;
}

// The keys and channels go into a namespace named after the curve, so that two curves can both
// have a channel `y`. For a curve `hop`, the key 0.5:1.5 of `y` becomes {0.5, 1.5, Ease::smooth}
// in hop_data::y_keys, and `hop` itself refers to hop_data::channels.
Constant constant_of(const Curve& curve) {
    // Checked here because a curve's channels are complete only once the file has been read; the
    // place is still the curve's own line.
    if (curve.channels.empty())
        throw Error(curve.place, "the curve has no channels");
    std::string code = fmt::format("namespace {}_data {{\n", curve.name);
    std::vector<std::string> channels;
    for (const auto& [name, keys] : curve.channels) {
        std::vector<std::string> rows;
        for (const CurveKey& key : keys)
            rows.push_back(fmt::format("{{{}, {}, Ease::{}}}", key.at, key.value, key.ease));
        code += fmt::format("inline constexpr CurveKey {}_keys[]{{{}}};\n", name, fmt::join(rows, ", "));
        channels.push_back(fmt::format("{{\"{0}\", {0}_keys}}", name));
    }
    code += fmt::format("inline constexpr CurveChannel channels[]{{{1}}};\n}}\n"
                        "inline constexpr Curve {0}{{{0}_data::channels, \"{0}\"}};",
                        curve.name, fmt::join(channels, ", "));
    return {header_of(curve.place.file), curve.name, code, curve.place.file};
}

} // namespace

std::vector<Job> plan_curves(const Content& content) {
    std::vector<Job> jobs;
    for (const std::string& file : content.files(".curves")) {
        Output output;
        for (const Curve& curve : read_curves(file, content.read(file)))
            output.constants.push_back(constant_of(curve));
        jobs.push_back(finished_job(file, std::move(output)));
    }
    return jobs;
}

} // namespace bake
