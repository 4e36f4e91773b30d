#include "platform/graphics/gpu/texture_store.h"

#include "platform/graphics/gpu/driver_memory.h"
#include "platform/graphics/mipmaps.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <optional>
#include <system_error>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Smaller copies than this would mix a page's pictures with their neighbours.
constexpr int last_mipmap = 2;
constexpr double longest_canvas_side = 4096;
/// At one pixel to a unit; it grows with the density, as the pages do. The menu's intro, with its vehicles
/// held at half their size, is more than this, so that the map lets them go as it comes in.
constexpr double comfortable_bytes = 24 << 20;
constexpr Frames settling_time = seconds(1);
/// About a page at one pixel to a unit: the pictures let go in a frame, from which what they took is given
/// back at its end rather than held to the scene's end.
constexpr double worth_giving_back = 2 << 20;
constexpr Frames long_unused = seconds(3);

/// Software OpenGL keeps textures on the heap, and fresh memory costs it several times what the decoding
/// does. So the pictures that one scene frees are kept for the next scene's first frame, which loads the
/// most, and the rest is given back after it, and again once the scene has settled.
void keep_freed_memory() {
#ifdef __GLIBC__
    constexpr int largest_texture = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, largest_texture);
    mallopt(M_TRIM_THRESHOLD, 4 * largest_texture);
#endif
}

void give_back_freed_heap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void give_back_freed_memory() {
    give_back_freed_heap();
    let_shader_compiler_code_go();
}

} // namespace

TextureStore::TextureStore() {
    keep_freed_memory();
}

void TextureStore::make_resident(std::span<const std::shared_ptr<Texture>> textures) {
    for (const auto& texture : textures) {
        if (texture->name && texture->load && is_stale(*texture, residents.at(texture->name)))
            drop(*texture);
        if (!texture->name && texture->load)
            load(texture);
        if (!texture->name) {
            const Image blank = blank_image(*texture);
            upload(texture, {blank.width, blank.height, 0, blank.pixels});
        }
        for (const auto& [x, y, image] : std::exchange(texture->patches, {})) {
            glBindTexture(GL_TEXTURE_2D, texture->name);
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.pixels.data());
        }
    }
}

