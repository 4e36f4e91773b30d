// The steel bridge that climbs from the road to a jump, and comes down again.
#pragma once

#include "stages/drive/on_the_road.h"

// A beam's decoration flags (draw_supporting_beam, create_ugolok, left_down, right_up, start_steel,
// end_steel) are read from its row: its support and its ramp end. It is drawn where it lies, so it needs no
// xoffs, and it keeps no _draw_list.
struct BeamRow {
    /// What stands under a beam's far end.
    enum class Support { none, on_the_road, level, crest, foot_of_climb, landing, brow };
    enum class Ramp { none, start, end };

    double slope = 0; ///< counter-clockwise
    Support support = Support::none;
    Ramp ramp = Ramp::none;
    bool bonus_after = false;
    bool sensor = false;
    double gap_before = 0;
};

class obj_beam final : public OnTheRoad<TrackPiece> {
public:
    /// `tmp_rv` is the height of the road below.
    obj_beam(const Birth& birth, const BeamRow& row, double tmp_rv);

    Vec2 far_end() const { return position + polar(size().x, angle); }

private:
    void on_draw(Painter& painter) override;

    void draw_steel(Painter& painter) const;
    void draw_support(Painter& painter) const;
    void draw_leg(Painter& painter, Vec2 top) const;

    BeamRow row;
    double tmp_rv;
};

/// Lies under the jump. A vehicle that falls through it finds the bridge no longer in its way.
class obj_beam_sensor final : public OnTheRoad<Actor> {
public:
    explicit obj_beam_sensor(const Birth& birth);

    bool is_collided = false;

private:
    void release_bridge();

    Body body{*this};
};

/// Answers where it ends.
Vec2 create_beam_bridge(World& world, Vec2 start, double road_height);
