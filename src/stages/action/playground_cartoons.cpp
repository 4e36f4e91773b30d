/*
 * Puts up the scenery of the tractor's and roller's cartoons one frame after their creation:
 * on_create starts a timer that calls the derived build_scenery, which passes its own picture and
 * design height to build_view.
 */
#include "stages/action/playground_cartoons.h"

#include "assets/stages/action.h"
#include "frame/effects/sky.h"

void PlaygroundCartoon::on_create() {
    Cartoon::on_create();
    first_frame.start(1);
}

void PlaygroundCartoon::build_view(std::string_view picture, double design_height) {
    create<obj_action_backgrounds>(position, depth + 2, picture, Backdrop::full_scene_origin);
    for (obj_one_cloud& cloud : world().all<obj_one_cloud>()) {
        // The shift is added to the cloud's height, so a cartoon at y 300 designed for 287.5
        // lowers it by 12.5, and a second call would shift it again.
        cloud.position.y += position.y - design_height;
        cloud.depth = depth + 1;
    }
}

void obj_anim_tractor::build_scenery() {
    constexpr double design_height = 287.5;
    build_view(kids_playground_actions_tractor_spr_tractor_bg_png, design_height);
}

void obj_anim_roller::build_scenery() {
    constexpr double design_height = 256;
    constexpr Vec2 to_flower_bed{0, 204};
    build_view(kids_playground_actions_roller_bg1_png, design_height);
    create<obj_action_backgrounds>(position + to_flower_bed, depth - 1,
                                   kids_playground_actions_roller_bg2_png,
                                   Vec2{Backdrop::full_scene_origin.x, 0});
}
