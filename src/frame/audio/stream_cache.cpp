/*
 * Holds opened streams in a plain list that is searched by name. Opening does not look for an
 * existing entry, so a caller tries find first, or the name would be stored twice.
 */
#include "frame/audio/stream_cache.h"

Stream StreamCache::find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? nullptr : entry->stream;
}

Stream StreamCache::open(std::string_view name, std::string_view file) {
    Stream stream = audio.open(file);
    // A failed opening is not remembered, so the next request tries the file again.
    if (stream)
        entries.push_back({std::string(name), stream});
    return stream;
}

std::vector<SoundInstance> StreamCache::playing(std::string_view name) const {
    const Stream stream = find(name);
    return stream ? audio.instances(stream) : std::vector<SoundInstance>{};
}

std::vector<SoundInstance> StreamCache::playing() const {
    std::vector<SoundInstance> all;
    for (const Entry& entry : entries)
        for (const SoundInstance instance : audio.instances(entry.stream))
            all.push_back(instance);
    return all;
}

std::vector<std::string> StreamCache::names() const {
    std::vector<std::string> all;
    for (const Entry& entry : entries)
        all.push_back(entry.name);
    return all;
}

// The name should be the caller's own string, such as one from names(), because a view into the
// entry would dangle after the erase.
void StreamCache::release(std::string_view name) {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == entries.end())
        return;
    audio.stop(entry->stream);
    entries.erase(entry);
}
