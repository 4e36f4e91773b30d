// Drawing written down as batches of quads, for the GPU to carry out later, or never.
#pragma once

#include "platform/math/geometry.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct Texture;

/// A picture within a texture.
struct Cutout {
    std::shared_ptr<Texture> texture;
    Vec2 size;           ///< of its frame
    Rect area;           ///< the part of the frame that has pixels
    Rect uv{0, 0, 1, 1}; ///< where that part lies in the texture
    bool opaque = false;

    /// What is left of it within `part` of the frame. The area may come out empty.
    Cutout clipped(const Rect& part) const;
    bool is_empty() const { return !(area.width() > 0 && area.height() > 0); }
    /// Where a point of the frame lies in the texture.
    Vec2 uv_at(Vec2 point) const;
};

/// A cutout as a shader sees it: its uv, then its area as shares of the frame.
using CutoutMapping = std::array<float, 8>;
CutoutMapping mapping_of(const Cutout& cutout);

/// A game's shader with the inputs that it had when something was drawn.
struct Shading {
    struct Uniform {
        std::vector<float> values;
        bool is_array = false;
    };

    std::string_view name;
    std::string_view source;
    std::map<std::string, Uniform> uniforms;
    std::map<std::string, Cutout> pictures;
};

/// All that colours a vertex. None of it breaks a batch.
struct Ink {
    std::array<std::uint8_t, 4> colour{255, 255, 255, 255}; ///< premultiplied; alpha 0 adds light
    // Each of these is 0 or 255.
    std::uint8_t flat = 0;
    std::uint8_t grey = 0;
    std::uint8_t untextured = 0;
    std::uint8_t padding = 0;
};

struct Corner {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Ink ink;
};

/// Two triangles, in the order of a strip.
using Quad = std::array<Corner, 4>;

enum class Mixing { over, replace, erase };

/// Which units are drawn into which pixels. A canvas's viewport is always the whole of it.
struct Projection {
    Rect view;
    Rect viewport;

    bool operator==(const Projection&) const = default;
};

/// What one draw call draws.
struct Batch {
    Projection projection;
    std::optional<std::array<float, 4>> clear_colour; ///< such a batch has no quads
    std::shared_ptr<Texture> texture;
    std::shared_ptr<const Shading> shading;
    Mixing mixing = Mixing::over;
    bool shrinks = false; ///< something in it is drawn much smaller than its pixels
    Rect bounds;
    std::vector<Quad> quads;
    std::vector<CutoutMapping> mappings; ///< one to a corner, under a shader
};

class DrawList {
public:
    struct Material {
        const Cutout* cutout; ///< null for plain colour, which fits into any texture's batch
        const std::shared_ptr<Shading>& shading;
        Mixing mixing = Mixing::over;
        bool shrinks = false;
        bool half_size_will_do = false; ///< it is drawn at half its pixels' size or smaller
    };

    /// Of what is added from now on.
    Projection projection;

    /// Drops a quad that is out of view.
    void add(const Quad& quad, const Material& material);
    bool in_view(const Quad& quad) const;
    void add_clear(std::array<float, 4> colour);

    std::span<const Batch> batches() const { return {pool.data(), used}; }
    /// A measure, in quads, of the memory that it keeps alive, the undrawn canvases that it shows included.
    std::size_t weight() const { return total_weight; }
    /// Empties it, but keeps its memory for the next frame.
    void reset();

private:
    Batch& batch_for(const Rect& bounds, const Material& material);
    Batch& start_batch();

    std::vector<Batch> pool;
    std::size_t used = 0;
    std::size_t total_weight = 0;
};
