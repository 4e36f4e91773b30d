// The cartoons that build the supermarket, after the mulcher's has cleared its site.
#pragma once

#include "stages/action/cartoon.h"

/// It loses its ball half way, leaves for the assembly, and comes back mended to finish.
class obj_anim_destroyer final : public Cartoon {
public:
    using Cartoon::Cartoon;

private:
    static constexpr int breakdown_phase = 3;

    int first_phase() const override { return state().after_fix ? breakdown_phase + 1 : 0; }
    int idle_number() const override { return std::min(phase, breakdown_phase); }
    double sound_pitch() const override;
    void end_phase() override;
};

class obj_anim_truck final : public Cartoon {
public:
    using Cartoon::Cartoon;
};

class obj_anim_airPlatform final : public Cartoon {
public:
    using Cartoon::Cartoon;

    void make_room_for_banner() override { lift_by(80, 80); }
};

/// It shrinks to clear the banner, so its outermost columns are stretched to fill a wide display.
class obj_anim_loader final : public Cartoon {
public:
    using Cartoon::Cartoon;

    void make_room_for_banner() override;

private:
    void on_create() override;
    void on_draw(Painter& painter) override;

    OwnedSprite copy_column(double x, double origin_x) const;

    OwnedSprite borders_spr_1;
    OwnedSprite borders_spr_2;
};
