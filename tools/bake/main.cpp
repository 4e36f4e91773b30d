/*
 * Picks a command by the second argument and runs it on the content folder given by the first. The
 * exit code is 0 when the command is done, 1 when it throws and 2 when no command fits, after
 * printing the usage.
 */
#include "core/arguments.h"
#include "package.h"
#include "pictures/sheet.h"
#include "rigs/strip.h"
#include "sound/preview.h"

#include <fmt/core.h>

namespace {

using namespace bake;

// Both words are there, because the table asks for at least two.
void make_package(const Content& content, const Arguments& arguments) {
    bake_package(content, Cache{}, {arguments.words[0], arguments.words[1]});
}

struct Command {
    std::string_view name;
    std::size_t least_words;
    std::string_view usage;
    void (*run)(const Content&, const Arguments&);
};

// tools/preview chooses among "sheet", "strip" and "sound".
constexpr Command commands[] = {
    {"package", 2, "PACKAGE_FOLDER GENERATED_FOLDER", make_package},
    {"sheet", 2, "FILE_OR_FOLDER... OUT.png", preview_sheet},
    {"sound", 2, "SOUND... OUT.png", preview_sounds},
    {"strip", 3, "RIG ANIMATION OUT.png", preview_strip},
};

} // namespace

int main(int count, char** values) try {
    const std::span given{values, std::size_t(count)};
    for (const Command& command : commands) {
        // The count is tested first, since given[2] exists only from three values on.
        if (count < 3 || command.name != given[2])
            continue;
        // A known command with too few words falls through to the usage.
        if (const Arguments arguments{given.subspan(3)}; arguments.words.size() >= command.least_words) {
            command.run(Content{given[1]}, arguments);
            return 0;
        }
    }
    for (const Command& command : commands)
        fmt::print(stderr, "usage: bake CONTENT_FOLDER {} {}\n", command.name, command.usage);
    return 2;
} catch (const std::exception& error) {
    // The leading newline leaves the progress line, which has no end of its own on a terminal.
    fmt::print(stderr, "\n{}\n", error.what());
    return 1;
}
