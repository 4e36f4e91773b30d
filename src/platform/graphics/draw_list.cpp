/*
 * Gathers quads into as few batches as it can without changing what ends up on top. `add` drops a
 * quad that is out of view, finds or starts a batch for the rest, and keeps a running weight. A
 * clear or a change of projection is a barrier that later quads do not move back past. The batches
 * are the first `used` entries of a pool, which outlives `reset`.
 */
#include "platform/graphics/draw_list.h"

#include "platform/graphics/texture.h"

namespace {

/// How many batches a quad may move back through, to join one of its own kind.
constexpr std::size_t look_back = 12;
constexpr std::size_t batch_weight = 20;
/// Keeps chains of canvases drawn into canvases short enough to follow by recursion.
constexpr std::size_t link_weight = 200;

Rect bounds_of(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {
        std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
        std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
}

bool fits(const Batch& batch, const DrawList::Material& material) {
    // Shadings are compared by pointer, so equal inputs in two objects still make two batches. A
    // batch that has only plain colour so far takes a cutout of any texture.
    return batch.mixing == material.mixing && batch.shading == material.shading &&
           (!material.cutout || !batch.texture || batch.texture == material.cutout->texture);
}

// The pending weight already counts the canvases shown in it, so a chain adds up. One quad in one
// batch weighs 21; a batch that shows that canvas gains 221.
std::size_t weight_of(const Texture& texture) {
    return texture.pending.batches().empty() ? 0 : texture.pending.weight() + link_weight;
}

} // namespace

Vec2 Cutout::uv_at(Vec2 point) const {
    // With an area from 10 to 30 and a uv from 0 to 0.5, a point at 20 gives 0.25. The area must
    // not be empty, as its size divides.
    return uv.corner() +
           scaled(point - area.corner(), {uv.width() / area.width(), uv.height() / area.height()});
}

Cutout Cutout::clipped(const Rect& part) const {
    Cutout rest = *this;
    rest.area = Rect::between(part.nearest_to(area.corner()), part.nearest_to({area.right, area.bottom}));
    // `uv_at` is called on the uncut cutout, whose area and uv still match. An empty rest keeps
    // the old uv, which must not be used.
    if (!rest.is_empty())
        rest.uv = Rect::between(uv_at(rest.area.corner()), uv_at({rest.area.right, rest.area.bottom}));
    return rest;
}

CutoutMapping mapping_of(const Cutout& cutout) {
    const auto& [texture, size, area, uv, opaque] = cutout;
    return {float(uv.left),
            float(uv.top),
            float(uv.right),
            float(uv.bottom),
            float(area.left / size.x),
            float(area.top / size.y),
            float(area.right / size.x),
            float(area.bottom / size.y)};
}

void DrawList::add(const Quad& quad, const Material& material) {
    if (!in_view(quad))
        return;
    const Rect bounds = bounds_of(quad);
    Batch& batch = batch_for(bounds, material);
    // The texture is weighed once, when the batch first takes it, and not for each quad.
    if (material.cutout && !batch.texture) {
        batch.texture = material.cutout->texture;
        total_weight += weight_of(*batch.texture);
    }
    batch.bounds = batch.bounds.joined(bounds);
    batch.shrinks |= material.shrinks;
    // Out of view, it needs no mipmaps yet, nor its whole size.
    if (material.cutout) {
        material.cutout->texture->was_shrunk |= material.shrinks;
        material.cutout->texture->drawn_large |= !material.half_size_will_do;
    }
    batch.quads.push_back(quad);
    if (material.shading)
        batch.mappings.insert(batch.mappings.end(), quad.size(),
                              material.cutout ? mapping_of(*material.cutout)
                                              : CutoutMapping{0, 0, 1, 1, 0, 0, 1, 1});
    ++total_weight;
}

bool DrawList::in_view(const Quad& quad) const {
    return bounds_of(quad).overlaps(projection.view);
}

void DrawList::add_clear(std::array<float, 4> colour) {
    start_batch().clear_colour = colour;
}

void DrawList::reset() {
    // Moving the emptied vectors back in keeps their capacity, while the rest of the batch returns
    // to its defaults and so lets go of its texture and shading.
    for (Batch& batch : std::span(pool.data(), used)) {
        batch.quads.clear();
        batch.mappings.clear();
        batch = {.quads = std::move(batch.quads), .mappings = std::move(batch.mappings)};
    }
    used = 0;
    total_weight = 0;
}

Batch& DrawList::batch_for(const Rect& bounds, const Material& material) {
    for (std::size_t back = 1; back <= std::min(used, look_back); ++back) {
        Batch& batch = pool[used - back];
        if (batch.clear_colour || batch.projection != projection)
            break;
        // Tested before the overlap, since a quad put at the end of this batch still lands on top
        // of it. Going further back would put the quad beneath this batch, which is allowed only
        // where the two do not touch.
        if (fits(batch, material))
            return batch;
        if (batch.bounds.overlaps(bounds))
            break;
    }
    Batch& batch = start_batch();
    batch.mixing = material.mixing;
    batch.shading = material.shading;
    batch.bounds = bounds;
    if (batch.shading)
        for (const auto& [name, picture] : batch.shading->pictures)
            total_weight += weight_of(*picture.texture);
    return batch;
}

Batch& DrawList::start_batch() {
    // Growing the pool may move it, so a reference to a batch is good only until the next one is
    // started.
    if (used == pool.size())
        pool.emplace_back();
    total_weight += batch_weight;
    pool[used].projection = projection;
    return pool[used++];
}
