/*
 * Shows a skeleton's animation at the depth of a named layer and looks that depth up again in each
 * late step, so the sequence follows when the layer's depth changes.
 */
#include "platform/motion/sequence.h"

#include "platform/world/world.h"

Sequence::Sequence(const Birth& birth, Sprite skeleton, std::string_view layer)
    : Entity(birth), layer(layer) {
    set_sprite(skeleton);
    depth = world().layer_depth(layer);
}

void Sequence::clear_layer(World& world, std::string_view layer) {
    for (Sequence& sequence : world.all<Sequence>())
        if (sequence.layer == layer)
            sequence.remove();
}

void Sequence::on_late_step() {
    depth = world().layer_depth(layer);
}

void Sequence::on_animation_event(std::string_view name) {
    if (on_message)
        on_message(name);
}

void Sequence::on_animation_end() {
    // `finished` reads this 0, so setting the frame speed to 0 elsewhere also makes the sequence
    // count as finished.
    frame_speed = 0;
    // Frames count from 0: the last of 40 is 39.
    set_frame(frame_count() - 1);
}
