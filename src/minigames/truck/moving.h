// The moving platforms: rope lifts, rails, swinging arms and diagonal lifts. Each frame owns one part, a
// fixed body that the frame puts along its travel in every frame; the truck adds the part's speed itself.
#pragma once

#include "minigames/truck/frames.h"
#include "platform/audio/audio.h"

class obj_truck_moving_frame;

/// The base of the moving parts.
class obj_platform_moving_parent : public Actor {
public:
    obj_platform_moving_parent(const Birth& birth, std::string_view kind_word, Sound sound);
    ~obj_platform_moving_parent() override;

    Body body{*this};
    Handle<obj_truck_moving_frame> static_pl_id;
    bool seted_move_speed = false;
    double x_prew = 0;
    double y_prew = 0;                          ///< its y at the truck's last late step
    const std::string_view name_platform_event; ///< "up_down", "left_right", "rotated" or "diagonal"
    const Sound sound_id;
    bool platform_appeared = false;
    std::array<int, 4> array_stages_move{1, 0, 0, 0};
    int current_check_stage = 1;
    Handle<obj_platforms_parent> prew_element;
    Handle<obj_platforms_parent> next_element;
    bool sended_loop_event = false;
    double position_on_travel = 0; ///< the frame's `move_pos`, for drawing (`position`)

    /// Its picture's width, which its fixture spans.
    double width() const { return size().x; }
    void sound_on();
    void sound_off();
    void check_ev_stage();

protected:
    void on_create() override;
    void on_destroy() override;
    void on_scene_end() override { remove(); }
    void on_early_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

private:
    SoundInstance audio_emmiter;
    bool emitter_enabled = false;
    bool audio_started = false;
    Handle<obj_truck_platform_right_border> right_border_collide;
};

class obj_truck_platform_up_down_move final : public obj_platform_moving_parent {
public:
    explicit obj_truck_platform_up_down_move(const Birth& birth);
};
class obj_truck_platform_left_right_move final : public obj_platform_moving_parent {
public:
    explicit obj_truck_platform_left_right_move(const Birth& birth);
    double distance = 360;

private:
    void on_draw(Painter& painter) override;
};
class obj_truck_platform_rotated_move final : public obj_platform_moving_parent {
public:
    explicit obj_truck_platform_rotated_move(const Birth& birth);
};
class obj_truck_platform_diagonal_move_part final : public obj_platform_moving_parent {
public:
    explicit obj_truck_platform_diagonal_move_part(const Birth& birth);

private:
    void on_draw(Painter& painter) override;
};

/// The base of the four moving frames: the travel along an eased curve, with a pause at each end.
class obj_truck_moving_frame : public obj_platforms_parent {
public:
    using obj_platforms_parent::obj_platforms_parent;

    static constexpr bool is_move_platform = true;

    Handle<obj_platforms_parent> prew_platform;
    Handle<obj_platforms_parent> next_platform;
    Handle<obj_platform_moving_parent> platform;
    double move_pos = 0;
    double move_speed = 0;
    Frames sleep_time = 60;
    Frames sleep_counter = 0;

    /// Hands the neighbours to the part.
    void init_next();
    /// Back to the start of the travel, still, waiting to be started again.
    virtual void set_start_position() = 0;
    /// The speed at which the truck starts it.
    virtual double start_speed() const = 0;
    const Body* standing_body() const override { return platform ? &platform->body : nullptr; }
    /// Where the part rests before it is started: a respawn above it lands there.
    virtual Vec2 start_of_travel() const = 0;

protected:
    /// The swinging arm moves its part in the early step, before the parts test what they touch; the
    /// others move theirs in the step.
    bool moves_early = false;

    void on_early_step() override;
    void on_step() override;
    void on_destroy() override;
    /// Puts the part where the curve has brought it.
    virtual void place_part(double travel) = 0;
    // Each kind eases along its own curve, the move_curv_channel.
    virtual double eased(double position) const = 0;
    /// Where the sound runs: all the way, or short of the ends (the diagonal lift).
    virtual bool sounds_at(double position) const { return position > 0; }
    virtual void edit() {}
    void move_part();
    /// With the debug view on: the two ends of the part's travel, and the chaining point.
    void draw_travel(Painter& painter, Vec2 from, Vec2 to) const;
};

class obj_truck_platform_up_down_static final : public obj_truck_moving_frame {
public:
    explicit obj_truck_platform_up_down_static(const Birth& birth);

    double move_y_top = -300;
    double move_y_bottom = -300;
    double distance_move = 0;
    bool is_final = false;
    /// The gantry hangs from the roof on two rods, this far either side of the lift's middle, unless a
    /// ceiling lamp hangs in the way (`rod_reach`).
    static constexpr double hanger_reach = 165;
    /// How far either side of the middle the rods hang: where a lamp would hang on a rod, or touch it,
    /// both rods come in past it or go out to the ends of the bar, so the lamp hangs clear beside them.
    double rod_reach() const;

