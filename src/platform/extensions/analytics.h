// Where the events go that have passed the game's allow-list.
#pragma once

#include <string_view>

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start() = 0;
    /// `parameters` is JSON text, or empty for a plain event. The event is also written to the `Log`.
    virtual void report(std::string_view name, std::string_view parameters = {}) = 0;
};
