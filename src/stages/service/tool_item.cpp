/*
 * Moves an item between three states: held under the finger, gliding home, and resting on the
 * slider. The drag object keeps the state; touches change it, and on_step acts on it in every
 * frame. Derived items add their own behaviour in work and on_let_go.
 */
#include "stages/service/tool_item.h"

#include "assets/frame/audio.h"
#include "assets/frame/motion.h"
#include "assets/vehicles.h"
#include "frame/ads/banner.h"
#include "frame/audio/voice.h"
#include "frame/help/help_hand.h"
#include "frame/touch/drag_limits.h"
#include "stages/service/scenario.h"

namespace {

constexpr double flight_speed = 0.05;
constexpr double growth = 0.05;
constexpr double snap_to_rest = 30;
constexpr double before_creation_depth = 5;

} // namespace

// An item made at depth -20 gets a rest_depth of -25, and is held at -26, in front of the others.
obj_srvItem::obj_srvItem(const Birth& birth, Sprite picture, double menuScale)
    : mtObj(birth), menuScale(menuScale), rest_depth(depth - before_creation_depth),
      drag(crv_ease, flight_speed, {snd_assembly_tap_part, [this](Actor&) { keep_in_limits(); }}) {
    set_sprite(picture);
    scale = uniform(menuScale);
    frame_speed = 0;
}

ServiceScenario* obj_srvItem::car() const {
    return world().first<ServiceScenario>();
}

Vec2 obj_srvItem::rest_place() const {
    // The x is read from the slider each time, so a resting item rides along with it.
    return {tool_slider(world()).position.x, start_position.y};
}

bool obj_srvItem::can_be_picked_up() const {
    return !drag.gliding() && !tool_slider(world()).moving() &&
           !world().first<obj_srvItem>([](const obj_srvItem& item) { return item.in_hand(); });
}

void obj_srvItem::on_touch_down() {
    if (!can_be_picked_up())
        return;
    drag.take(game());
    remove_help(game());
    if (car())
        car()->hint.stop();
    depth = rest_depth - 1;
    on_picked_up();
}

void obj_srvItem::release() {
    // Let go while the slider slides, it goes home all the same: its place rides with the slider.
    if (!drag.held())
        return;
    drag.let_go();
    depth = rest_depth;
    if (car())
        car()->hint.restart();
    on_let_go();
    // Nearer than 30 it does not glide; the next step puts it straight on its place.
    if (at_least(distance(position, rest_place()), snap_to_rest))
        drag.glide_home(position, rest_place());
}

void obj_srvItem::on_step() {
    if (game().device().paused)
        release();
    // A pause lets go of the item, and a spare part that fits removes itself then.
    if (removed())
        return;
    if (drag.held()) {
        const Vec2 from = position;
        drag.follow(*this, touch());
        // A wheel of scale 0.8 reaches full size in four frames.
        scale = uniform(std::min(scale.x + growth, held_scale));
        return work(from);
    }
    scale = uniform(menuScale);
    if (drag.gliding()) {
        // The target is renewed in each frame, since the slider may move during the glide.
        drag.steer(rest_place());
        drag.step(position);
    } else {
        position = rest_place();
    }
}

void obj_srvItem::keep_in_limits() {
    position += push_into(view(), extent());
    if (const auto banner = banner_rect(game()); banner && extent().overlaps(*banner))
        position.y -= extent().bottom - banner->top;
    keep_off_home_button(*this);
}

void SparePart::on_let_go() {
    if (car() && car()->fit(*this))
        return remove();
    wrong_snd.play(game(), snd_all_wrong);
    dism_voice(game());
}
