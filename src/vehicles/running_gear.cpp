/*
 * Builds a vehicle's hull, hangs its wheels on spring joints, and then drives, moves and limits
 * them together. The constructor shapes and weighs the hull before it mounts the wheels, whose
 * joints attach to it. `mounts` is what the other methods share: its flags tell which motors to
 * switch and which wheels bear the vehicle. The front and back wheels must stay its first two
 * entries.
 */
#include "vehicles/running_gear.h"

namespace {

constexpr Vec2 axle_inset{50, 40.0 / 3};

// The hull is a sledge, whose ends slide over what the wheels cannot reach.
constexpr double belly_clearance = 14;
// Measured up from the lowest point of the slack back wheel. With that at 60, the belly is at 46,
// the nose's lower corner at 30 and the tail's at 12.
constexpr double nose_clearance = 30;
constexpr double tail_clearance = 48;
constexpr double roof_share = 0.7;

/// A driven wheel may turn this much faster than the top speed needs.
constexpr double wheel_slip = 1.15;
constexpr double most_wheel_turns = 100; ///< before a wheel's angle is set back

} // namespace

RunningGear::RunningGear(Actor& vehicle, const Chassis& chassis)
    : hull(vehicle), vehicle(vehicle), mass_offset(chassis.centre_of_mass) {
    // Taken relative to the vehicle's origin, as the wheel offsets and the hull's outline are.
    const Rect box = vehicle.box().moved(-vehicle.position);
    const Vec2 front = Vec2{box.right, box.bottom} - axle_inset + chassis.front.shift;
    const Vec2 back = Vec2{box.left + axle_inset.x, box.bottom - axle_inset.y} + chassis.back.shift;
    // Must be set before `shape_hull`, which reads it.
    slack_height = back.y + chassis.back.radius;
    shape_hull(box, front, back, chassis);

    const auto motor = [&](double speed) { return Motor{false, speed, chassis.torque}; };
    // `frontWheel`, `backWheel`, `middleWheel`, then the anti-wheels `afrontWheel` and `abackWheel`.
    mount<obj_wheel>(front, chassis.front.radius, motor(-wspeed), true);
    // Second on purpose: `ride_height` averages the first two mounts, and `front_on_track` reads
    // the first.
    mount<obj_wheel>(back, chassis.back.radius, motor(wspeed), false);
    if (chassis.middle_wheel)
        mount<obj_wheel>({0, back.y}, chassis.back.radius, motor(wspeed / 2), false);
    // The anti-wheels share the places and radii of the front and back wheels, but their motors
    // turn the other way.
    mount<obj_antiwheel>(front, chassis.front.radius, motor(wspeed), true);
    mount<obj_antiwheel>(back, chassis.back.radius, motor(-wspeed), false);
}

RunningGear::~RunningGear() {
    // The wheels are actors of their own, so they are removed explicitly.
    for (Mount& mount : mounts)
        mount.wheel.remove();
}

void RunningGear::shape_hull(const Rect& box, Vec2 front, Vec2 back, const Chassis& chassis) {
    // With the box's top at -100 the roof lies at -70, below the top of the picture.
    const double roof = box.top * roof_share;
    const Polygon outline{{box.left, roof},
                          {box.right, roof},
                          {box.right, slack_height - nose_clearance},
                          {front.x, slack_height - belly_clearance},
                          {back.x, slack_height - belly_clearance},
                          {box.left, slack_height - tail_clearance}};
    Fixture fixture{.shape = outline, .friction = 0, .restitution = 0, .group = solid_group};

    // Weighed once, to find the density that gives it the inertia of its real mass.
    hull.add(fixture);
    fixture.density = chassis.mass / hull.mass();
    // Without this the outline would be in the hull twice.
    hull.clear();
    hull.add(fixture);
    hull.set_mass(chassis.mass, chassis.centre_of_mass);
    hull.set_damping(0, chassis.angular_damping);
}

template <class Kind>
void RunningGear::mount(Vec2 offset, double radius, Motor motor, bool reverses) {
    Kind& wheel = vehicle.create<Kind>(vehicle.position + offset, vehicle.depth - 1, radius);
    // The last flag, `carries`, is true for `obj_wheel` only.
    mounts.push_back({wheel, Joint::wheel(hull, wheel.body, wheel.position, {0, 1}, {mFreq, dampRat}, motor),
                      reverses, std::is_same_v<Kind, obj_wheel>});
}

