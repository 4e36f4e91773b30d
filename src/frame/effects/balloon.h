// A balloon of the celebration, which rises ever faster until it is tapped or its time is up.
#pragma once

#include "frame/effects/celebration.h"
#include "frame/touch/receiver.h"

/// The x that it is made at is measured from the camera's left edge.
class obj_popit final : public mtObj {
public:
    obj_popit(const Birth& birth, obj_particle_controller& celebration)
        : mtObj(birth), celebration(celebration) {}

private:
    void on_create() override;
    void on_destroy() override;
    // Expiring or the scene's end removes it, with no erace flag.
    void on_scene_end() override { remove(); }
    void on_step() override;
    void on_late_step() override;
    void on_touch_down() override;
    void on_draw(Painter& painter) override;

    Handle<obj_particle_controller> celebration;
    double acc = 1;
    double wig_spd = 1;
    Frames life = 0;
    bool lft_pressed = false;
};
