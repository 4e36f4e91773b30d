// The cartoons that build the playground. Their scenery is not part of their skeletons.
#pragma once

#include "frame/drawing/backdrop.h"
#include "stages/action/cartoon.h"

class obj_action_backgrounds final : public Backdrop {
public:
    using Backdrop::Backdrop;
};

class PlaygroundCartoon : public Cartoon {
public:
    using Cartoon::Cartoon;

protected:
    virtual void build_scenery() = 0;
    /// Puts up the picture behind, and moves the clouds from where they would be at `design_height`.
    void build_view(std::string_view picture, double design_height);

private:
    void on_create() override;
    double sound_pitch() const override { return hurried() ? hurried_speed : 1; }
    bool hums_while_hurried() const override { return false; }

    /// By then the cartoon has been lifted over the banner, and the clouds exist.
    Timer first_frame{*this, [this] { build_scenery(); }};
};

class obj_anim_tractor final : public PlaygroundCartoon {
public:
    using PlaygroundCartoon::PlaygroundCartoon;

private:
    void build_scenery() override;
};

class obj_anim_roller final : public PlaygroundCartoon {
public:
    using PlaygroundCartoon::PlaygroundCartoon;

private:
    void build_scenery() override;
};
