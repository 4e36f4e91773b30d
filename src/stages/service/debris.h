// A branch or a broken part that comes off the vehicle, and ends in the bucket or out of the picture.
#pragma once

#include "frame/motion/slide.h"
#include "frame/touch/receiver.h"

class ServiceScenario;

/// Its scenario hears when it has gone.
class obj_servGarbige : public mtObj {
public:
    obj_servGarbige(const Birth& birth, ServiceScenario& car, Sprite picture);

    Frames delay = 0;      ///< it waits this long before it moves at all
    double toss_share = 1; ///< of the usual height of the toss into the bucket

    /// Goes to the bucket as soon as the vehicle stands still and there is one.
    void throw_away() { phase = Phase::due; }
    /// Sinks straight down first.
    void drop_by(double way);
    void roll_out();

    bool on_vehicle() const { return phase == Phase::stuck || phase == Phase::due; }

protected:
    // It follows the vehicle's position itself, so it keeps no deltX and deltY.
    Handle<ServiceScenario> car;

private:
    // Phase::rolling is rollOut, to target (move_toX, move_toY from source); drop is the sinking, with its
    // progress (drop_spd) from its start (drYstart).
    enum class Phase { stuck, due, dropping, falling, rolling };

    void on_step() override;
    void on_destroy() override;

    void begin_fall();
    void fall();
    void roll();
    bool advance();

    Phase phase = Phase::stuck;
    Slide drop;
    Vec2 source;
    Vec2 target;
    double curv_pos = 0;
};
