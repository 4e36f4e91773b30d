// The sprites by their keys: the catalog's, each read at its first use, and those made at run time.
#pragma once

#include "platform/assets.h"
#include "platform/graphics/sprite_data.h"

#include <future>
#include <set>
#include <span>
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
    /// Starts reading those of these that are packaged skeletons not yet read, one after the other on a
    /// thread of their own, so that their first use finds them parsed. A file that cannot be had there
    /// is read again at its first use, and logged then as it would have been.
    void read_ahead(std::span<const Sprite> sprites);

    Sprite add(std::string_view name, SpriteData data);
    void remove(Sprite sprite);
    int added_count() const { return alive; }

private:
    struct Entry {
        std::string_view name;
        const Value* unread = nullptr; ///< its part of the catalog
        std::unique_ptr<SpriteData> data;
        /// Its skeleton as read ahead: null when that failed.
        std::shared_future<std::shared_ptr<const SkeletonData>> reading;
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
    /// Last, so that they finish before what they read is gone.
    std::vector<std::future<void>> readers;
};
