// The hint that runs along the map's road: the open icons swell, one after another.
#pragma once

#include "platform/world/handle.h"

#include <vector>

class obj_new_menu_car_icon;

class HintWave {
public:
    void add(obj_new_menu_car_icon& icon);
    /// A wave that was stopped goes on from where it was.
    void start() { go_upsacle_buttons = true; }
    void stop() { go_upsacle_buttons = false; }
    void step();

private:
    std::vector<Handle<obj_new_menu_car_icon>> list_scale_objects;
    bool go_upsacle_buttons = false;
    std::size_t current = 0;
    bool swelling = false;
};
