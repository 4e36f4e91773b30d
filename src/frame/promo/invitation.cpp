/*
 * Gives the menu to the icon and panel controllers in the world and starts their one-second waits;
 * without controllers it does nothing.
 */
#include "frame/promo/invitation.h"

#include "frame/promo/icon.h"
#include "frame/promo/panel_control.h"

void invite_promotions(Entity& menu) {
    constexpr Frames wait = seconds(1);
    for (obj_ipromo_control& icons : menu.world().all<obj_ipromo_control>()) {
        icons.menu = menu;
        icons.try_in(wait);
    }
    for (obj_SPromo& panels : menu.world().all<obj_SPromo>()) {
        panels.menu = menu;
        panels.try_in(wait);
    }
}
