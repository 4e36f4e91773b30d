/*
 * Keeps sprites by key and puts off the work of reading them. Catalog entries begin as pointers
 * into the catalog and are turned into sprite data by the first `find`, which also collects
 * skeletons that `read_ahead` had parsed on another thread. Pictures get textures with loaders
 * attached, so their pixels are decoded only when a loader is called. Sprites made at run time
 * enter the same map with their data ready.
 */
#include "platform/graphics/sprite_table.h"

#include "platform/graphics/lower_density.h"
#include "platform/graphics/png.h"
#include "platform/graphics/texture.h"
#include "platform/log.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/storage/package.h"

#include <chrono>
#include <system_error>
#include <utility>

namespace {

Vec2 point_of(const Value& numbers, std::size_t first = 0) {
    return {numbers[first].number(), numbers[first + 1].number()};
}

// Four numbers here are two opposite corners, unlike a frame's "area", which is a corner and a
// size.
Rect box_of(const Value& numbers) {
    return Rect::between(point_of(numbers), point_of(numbers, 2));
}

/// A picture that the game asks for by its path is a PNG file at the normal density. Every other page is
/// stored at the high density only.
bool is_png(const std::string& name, double density) {
    return density != high_density && name.starts_with("spr/");
}

std::string page_path(const std::string& name, double density) {
    return name + (is_png(name, density) ? ".png" : "@2.page");
}

bool decode_page_file(std::string_view file, bool png, double density, const BandTaker& take) {
    return png                       ? hand_over(decode_png(file), take)
           : density == high_density ? decode_page(file, take)
                                     : decode_page_at_lower_density(file, take);
}

// The origin is where the skeleton's own zero point falls within its box: a box starting at (-30,
// -80) gives (30, 80). There are no frames, so `frame` must not be called on the result.
SpriteData skeleton_sprite(std::shared_ptr<const SkeletonData> skeleton) {
    const Rect box = skeleton_box(*skeleton);
    return SpriteData{.size = box.size(),
                      .origin = -box.corner(),
                      .authored_origin = -box.corner(),
                      .hit_box = Rect::at({}, box.size()),
                      .skeleton = std::move(skeleton)};
}

} // namespace

SpriteTable::SpriteTable(const Package& package, const Log& log) : package(package), log(log) {
    for (const std::string_view section : {"sprites", "skeletons"})
        for (const auto& [name, listed] : package.catalog()[section].map())
            entries[hash_name(name)] = {name, &listed};
}

SpriteData* SpriteTable::find(Sprite sprite) {
    const auto found = entries.find(sprite.key);
    if (found == entries.end()) {
        // A sprite from `add` has a key from a counter rather than from its name, so looking it up
        // once it is removed is not reported as a missing asset.
        if (sprite == Sprite(sprite.name))
            log.missing(sprite.name);
        return nullptr;
    }
    Entry& entry = found->second;
    if (const Value* listed = entry.unread) {
        // Cleared before the reading, so that each entry is read once, whatever comes of it.
        entry.unread = nullptr;
        std::optional<SpriteData> data;
        if (entry.reading.valid())
            if (auto skeleton = std::exchange(entry.reading, {}).get())
                data = skeleton_sprite(std::move(skeleton));
        if (!data)
            data = listed->is_text() ? read_skeleton(listed->text()) : read_picture(*listed);
        // A packaged skeleton that cannot be read shows nothing, and the animations asked of it end at
        // once, so that nothing waits on it.
        if (!data && listed->is_text())
            data = skeleton_sprite(std::make_shared<SkeletonData>());
        if (data)
            entry.data = std::make_unique<SpriteData>(std::move(*data));
    }
    return entry.data.get();
}

// The sprite is built from the entry's own name, not from the argument, whose text may be gone
// sooner.
Sprite SpriteTable::named(std::string_view name) const {
    const auto found = entries.find(hash_name(name));
    return found == entries.end() ? Sprite() : Sprite(found->second.name);
}

std::optional<SpriteData> SpriteTable::read_file(std::string_view path) {
    if (!path.ends_with(".json"))
        return read_png(path);
    if (!named(path))
        return read_skeleton(path);
    const SpriteData* shared = find(named(path));
    if (!shared)
        return {};
    // A copy, because the shared data's origin may have been changed since it was read; the caller
    // gets the authored one and cannot disturb the other users.
    SpriteData data = *shared;
    data.origin = data.authored_origin;
    return data;
}

