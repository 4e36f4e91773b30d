// A fresh folder that is deleted with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TemporaryFolder {
public:
    TemporaryFolder() : folder((std::filesystem::temp_directory_path() / "diggerton-XXXXXX").string()) {
        // mkdtemp() writes the real name over the six X's in place, so folder then holds the path.
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot make a temporary folder");
    }
    // A copy would delete the same folder a second time.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::string& path() const { return folder; }

private:
    std::string folder;
};
