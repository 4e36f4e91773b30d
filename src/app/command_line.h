// The options that the game and the pilot share.
#pragma once

#include "platform/runtime.h"

#include <optional>

struct CommandLine {
    RuntimeOptions runtime;
    bool fullscreen = false;
    bool truck_editor = false;
};

/// Lays the arguments over `defaults`. Answers nothing when it has printed the help, and throws
/// `StartError` for a wrong option.
std::optional<CommandLine> parse_command_line(int count, const char* const* arguments,
                                              std::string_view description, const RuntimeOptions& defaults);