void SpriteTable::read_ahead(std::span<const Sprite> sprites) {
    using Parsed = std::shared_ptr<const SkeletonData>;
    std::vector<std::pair<std::string, std::promise<Parsed>>> work;
    std::vector<std::uint64_t> keys; // of the entries in `work`
    for (const Sprite sprite : sprites) {
        const auto found = entries.find(sprite.key);
        if (found == entries.end())
            continue;
        Entry& entry = found->second;
        // Passes over what is already read, pictures, and skeletons already under way. As
        // `reading` is set within this loop, a sprite listed twice is queued once.
        if (!entry.unread || !entry.unread->is_text() || entry.reading.valid())
            continue;
        auto& [path, parsed] = work.emplace_back(entry.unread->text(), std::promise<Parsed>());
        // Kept apart from `work`, which may already have been moved into the task when starting
        // the thread fails.
        keys.push_back(sprite.key);
        entry.reading = parsed.get_future().share();
    }
    if (work.empty())
        return;
    // Drops only finished readers: destroying a future from std::async waits for its thread, so
    // erasing a busy one would stall the caller.
    std::erase_if(readers, [](const std::future<void>& reader) {
        return reader.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    try {
        readers.push_back(
            std::async(std::launch::async, [&package = package, work = std::move(work)]() mutable {
                for (auto& [path, parsed] : work) {
                    Parsed skeleton;
                    try {
                        if (const std::optional<std::string> file = package.read_quietly(path))
                            skeleton = parse_skeleton(*file);
                    } catch (...) {
                        // Read again at its first use, where what went wrong is met on the game's own thread.
                    }
                    // Reached after a failure too, with null. A promise destroyed without a value
                    // would make `get` in `find` throw instead.
                    parsed.set_value(std::move(skeleton));
                }
            }));
    } catch (const std::system_error&) {
        // With no thread to read them, each is read at its first use, as it was before any reading ahead.
        for (const std::uint64_t key : keys)
            if (const auto found = entries.find(key); found != entries.end())
                found->second.reading = {};
    }
}

Sprite SpriteTable::add(std::string_view name, SpriteData data) {
    // The set never moves its strings, so the sprite's view of the name stays good. Keys are not
    // reused: adding one name twice gives two sprites, and a removed sprite's key does not come to
    // mean a later one.
    const Sprite sprite(*added_names.emplace(name).first, ++last_key);
    entries[sprite.key] = {sprite.name, nullptr, std::make_unique<SpriteData>(std::move(data))};
    ++alive;
    return sprite;
}

void SpriteTable::remove(Sprite sprite) {
    // Erasing yields 0 for an unknown key, so removing a sprite twice lowers the count once.
    alive -= int(entries.erase(sprite.key));
}

SpriteData SpriteTable::read_picture(const Value& listed) {
    SpriteData data{.size = point_of(listed["size"]),
                    .origin = point_of(listed["origin"]),
                    .authored_origin = point_of(listed["origin"]),
                    .hit_box = box_of(listed["hit"]),
                    .markers = &listed["markers"]};
    // The catalog lists the lengths of runs, while `hits` searches their ends: 5, 2, 3 become 5,
    // 7, 10.
    for (int end = 0; const Value& run : listed["exact"].list())
        data.run_ends.push_back(end += run.whole());
    // Frames that name the same page share one texture, and no page file is read here.
    for (const Value& frame : listed["frames"].list())
        data.frames.push_back({page(frame["page"].text()), data.size,
                               Rect::at(point_of(frame["area"]), point_of(frame["area"], 2)),
                               box_of(frame["uv"]), frame["opaque"].flag()});
    return data;
}

std::optional<SpriteData> SpriteTable::read_skeleton(std::string_view path) const {
    const std::optional<std::string> file = package.read(path);
    if (!file)
        return {};
    const std::shared_ptr<const SkeletonData> skeleton = parse_skeleton(*file);
    if (!skeleton) {
        log.debug("malformed skeleton " + std::string(path));
        return {};
    }
    return skeleton_sprite(skeleton);
}

std::optional<SpriteData> SpriteTable::read_png(std::string_view path) {
    std::optional<std::string> file = package.read(path);
    if (!file)
        return {};
    const std::optional<Vec2> size = checked_png_size(*file);
    if (!size) {
        log.debug("malformed picture " + std::string(path));
        return {};
    }
    // A picture listed in the catalog takes its origin, hit box and frames from there; the file
    // read above then serves only to show that it is present and sound.
    if (const Value& listed = package.catalog()["sprites"][path]; listed.is_map())
        return read_picture(listed);

    const auto texture = std::make_shared<Texture>();
    // The loader owns the file's bytes, so the texture can be decoded again without the package.
    // It ignores the density asked for and hands over the picture at its own size.
    texture->load = [file = std::move(*file)](double, const BandTaker& take) {
        hand_over(premultiplied(decode_png(file)), take);
    };
    return SpriteData::of({texture, *size, Rect::at({}, *size)}, {});
}

// The reference returned stays valid as more pages are added, since an unordered_map does not move
// its elements.
const std::shared_ptr<Texture>& SpriteTable::page(const std::string& name) {
    std::shared_ptr<Texture>& texture = pages[name];
    if (!texture) {
        texture = std::make_shared<Texture>();
        // Captures the table itself, so it must not be called once the table is gone.
        texture->load = [this, name](double density, const BandTaker& take) {
            const std::string path = page_path(name, density);
            const std::optional<std::string> file = package.read(path);
            if (file && !decode_page_file(*file, is_png(name, density), density, take))
                log.debug("malformed picture " + path);
        };
        // Holds the package rather than the table and logs nothing; an absent or malformed file is
        // told only by the false it returns.
        texture->read_quietly = [&package = package, name](double density, const BandTaker& take) {
            const std::optional<std::string> file = package.read_quietly(page_path(name, density));
            return file && decode_page_file(*file, is_png(name, density), density, take);
        };
    }
    return texture;
}
