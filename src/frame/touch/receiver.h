// The base of everything that can be touched.
#pragma once

#include "frame/actor.h"

/// A touch hits the entity's `box()`, visible or not; without a sprite it hears touches only as a global
/// receiver. Of the receivers under a new touch, the one in front takes it.
class mtObj : public Actor {
public:
    using Actor::Actor;

    static constexpr int no_finger = -1;

    bool mt_enable = true;      ///< while false it hears nothing, and none of these fields changes
    bool mt_global = false;     ///< it also hears every touch anywhere, in single-touch mode
    int mt_devId_p = no_finger; ///< the finger that it holds
    bool mt_over = false;       ///< that finger is over it
    // Only the held finger is kept, so there is no mt_devId_r, and a receiver that wants the touch's last
    // place (mt_mouse_xprev, mt_mouse_yprev) keeps it itself. Whether a touch hits it is contains()'s answer,
    // with no mt_prec switch.
    double mt_mouse_x = 0;
    double mt_mouse_y = 0;

    bool held() const { return mt_devId_p != no_finger; }
    /// Where its finger is; in a global handler, where the touch concerned is. In scene units.
    Vec2 touch() const { return {mt_mouse_x, mt_mouse_y}; }

    /// Gives `other` this receiver's touch, with a touch-down. Both then follow it and hear it go up.
    void hand_touch_to(mtObj& other);

protected:
    virtual void on_touch_down() {}
    /// Its finger went up while over it.
    virtual void on_touch_up() {}
    /// Global receivers only: a finger went down anywhere.
    virtual void on_global_touch_down() {}
    /// Its own finger went up, wherever it was. A global receiver hears every finger, and so its own twice.
    virtual void on_global_touch_up() {}

private:
    friend class obj_mtPool;

    void set_touch(Vec2 at);
};
