// A temporary folder in which to run other programs, removed with all they leave in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake::sound {

class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    ~Workbench();

    std::filesystem::path path(const std::string& name) const { return folder / name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

    /// Runs a program in the folder, with no shell, and returns what it printed. Throws if it fails.
    std::string run(std::vector<std::string> command) const;

private:
    std::filesystem::path folder;
};

} // namespace bake::sound
