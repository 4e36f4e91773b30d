// Finds the station's fixtures: the vehicle, the menu, the pump and its nozzle.
#pragma once

#include "frame/actor.h"

/// They are made together and last as long as the scene, so each may count on the others.
template <class T>
T& fixture(const Actor& asker) {
    return *asker.world().first<T>();
}
