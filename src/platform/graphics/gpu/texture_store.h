// The textures that have real pixels: making them, and letting them go.
#pragma once

#include "platform/graphics/texture.h"

#include <future>
#include <optional>

class TextureStore {
public:
    TextureStore();

    /// Gives pixels to those that lack them, and copies their patches in.
    void make_resident(std::span<const std::shared_ptr<Texture>> textures);
    /// These two take a resident texture.
    void bind(const Texture& texture, int unit, bool shrinks);
    Vec2 pixel_size(const Texture& texture) const;

    /// Loaded textures of another density are dropped.
    void set_density(double density);
    /// Frees the pixels of textures that no longer exist.
    void drop_orphans();
    /// Makes room before `wanted` is loaded. A scene's first frame drops all other loaded textures, and
    /// later ones drop the long unused when much is held.
    /// Those `upcoming` that have pixels keep them too.
    /// True at a scene's first frame when it let the last scene's pages go, which the driver may still hold
    /// until it draws again.
    bool begin_frame(std::span<const std::shared_ptr<Texture>> wanted,
                     std::span<const std::shared_ptr<Texture>> upcoming = {});
    /// Once the driver has let go of the pages dropped, what they took goes back.
    void give_back_freed_pages();
    /// Reads the first upcoming texture that lacks pixels, or holds only its mipmaps and is to be drawn
    /// large, unless this frame has read one already. A page is read on a thread of its own, and its
    /// pixels are copied in at a later frame, if it is still to come and still read the same way.
    void read_ahead(std::span<const std::shared_ptr<Texture>> upcoming);
    /// After a scene's first frame has loaded its pictures into what the last scene freed, the rest of
    /// that is given back.
    void end_frame();
    /// The next frame lets go of the textures that it does not draw; what else has been freed goes back now.
    void end_scene();
    std::size_t bytes() const;

private:
    struct Resident {
        std::weak_ptr<Texture> texture;
        int width = 0;
        int height = 0;
        std::int64_t last_used = 0;
        bool has_mipmaps = false;
        bool reads_mipmaps = false;
        /// Its pixels are the picture's mipmaps, from half its size down.
        bool halved = false;
        /// Since when it has been drawn at no more than half its size.
        std::int64_t small_since = 0;
    };

    /// Rows of one level of a picture, as they were read.
    struct ReadRows {
        int level = 0;
        int width = 0;
        int picture_height = 0;
        int top = 0;
        std::vector<std::uint8_t> pixels;
    };
    /// A page being read on a thread of its own, the way that it is to be held.
    struct Reading {
        std::shared_ptr<Texture> texture;
        double density = 0;
        bool halved = false;
        bool with_mipmaps = false;
        std::future<std::optional<std::vector<ReadRows>>> rows;
    };

    /// Whether what it holds no longer fits the way that it is drawn.
    bool is_stale(const Texture& texture, Resident& resident) const;
    /// Through its recipe, with mipmaps if it has been drawn shrunk. A picture that is drawn only at half
    /// its size or smaller keeps only its mipmaps.
    void load(const std::shared_ptr<Texture>& texture);
    /// Drawn only at half its size or smaller, it keeps only its mipmaps.
    static bool halves(const Texture& texture);
    /// False where no thread could be started to read it.
    bool start_reading(const std::shared_ptr<Texture>& texture);
    /// Copies in what has been read, once it is there.
    void finish_reading(std::span<const std::shared_ptr<Texture>> upcoming);
    void upload(const std::shared_ptr<Texture>& texture, const Band& band, int levels = 1);
    void allocate(const std::shared_ptr<Texture>& texture, int width, int height, int levels);
    void drop(Texture& texture);
    Image blank_image(const Texture& texture) const;
    void drop_unused_since(std::int64_t first);
    void drop_if(const std::function<bool(const Texture&, const Resident&)>& unwanted);

    std::map<unsigned, Resident> residents;
    double density = normal_density;
    std::int64_t frame = 0;
    std::int64_t scene_age = 0;
    bool has_read = false;  ///< in this frame
    std::size_t let_go = 0; ///< bytes, as this frame began
    /// A store that goes waits here for its reading thread.
    std::optional<Reading> reading;
};
