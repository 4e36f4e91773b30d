// A tool or a new part: it rests on the slider, follows the finger, and flies back when it is let go.
#pragma once

#include "frame/audio/solo_sound.h"
#include "frame/touch/homing_drag.h"
#include "frame/touch/receiver.h"
#include "stages/service/tool_slider.h"

class ServiceScenario;

class obj_srvItem : public mtObj {
public:
    static constexpr double usual_depth = -20;

    obj_srvItem(const Birth& birth, Sprite picture, double menuScale = 1);

    double held_scale = 1;

    bool in_hand() const { return drag.held(); }
    bool can_be_picked_up() const;

protected:
    virtual void on_picked_up() {}
    /// Runs in every frame in which it is held, after it has moved there from `from`.
    virtual void work(Vec2 /*from*/) {}
    /// It flies back afterwards, unless this has removed it.
    virtual void on_let_go() {}
    /// What is kept on the screen and off the banner.
    virtual Rect extent() const { return box(); }

    void on_step() override;

    void release();
    ServiceScenario* car() const;

private:
    void on_touch_down() override;
    void on_global_touch_up() override { release(); }

    void keep_in_limits();
    Vec2 rest_place() const;

    double menuScale;
    // rest_depth is prev_depth; the drag homes to the rest place, so there is no movex and movey.
    double rest_depth;
    HomingDrag drag;
};

/// Makes an item on the slider, `below_middle` under the middle of the scene.
template <class Item, class... Arguments>
Item& put_on_slider(World& world, double below_middle = 0, Arguments&&... arguments) {
    return world.create<Item>(tool_slider(world).position + Vec2{0, below_middle}, obj_srvItem::usual_depth,
                              std::forward<Arguments>(arguments)...);
}

/// An item that is dropped on its place on the vehicle, which decides whether it fits.
class SparePart : public obj_srvItem {
public:
    using obj_srvItem::obj_srvItem;

private:
    void on_let_go() override;

    SoloSound wrong_snd;
};
