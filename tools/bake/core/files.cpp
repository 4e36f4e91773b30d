/*
 * Reads and writes whole files as byte strings and lists folders. A write goes to a draft beside
 * the target, which is renamed over it once complete; update_file takes that path only when the
 * bytes differ.
 */
#include "core/files.h"

#include "core/error.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file)
        throw Error({path.string()}, "cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void write_file(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // The thread id keeps two threads that write the same path from sharing a draft. The draft
    // lies in the target's own folder, so the rename stays within one file system.
    const fs::path draft = path.string() + "." + std::to_string(gettid()) + ".part";
    std::ofstream file{draft, std::ios::binary};
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so that a full disk shows in the test below and not after the
    // rename.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw Error({path.string()}, "cannot be written");
    }
    fs::rename(draft, path);
}

void update_file(const fs::path& path, std::string_view bytes) {
    if (!fs::exists(path) || read_file(path) != bytes)
        write_file(path, bytes);
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> found;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator{folder})
            if (entry.is_regular_file())
                found.push_back(entry.path().lexically_relative(folder).generic_string());
    std::ranges::sort(found);
    return found;
}

} // namespace bake
