// The two lids over a tunnel's ramps, and the button that opens them.
#pragma once

#include "stages/drive/gadgets/pick_up.h"

class obj_shutter final : public OnTheRoad<TrackPiece> {
public:
    enum class End { entrance, exit };

    obj_shutter(const Birth& birth, End end);

    Handle<obj_shutter> partner; ///< the exit's, which the entrance's turns with itself

    /// Shuts the exit's lid, which stands ajar until it has an entrance to open it.
    void pair_with(obj_shutter& exit);
    void open();
    /// Opens as the vehicle comes near.
    void arm();
    /// Props that touch it from now on vanish.
    bool is_triggered() const { return phase != Phase::closed; }
    bool is_open() const { return phase == Phase::open; }

private:
    enum class Phase { closed, armed, turning, open };

    void on_drive(obj_car& car) override;
    void on_draw(Painter& painter) override;

    void turn();
    void turn_to(double share);

    // The entrance (is_first_shutter) drives the pair; Phase::armed is wait_to_approach.
    End end;
    Phase phase = Phase::closed;
    double curv_pos = 0;
};

class obj_downhill_up_shtr_btn final : public PickUp {
public:
    obj_downhill_up_shtr_btn(const Birth& birth, obj_shutter& entrance);

private:
    void on_taken(obj_car& car, By how) override;

    Handle<obj_shutter> shutter_id;
};
