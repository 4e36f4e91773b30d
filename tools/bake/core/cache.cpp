/*
 * Keeps the outputs of jobs on disk, one file per key, and runs a job when no complete entry is
 * found. Storing and finding share one format of length-prefixed fields, closed by an "end" tag.
 * Finding an entry also renews its file time, by which trimming decides what to drop.
 */
#include "core/cache.h"

#include "core/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

namespace {

// An entry is a row of fields, each a tag or text written as "LENGTH:BYTES".
void put(std::string& entry, std::initializer_list<std::string_view> fields) {
    // The tag "file" becomes `4:file`. With the length in front, a field may hold colons, line
    // breaks or zero bytes.
    for (const std::string_view field : fields)
        entry.append(std::to_string(field.size())).append(":").append(field);
}

std::string take(std::istream& entry, bool skip = false) {
    // Bounds the allocation below, so a garbled length makes the stream fail instead of asking for
    // huge memory.
    constexpr std::streamsize longest = 1 << 30;
    std::streamsize length = 0;
    if (!(entry >> length) || entry.get() != ':' || length < 0 || length > longest) {
        entry.setstate(std::ios::failbit);
        return {};
    }
    std::string field(skip ? 0 : length, '\0');
    // Steps over the bytes without loading them; the caller gets an empty string.
    if (skip)
        entry.seekg(length, std::ios::cur);
    else
        entry.read(field.data(), length);
    return field;
}

} // namespace

fs::path Cache::usual_folder() {
    if (const char* chosen = std::getenv("BAKE_CACHE"))
        return chosen;
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
        return fs::path{caches} / "diggerton/bake";
    const char* home = std::getenv("HOME");
    return fs::path{home ? home : "."} / ".cache/diggerton/bake";
}

Output Cache::result_of(const Job& job) const {
    if (auto found = find(job.key, Files::with_bytes))
        return std::move(*found);
    Output output = job.run();
    store(job.key, output);
    return output;
}

std::optional<Output> Cache::find(const Key& key, Files files) const {
    const fs::path path = folder / key.text();
    std::ifstream entry{path, std::ios::binary};
    Output output;
    while (entry) {
        const std::string tag = take(entry);
        if (tag == "file") {
            const std::string name = take(entry);
            output.files[name] = take(entry, files == Files::names_only);
        } else if (tag == "constant") {
            // Fields in braces are evaluated from left to right, so they must be read in the order
            // that store() writes them.
            output.constants.push_back({take(entry), take(entry), take(entry), take(entry)});
        } else if (tag == "catalog") {
            output.catalog.push_back({take(entry), take(entry), take(entry), take(entry)});
        } else if (tag == "end") {
            // An entry cut short never gets here and counts as not found. A failure to set the
            // time is ignored, since another bake may have removed the file by now.
            std::error_code trimmed_meanwhile;
            fs::last_write_time(path, fs::file_time_type::clock::now(), trimmed_meanwhile);
            return output;
        }
    }
    return std::nullopt;
}

void Cache::store(const Key& key, const Output& output) const {
    std::string entry;
    for (const auto& [name, bytes] : output.files)
        put(entry, {"file", name, bytes});
    for (const Constant& constant : output.constants)
        put(entry, {"constant", constant.header, constant.name, constant.code, constant.source});
    for (const CatalogEntry& item : output.catalog)
        put(entry, {"catalog", item.section, item.name, item.json, item.source});
    put(entry, {"end"});
    write_file(folder / key.text(), entry);
}

void Cache::trim(std::uintmax_t bytes) const {
    std::vector<std::tuple<fs::file_time_type, std::uintmax_t, fs::path>> entries;
    std::error_code gone;
    const std::size_t name_length = Key{"", 0}.text().size();
    for (const auto& entry : fs::directory_iterator{folder, gone}) {
        const std::string name = entry.path().filename();
        const std::uintmax_t size = entry.file_size(gone);
        // Passes over files whose names don't look like a key, so nothing else in the folder is
        // deleted.
        if (!gone && name.size() == name_length && name.find_first_not_of("0123456789abcdef") == name.npos)
            entries.emplace_back(entry.last_write_time(gone), size, entry.path());
    }
    // Newest first. With a limit of 100 and sizes 60, 50 and 10, the running total is 60, 110,
    // 120: the first stays and both older ones go.
    std::ranges::sort(entries, std::greater{});
    std::uintmax_t total = 0;
    for (const auto& [used, size, path] : entries)
        if ((total += size) > bytes)
            fs::remove(path, gone);
}

} // namespace bake
