/*
 * Creates the race vehicle that the game state selects and hands it back as an obj_car, so that a
 * caller needs none of the concrete types.
 */
#include "stages/drive/cars/race_cars.h"

#include "stages/drive/cars/aerial_platform.h"
#include "stages/drive/cars/destroyer.h"
#include "stages/drive/cars/mulcher.h"
#include "stages/drive/cars/rams.h"
#include "stages/drive/cars/tossers.h"
#include "stages/drive/depths.h"

obj_car& create_race_car(Game& game, Vec2 at) {
    World& world = game.world();
    switch (game.state().selectAssCar) {
    // At depths::car, 85, a vehicle is drawn over the tunnel at 85.5 and under the props at 84.
    case Vehicle::mulcher: return world.create<obj_mulcherRace>(at, depths::car);
    case Vehicle::destroyer: return world.create<obj_destrRace>(at, depths::car);
    case Vehicle::truck: return world.create<obj_truckRace>(at, depths::car);
    case Vehicle::air_platform: return world.create<obj_airPRace>(at, depths::car);
    case Vehicle::tractor: return world.create<obj_tractorRace>(at, depths::car);
    case Vehicle::roller: return world.create<obj_rollerRace>(at, depths::car);
    // The loader has no case of its own and arrives here too.
    default: return world.create<obj_loaderRace>(at, depths::car);
    }
}
