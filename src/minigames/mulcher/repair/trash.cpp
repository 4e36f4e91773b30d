#include "minigames/mulcher/repair/trash.h"

#include "assets/minigames/mulcher.h"
#include "minigames/mulcher/lookup.h"
#include "platform/input/input.h"

namespace {

constexpr Vec2 opening{-50, -100};
constexpr double flight_speed = 0.02;
constexpr double arc_height = 150;
constexpr double skip_scale = 0.8;
constexpr double oil_righting = 0.2; ///< of its tilt, a frame
constexpr double into_the_skip = 4;  ///< deeper, at the top of its flight

} // namespace

void obj_mulcher_trash::on_create() {
    set_sprite(spr_mulcher_trash);
    scale = uniform(skip_scale);
}

void obj_mulcher_fly_object::on_step() {
    angle += game().input().key(Key::left).held - game().input().key(Key::right).held;
    if (at_least(curv_pos, 1))
        return;

    curv_pos += flight_speed;
    const Vec2 target = the<obj_mulcher_trash>(*this).position + opening;
    position = {mix(start_position.x, target.x, crv_mulcher_toss.channel("x")(curv_pos)),
                mix(start_position.y, target.y, curv_pos) +
                    arc_height * crv_mulcher_toss.channel("y")(curv_pos)};
    if (sprite() == spr_mulcher_oil) {
        angle = mix(angle, 0, oil_righting);
        // It set off in front of the skip, and has to come down inside it.
        if (same(curv_pos, 0.5))
            depth += into_the_skip;
    }
    if (at_least(curv_pos, 1) && on_landed)
        on_landed();
}
