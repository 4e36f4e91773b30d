// The bulldozer's building site: the child steers the bulldozer into a rock pile and then to the dump
// truck, among workers who get out of its way.
#pragma once

#include "frame/actor.h"
#include "frame/help/help_hand.h"
#include "platform/audio/audio.h"
#include "platform/motion/grid_path.h"
#include "platform/physics/body.h"

#include <memory>

/// The set-up of `rm_tractor_minigame`.
void set_up_bulldozer_site(Game& game);

/// The physics of the site: nothing falls, and the solver is thorough, since the bulldozer is steered by
/// setting its speed every frame.
inline constexpr PhysicsSettings site_physics{
    .pixels_per_metre = 50, .gravity = {0, 0}, .sub_steps = 1, .iterations = 30};

/// What the builder's `create_fixture` gives an entity.
struct FixtureKind {
    enum Shape { sprite_box = 0, bounding_box = 1, circle = 2 };
};

/// Gives the entity's body one shape: a box of its sprite, of its bounding box, or a circle as wide as the
/// sprite; a shape made this way before is replaced.
void create_fixture(Entity& entity, Body& body, int kind = FixtureKind::sprite_box, double scale = 1,
                    double density = 0, double friction = 0.2, int group = 0);

/// Builds one of the two layouts of the site, keeps the path grid on which workers flee, shows the hint
/// arrow and speaks the tutorial.
class obj_tractor_creation_controll final : public Actor {
public:
    explicit obj_tractor_creation_controll(const Birth& birth);

    static constexpr Frames help_wait = seconds(8);
    static constexpr Frames help_showing = seconds(3);
    static constexpr Vec2 grid_corner{0, -100};
    static constexpr double grid_cell = 20;

    int lvl = 1;
    std::unique_ptr<PathGrid> grid;
    SoundInstance tutor_voice_1;
    SoundInstance tutor_voice_2;
    bool tutor_voice_1_started = false;

    /// Timer 0: the second voice and the hand on the stick. Timer 1: the horn's hint.
    Timer stick_hint{*this, &obj_tractor_creation_controll::on_stick_hint};
    Timer horn_hint{*this, &obj_tractor_creation_controll::on_horn_hint};

    /// A path of the grid, with diagonal steps; of length 0 when there is none.
    Path path_between(Vec2 from, Vec2 to) const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_draw_end(Painter& painter) override;
    void on_scene_end() override;

    void build_layout();
    void make_grid();
    void on_stick_hint();
    void on_horn_hint();
    void hide_help();

    OwnedSprite spr_tip;
    int help_counter = help_wait;
    bool show_help = false;
    Vec2 help_coords;
    double help_sin_pos = 0;
    Timer help_timer{*this, &obj_tractor_creation_controll::hide_help};
};

/// The builder of the scene, or null.
obj_tractor_creation_controll* site_builder(const World& world);
