/*
 * Sizes the camera to the display in one of two ways, and both centre it on the scene through
 * `centre_camera`. The newer fit widens or heightens the view to the display's aspect; the older
 * one keeps the scene's width and leaves the sides to a `SideFiller`, which paints colour bands
 * and then backdrop pictures. Each fit records its result in its own fields of `RunState`.
 */
#include "frame/scenes/screen_fit.h"

#include "frame/actor.h"
#include "frame/debug_output.h"
#include "frame/drawing/backdrop.h"
#include "platform/graphics/painter.h"

#include <array>

namespace {

// One side at zero or below replaces both, which keeps the divisions by width and height defined.
Vec2 usable_display(const Device& device) {
    constexpr Vec2 fallback{1024, 575};
    return device.display.x > 0 && device.display.y > 0 ? device.display : fallback;
}

Rect centre_camera(World& world, Vec2 size, bool drawn_past_view) {
    const Rect view = Rect::at((world.scene_size() - size) / 2, size);
    world.camera = {
        .corner = view.corner(), .size = size, .overlay_size = size, .drawn_past_view = drawn_past_view};
    return view;
}

/// Paints the older fit's sides. One a scene; the last fit's fill holds.
class SideFiller final : public Actor {
public:
    SideFiller(const Birth& birth, SideFill fill) : Actor(birth), fill(std::move(fill)) {}

private:
    void on_draw(Painter&) override {}
    void on_draw_beside_view(Painter& painter, const Rect& beside) override;
    bool mirrored(const Entity& entity) const;

    SideFill fill;
};

void SideFiller::on_draw_beside_view(Painter& painter, const Rect& beside) {
    for (const SideFill::Band& band : fill.bands) {
        const double top = std::max(band.top, beside.top);
        const double bottom = std::min(band.bottom, beside.bottom);
        // This also drops a band of no height, which would divide by zero in `at`.
        if (bottom <= top)
            continue;
        // Measured over the whole band, not the clipped part: a band from 0 to 400 cut at 100
        // starts a quarter of the way to `to`.
        const auto at = [&](double y) {
            return mix(band.from, band.to, (y - band.top) / (band.bottom - band.top));
        };
        const std::array corners{
            Vertex{{beside.left, top}, {}, at(top)}, Vertex{{beside.right, top}, {}, at(top)},
            Vertex{{beside.left, bottom}, {}, at(bottom)}, Vertex{{beside.right, bottom}, {}, at(bottom)}};
        painter.strip(corners);
    }

    // Mirrored at the edge of the view that these pixels stand beside, and then as they are, where a picture
    // reaches past the view: the mirror only shows where the picture itself has ended.
    const Rect view = world().camera.view();
    const double axis = beside.centre().x < view.centre().x ? view.left : view.right;
    std::vector<const Entity*> backdrop;
    for (const Entity& entity : world().all<Entity>())
        if (entity.visible && mirrored(entity))
            backdrop.push_back(&entity);
    // Deepest first, so that nearer pictures land on top; equal depths keep the order in which the
    // world lists them.
    std::ranges::stable_sort(backdrop, std::greater{}, &Entity::depth);
    for (const Entity* entity : backdrop)
        entity->draw_mirrored(painter, axis);
    for (const Entity* entity : backdrop)
        entity->draw_self(painter);
}

bool SideFiller::mirrored(const Entity& entity) const {
    if (!fill.mirrored)
        return false;
    // Tests whether a depth was given, so a threshold of 0 counts. This actor itself stands at
    // depth 0 and must be left out.
    if (fill.mirrored_from)
        return &entity != this && entity.depth >= *fill.mirrored_from;
    return dynamic_cast<const Backdrop*>(&entity) != nullptr;
}

} // namespace

void setup_view_uw(Game& game) {
    setup_view_uw(game, 0);
}

void setup_view_uw(Game& game, double least_height) {
    const Vec2 display = usable_display(game.device());
    const Vec2 scene = game.world().scene_size();
    const double aspect = display.x / display.y;
    // For a 1000 by 500 scene on a 2000 by 800 display the aspect is 2.5, so the height stays 500,
    // the width becomes 1250 and `view.left` is -125.
    const double height = std::max({scene.y, scene.x / aspect, least_height});
    const Vec2 size{std::max(scene.x, height * aspect), height};
    const Rect view = centre_camera(game.world(), size, true);

    RunState& state = game.state();
    state.view_delta_w = view.left;
    state.view_delta_h = view.top;
    state.view_width = size.x;
    state.view_height = size.y;
    sd(game, joined("view ", view.corner(), " ", size));
}

void setup_view(Game& game, SideFill fill) {
    game.world().remove_all<SideFiller>();
    game.world().create<SideFiller>(controller_place, 0, std::move(fill));

    Vec2 display = usable_display(game.device());
    // A handheld that reports itself upright is measured as if lying: 800 by 1600 becomes 1600 by
    // 800.
    if (!game.device().is_desktop() && display.x < display.y)
        std::swap(display.x, display.y);
    const Vec2 scene = game.world().scene_size();
    // A 1000 by 500 scene on a 1200 by 900 display gets a height of 750, so `v_delta_h` is -125.
    const Vec2 size{scene.x, std::max(scene.y, scene.x * display.y / display.x)};
    const Rect view = centre_camera(game.world(), size, false);

    RunState& state = game.state();
    state.game_w = size.x;
    state.game_h = size.y;
    state.v_delta_h = view.top;
    sd(game, joined("display ", display));
}
