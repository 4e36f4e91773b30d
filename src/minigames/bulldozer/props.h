// What stands on the building site: the rock pile, the dump truck, the excavator, the tower crane, the
// wheelbarrow, the sand heap, the cement bag, the walls and the plain props.
#pragma once

#include "frame/audio/engine_sounds.h"
#include "minigames/bulldozer/horn.h"
#include "platform/motion/sequence.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/body.h"

#include <vector>

/// A prop with no behaviour of its own, sometimes solid.
class obj_tractor_decor : public Actor {
public:
    obj_tractor_decor(const Birth& birth, Sprite shown);

    Body body{*this};
};

/// What the bulldozer scoops: its alpha is what is left of it. Its body senses, so the blade goes in.
class obj_tractor_target_rocks final : public Actor {
public:
    using Actor::Actor;

    Body body{*this};

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
};

/// Takes the blade's load once the pile is gone, then drives off the top of the screen, which ends the
/// level.
class obj_tractor_truck final : public Actor {
public:
    explicit obj_tractor_truck(const Birth& birth);

    static constexpr double unload_cone = 40;
    static constexpr double drive_off_speed = 3;
    static constexpr double gone_above = 50;

    double cargo_alpha = 0;
    bool game_ended = false;
    Vec2 parked_at; ///< where it stood to be loaded
    Body body{*this};

    /// The bulldozer's blade is close enough, and turned toward it.
    bool in_reach_of_blade() const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;

    void end_level(bool with_events);

    EngineSounds engine;
    ParticleSystem chips{*this, depth - 1};
};

/// Drives up off the site once it hears the horn, and stays there.
class obj_tractor_exavator final : public obj_parent_horn_detection {
public:
    explicit obj_tractor_exavator(const Birth& birth);

    bool is_hear_horn = false;
    Body body{*this};

    void on_horn() override { is_hear_horn = true; }

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;

    static constexpr double move_to_y = -64;
    double curv_pos = 0;
    double shift_lines = 0;
};

/// Swings its boom to and fro; when the crane's worker arrives it carries it along the boom into the sand.
class obj_tractor_tower_crane final : public Actor {
public:
    explicit obj_tractor_tower_crane(const Birth& birth);

    static constexpr double min_angle = 57;
    static constexpr double max_angle = 90;
    static constexpr std::string_view layer = "tower_crane";

    /// The crane's worker has arrived: one last swing, with the worker on the boom.
    void take_worker();

private:
    enum class State { move_to_max, move_to_min, stay, nothing };

    void on_create() override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;

    void swing();
    void work_out_span();
    void on_message(std::string_view message);

    State state = State::move_to_max;
    State prew_state = State::nothing;
    double curv_pos = 0;
    double start_angle = 0;
    double diff = 0;
    int counter_wait = 50;
    bool is_fin_move = false;
    bool sprite_shown = true;
    Handle<Sequence> climb;
    ParticleSystem ps_cran;
};

/// Pushed by its worker, filled with sand, and picked up on the blade once the bulldozer touches it.
class obj_tractor_wheelbarrow final : public Actor {
public:
    explicit obj_tractor_wheelbarrow(const Birth& birth);

    bool back_to_angle = false;
    bool fill = false;
    double sand_alpha = 0;
    Timer tilt_back{*this, [this] { back_to_angle = true; }};
    Timer start_fill{*this, [this] { fill = true; }};

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
};

/// The sand heap of the second layout, with its outline of five shapes.
class obj_tractor_decore_sand final : public obj_tractor_decor {
public:
    explicit obj_tractor_decore_sand(const Birth& birth);

private:
    void on_create() override;
};

/// The cement bag that its worker drops; the bulldozer pushes it about.
class obj_tractor_cement final : public Actor {
public:
    using Actor::Actor;

    Body body{*this};

private:
    void on_create() override;
};

/// A wall of the site. Both layouts' walls are made; only those of the layout being played are solid.
class obj_traktor_wall : public Actor {
public:
    using Actor::Actor;

    Body body{*this};

private:
    void on_draw(Painter&) override {}
};

class obj_traktor_wall_rect final : public obj_traktor_wall {
public:
    obj_traktor_wall_rect(const Birth& birth, Vec2 size);
};

class obj_traktor_wall_circle final : public obj_traktor_wall {
public:
    obj_traktor_wall_circle(const Birth& birth, double radius);
};

/// A row of cones with a tape between them, set out along an edge wall that stands inside the view, where
/// the site's own edge lies beyond the screen: the bulldozer stops against the cones that the child sees.
class obj_traktor_edge_cones final : public Actor {
public:
    /// `area` is the strip between the wall's face and the screen's edge, in scene units.
    obj_traktor_edge_cones(const Birth& birth, const Rect& area);

    /// Where the cones stand, from one end of the row to the other.
    std::vector<Vec2> cones() const;
    double radius() const;

    const Rect area;

private:
    void on_draw(Painter& painter) override;
};
