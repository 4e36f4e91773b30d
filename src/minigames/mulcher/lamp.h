// The signal lamp by the conveyor, and the red flash that goes with its alarm.
#pragma once

#include "frame/actor.h"

class obj_red_lightning final : public Actor {
public:
    using Actor::Actor;

private:
    void on_draw(Painter& painter) override;
};

/// It keeps showing what it was last told.
class obj_mulcher_lighter final : public Actor {
public:
    using Actor::Actor;

    void show_neutral() { light_number = neutral; }
    void show_green() { light_number = green; }
    /// It takes several of these in a row to turn it red, so that a change of pedals sounds no alarm.
    void lean_to_red() { light_number = mix(light_number, red, red_leaning); }
    bool is_red() const { return same(light_number, red); }

private:
    static constexpr double neutral = 0;
    static constexpr double green = 1;
    static constexpr double red = 2;
    static constexpr double red_leaning = 0.9; ///< of the way, at each call

    void on_create() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;
    void blink();

    double light_number = neutral;
    double glow = 0;
    bool rising = true;
    bool snd_played = false; ///< the alarm has sounded in this rise of the glow
    Handle<obj_red_lightning> red_all;
};
