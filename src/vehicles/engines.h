// What each vehicle's engine sounds like.
#pragma once

#include "frame/audio/engine_sounds.h"
#include "frame/run/vehicle.h"

EngineSounds::Files engine_of(Vehicle vehicle);
