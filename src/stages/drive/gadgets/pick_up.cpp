/*
 * Flies a taken object into the vehicle over a count of frames, with hooks for subclasses at the
 * start and at the end. A count of 0 means not taken.
 */
#include "stages/drive/gadgets/pick_up.h"

namespace {

constexpr ByDifficulty<double> dist_check{500, 160, 160};
constexpr Frames flight_time = 20;
constexpr Frames swells_until = 15;
constexpr double swelling = 0.06;
constexpr double shrinking = 0.11;
constexpr double fading = 0.01;
constexpr Vec2 pull{0.4, 0.2};
/// Once it shrinks it slips in behind the vehicle, into it, and never covers the cab and the driver.
constexpr double tucked_behind = 0.05;

} // namespace

PickUp::PickUp(const Birth& birth, Sprite picture, double size) : OnTheRoad(birth) {
    set_sprite(picture);
    scale = uniform(size);
}

void PickUp::take(obj_car& car, By how) {
    if (taken())
        return;
    // Set before on_taken, so taken() already holds inside the hook.
    fade_out = flight_time;
    mt_enable = false;
    on_taken(car, how);
}

void PickUp::on_touch_down() {
    if (race_car)
        take(*race_car, By::tap);
}

void PickUp::on_drive(obj_car& car) {
    if (distance(car.box(), position) < dist_check[difficulty()])
        take(car, By::driving_past);
    if (!taken())
        return;
    position += scaled(car.position - position, pull);
    // Counts 19 to 16 swell, adding 0.24; from 15 on it shrinks, and a scale of 1 reaches 0 before
    // the end.
    const bool swelling_still = --fade_out > swells_until;
    scale = uniform(std::max(scale.x + (swelling_still ? swelling : -shrinking), 0.0));
    if (!swelling_still)
        depth = car.depth + tucked_behind;
    alpha -= fading;
    // Removed at 1, because at 0 it would count as untaken again.
    if (fade_out == 1) {
        on_absorbed(car);
        remove();
    }
}
