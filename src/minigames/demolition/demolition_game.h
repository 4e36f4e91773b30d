// The destroyer's job: the child swings a wrecking ball into a house of wall blocks until it is gone.
#pragma once

#include <vector>

#include "frame/actor.h"
#include "frame/drawing/backdrop.h"
#include "minigames/demolition/houses.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"

class obj_actWall;

/// The set-up of `rm_destroy`.
void set_up_demolition(Game& game);
/// The developers' empty scene `rm_destroy_ed1`.
void set_up_demolition_editor(Game& game);

/// The physics world of this scene. The engine moves a body at most 2 m an update, so at 11 px a metre
/// and two updates a frame the ball flies at 44 px a frame at most. The ball of radius 27 then weighs
/// under 4 kg, and the release push, which acts until the ball is past the anchor, sends it off faster the
/// longer the drag: at about 21 px a frame from a drag just long enough to push, at 44 from one of 260 px
/// or more. At a scale of 7.7 every push left at the one speed of 31 px a frame, and at 16 already the
/// shortest push flew at over 60, out past the chain's length. The gravity swings the hanging ball in
/// about three seconds. One update a frame until the ball comes, which asks for two.
inline constexpr PhysicsSettings demolition_physics{
    .pixels_per_metre = 11, .gravity = {0, 66.5}, .sub_steps = 1};

/// The heights of a house's placements are squeezed while the banner shows.
double layout_factor(Game& game);
/// The stored difficulty; a value that names none plays as the middle one.
Difficulty demolition_difficulty(const Game& game);

/// Builds one house a visit, keeps the progress bar, and at the house's end goes on to the next house or
/// ends the story.
class obj_demolMain final : public Actor {
public:
    explicit obj_demolMain(const Birth& birth);

    static constexpr int house_count = 5;
    static constexpr Frames house_end_wait = seconds(1);

    struct House {
        const HouseBlocks* blocks;
        StoreyHeights floors;
    };

    Handle<Actor> build;
    std::array<House, house_count> build_array{};
    int cur_build = 0;
    int cnt = 0;
    double pr_add = 0;
    int hit = 0;
    Frames ending = -1;

    /// Dust, which the blocks and pieces throw up where they are hit or land.
    void burst_dust(const Rect& area, int count);
    /// The house index in the analytics' words: "home_" and its number.
    std::string home() const;
    /// The house ends at once, without analytics.
    void skip_house();
    int last_story_house() const;

private:
    void on_step() override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;

    void build_house(double k, bool lower_blocks);
    void end_house();
    void next_house();
    void story_end(bool with_analytics);
    void switch_house(int by);

    HouseTables tables;
    ParticleSystem sowdust;
    /// Set to the square around each spot that bursts.
    Emitter emitCloud;
};

/// The picture behind the scene, loaded at run time.
class obj_demolBG final : public Backdrop {
public:
    explicit obj_demolBG(const Birth& birth);
};

/// The ground the pieces land on; it draws nothing.
class obj_floorDem final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_draw(Painter&) override {}

    Body body{*this};
};

/// What stands where the house stood: its foundation, seen once the pieces have gone.
class obj_buildBG final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;
};

/// The foreman who watches from the right of the site: he waves the machine in, stands easy and waves
/// the machine off.
class SiteForeman final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_step() override;
    /// His cone, then him.
    void on_draw(Painter& painter) override;
};
