// The horn button, and what hears it.
#pragma once

#include "frame/touch/receiver.h"
#include "platform/audio/audio.h"

/// Everything that hears the horn. A detector whose hearing circle meets the bulldozer's horn circle
/// runs its horn hook; each decides for itself whether to react.
class obj_parent_horn_detection : public Actor {
public:
    using Actor::Actor;

    double radius_to_hear_horn = 1;

    virtual void on_horn() {}

protected:
    void on_scene_end() override { remove(); }
};

/// The workers, who all hear the horn.
class obj_parent_humans : public obj_parent_horn_detection {
public:
    using obj_parent_horn_detection::obj_parent_horn_detection;
};

/// Sounds the horn, and wakes every detector in earshot; while the horn sounds a press only pulses it.
class obj_tractor_horn_btn final : public mtObj {
public:
    explicit obj_tractor_horn_btn(const Birth& birth);

    static constexpr Frames pulse = 15;

private:
    void on_create() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    bool pressed = false;
    int counter_pressed = 0;
    double drawn_scale = 1;
    std::optional<SoundInstance> horn_sound_id;
};

/// Whether a detector at that point, with that hearing radius, hears a horn sounded there.
bool hears_horn(Vec2 bulldozer, Vec2 detector, double radius_to_hear_horn);
