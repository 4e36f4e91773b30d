// The story's gauge: a little truck on its way to the flag. It also speaks the drive's first words.
#pragma once

#include "frame/actor.h"

class obj_pr_line final : public Actor {
public:
    using Actor::Actor;

    double current_pr = 0; ///< how far along the line the marker is

    void show_share(double share) { current_pr = std::clamp(share, 0.0, 1.0) * size().x; }
    bool is_speaking() const;

private:
    void on_create() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    void speak();

    Timer greeting{*this, &obj_pr_line::speak};
    SoundInstance sound_start;
};
