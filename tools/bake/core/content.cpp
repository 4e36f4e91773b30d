/*
 * Lists the files of a source tree once, on construction, and answers queries by name from that
 * list, while reading goes to the disk.
 */
#include "core/content.h"

#include "core/files.h"

#include <algorithm>

namespace bake {

namespace fs = std::filesystem;

Content::Content(fs::path folder) : root(fs::weakly_canonical(folder)) {
    // Tests the last part of the path alone, so files inside a dotted folder are still listed.
    for (std::string& name : files_under(root))
        if (!fs::path{name}.filename().string().starts_with('.'))
            names.push_back(std::move(name));
}

std::vector<std::string> Content::files(std::string_view ending) const {
    std::vector<std::string> found;
    std::ranges::copy_if(names, std::back_inserter(found),
                         [&](const std::string& name) { return name.ends_with(ending); });
    return found;
}

bool Content::has(const std::string& file) const {
    // Relies on `names` being sorted, in the order files_under() returned them.
    return std::ranges::binary_search(names, file);
}

std::string Content::read(const std::string& file) const {
    return read_file(path(file));
}

std::string Content::name_of(const fs::path& path) const {
    const std::string name = fs::relative(path, root).generic_string();
    return name == "." ? "" : name;
}

} // namespace bake
