/*
 * Covers the scene with a dimming rectangle and tells by depth which entities lie behind it.
 */
#include "frame/touch/blocker.h"

#include "platform/graphics/painter.h"

namespace {
constexpr double dimming = 0.8;
constexpr double overlays_across = 4;
} // namespace

void obj_block::on_create() {
    area = Rect::around(world().scene_centre(), world().camera.overlay_size * overlays_across);
}

void obj_block::on_draw(Painter& painter) {
    painter.rectangle(area, {colours::black, dimming});
}

// With a blocker at 11, an entity at 11 is blocked and one at 10 is not.
bool is_blocked(const Entity& entity) {
    const obj_block* blocker = entity.world().first<obj_block>();
    return blocker && entity.depth >= blocker->depth;
}
