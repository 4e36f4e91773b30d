/*
 * Creates the persistent controllers one after another and marks each before making the next.
 */
#include "frame/start/controllers.h"

#include "frame/analytics/metrica_controller.h"
#include "frame/audio/sound_controller.h"
#include "frame/promo/icon.h"
#include "frame/promo/interstitial.h"
#include "frame/promo/panel_control.h"
#include "frame/run/run_controller.h"
#include "frame/touch/dispatcher.h"

namespace {

template <class... Controllers>
void create_in_order(World& world) {
    ((world.create<Controllers>(controllers_place).persistent = true), ...);
}

} // namespace

// The comma fold runs left to right, so this list is the creation order. Call it once: it does not
// check for existing controllers.
void create_persistent_controllers(Game& game) {
    create_in_order<obj_InterPromo_control, obj_main, obj_mtPool, obj_ipromo_control, obj_sound_controller,
                    obj_metrica_controller, obj_SPromo>(game.world());
}
