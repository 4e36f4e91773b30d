// The pedals and the action button, at the camera's lower corners.
#pragma once

#include "frame/help/help_hand.h"
#include "frame/help/idle_hint.h"
#include "frame/touch/receiver.h"

class obj_car;

/// It is held while the finger that went down on it is still over it.
class obj_raceUI : public mtObj {
public:
    bool endRace = false;

    void pin_to_camera();

protected:
    /// `corner` is 0 or 1 on each axis; `inset` leads from that corner of the camera to the control.
    obj_raceUI(const Birth& birth, Sprite picture, Vec2 corner, Vec2 inset);

    /// Once in each frame of the race.
    virtual void operate(obj_car& car) = 0;
    bool pressed() const { return held() && mt_over && !endRace; }
    bool pressed_or(Key key) const;
    void show_hint(Cue cue);
    void dismiss_hands();

    Vec2 hand_offset;
    double hand_size = 1;

private:
    void on_touch_down() override;
    // The dispatcher has run by now, and the vehicle has not.
    void on_early_step() override;

    Vec2 corner;
    Vec2 inset;
    Handle<obj_help_hand> hand;
    SoundInstance voice;
};

class obj_raceAcc final : public obj_raceUI {
public:
    explicit obj_raceAcc(const Birth& birth);

private:
    void operate(obj_car& car) override;
    void on_draw(Painter& painter) override;

    IdleHint hint;
    bool first_tap = false;
    bool down = false;
};

class obj_RaceAct final : public obj_raceUI {
public:
    explicit obj_RaceAct(const Birth& birth);

    // Only a fresh press calls on_action_pressed, so a hold opens one ram window (one_touch).
    bool help = false; ///< show the hint in the next frame

private:
    void operate(obj_car& car) override;
};

/// The reverse pedal, which no drive has.
class obj_raceDec final : public obj_raceUI {
public:
    explicit obj_raceDec(const Birth& birth);

private:
    void operate(obj_car& car) override;
    void on_draw(Painter& painter) override;
};

/// Puts the home button and the controls where they belong on the camera.
void scr_objects_camera_race_update(World& world);
