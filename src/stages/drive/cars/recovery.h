// All that brings a race vehicle back onto its wheels and on its way. There is no reverse and no losing,
// so whatever stops it for good would strand the child.
#pragma once

#include "platform/math/numbers.h"

class obj_car;

class Recovery {
public:
    explicit Recovery(obj_car& car) : car(car) {}

    int restores = 0;

    void step(bool accelerating);
    /// Clears the road around the vehicle, lifts it and holds it level until it lands.
    void restore();
    /// A balance board has thrown it.
    void start_somersault();
    bool somersaulting() const { return poise == Poise::somersault; }
    /// Thrown or lifted, and not yet down on its wheels.
    bool coming_down() const { return poise != Poise::free; }

private:
    enum class Poise { free, somersault, settling };

    /// Counts the frames of trying in which the vehicle has not got `reach` further.
    struct Headway {
        double reach;
        double mark = 0;
        Frames stuck_for = 0;

        Frames count(double x, bool trying);
    };

    void watch_for_upset();
    void watch_headway(bool accelerating);
    void watch_for_wheelie(bool accelerating);
    bool shove_prop();
    bool is_below_all_track() const;
    void stabilization_car();
    void stabilization_before();
    void keep_upright();

    obj_car& car;
    // The poise says whether it is settling (need_stabil); turn_left is what is left of curr_stab_angle's
    // turn.
    Poise poise = Poise::free;
    double turn_left = 0;
    Frames angle_counter_restore = 0;
    Frames airborne = 0;
    Frames nose_up = 0; ///< since the front wheel left the track
    Headway crawl{200};
    Headway stall{60};
};
