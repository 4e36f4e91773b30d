#include "frame/scenes/screen_fit.h"

#include "frame/actor.h"
#include "frame/debug_output.h"

namespace {

Vec2 usable_display(const Device& device) {
    constexpr Vec2 fallback{1024, 575};
    return device.display.x > 0 && device.display.y > 0 ? device.display : fallback;
}

Rect centre_camera(World& world, Vec2 size) {
    const Rect view = Rect::at((world.scene_size() - size) / 2, size);
    world.camera = {.corner = view.corner(), .size = size, .overlay_size = size};
    return view;
}

} // namespace

void setup_view_uw(Game& game) {
    const Vec2 display = usable_display(game.device());
    const Vec2 scene = game.world().scene_size();
    const double aspect = display.x / display.y;
    const Vec2 size{std::max(scene.x, scene.y * aspect), std::max(scene.y, scene.x / aspect)};
    const Rect view = centre_camera(game.world(), size);

    RunState& state = game.state();
    state.view_delta_w = view.left;
    state.view_delta_h = view.top;
    state.view_width = size.x;
    state.view_height = size.y;
    sd(game, joined("view ", view.corner(), " ", size));
}

void setup_view(Game& game) {
    Vec2 display = usable_display(game.device());
    if (!game.device().is_desktop() && display.x < display.y)
        std::swap(display.x, display.y);
    const Vec2 scene = game.world().scene_size();
    const Vec2 size{scene.x, std::max(scene.y, scene.x * display.y / display.x)};
    const Rect view = centre_camera(game.world(), size);

    RunState& state = game.state();
    state.game_w = size.x;
    state.game_h = size.y;
    state.v_delta_h = view.top;
    sd(game, joined("display ", display));
}
