/*
 * Builds the game from the command line, then answers each line of standard input with one line of
 * JSON until the input ends.
 */
#include "app/command_line.h"
#include "pilot/commands.h"
#include "platform/start_error.h"

#include <iostream>

int main(int count, char** arguments) {
    try {
        const auto line =
            parse_command_line(count, arguments, "Plays Diggerton without a window (docs/pilot.md)", {});
        if (!line)
            return 0;
        Pilot pilot(line->runtime);
        if (line->truck_editor)
            pilot.open_truck_editor();
        Commands commands(pilot);
        // std::endl flushes each answer, so a caller can wait for it before sending more.
        for (std::string command; std::getline(std::cin, command);)
            std::cout << commands.run(command).json() << std::endl;
        return 0;
    } catch (const StartError& error) {
        std::cerr << "pilot: " << error.what() << '\n';
        return 1;
    }
}