    std::string_view name() const override { return "obj_truck_platform_up_down_static"; }
    void init_object(const Value& record, double last_x) override;
    std::string get_object_data() const override;
    Vec2 get_right_top_position() const override;
    void set_start_position() override;
    double start_speed() const override { return 0.015; }
    Vec2 start_of_travel() const override { return {position.x, position.y + move_y_top}; }
    void set_move_y_bottom(double value);
    /// Stands on the floor line, half its width right of `chaining`, its top stop at that height.
    void stand_from(Vec2 chaining);

private:
    void on_create() override;
    void set_up_part();
    void place_part(double travel) override;
    double eased(double at) const override;
    void edit() override;
    void on_draw(Painter& painter) override;
};

class obj_truck_platform_left_right_static final : public obj_truck_moving_frame {
public:
    explicit obj_truck_platform_left_right_static(const Birth& birth);

    double min_x = 0;
    double max_x = 0;
    double distance = 0;
    double width = 0;

    std::string_view name() const override { return "obj_truck_platform_left_right_static"; }
    void init_object(const Value& record, double last_x) override;
    std::string get_object_data() const override;
    Vec2 get_right_top_position() const override;
    void set_start_position() override;
    double start_speed() const override;
    Vec2 start_of_travel() const override { return {min_x, position.y - 4}; }
    void stand_from(Vec2 chaining);

private:
    void on_create() override;
    void set_up_part();
    void place_part(double travel) override;
    double eased(double at) const override;
    void edit() override;
    void on_draw(Painter& painter) override;
    double drawn_width() const { return width * scale.x; }
};

class obj_truck_platform_rotated_static final : public obj_truck_moving_frame {
public:
    explicit obj_truck_platform_rotated_static(const Birth& birth);

    static constexpr double radius = 120;
    static constexpr double post_top = 131; ///< the pivot lies this far below the post's top

    double center_y = -300;
    double min_angle = 179;
    double max_angle = 0;
    double heigth = 0;     ///< the editor's post height at a scale of 1: its sprite's
    Vec2 temp_last_xy;     ///< the editor's chaining point, kept for re-aiming the arm
    double dist_angle = 0; ///< the editor's sweep from `min_angle` to `max_angle`

    std::string_view name() const override { return "obj_truck_platform_rotated_static"; }
    void init_object(const Value& record, double last_x) override;
    std::string get_object_data() const override;
    Vec2 get_right_top_position() const override;
    void set_start_position() override;
    double start_speed() const override { return 0.01; }
    Vec2 start_of_travel() const override { return pivot() + polar(radius, min_angle); }
    Vec2 pivot() const { return {position.x, position.y + center_y}; }
    void stand_from(Vec2 chaining);

private:
    void on_create() override;
    void set_up_part();
    void place_part(double travel) override;
    double eased(double at) const override;
    void edit() override;
    void on_draw(Painter& painter) override;
    void aim_from(Vec2 chaining);
};

class obj_truck_platform_diagonal_static final : public obj_truck_moving_frame {
public:
    explicit obj_truck_platform_diagonal_static(const Birth& birth);

    Body body{*this};
    int move_index = 1;
    // max_pos - min_pos is distance_x, distance_y.
    Vec2 max_pos;
    Vec2 min_pos;

    std::string_view name() const override { return "obj_truck_platform_diagonal_static"; }
    void init_object(const Value& record, double last_x) override;
    std::string get_object_data() const override;
    Vec2 get_right_top_position() const override;
    double reference_x() const override { return body.position().x; }
    void set_start_position() override;
    double start_speed() const override { return 0.02 * move_index; }
    Vec2 start_of_travel() const override { return move_index < 0 ? max_pos : min_pos; }
    /// Its set-up: the mirror, the part, the columns.
    void set_up();
    /// In the editor: from the chaining point.
    void stand_from(Vec2 chaining);

private:
    void on_create() override;
    void on_key_down(Key key) override;
    void place_part(double travel) override;
    double eased(double at) const override;
    bool sounds_at(double position) const override { return position > 0 && position < 0.98; }
    void on_draw(Painter& painter) override;

    double left_bottom_beam_height_scale = 1;
    double right_bottom_beam_height_scale = 1;
    double right_top_beam_height_scale = 1;
};

/// Whether an entity is one of the moving frames.
inline obj_truck_moving_frame* as_moving(Entity* entity) {
    return dynamic_cast<obj_truck_moving_frame*>(entity);
}
