// The older warehouse job: a forklift drives along a long floor and shelves ten boxes, one after another,
// while the child's taps lift each box up to its shelf's marked level.
#pragma once

#include "assets/minigames/warehouse.h"
#include "frame/actor.h"
#include "frame/touch/receiver.h"
#include "platform/particles/particle_system.h"

#include <array>

class obj_boxWH;
class obj_carWH;

/// The hall as authored: taller than a wide display's picture, so that a wide display frames the forklift
/// nearly as a tablet does, showing more of the hall at its sides, and no display blows it up.
inline constexpr Vec2 warehouse_scene_size{1024, 672};

/// The set-up of `rm_warehouse`.
void set_up_warehouse(Game& game);

/// Makes the forklift, the ten shelves with their boxes and the first scenery; keeps the foreground and
/// the buttons in step with the camera.
class obj_controlWH final : public Actor {
public:
    explicit obj_controlWH(const Birth& birth);

    static constexpr int goal_count = 10;
    static constexpr double shelfDepth = 10;
    static constexpr double boxDepth = 9;

    /// By box kind: its picture, the outline its shelf shows, and how far one tap lifts it.
    static constexpr std::array box_arr{spr_box_1, spr_box_2, spr_box_3, spr_box_4, spr_box_5};
    static constexpr std::array box_stroke_arr{spr_box_1_stroke, spr_box_2_stroke, spr_box_3_stroke,
                                               spr_box_4_stroke, spr_box_5_stroke};
    static constexpr std::array weith{-25.0, -22.0, -20.0, -12.0, -10.0};
    static constexpr std::array shelf_arr{spr_storage_1, spr_storage_2, spr_storage_3};

    Handle<obj_carWH> car;
    std::array<Handle<obj_boxWH>, goal_count> box;
    Camera& cam;   ///< the scene's camera
    double cx = 0; ///< its x at the last step

private:
    void on_step() override;
    void on_late_step() override;
    void on_scene_start() override;
    void on_draw(Painter&) override {}
    void on_draw_beside_view(Painter& painter, const Rect& beside) override;

    /// The board that the progress bar hangs on, in front of the racks and behind the forklift: the bar lies
    /// on a calm face of its own while the hall passes behind it.
    class BarBoard final : public Component {
    public:
        explicit BarBoard(obj_controlWH& controller) : Component(controller), controller(controller) {}

    private:
        const double* draw_depth() const override { return &depth; }
        void on_draw(Painter& painter) override;

        static constexpr double depth = 5;
        obj_controlWH& controller;
    };
    BarBoard bar_board{*this};
};

/// A shelf, whose marked level pulses until its box has been set down on it.
class obj_shelf final : public Actor {
public:
    using Actor::Actor;

    static constexpr double first_level = 41;
    static constexpr double level_gap = 122;

    int polka = 0;
    double polkay = 0;
    Sprite stroke;
    bool active = true;
    Handle<obj_boxWH> box;
    double curv_pos = 0;

    double level_line() const { return position.y - first_level - level_gap * polka; }
    /// The shelf and, until its box is set down, its marked level as it pulses now.
    void draw_marked(Painter& painter) const;

private:
    void on_create() override { polkay = level_line(); }
    void on_draw(Painter& painter) override;
};

class obj_boxWH final : public Actor {
public:
    using Actor::Actor;

    Handle<obj_shelf> shelf;
    double weight = 0;
    bool active = false;
    bool search = false;
    bool polka_off = false;

    /// Squashes and springs back once, as a box does when it is set down.
    void settle() { settling = 0; }
    /// Wobbles on the forks, at least this much, dying down after.
    void wobble(double amount) { wobbling = std::max(wobbling, amount); }

private:
    void on_step() override;

    static constexpr int settle_frames = 16;
    int settling = settle_frames;
    double wobbling = 0;
    double wobble_phase = 0;
};

/// The forklift. It drives and lifts by itself; the child's taps only lift the box while it waits.
class obj_carWH final : public mtObj {
public:
    explicit obj_carWH(const Birth& birth);

    static constexpr double drawn_scale = 0.8;
    static constexpr double column_top = -136;
    static constexpr double platform_top = -292;

    double colum_up = 0, colum_shift = 0;
    double platform_up = 0, platform_shift = 0;
    double angl = 0;
    double lift = 0;
    double curv_posy = 0;
    double move_to_load = 0;
    double startx = 0;
    double curv_pos = 0;
    double curve_speed = 0.05;
    double lift_up = 0;
    double imp_up = 0;
    bool upp = false;
    double start_load = 0;
    Handle<obj_boxWH> goal;
    int goal_number = 0;
    int goal_count = obj_controlWH::goal_count;
    bool ending = false;

    double column_offset() const { return colum_up + colum_shift; }
    double platform_offset() const { return platform_up + platform_shift; }

private:
    void on_create() override;
    void on_scene_start() override { start_load = 1; }
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_scene_end() override;

    void follow_with_camera();
    void step_lift();
    void step_drive();
    void step_taps();
    void step_load();
    void carry();
    void drive_by(double length, double speed);
    void take_in_shifts();
    void show_hand();
    bool ignores_touch() const;
    void next_box();
    void end_job();
    /// Dust from the wheels while it drives.
    void raise_dust();
    /// A puff of dust under a box set down on its shelf.
    void puff_under(const obj_boxWH& box);
    /// While the forks wait for taps: it strains, shivers and puffs smoke while taps
    /// lift, and watches its box wobble and shed dust while the forks sink.
    void act_out_waiting();
    void pose_face();
    bool straining() const { return upp && lift_up < 0; }
    bool sinking() const { return upp && lift_up >= 0 && platform_up < 0; }

    SoundInstance lift_snd, move_snd, engine_snd;
    bool forks_were_up = false;
    /// Behind the forklift, in front of the boxes and shelves.
    ParticleSystem dust{*this, 1};
};

/// The long backdrop, laid again ahead of the forklift with fresh scenery. It draws the hall's conveyor with
/// its parcels and the cats that ride it.
class obj_bg_WH final : public Actor {
public:
    using Actor::Actor;

    /// The strip's three tiles, from its place on.
    void draw_tiles(Painter& painter) const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override { draw_tiles(painter); }
};

/// Traffic cones and stacks of tyres along the floor.
class obj_whDecor : public Actor {
public:
    using Actor::Actor;

protected:
    void on_create() override;
    void on_step() override;
};

/// Goods on a pallet that pass in front at twice the scene's speed; the controller moves them.
class obj_whDecorPar final : public Actor {
public:
    using Actor::Actor;
};

/// A lamp that swings from the roof, with dust drifting in its light.
class obj_lamp : public Actor {
public:
    using Actor::Actor;

    double curv_pos = 0;

protected:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

private:
    /// In front of the hall's back wall, behind the racks.
    ParticleSystem motes{*this, 11};
};

/// A lamp in a dark hall: it darkens all around its cone of light.
class obj_lampExp final : public obj_lamp {
public:
    using obj_lamp::obj_lamp;

    double l = 0;
    double d = 0;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
};
