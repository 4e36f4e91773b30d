#include "pilot/strategies/strategies.h"

#include "frame/scenes/scene_change.h"
#include "pilot/child.h"

namespace {

struct Strategy {
    Scene scene;
    void (*plan)(Child&);
};

void watch(Child&) {}

constexpr Strategy strategies[] = {
    {rm_start, watch},
    {rm_action, play_action_stage},
};

} // namespace

void plan_next_gesture(Child& child) {
    if (scene_is_changing(child.game()))
        return;
    for (const Strategy& strategy : strategies)
        if (strategy.scene == child.world().scene())
            strategy.plan(child);
}
