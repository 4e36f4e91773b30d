// The speed bonus, and the stars that hang over a balance board.
#pragma once

#include "frame/help/help_hand.h"
#include "frame/help/idle_hint.h"
#include "stages/drive/gadgets/pick_up.h"

class obj_bonus final : public PickUp {
public:
    explicit obj_bonus(const Birth& birth);

    bool hlp = false; ///< a hand points it out

private:
    bool left_behind(const obj_car&) const override;
    void on_drive(obj_car& car) override;
    void on_taken(obj_car& car, By how) override;
    void on_absorbed(obj_car& car) override;
    void on_destroy() override { hand.remove(); }
    void on_draw(Painter& painter) override;

    IdleHint hint{120};
    Handle<obj_help_hand> hand;
    bool ground_tested = false;
};

// A star that is not driven through just goes (is_erase) with the road.
class obj_star_race final : public OnTheRoad<Actor> {
public:
    explicit obj_star_race(const Birth& birth);

private:
    void on_drive(obj_car& car) override;

    bool ground_tested = false;
};
