#include "minigames/warehouse/warehouse.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

/// Taps quickly in the middle of the floor while the forklift waits for taps.
void play_warehouse(Child& child) {
    const auto* car = child.world().first<obj_carWH>();
    if (!car || !car->upp)
        return;
    const Rect view = child.world().camera.view();
    child.tap(view.centre() + Vec2{child.random().real(-40, 40), child.random().real(-20, 20)});
}
