/*
 * Taps the middle of the scene one second after finding a cartoon that waits; otherwise does
 * nothing.
 */
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"
#include "stages/action/cartoon.h"

void play_action_stage(Child& child) {
    const Cartoon* cartoon = child.world().first<Cartoon>();
    if (!cartoon || !cartoon->waits())
        return;
    child.wait(seconds(1));
    child.tap(child.world().scene_centre());
}
