// The sprites by their keys: the catalog's, each read at its first use, and those made at run time.
#pragma once

#include "platform/assets.h"
#include "platform/graphics/sprite_data.h"

#include <set>
#include <unordered_map>

class Log;
class Package;

class SpriteTable {
public:
    SpriteTable(const Package& package, const Log& log);

    /// Null for an empty or freed sprite, and for one that the package lacks, which is logged as missing.
    SpriteData* find(Sprite sprite);
    /// Neither of these reads or logs anything.
    bool contains(Sprite sprite) const { return entries.contains(sprite.key); }
    Sprite named(std::string_view name) const;

    /// Nothing when the file is absent or malformed.
    std::optional<SpriteData> read_file(std::string_view path);

    Sprite add(std::string_view name, SpriteData data);
    void remove(Sprite sprite);
    int added_count() const { return alive; }

private:
    struct Entry {
        std::string_view name;
        const Value* unread = nullptr; ///< its part of the catalog
        std::unique_ptr<SpriteData> data;
    };

    SpriteData read_picture(const Value& listed);
    std::optional<SpriteData> read_skeleton(std::string_view path) const;
    std::optional<SpriteData> read_png(std::string_view path);
    const std::shared_ptr<Texture>& page(const std::string& name);

    const Package& package;
    const Log& log;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::unordered_map<std::string, std::shared_ptr<Texture>> pages;
    /// Never forgotten, because a `Sprite` may outlive what it names.
    std::set<std::string, std::less<>> added_names;
    std::uint64_t last_key = 0;
    int alive = 0;
};
