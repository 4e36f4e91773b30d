/*
 * Drags one part per call onto its last open mount, once the slider stands in and parts may be
 * taken.
 */
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"
#include "stages/assembly/mount.h"
#include "stages/assembly/slider.h"
#include "stages/assembly/slider_part.h"

void play_assembly(Child& child) {
    World& world = child.world();
    if (!world.first<obj_sliderAssRm>()->stands_in() || !obj_itemAss::any_may_be_taken(world))
        return;
    // A part counts only while its height matches its own `pos` and the camera shows it.
    const obj_itemAss* part = world.first<obj_itemAss>([&](const obj_itemAss& candidate) {
        return same(candidate.position.y, candidate.pos) && world.camera.view().contains(candidate.position);
    });
    if (!part)
        return;
    child.wait(seconds(0.5));
    child.drag({part->position, part->last_open_mount()->position});
}
