/*
 * Stretches a soft sprite along the bottom edge of a vehicle's box, centred on it and a little
 * wider.
 */
#include "vehicles/ground_shadow.h"

#include "assets/vehicles.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "platform/world/entity.h"

void draw_ground_shadow(Painter& painter, const Entity& vehicle, bool shown) {
    // A box 500 wide gets a shadow 560 by 35.
    constexpr Vec2 size{1.12, 0.07}; // in shares of the vehicle's length
    if (shown && std::ranges::count(vehicle.skeleton().slot_names(), "shadow") > 0)
        return;
    const Rect body = vehicle.box();
    painter.sprite_stretched(spr_vehicle_shadow,
                             Rect::around({body.centre().x, body.bottom}, size * body.width()));
}
