// A part that waits in the slider, and that the child drags to its outline on the vehicle.
#pragma once

#include "frame/touch/homing_drag.h"
#include "frame/touch/receiver.h"

#include <functional>

class obj_assamblePrt;
class obj_sliderAssRm;

class obj_itemAss final : public mtObj {
public:
    obj_itemAss(const Birth& birth, Sprite part, obj_sliderAssRm& slider, double slider_scale,
                double vehicle_scale);

    /// The child has touched it, holds it or lets it go.
    std::function<void()> on_handled;
    /// It has flown into its mount, and is gone.
    std::function<void(obj_assamblePrt&)> on_mounted;

    double pos = 0; ///< the y at which it rests
    const double scalestart;

    /// No part is on its way, and no tool is at work.
    static bool any_may_be_taken(const World& world);

    bool in_slider() const { return !drag.held() && !lerp_dist_inst; }
    void glide_home();
    /// The newest mount that waits for such a part.
    obj_assamblePrt* last_open_mount() const;

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_touch_down() override;
    void on_global_touch_up() override;

    bool fits(const obj_assamblePrt& mount) const;
    void follow_finger();
    void keep_in_limits();
    void keep_off_banner();
    void move_rectangle_limit(const Rect& obstacle, double divider);
    void grow_towards_mount();
    void drop();
    void answer_wrong_drop();
    void fly_in();

    Handle<obj_sliderAssRm> slider;
    const double scl;
    HomingDrag drag;
    Vec2 taken_at;
    /// The mount that it flies into; while it is set, the part flies in (`lerp_distance`).
    Handle<obj_assamblePrt> lerp_dist_inst;
    int wrongCount = 0;
    SoundInstance wrong_snd;
    SoundInstance dismorale;
};
