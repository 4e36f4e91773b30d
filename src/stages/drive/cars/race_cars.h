// Which race vehicle is driven.
#pragma once

#include "stages/drive/cars/car.h"

/// That of the vehicle being played; one without a drive of its own borrows the loader's.
obj_car& create_race_car(Game& game, Vec2 at);
