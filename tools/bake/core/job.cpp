/*
 * Holds what jobs are made of: outputs that can be merged, keys that digest a job's inputs, and
 * the constants that planners declare. A planner builds constants through the helpers here, which
 * check names and pick the header, then wraps an output it already has with finished_job.
 */
#include "core/job.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace bake {

void Output::add(Output other) {
    // A path that is already present keeps its bytes, as merge leaves the second one behind in
    // `other`.
    files.merge(other.files);
    constants.insert(constants.end(), other.constants.begin(), other.constants.end());
    catalog.insert(catalog.end(), other.catalog.begin(), other.catalog.end());
}

// The digest is 128-bit FNV-1a.
Key::Key(std::string_view kind, int version)
    : state(decltype(state){0x6c62272e07bb0142} << 64 | 0x62b821756295c58d) {
    add(kind).add(std::to_string(version));
}

// The length goes in before the bytes so that the borders between inputs count. "ab" then "c"
// digests as "2:ab1:c", while "a" then "bc" digests as "1:a2:bc". The order of calls counts too.
Key& Key::add(std::string_view input) {
    constexpr auto prime = decltype(state){1} << 88 | 0x13b;
    const std::string length = std::to_string(input.size()) + ':';
    for (const std::string_view part : {std::string_view{length}, input})
        for (const unsigned char byte : part)
            state = (state ^ byte) * prime;
    return *this;
}

std::string Key::text() const {
    return fmt::format("{:016x}{:016x}", std::uint64_t(state >> 64), std::uint64_t(state));
}

// The output itself is the key's input, so any change of content gives a new key. The label is
// left out and does not affect it.
Job finished_job(std::string label, Output output) {
    Key key{"finished", 1};
    for (const auto& [path, bytes] : output.files)
        key.add(path).add(bytes);
    for (const Constant& constant : output.constants)
        key.add(constant.header).add(constant.name).add(constant.code).add(constant.source);
    for (const CatalogEntry& entry : output.catalog)
        key.add(entry.section).add(entry.name).add(entry.json).add(entry.source);
    // The function owns the output and returns a copy, so it can run more than once.
    return {std::move(label), key, [output = std::move(output)] { return output; }};
}

Constant asset_constant(const Place& place, std::string_view type, const std::string& name) {
    check_identifier(place, name);
    return {header_of(place.file), name, fmt::format("inline constexpr {0} {1}{{\"{1}\"}};", type, name),
            place.file};
}

Constant path_constant(const Place& place, const std::string& name, std::string_view path) {
    check_identifier(place, name);
    return {header_of(place.file), name,
            fmt::format("inline constexpr std::string_view {} = \"{}\";", name, path), place.file};
}

// Only the identifier is rewritten, not the path: "spr/pets/big-dog.json" gives pets_big_dog_json
// = "spr/pets/big-dog.json".
Constant picture_constant(const Place& place, const std::string& name) {
    constexpr std::string_view folder = "spr/";
    if (!name.starts_with(folder))
        return asset_constant(place, "Sprite", name);
    std::string identifier = name.substr(folder.size());
    std::ranges::replace_if(
        identifier, [](char c) { return c == '.' || c == '/' || c == '-'; }, '_');
    return path_constant(place, identifier, name);
}

// A source without a folder, such as "road.svg", goes to "content.h".
std::string header_of(std::string_view source) {
    const auto slash = source.rfind('/');
    return std::string{slash == source.npos ? "content" : source.substr(0, slash)} + ".h";
}

void check_identifier(const Place& place, std::string_view name) {
    // The unsigned parameter matters: isalnum is undefined for the negative values a plain char
    // can have.
    const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (name.empty() || !std::ranges::all_of(name, fits) || std::isdigit(name.front()))
        throw Error(place, fmt::format("\"{}\" cannot be the name of a constant", name));
}

} // namespace bake
