/*
 * Turns the argument list into a CommandLine. CLI11 gathers the device, the display and the seed
 * as plain text, and once the whole line has parsed the helpers above convert them, so a request
 * for help is answered before their values are converted. CLI11's own errors are rethrown as
 * StartError, the type that the helpers throw, so a caller has one exception to catch for a wrong
 * option.
 */
#include "app/command_line.h"

#include "platform/start_error.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>

namespace {

Vec2 parse_display(const std::string& text) {
    constexpr int smallest = 64;
    constexpr int largest = 8192;
    int width = 0;
    int height = 0;
    char rest = 0;
    // At most five digits are read for a side, which keeps the number well within an int, and the
    // %c is there to catch anything left over. 1280x720 fills two fields and passes; 1280x720p and
    // 1280x123456 fill three and are refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < smallest || std::max(width, height) > largest)
        throw StartError(
            fmt::format("--display: {} is not WIDTHxHEIGHT, each from {} to {}", text, smallest, largest));
    return {double(width), double(height)};
}

std::uint64_t parse_seed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // Emptiness is tested before front(), which needs a character. 12a stops short of the end, and
    // 18446744073709551616 is out of range, so both are refused.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) || stop != end ||
        error != std::errc{})
        throw StartError(fmt::format("--seed: {:.40} is not a whole number from 0 to {}", text,
                                     std::numeric_limits<std::uint64_t>::max()));
    return seed;
}

// Any other name counts as android, so the IsMember check on --device is what refuses a misspelt
// one.
DeviceKind device_named(std::string_view name) {
    return name == "ios" ? DeviceKind::ios : name == "desktop" ? DeviceKind::desktop : DeviceKind::android;
}

} // namespace

std::optional<CommandLine> parse_command_line(int count, const char* const* arguments,
                                              std::string_view description, const RuntimeOptions& defaults) {
    CommandLine line{defaults};
    // A reference into `line`: options bound straight to it keep their default when they are not
    // given.
    RuntimeOptions& options = line.runtime;
    std::string device = "android";
    std::string display = "1280x720";
    std::string seed;

    CLI::App parser{std::string(description)};
    parser.add_option("--device", device, "The kind of device; a desktop has the developers' keys")
        ->check(CLI::IsMember({"android", "ios", "desktop"}))
        ->capture_default_str();
    parser.add_option("--display", display, "Width and height in pixels")->capture_default_str();
    parser.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
    parser.add_flag("--truck-editor", line.truck_editor,
                    "On the desktop: the truck's course opens as its editor");
    parser.add_option("--language", options.language, "The device's language, in two letters")
        ->transform([](const std::string& code) { return CLI::detail::to_lower(code); });
    parser.add_option("--data", options.data_folder, "The folder that progress is kept in");
    parser
        .add_option("--services", options.services_file,
                    "Settings of advertising and the like (docs/services.md)")
        ->check(CLI::ExistingFile);
    const CLI::Option* seed_option = parser.add_option("--seed", seed, "Fixes every random number");

    try {
        // CallForHelp derives from ParseError, so it has to be caught first, or help would end as
        // a StartError.
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartError(fmt::format("{} (see --help)", error.what()));
    }
    options.device = device_named(device);
    options.display = parse_display(display);
    // Without --seed the text is empty, which parse_seed refuses, so the default seed is left
    // alone.
    if (seed_option->count() > 0)
        options.seed = parse_seed(seed);
    return line;
}
