/*
 * Hangs a big and a small saw picture on a mulcher's skeleton, both at one scale.
 */
#include "minigames/mulcher/saws.h"

#include "platform/skeleton/skeleton.h"

void fit_saws(Entity& mulcher, Sprite big, Sprite small) {
    const Placement placement{.scale = uniform(saw_scale)};
    mulcher.skeleton().attach(big_saw_slot, big, 0, placement);
    mulcher.skeleton().attach(small_saw_slot, small, 0, placement);
}
