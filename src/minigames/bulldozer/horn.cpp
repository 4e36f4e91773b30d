/*
 * Shows the horn button, sounds the horn and passes it on to whatever is near enough to the
 * bulldozer. A press starts the sound, then calls on_horn on each detector in earshot. While the
 * last horn still plays, a press only moves the button, so detectors are not called again.
 */
#include "minigames/bulldozer/horn.h"

#include "assets/minigames/bulldozer.h"
#include "frame/audio/sounds.h"
#include "minigames/bulldozer/bulldozer.h"
#include "platform/graphics/painter.h"

namespace {

constexpr double pressed_scale = 0.94;
constexpr double scale_ease = 0.4;

} // namespace

// The two circles need only touch: a detector with a radius of 153 hears the horn from up to 86 +
// 153 = 239 away.
bool hears_horn(Vec2 bulldozer, Vec2 detector, double radius_to_hear_horn) {
    return distance(bulldozer, detector) <= obj_tractor::horn_distance + radius_to_hear_horn;
}

obj_tractor_horn_btn::obj_tractor_horn_btn(const Birth& birth) : mtObj(birth) {}

void obj_tractor_horn_btn::on_create() {
    set_sprite(spr_tractor_horn_btn);
}

void obj_tractor_horn_btn::on_touch_down() {
    pressed = true;
    counter_pressed = 0;
    if (horn_sound_id && snd_is_playing(game(), *horn_sound_id))
        return;
    horn_sound_id = snd_play(game(), snd_tractor_horn);
    const auto* bulldozer = world().first<obj_tractor>();
    if (!bulldozer)
        return;
    for (obj_parent_horn_detection& detector : world().all<obj_parent_horn_detection>())
        if (hears_horn(bulldozer->position, detector.position, detector.radius_to_hear_horn))
            detector.on_horn();
}

void obj_tractor_horn_btn::on_global_touch_up() {
    pressed = false;
}

void obj_tractor_horn_btn::on_step() {
    if (pressed) {
        drawn_scale += (pressed_scale - drawn_scale) * scale_ease;
        // The button springs back after 15 frames even under a resting finger.
        if (++counter_pressed >= pulse)
            pressed = false;
    } else {
        counter_pressed = 0;
        drawn_scale += (1 - drawn_scale) * scale_ease;
    }
}

void obj_tractor_horn_btn::on_draw(Painter& painter) {
    painter.sprite(spr_tractor_horn_btn, position, {.scale = uniform(drawn_scale)});
}
