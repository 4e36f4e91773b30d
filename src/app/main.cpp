/*
 * Starts the game and runs it until the window's loop returns. Defaults taken from the system are
 * overlaid by the command line, and play then builds the lock, the window and the game in that
 * order. A StartError from any of this becomes one line on stderr and exit code 1.
 */
#include "app/command_line.h"
#include "app/scenes.h"
#include "frame/game.h"
#include "frame/run/run_state.h"
#include "platform/device/window.h"
#include "platform/log.h"
#include "platform/start_error.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/package.h"

#include <fmt/core.h>

#include <random>

namespace {

// Prints the name alone and drops the last argument; kinds other than debug and missing are
// ignored.
void print_for_developers(Log::Kind kind, std::string_view name, std::string_view) {
    if (kind == Log::Kind::debug)
        fmt::print(stderr, "{}\n", name);
    else if (kind == Log::Kind::missing)
        fmt::print(stderr, "missing: {}\n", name);
}

void play(CommandLine line) {
    RuntimeOptions& options = line.runtime;
    if (options.data_folder.empty())
        options.data_folder = user_data_folder("Diggerton");
    // Named, so that it is held until play returns, after the game and the window are gone.
    const FolderLock only_game(options.data_folder);

    Package::read_catalog_ahead(options.package_folder);
    Window window("Diggerton", options.display, line.fullscreen);
    // The game is built with the size that the window reports, which replaces the one asked for.
    options.display = window.size();
    Game game(options);
    if (game.device().is_desktop())
        game.log().listener = print_for_developers;
    game.state().truck_course_editor = line.truck_editor && game.device().is_desktop();
    define_scenes(game);
    window.run(game);
}

} // namespace

int main(int count, char** arguments) {
    try {
        const RuntimeOptions defaults{.language = system_language(),
                                      .package_folder = executable_folder() + "/package",
                                      .seed = std::random_device{}(),
                                      .headless = false};
        // Empty after --help, which still counts as success.
        if (auto line =
                parse_command_line(count, arguments, "Diggerton, a game for small builders", defaults))
            play(std::move(*line));
        return 0;
    } catch (const StartError& error) {
        fmt::print(stderr, "diggerton: {}\n", error.what());
        return 1;
    }
}
