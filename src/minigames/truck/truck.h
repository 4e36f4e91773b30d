// The truck of the warehouse course: a body on three wheels and two antiwheels, driven by the pedals, with
// the camera, the box flights, the respawn and the final hand-over.
#pragma once

#include "frame/audio/sounds.h"
#include "minigames/truck/frames.h"
#include "minigames/truck/moving.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/joint.h"

#include <vector>

class obj_truck_box;

/// A wheel that carries the truck on the platforms.
class obj_truck_wheel final : public Actor {
public:
    using Actor::Actor;
    Body body{*this};
    bool is_low = false;

    void set_up(double radius);

private:
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;
};

/// Hangs where a wheel hangs, turns against it and touches nothing: the truck and the platforms feel each
/// other through it.
class obj_truck_antiwheel final : public Actor {
public:
    obj_truck_antiwheel(const Birth& birth, double radius);
    Body body{*this};
    bool is_first_whell = false;

private:
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;
};

/// Covers the truck's upper body: running into a moving part or a slanted block asks for a respawn.
class obj_truck_restore_box final : public Actor {
public:
    using Actor::Actor;
    Body body{*this};

private:
    void on_create() override;
    void on_step() override;
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;
};

/// One box on the bed, or on its way to the waiting truck.
struct BoxFlight {
    Handle<obj_truck_box> box;
    double t = 0;
    Vec2 start;           ///< on screen at the pick-up; in the scene at the hand-over
    double threshold = 0; ///< at the hand-over: how far the box must fly before the next one starts
    Vec2 offset;          ///< on screen at the pick-up
    bool sound_played = false;
    int slot = 0;
};

/// Draws a vehicle of the course, small on the screen, with a firm line of `rim` all round it; `glow`, a
/// slot of soft light, is left out of the line.
void draw_rimmed(Painter& painter, Actor& vehicle, Colour rim, std::string_view glow = {});

class obj_truck_pltf_car final : public Actor {
public:
    explicit obj_truck_pltf_car(const Birth& birth);
    ~obj_truck_pltf_car() override;

    static constexpr Vec2 art_scale{-0.32, 0.32};
    static constexpr double torque = 22;
    /// The motors' speed: how fast they drive the truck along the course, in px a second, and so its top
    /// speed. Each motor turns its wheel a little faster than that needs, and no faster, so that it grips
    /// and never rears the truck up; the truck is held to it, so that it never flies over the last lift.
    static constexpr double wspeed = 520;
    static constexpr double whRad = 18;
    static constexpr double speed_move_boxes = 0.035;
    /// Frames from a fall onto the floor to the respawn, and from the final stretch's first block to the
    /// drive in.
    static constexpr int respawn_delay = 10;
    static constexpr int taxi_delay = 10;
    /// A truck set back on its wheels is lifted this far, a little forward and up clear of what it lay on.
    static constexpr Vec2 righting_lift{10, -150};
    /// The left edge of the view once the camera has come to rest on the truck where it stands.
    double view_left_at_rest() const;

    struct Gear {
        explicit Gear(Actor& owner) : hull(owner) {}
        Body hull;
        Handle<obj_truck_wheel> frontWheel, backWheel, centerWheel;
        Handle<obj_truck_antiwheel> afrontWheel, abackWheel;
        Joint frontWheel_j, backWheel_j, centerWheel_j, afrontWheel_j, abackWheel_j;
    } gear{*this};
    Handle<obj_truck_restore_box> restore_box;

    Handle<obj_platform_moving_parent> current_colide_obj;
    double temp_save_speed = 0;
    double prev_addeded_speed = 0;
    Handle<obj_platform_moving_parent> speed_addeded_inst;
    Handle<obj_platform_moving_parent> current_all_whell_collide_platform_id;
    Handle<obj_platforms_parent> collide_static_id;
    Handle<obj_platform_moving_parent> check_event_for_id;
    Handle<obj_platforms_parent> saved_platform_for_respawn;

    bool restore_car = false;
    bool start_couter_restore = false;
    int counter_restore_car = respawn_delay;
    bool restore_with_ground = false;
    bool sound_touch_ground_played = false;
    int angle_counter_restore = 0;
    int counter_stay_car = 0;
    bool acc_pressed = false;
    bool dec_pressed = false;

    std::vector<BoxFlight> list_progress;
    bool move_boxes_to_other_car = false;
    int truck_level_n = 1;
    bool final_prew_collision = false;
    int prew_auto_taxiing_counter = taxi_delay;
    double final_speed_x = 0;
    bool finish_go = false;
    int finish_counter = 20;
    int respawns = 0; ///< every respawn, whatever asked for it

    void restore();
    bool check_collision_first_block() const;
    /// The truck has gone beyond the first block of the final stretch, over it or past it.
    bool past_first_block() const;
    void lock_buttons();
    /// The accelerator's motors: back wheel, back antiwheel and centre wheel.
    void drive_motors(bool on);
    /// The brake's motors: front wheel and front antiwheel.
    void brake_motors(bool on);
    void add_speed_x(double change);
    void set_speed_x(double speed);
    double speed_x() const { return gear.hull.velocity().x; }

    bool all_wheels_on(const Body& body) const;
    /// A wheel rests on a frame or a moving part.
    bool stands_on_something() const;
    bool any_wheel_on(const Body& body) const;
    bool an_antiwheel_on(const Body& body) const;
    bool back_antiwheel_on(const Body& body) const;
    /// A wheel rests on the part and another on a frame or part beside it, not on the part.
    bool straddles(const Body& part) const;
    /// Moves the body with its wheels.
    void carry_to(Vec2 point) override { place_all(point); }
    /// Every box of the bed leaves for the waiting truck.
    void hand_over_boxes();

private:
    void on_create() override;
    void on_early_step() override;
    void on_step() override;
    void on_late_step() override;
    void on_key_down(Key key) override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override { remove(); }

    void easy_mode_rule();
    void remember_respawn_platform();
    void engine_sounds();
    void pick_up_boxes();
    void ground_touch();
    void respawn();
    void standing_still();
    void upside_down();
    void find_static_platform();
    void stage_analytics();
    void follow_with_camera();
    void place_controls();
    void drift_damping();
    void carry();
    /// Whether an antiwheel stands on a frame or a moving part.
    bool on_a_platform() const;
    /// The part that carried the truck, while the truck is still above it and on nothing else: dropped onto a
    /// part that starts under it, the truck bounces clear of it, and goes along with it all the same. Else it
    /// would fall behind, and landing it would take the part's whole speed once more on top of what it kept.
    obj_platform_moving_parent* bouncing_over(obj_platform_moving_parent* part) const;
    /// The part whose speed the truck takes in this frame, if any.
    obj_platform_moving_parent* carrier() const;
    bool bears_middle(const obj_platform_moving_parent& part) const;
    /// A wheel or an antiwheel rests on the body, or hangs just above it.
    bool rests_on(const Body& body) const;
    void reseat_wheels();
    void join_wheels();
    void boxes_on_bed();
    void boxes_to_other_car();
    void final_approach();
    void story_end();
    void place_all(Vec2 at);
    std::vector<Body*> bodies();
    void follow_down(const obj_platform_moving_parent& part);

    double camera_move = -120;
    double max_camera_y = 0;
    /// The low level's rule holds the truck on a moving part: its left wall and the pedals' lock.
    bool held_by_easy_rule = false;
    SoundInstance move_sound;
    SoundInstance engine_sound;
    ParticleSystem ps_car;
    Emitter pe_hide_smoke;
    /// The puff that the truck drops in through after a respawn; it stays where it was blown.
    ParticleSystem ps_arrival;
};
