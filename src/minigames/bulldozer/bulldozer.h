// The bulldozer and the floating stick that steers it.
#pragma once

#include "frame/audio/engine_sounds.h"
#include "frame/touch/receiver.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/body.h"

class obj_tractor_wheelbarrow;

/// The track marks and footprints on the site.
extern const ParticleType pt_tractor_wheels;
/// Bits of rock and dust that fly where a load is scooped or tipped.
extern const ParticleType pt_rock_chips;
extern const ParticleType pt_rock_dust;

/// How a heap is drawn for what is left of it: it shrinks, and only its last bit fades.
Look heap_look(double left, double angle = 0);
/// A gentle rise and fall, for whatever stands and breathes.
Vec2 breathing(const Entity& entity);
/// The glow of a roof beacon, which pulses while its vehicle stands and while it works.
void draw_beacon(Painter& painter, const Entity& vehicle, Vec2 offset);
/// Eyes that look ahead and blink now and then, `offset` from `place` along the vehicle's heading, or along
/// `facing` for a part of it that turns on its own.
void draw_eyes(Painter& painter, const Entity& vehicle, Vec2 offset, Vec2 place);
void draw_eyes(Painter& painter, const Entity& vehicle, Vec2 offset, Vec2 place, double facing, double size);

/// A physics body that the stick steers: its front wheels turn toward the stick, its body follows them,
/// and its blade scoops the rock pile when it drives into it head-on.
class obj_tractor final : public Actor {
public:
    explicit obj_tractor(const Birth& birth);

    static constexpr double horn_distance = 86;
    static constexpr double len_to_cargo = 67;
    static constexpr double dead_zone = 10;
    static constexpr double top_speed = 5;
    static constexpr double full_stick = 45;
    static constexpr double scoop_step = 0.02;

    double wheel_direcrion = 20;
    double alpha_cargo = 0;
    Handle<obj_tractor_wheelbarrow> wheelbarrow;
    ParticleSystem part_sys{*this};
    ParticleSystem chips{*this, depth - 2};
    Body body{*this};

    /// Whether the blade is scooping the pile this frame.
    bool scooping() const { return effect_sound_up_trget.has_value(); }

private:
    void on_create() override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;
    void on_destroy() override;

    void make_shape();
    bool scoop();
    void effect_sound_off();
    void stand();

    static constexpr Vec2 left_wheel_pos{23, -33};
    static constexpr Vec2 right_wheel_pos{23, 33};
    static constexpr Vec2 wheel_pos_1{-80, -40};
    static constexpr Vec2 wheel_pos_2{-80, 40};
    static constexpr Vec2 wheelbarrow_pos{36, 20};

    EngineSounds engine;
    std::optional<SoundInstance> effect_sound_up_trget;
    Vec2 left_wheel_global_pos;
    Vec2 right_wheel_global_pos;
    int part_create_counter = 2;
};

/// The floating stick on the left half of the camera: it goes to wherever a finger lands there.
class obj_traktor_control final : public mtObj {
public:
    explicit obj_traktor_control(const Birth& birth);

    static constexpr double reach = 32;

    bool pressed = false;
    Vec2 pressed_xy;
    double dir_to_mouse = 0;
    double dist_to_mouse = 0;
    bool bol_release = true;
    Vec2 point_draw_static_joystick;

private:
    void on_create() override;
    void lay_out();
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
};