void RunningGear::drive(bool on) {
    for (Mount& mount : mounts)
        if (!mount.reverses)
            mount.joint.switch_motor(on);
}

void RunningGear::reverse(bool on) {
    for (Mount& mount : mounts)
        if (mount.reverses)
            mount.joint.switch_motor(on);
}

void RunningGear::watch_track(const std::function<void()>& on_lost) {
    for (Mount& mount : mounts)
        if (auto* watcher = dynamic_cast<obj_antiwheel*>(mount.wheel.get()))
            watcher->on_track_lost = on_lost;
}

void RunningGear::disarm_watch() {
    for (Mount& mount : mounts)
        if (auto* watcher = dynamic_cast<obj_antiwheel*>(mount.wheel.get()))
            watcher->touch = false;
}

// Anti-wheels do not count, even when they touch.
bool RunningGear::on_track() const {
    return std::ranges::any_of(
        mounts, [](const Mount& mount) { return mount.carries && mount.wheel->overlap_test(); });
}

double RunningGear::total_mass() const {
    double mass = hull.mass();
    for (const Mount& mount : mounts)
        mass += mount.wheel->body.mass();
    return mass;
}

// Undoes the hull's tilt first, so the height is measured along the vehicle's own upright.
double RunningGear::ride_height() const {
    const Placement frame{hull.position(), {1, 1}, -hull.rotation()};
    const auto foot = [&](const Mount& mount) {
        return frame.undo(mount.wheel->position).y + mount.wheel->radius;
    };
    return (foot(mounts[0]) + foot(mounts[1])) / 2;
}

void RunningGear::place(Vec2 position, double rotation) {
    // The wheels go before the hull, because their offsets are taken from where it still stands.
    for (Mount& mount : mounts) {
        const Vec2 offset = mount.wheel->body.position() - hull.position();
        mount.wheel->body.teleport(position + rotated(offset, hull.rotation() - rotation));
    }
    hull.teleport(position);
    hull.set_rotation(rotation);
}

void RunningGear::add_velocity(Vec2 change) {
    hull.set_velocity(hull.velocity() + change);
    for (Mount& mount : mounts)
        mount.wheel->body.set_velocity(mount.wheel->body.velocity() + change);
}

void RunningGear::set_velocity(Vec2 velocity) {
    hull.set_velocity(velocity);
    hull.set_spin(0);
    for (Mount& mount : mounts) {
        mount.wheel->body.set_velocity(velocity);
        // Matches rolling without slip: a speed of 300 on a radius of 30 is 10 radians, about 573
        // degrees.
        mount.wheel->body.set_spin(to_degrees(velocity.x / mount.wheel->radius));
    }
}

void RunningGear::set_enabled(bool enabled) {
    hull.set_enabled(enabled);
    for (Mount& mount : mounts)
        mount.wheel->body.set_enabled(enabled);
}

void RunningGear::govern(double forwards, double backwards) {
    const Vec2 ahead = heading();
    const double speed = hull.velocity().x * ahead.x + hull.velocity().y * ahead.y;
    // Corrects only the part along the heading, and only on the track: 700 against a limit of 500
    // adds -200.
    if (const double allowed = std::clamp(speed, -backwards, forwards); allowed != speed && on_track())
        add_velocity(ahead * (allowed - speed));
    // Read afresh after the correction above, and applied in the air too, but only to motion
    // toward positive x.
    if (const double across = hull.velocity().x; across > forwards)
        add_velocity({forwards - across, 0});

    for (Mount& mount : mounts) {
        Body& wheel = mount.wheel->body;
        // A limit of 300 on a radius of 30 allows 11.5 radians, about 659 degrees. Anti-wheels get
        // 0, so their spin is stopped at every call.
        const double top_spin = mount.carries ? to_degrees(forwards * wheel_slip / mount.wheel->radius) : 0;
        wheel.set_spin(std::clamp(wheel.spin(), -top_spin, top_spin));
        // Thousands of turns would wear the precision of its angle away.
        if (std::abs(wheel.rotation()) > most_wheel_turns * 360)
            wheel.set_rotation(0);
    }
}
