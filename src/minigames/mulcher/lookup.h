// How the entities of the mulcher's two scenes find each other.
#pragma once

#include "frame/actor.h"

/// The entity of a type that the scene has exactly one of, from its set-up to its end.
template <class T>
T& the(const Entity& asker) {
    return *asker.world().first<T>();
}
