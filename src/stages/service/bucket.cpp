#include "stages/service/bucket.h"

#include "assets/frame/motion.h"
#include "assets/stages/service.h"

namespace {

constexpr double bucket_depth = -5;
constexpr double start_x = -200;
constexpr double way_in = 400;
constexpr double way_out = -600;
constexpr double above_bottom = 10;
constexpr double curve_speed = 0.02;
constexpr double lean = -10;

} // namespace

obj_servBuscket::obj_servBuscket(const Birth& birth) : Actor(birth), slide(crv_ease, curve_speed) {
    set_sprite(spr_servBusck);
    position.y -= std::max(0.0, box().bottom - (world().scene_size().y - above_bottom));
    slide.start_by(position.x, way_in);
}

void obj_servBuscket::leave() {
    slide.start_by(position.x, way_out);
}

void obj_servBuscket::on_step() {
    angle = approach(angle, at_rest() ? 0 : lean, 1);
    if (slide.step(position.x) && position.x < 0)
        remove();
}

void bring_bucket(World& world) {
    if (!world.exists<obj_servBuscket>())
        world.create<obj_servBuscket>({start_x, world.scene_size().y}, bucket_depth);
}

void send_bucket_away(World& world) {
    for (obj_servBuscket& bucket : world.all<obj_servBuscket>())
        bucket.leave();
}
