/*
 * Hands a held finger to another receiver, setting its position and finger before the touch-down
 * handler reads them.
 */
#include "frame/touch/receiver.h"

void mtObj::hand_touch_to(mtObj& other) {
    other.set_touch(touch());
    other.mt_devId_p = mt_devId_p;
    other.on_touch_down();
}

void mtObj::set_touch(Vec2 at) {
    mt_mouse_x = at.x;
    mt_mouse_y = at.y;
}
