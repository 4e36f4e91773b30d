/*
 * Gives both kinds of wheel one circular body through a shared constructor, and has the antiwheel
 * count the frames since it last overlapped a track piece.
 */
#include "vehicles/wheels.h"

namespace {

constexpr double density = 0.2;
constexpr double tyre_friction = 2;
constexpr double antiwheel_friction = 30;
constexpr int antiwheel_group = 10;

} // namespace

Wheel::Wheel(const Birth& birth, double radius, double friction, int group, bool sensor)
    : Actor(birth), radius(radius) {
    body.add({Circle{radius, {}}, density, friction, 0, group, sensor});
}

obj_wheel::obj_wheel(const Birth& birth, double radius) : Wheel(birth, radius, tyre_friction, solid_group) {}

obj_antiwheel::obj_antiwheel(const Birth& birth, double radius)
    : Wheel(birth, radius, antiwheel_friction, antiwheel_group, true) {}

void obj_antiwheel::on_step() {
    if (overlap_test()) {
        overlap = 0;
        // Contact also rearms a watch that was disarmed, so clearing `touch` lasts only until the
        // next overlap.
        touch = true;
    } else if (++overlap > patience && touch && on_track_lost) {
        on_track_lost();
    }
}
