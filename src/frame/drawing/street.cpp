#include "frame/drawing/street.h"

#include "frame/drawing/backdrop.h"

#include "assets/frame/parents.h"

namespace {

/// The sun's middle, from the camera's top-left corner: it is whole on every display.
constexpr Vec2 sun_inset{52, 54};

} // namespace

Backdrop& create_street_life(World& world, Vec2 centre, double depth, std::string_view life) {
    Backdrop& street = world.create<Backdrop>(centre, depth, life);
    world.create<Backdrop>(world.camera.corner + sun_inset, depth, parental_sun_json);
    return street;
}
