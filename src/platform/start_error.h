// The one exception of the runtime: the game cannot start, and this line tells the user why.
#pragma once

#include <stdexcept>

struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
