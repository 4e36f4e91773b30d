/*
 * Copies JSON tables into the package byte for byte once they parse; the parsed value is thrown
 * away. Those under text/ must also be drawable with the game's fonts.
 */
#include "data/tables.h"

#include "data/glyphs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {
namespace {

void check_syntax(const std::string& file, const std::string& text) try {
    [[maybe_unused]] const auto table = nlohmann::json::parse(text);
} catch (const nlohmann::json::parse_error& error) {
    // `byte` counts from 1, so the text before the fault is one shorter. The newlines in it, plus
    // one, give the line.
    const std::string_view before = std::string_view{text}.substr(0, error.byte - 1), reason = error.what();
    throw Error({file, 1 + int(std::ranges::count(before, '\n'))},
                std::string{reason.substr(reason.find(": ") + 2)});
}

} // namespace

std::vector<Job> plan_tables(const Content& content) {
    std::vector<Job> jobs;
    for (const std::string& file : content.files(".json")) {
        const std::string text = content.read(file), path = "tables/" + file;
        // Parsing comes first, as it also refuses invalid UTF-8 in strings, which check_glyphs
        // could not walk.
        check_syntax(file, text);
        if (file.starts_with("text/"))
            check_glyphs(text, file);
        // "text/menu.json" gives menu_table = "tables/text/menu.json".
        const std::string name = std::filesystem::path{file}.stem().string() + "_table";
        jobs.push_back(finished_job(file, {{{path, text}}, {path_constant({file}, name, path)}}));
    }
    return jobs;
}

} // namespace bake
