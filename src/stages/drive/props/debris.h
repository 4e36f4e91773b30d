// The pieces of a burst prop, which tumble about and fade.
#pragma once

#include "stages/drive/on_the_road.h"
#include "stages/drive/props/prop_kinds.h"
#include "vehicles/prop_parts.h"

class obj_box1;
class obj_mulcherRace;

class obj_climbPart final : public OnTheRoad<Actor> {
public:
    obj_climbPart(const Birth& birth, const PropPart& part, const Entity& prop, Chips chips, Frames life);

    Body body{*this};
    Frames start; ///< of life left

    /// The wrecking ball passes. A piece is not knocked again for half a second.
    void knock_from(Vec2 point);
    /// Null lets it go again.
    void be_drawn_into(obj_mulcherRace* drum);

private:
    bool left_behind(const obj_car& car) const override;
    void on_drive(obj_car& car) override;

    void move_to_intake();

    Chips chips; ///< what the mulcher makes of it, by its prop's sprite (papaSpr)
    Handle<obj_mulcherRace> mulcher;
    Frames hitCounter = 0;
};

/// Replaces the prop's picture by its parts. Blown apart, they fly much farther.
void scatter_debris(const obj_box1& prop, std::span<const PropPart> parts, Chips chips, bool blown_apart);
