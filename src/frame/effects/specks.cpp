/*
 * Gives two kinds of actor their sprite at creation, and sends a third along a path until it
 * removes itself.
 */
#include "frame/effects/specks.h"

#include "assets/frame/effects.h"

void obj_bubble::on_create() {
    set_sprite(spr_buble);
    frame_speed = 0;
}

void obj_part::on_create() {
    set_sprite(spr_part);
    life.start(seconds(3));
}

obj_menu_tran::obj_menu_tran(const Birth& birth, Path path, double speed) : Actor(birth) {
    follower.on_end = [this] { remove(); };
    follower.start(std::move(path), speed);
}
