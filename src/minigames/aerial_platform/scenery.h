// The layers of the street that scroll behind and in front of the platform.
#pragma once

#include "frame/drawing/loaded_sprites.h"
#include "minigames/aerial_platform/street_piece.h"

/// A stretch of road with the grass below it; the two of them leapfrog to stay under the camera.
class obj_platformRoad final : public Actor {
public:
    using Actor::Actor;

    static constexpr double width = 1440;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_scene_end() override;

    OwnedSprite picture;
    Frames sway_clock = 0;
};

/// The town far behind the street; it moves at a tenth of the camera's speed.
class obj_platformTownBG final : public Actor {
public:
    using Actor::Actor;

    static constexpr double width = 2882;
    static constexpr double parallax = 0.9;

private:
    void on_create() override;
    void on_step() override;
    void on_scene_end() override;

    OwnedSprite picture;
};

/// A bush right in front, passing faster than the street.
class obj_platformFrontBush final : public Actor {
public:
    using Actor::Actor;

    static constexpr double parallax = 0.5;

private:
    void on_create() override;
    void on_step() override;
};

class obj_clodBG final : public Actor {
public:
    using Actor::Actor;

    double xx = 0;  ///< drifted so far
    double spd = 0; ///< drift a frame
    double lay = 1; ///< share of the camera's motion that it follows

private:
    void on_create() override;
    void on_step() override;
};

/// A piece of the street's scenery, from its map: its own picture, where and as deep as the map puts it.
class obj_platformDec final : public obj_streetPiece {
public:
    using obj_streetPiece::obj_streetPiece;

    int street = 0; ///< which laying of the street it belongs to, from 0

private:
    void on_step() override { follow_drag(); }
    void on_draw(Painter& painter) override;
};
