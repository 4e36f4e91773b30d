// The unseen wheels that a driving vehicle rolls on.
#pragma once

#include "vehicles/track_piece.h"

class Wheel : public Actor {
public:
    Body body{*this};
    const double radius;

    /// It touches a track piece; props and debris do not count.
    bool overlap_test() const { return body.overlapping<TrackPiece>() != nullptr; }

protected:
    Wheel(const Birth& birth, double radius, double friction, int group, bool sensor = false);
};

class obj_wheel final : public Wheel {
public:
    obj_wheel(const Birth& birth, double radius);
};

/// Turns against its wheel, so that the motor does not rear the vehicle up, and touches nothing. It also
/// watches whether the vehicle is still on the track.
class obj_antiwheel final : public Wheel {
public:
    obj_antiwheel(const Birth& birth, double radius);

    static constexpr Frames patience = seconds(6);

    /// Runs in each frame beyond its patience, until the watch is disarmed.
    std::function<void()> on_track_lost;
    Frames overlap = 0; ///< since it last touched the track
    bool touch = true;  ///< the watch is armed

private:
    void on_step() override;
};
