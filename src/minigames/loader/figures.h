// Who watches the loader's throws, and what hangs and stands around them.
#pragma once

#include "frame/drawing/backdrop.h"
#include "platform/particles/particle_system.h"

/// The foreman: he praises a box that reaches the goal vehicle, and scolds one that breaks.
class obj_Loader_prorab final : public Actor {
public:
    using Actor::Actor;

    static constexpr int praise_after = 20;

    bool play_true = false;
    int counter_play_true_sound = 0;

    void set_anim_true();
    void set_anim_wrong();
    void snd_stp();

private:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw(Painter&) override {}
    void on_scene_end() override { remove(); }

    SoundInstance curr_snd;

    /// He and his lookout stand at the gallery's near edge, behind its front rail: the second loader and its
    /// stack pass behind them both, so that he stays in sight, and a lamp hangs behind his helmet when he
    /// jumps.
    class Picture final : public Component {
    public:
        explicit Picture(obj_Loader_prorab& foreman) : Component(foreman), foreman(foreman) {}

    private:
        const double* draw_depth() const override { return &depth; }
        void on_draw(Painter& painter) override;

        static constexpr double depth = -0.5;
        obj_Loader_prorab& foreman;
    };
    Picture picture{*this};
};

/// A lamp that hangs from the roof and swings, each out of step with the others.
class obj_loader_lamp final : public Actor {
public:
    using Actor::Actor;

    static constexpr double curve_speed = 0.003;
    static constexpr double swing = 5;

    double curv_pos = 0;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override { remove(); }
};

/// The warehouse hall behind the loader.
class obj_bg_LC final : public Backdrop {
public:
    explicit obj_bg_LC(const Birth& birth);

private:
    /// The hall's end column, seen only on the widest displays: in front of the second loader, which waits
    /// behind it, and behind the home button in the corner.
    class EndColumn final : public Component {
    public:
        explicit EndColumn(Entity& hall) : Component(hall) {}

    private:
        const double* draw_depth() const override { return &depth; }
        void on_draw(Painter& painter) override;

        static constexpr double depth = 0.5;
    };
    EndColumn end_column{*this};
};

/// The dust that a breaking box throws up, and the puff under one that lands.
class obj_loader_dust final : public Actor {
public:
    /// In front of the boxes, behind the goal vehicles.
    static constexpr double dust_depth = -6;
    /// Behind the stack on the table.
    static constexpr double on_the_table_depth = 2;

    explicit obj_loader_dust(const Birth& birth)
        : Actor(birth), dust(*this, dust_depth), on_the_table(*this, on_the_table_depth),
          beside_the_stack(*this, dust_depth) {}

    void burst(const Rect& area, int count);
    /// The puff of a box that broke on the table: half of it rises behind the stack standing there, and half
    /// bursts in front beside the stack, on the side where the box came down, and blows away from it, so that
    /// the break is seen whole and no puff hangs over the stack's bottom box.
    void burst_on_the_table(const Rect& area, int count);

    int puffs_in_front() const { return dust.count(); }
    int puffs_behind_the_stack() const { return on_the_table.count(); }
    int puffs_beside_the_stack() const { return beside_the_stack.count(); }

private:
    void on_draw(Painter&) override {}
    void on_scene_end() override { remove(); }

    ParticleSystem dust;
    ParticleSystem on_the_table;
    ParticleSystem beside_the_stack;
};
