// The sky, and the clouds that drift across it.
#pragma once

#include "frame/drawing/backdrop.h"

class obj_BGairplatform final : public Backdrop {
public:
    explicit obj_BGairplatform(const Birth& birth);
};

/// Spreads six layers of clouds over the scene's band of sky, all at its own depth.
class obj_cloud_controller final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
};

/// Drifts away from where it was made, at whatever height it is given.
class obj_one_cloud final : public Actor {
public:
    using Actor::Actor;

    double spd = 0;

private:
    void on_create() override;
    void on_step() override;

    double drifted = 0;
};

/// The older cloud, which comes back from the right when it has left on the left.
class obj_cloud final : public Actor {
public:
    using Actor::Actor;

    double spd = 0;
    double lay = 1; ///< its layer's share of that speed

private:
    void on_create() override;
    void on_step() override;
};

/// Makes a sky full of older clouds.
class obj_cloudParalax final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override { first_frame.start(1); }

    void make_clouds();

    Timer first_frame{*this, &obj_cloudParalax::make_clouds};
};
