// All that the map menu needs to know of the promotions.
#pragma once

class Entity;

/// The map menu's controller calls this when it has made its road icons. From a second later, and for as
/// long as `menu` exists, the animated icon or the static panel may appear.
void invite_promotions(Entity& menu);
