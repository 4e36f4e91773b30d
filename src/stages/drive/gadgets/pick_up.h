// Something that floats over the road, is taken by a tap or by driving past, and flies into the vehicle.
#pragma once

#include "frame/touch/receiver.h"
#include "stages/drive/on_the_road.h"

class PickUp : public OnTheRoad<mtObj> {
protected:
    enum class By { tap, driving_past };

    PickUp(const Birth& birth, Sprite picture, double size);

    bool taken() const { return fade_out > 0; }
    /// Runs once.
    virtual void on_taken(obj_car& car, By how) = 0;
    /// It has shrunk away, and is about to be removed.
    virtual void on_absorbed(obj_car&) {}

    void on_drive(obj_car& car) override;

private:
    void on_touch_down() override;
    void take(obj_car& car, By how);

    // A pick-up is taken (activated) once its fade begins; its IdleHint is its helpTimer.
    Frames fade_out = 0;
};
