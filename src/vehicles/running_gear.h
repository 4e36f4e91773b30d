// A driving vehicle's hull, wheels, springs and motors, which move as one thing.
#pragma once

#include "platform/physics/joint.h"
#include "vehicles/chassis.h"
#include "vehicles/wheels.h"

/// A member of the vehicle, which stands level and has its sprite and scale when this is made.
class RunningGear {
public:
    RunningGear(Actor& vehicle, const Chassis& chassis);
    ~RunningGear();

    Body hull;

    /// The motors of the back and middle wheels, and those of the front wheel, which turn the other way.
    void drive(bool on);
    void reverse(bool on);

    /// The off-track watch calls this when the track has not been touched for too long.
    void watch_track(const std::function<void()>& on_lost);
    /// Until the track is touched again.
    void disarm_watch();
    bool on_track() const;
    bool front_on_track() const { return mounts.front().wheel->overlap_test(); }

    double total_mass() const;
    /// How far below the hull's origin the wheels end, as the springs are now and when they are slack.
    double ride_height() const;
    double slack_ride_height() const { return slack_height; }
    /// Clockwise from level, within half a turn.
    double tilt() const { return angle_between(0, hull.rotation()); }
    Vec2 heading() const { return polar(1, -hull.rotation()); }

    /// Where a force must act if it is not to tip the vehicle onto its nose.
    Vec2 centre_of_mass() const { return hull.position() + rotated(mass_offset, -hull.rotation()); }

    // These take the wheels along.
    void place(Vec2 position, double rotation);
    void add_velocity(Vec2 change);
    void set_velocity(Vec2 velocity);
    void set_enabled(bool enabled);
    /// The motors know no top speed. Call this in every frame to hold them to one, forwards and backwards.
    void govern(double forwards, double backwards);

private:
    struct Mount {
        Handle<Wheel> wheel;
        Joint joint; ///< `frontWheel_j`, `backWheel_j`, `middleWheel_j`, `afrontWheel_j` or `abackWheel_j`
        bool reverses = false;
        bool carries = false;
    };

    void shape_hull(const Rect& box, Vec2 front, Vec2 back, const Chassis& chassis);
    template <class Kind>
    void mount(Vec2 offset, double radius, Motor motor, bool reverses);

    Actor& vehicle;
    std::vector<Mount> mounts;
    Vec2 mass_offset;
    double slack_height = 0;
};
