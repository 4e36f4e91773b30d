// What the seven race vehicles have in common: driving, the boost, the camera and the stop at the finish.
#pragma once

#include "frame/audio/engine_sounds.h"
#include "platform/skeleton/skeleton.h"
#include "stages/drive/cars/exhaust.h"
#include "stages/drive/cars/recovery.h"
#include "vehicles/running_gear.h"

class obj_box1;

class obj_car : public Actor {
public:
    RunningGear gear;
    Recovery recovery{*this};

    bool acc = false;    ///< the accelerator was held in this frame
    bool accR = false;   ///< the reverse pedal is held
    bool acting = false; ///< the action button is held
    Frames bonusAcc = 0; ///< of boost left
    int first_crash = 0; ///< props broken so far

    bool boosting() const { return bonusAcc > 0; }
    bool its_pushed() const { return recovery.somersaulting(); }
    void restore() { recovery.restore(); }

    /// The accelerator says in every frame whether it is held.
    void accelerate(bool held);
    /// The action button has just been pressed.
    virtual void on_action_pressed() {}
    /// A prop touches the hull.
    virtual void on_bump(obj_box1& prop);
    /// Where its tool flings fresh debris away from, if it does.
    virtual std::optional<Vec2> debris_blast() const { return {}; }

    void start_boost_sound();
    // The exhaust keeps the bonus burst's emitter, pe_bonusSpeed.
    void part_bonus_burst() { exhaust.sparkle(); }
    /// After each frame's physics.
    void lead_camera();

protected:
    obj_car(const Birth& birth, Vehicle kind);
    obj_car(const Birth& birth, Vehicle kind, const Chassis& chassis);

    /// The tool's step, after the vehicle's own.
    virtual void work() {}
    /// The animation to play now.
    virtual std::string_view wanted_animation() const;
    /// Puffs, or flames while it is boosting.
    virtual void smoke();
    /// Beyond the usual top speed.
    virtual bool surging() const { return boosting(); }

    void on_create() override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    /// For those with an upright pipe: a trail of puffs, or flames alone.
    void smoke_from_stack();
    bool moving() const;
    /// How it is drawn: lower than its body, by as much as puts the pictured wheels on the road.
    Placement drawn() const;
    /// A point given from the drawn origin, as it turns with the vehicle.
    Vec2 drawn_at(Vec2 offset) const { return drawn().position + rotated(offset, angle); }
    // The skeleton hands over bone states itself, with no bmap.
    Vec2 get_bone(std::string_view bone) const { return skeleton().bone_position(bone, drawn()); }
    /// The prop's left edge lies no more than `ahead` before the nose and `behind` past it.
    bool at_nose(const obj_box1& prop, double ahead, double behind) const;
    bool in_ram_zone(const obj_box1& prop) const;

    // kind stands for transport_name and tran_name; the exhaust decides for itself who smokes (is_truck).
    const Vehicle kind;
    Exhaust exhaust{*this};
    double accForce = 30;
    bool accelerating = false; ///< `acc`, kept for the rest of the frame

private:
    Actor& dressed(Vehicle as);
    void boost();
    void help_uphill();
    void govern();
    void roll_out();
    void stop_at_finish();

    EngineSounds engine;
    SoundInstance booost_sound;
    double top_speed = 0;
    Frames rolling_out = 0;
    bool first_hit = false;

    // A long flight ends with a thump: dust from under the wheels and a squash that bounces and settles.
    // The dust is drawn here, with no random numbers, so that a landing leaves the road ahead as it was.
    void land();
    double squash() const;
    void draw_landing_dust(Painter& painter) const;
    Frames flying = 0;
    Frames since_landing = -1;
    Vec2 landed_from, landed_to; ///< the wheels' line as they touched down
};
