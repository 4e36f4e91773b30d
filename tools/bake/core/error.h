#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// Where in the content something is written. Line 0 stands for the whole file.
struct Place {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A fault in a source. It stops the bake, and reads "file:line: reason".
class Error : public std::runtime_error {
public:
    Error(const Place& place, const std::string& reason) : runtime_error(place.text() + ": " + reason) {}
};

} // namespace bake
