/*
 * Checks for a connection and, without one, shows a popup that closes itself. The popup puts a
 * blocker just behind itself on creation and takes it away on destruction. A single countdown, run
 * in `on_step`, decides when it goes; a touch outside merely shortens it.
 */
#include "frame/dialogs/no_internet.h"

#include "frame/audio/sounds.h"
#include "frame/dialogs/notice.h"
#include "frame/drawing/outlines.h"
#include "frame/touch/blocker.h"
#include "platform/extensions/extensions.h"

#include "assets/frame/audio.h"
#include "assets/frame/controls.h"

namespace {

constexpr double text_drop = 40;
constexpr Colour text_colour = rgb(0xc66504);
constexpr Frames dismissal_time = 2;

} // namespace

bool require_network(Game& game, double popup_depth) {
    if (game.extensions().online())
        return true;
    World& world = game.world();
    // Repeated taps while offline still get false, but neither stack popups nor replay the sound.
    if (!world.exists<obj_no_internet>())
        world.create<obj_no_internet>(world.scene_centre(), popup_depth);
    return false;
}

void obj_no_internet::on_create() {
    mt_global = true;
    set_sprite(spr_no_internet);
    create<obj_block>(world().scene_centre(), depth + 1);
    snd_play(game(), snd_all_wrong);
    sprite_text = render_notice(*this, SystemText::no_int);
}

void obj_no_internet::on_destroy() {
    world().remove_all<obj_block>();
}

void obj_no_internet::on_step() {
    if (--timer <= 0)
        remove();
}

void obj_no_internet::on_global_touch_down() {
    // The popup goes on the second step after this; a touch on its own picture leaves the
    // countdown as it was.
    if (!contains(touch()))
        timer = dismissal_time;
}

void obj_no_internet::on_draw_end(Painter& painter) {
    painter.sprite(spr_no_internet_bg, position, {.scale = scale});
    draw_self(painter);
    draw_sprite_contoured(painter, sprite_text, {position.x, box().bottom + text_drop},
                          {.scale = scale, .tint = text_colour}, colours::white);
}