void TextureStore::bind(const Texture& texture, int unit, bool shrinks) {
    Resident& resident = residents.at(texture.name);
    resident.last_used = frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    const bool reads_mipmaps = shrinks && resident.has_mipmaps;
    if (std::exchange(resident.reads_mipmaps, reads_mipmaps) != reads_mipmaps)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        reads_mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

Vec2 TextureStore::pixel_size(const Texture& texture) const {
    const Resident& resident = residents.at(texture.name);
    return {double(resident.width), double(resident.height)};
}

void TextureStore::set_density(double new_density) {
    if (std::exchange(density, new_density) != new_density)
        drop_if([](const Texture& texture, const Resident&) { return bool(texture.load); });
}

void TextureStore::drop_orphans() {
    drop_if([](const Texture&, const Resident&) { return false; });
}

bool TextureStore::begin_frame(std::span<const std::shared_ptr<Texture>> wanted,
                               std::span<const std::shared_ptr<Texture>> upcoming) {
    ++frame;
    has_read = false;
    for (const auto& texture : upcoming)
        if (texture->name)
            residents.at(texture->name).last_used = frame;
    std::size_t absent = 0;
    for (const auto& texture : wanted) {
        if (texture->name)
            residents.at(texture->name).last_used = frame;
        else if (texture->load)
            ++absent;
    }

    const bool crowded = double(bytes()) > comfortable_bytes * density * density;
    // A picture that is mostly new is as good as a new scene, as when the map follows the intro.
    if (crowded && absent * 2 > wanted.size())
        end_scene();
    const std::size_t held = bytes();
    if (++scene_age == 1)
        drop_unused_since(frame);
    else if (crowded)
        drop_unused_since(frame - long_unused);
    else
        drop_orphans();
    if (scene_age == settling_time)
        give_back_freed_memory();
    let_go = held - bytes();
    return scene_age == 1 && let_go > 0;
}

void TextureStore::give_back_freed_pages() {
    give_back_freed_heap();
}

std::size_t TextureStore::bytes() const {
    std::size_t total = 0;
    for (const auto& [name, resident] : residents) {
        const std::size_t full_size = std::size_t(resident.width) * resident.height * 4;
        total += resident.has_mipmaps ? full_size * 4 / 3 : full_size;
    }
    return total;
}

void TextureStore::end_scene() {
    scene_age = 0;
    // The last scene's entities are gone by now, and its pictures are still loaded: what those entities
    // held goes back before the next scene is made on top of it.
    give_back_freed_heap();
}

void TextureStore::end_frame() {
    // By now the driver has drawn again, and so let go of the pages dropped as the frame began.
    if (scene_age == 1)
        give_back_freed_memory();
    else if (double(let_go) >= worth_giving_back * density * density)
        give_back_freed_heap();
}

void TextureStore::read_ahead(std::span<const std::shared_ptr<Texture>> upcoming) {
    finish_reading(upcoming);
    // A halved picture that is soon drawn large is read whole now, rather than as it comes on.
    const auto wanting = std::ranges::find_if(upcoming, [this](const auto& texture) {
        return !texture->name || (texture->load && residents.at(texture->name).halved &&
                                  (texture->drawn_large || texture->needs_full_size));
    });
    if (has_read || wanting == upcoming.end())
        return;
    if ((*wanting)->name)
        drop(**wanting);
    if ((*wanting)->name || !(*wanting)->read_quietly)
        return make_resident({wanting, 1});
    // One at a time, so that the reading thread never holds more than a page's pixels.
    if (!reading && !start_reading(*wanting))
        make_resident({wanting, 1});
}

bool TextureStore::start_reading(const std::shared_ptr<Texture>& texture) {
    Reading& started = reading.emplace(Reading{.texture = texture,
                                               .density = density,
                                               .halved = halves(*texture),
                                               .with_mipmaps = texture->was_shrunk});
    try {
        started.rows =
            std::async(std::launch::async, [texture, read_density = density, halved = started.halved,
                                            with_mipmaps = started.with_mipmaps] {
                std::vector<ReadRows> rows;
                std::optional<Mipmaps> mipmaps;
                const int skipped = halved ? 1 : 0;
                const auto keep = [&](int level, const Band& band) {
                    if (level >= skipped)
                        rows.push_back({level - skipped, band.width, band.picture_height, band.top,
                                        std::vector<std::uint8_t>(band.pixels.begin(), band.pixels.end())});
                };
                const bool read = texture->read_quietly(read_density, [&](const Band& band) {
                    if (band.top == 0 && with_mipmaps)
                        mipmaps.emplace(band.width, band.picture_height, last_mipmap, keep);
                    keep(0, band);
                    if (mipmaps)
                        mipmaps->take(band);
                });
                return read && !rows.empty() ? std::optional(std::move(rows)) : std::nullopt;
            });
    } catch (const std::system_error&) {
        // With no thread to read it, it is read here, now.
        reading.reset();
        return false;
    }
    return true;
}

void TextureStore::finish_reading(std::span<const std::shared_ptr<Texture>> upcoming) {
    if (!reading || reading->rows.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Reading done = std::move(*std::exchange(reading, std::nullopt));
    const std::optional<std::vector<ReadRows>> rows = done.rows.get();
    Texture& texture = *done.texture;
    // What is no longer to come, or was loaded meanwhile, is left to be read again as it is wanted; what
    // is now drawn another way is read again soon, that way.
    if (texture.name || std::ranges::find(upcoming, done.texture) == upcoming.end())
        return;
    // Read here, what went wrong there is logged.
    if (!rows)
        return make_resident({&done.texture, 1});
    if (done.density != density || done.halved != halves(texture) || done.with_mipmaps != texture.was_shrunk)
        return;
    has_read = true;
    const ReadRows& first = rows->front();
    allocate(done.texture, first.width, first.picture_height,
             done.with_mipmaps ? 1 + last_mipmap - int(done.halved) : 1);
    residents.at(texture.name).halved = done.halved;
    for (const ReadRows& band : *rows)
        glTexSubImage2D(GL_TEXTURE_2D, band.level, 0, band.top, band.width,
                        int(band.pixels.size() / 4) / band.width, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.pixels.data());
}

bool TextureStore::is_stale(const Texture& texture, Resident& resident) const {
    const bool large = texture.drawn_large || texture.needs_full_size;
    if (large)
        resident.small_since = frame;
    // First drawn at its size and now smaller, it is read again to make its mipmaps on the way.
    if (texture.was_shrunk && !resident.has_mipmaps)
        return true;
    // Halved and now drawn large, it would blur.
    if (resident.halved)
        return large;
    // Long drawn small, it lets its own size go: once a frame at most, as it is read again for that.
    return resident.has_mipmaps && !has_read && frame - resident.small_since >= settling_time;
}

bool TextureStore::halves(const Texture& texture) {
    return texture.was_shrunk && !texture.drawn_large && !texture.needs_full_size;
}

void TextureStore::load(const std::shared_ptr<Texture>& texture) {
    has_read = true;
    const bool halved = halves(*texture);
    const int skipped = halved ? 1 : 0;
    std::optional<Mipmaps> mipmaps;
    const auto upload_level = [&](int level, const Band& rows) {
        if (level < skipped)
            return;
        if (level == skipped && rows.top == 0) {
            allocate(texture, rows.width, rows.picture_height, 1 + last_mipmap - skipped);
            residents.at(texture->name).halved = halved;
        }
        glTexSubImage2D(GL_TEXTURE_2D, level - skipped, 0, rows.top, rows.width, rows.rows(), GL_RGBA,
                        GL_UNSIGNED_BYTE, rows.pixels.data());
    };
    texture->load(density, [&](const Band& band) {
        if (band.top == 0 && texture->was_shrunk)
            mipmaps.emplace(band.width, band.picture_height, last_mipmap, upload_level);
        if (mipmaps)
            upload_level(0, band);
        else
            upload(texture, band);
        if (mipmaps)
            mipmaps->take(band);
    });
}

void TextureStore::upload(const std::shared_ptr<Texture>& texture, const Band& band, int levels) {
    if (band.top == 0)
        allocate(texture, band.width, band.picture_height, levels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.top, band.width, band.rows(), GL_RGBA, GL_UNSIGNED_BYTE,
                    band.pixels.data());
}

void TextureStore::allocate(const std::shared_ptr<Texture>& texture, int width, int height, int levels) {
    glGenTextures(1, &texture->name);
    glBindTexture(GL_TEXTURE_2D, texture->name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    residents[texture->name] = {.texture = texture,
                                .width = width,
                                .height = height,
                                .last_used = frame,
                                .has_mipmaps = levels > 1,
                                .small_since = frame};
}

void TextureStore::drop(Texture& texture) {
    glDeleteTextures(1, &texture.name);
    residents.erase(std::exchange(texture.name, 0));
}

Image TextureStore::blank_image(const Texture& texture) const {
    const Vec2 size = texture.size * (texture.is_canvas ? density : 1);
    const auto side = [](double pixels) {
        return int(std::clamp(std::ceil(pixels), 1.0, longest_canvas_side));
    };
    return Image::blank(side(size.x), side(size.y));
}

void TextureStore::drop_unused_since(std::int64_t first) {
    drop_if([first](const Texture& texture, const Resident& resident) {
        return texture.load && resident.last_used < first;
    });
}

void TextureStore::drop_if(const std::function<bool(const Texture&, const Resident&)>& unwanted) {
    std::erase_if(residents, [&](const auto& entry) {
        const auto& [name, resident] = entry;
        const std::shared_ptr<Texture> texture = resident.texture.lock();
        if (texture && !unwanted(*texture, resident))
            return false;
        // Read again, it gets mipmaps only if it is drawn shrunk once more, as the scene may not need them.
        if (texture) {
            texture->name = 0;
            texture->was_shrunk = false;
            texture->needs_full_size = false;
        }
        glDeleteTextures(1, &name);
        return true;
    });
}
