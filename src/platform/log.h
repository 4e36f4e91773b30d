// What happened, for developers and tests. Nothing is ever written to a file.
#pragma once

#include <functional>
#include <string_view>

class Log {
public:
    enum class Kind { scene, sound, voice, analytics, page, missing, debug };

    /// Hears every entry; without a listener, entries are dropped.
    std::function<void(Kind kind, std::string_view name, std::string_view value)> listener;

    void write(Kind kind, std::string_view name, std::string_view value = {}) const {
        if (listener)
            listener(kind, name, value);
    }
    void debug(std::string_view line) const { write(Kind::debug, line); }
    /// An asset, file, animation, skin, bone or slot was asked for and is not there.
    void missing(std::string_view name) const { write(Kind::missing, name); }
};
