// The country behind the road, which passes more slowly the farther away it is.
#pragma once

#include "frame/actor.h"
#include "platform/graphics/sprites.h"

/// Something that moves with the camera by its share `dep`: at 1 it stays where it is on the screen.
class ParallaxLayer : public Actor {
public:
    ParallaxLayer(const Birth& birth, double dep) : Actor(birth), dep(dep) {}

    const double dep;

    void scroll(Vec2 camera_corner, double car_x);

protected:
    /// The vehicle is that far beyond it.
    virtual void on_passed_by(double /*distance*/) {}
};

/// The plain colour behind everything.
class obj_background final : public Actor {
public:
    using Actor::Actor;

private:
    void on_draw(Painter& painter) override;
};

class obj_ParalaxDecor final : public ParallaxLayer {
public:
    /// With `sprArray`, it comes round again as one of those once it is left behind.
    obj_ParalaxDecor(const Birth& birth, double dep, Sprite picture, std::span<const Sprite> sprArray = {});
    /// Keeps a picture that was loaded for it.
    obj_ParalaxDecor(const Birth& birth, OwnedSprite picture);

private:
    void on_passed_by(double distance) override;
    void on_draw(Painter& painter) override;

    std::span<const Sprite> sprArray;
    OwnedSprite spr;
};

class obj_clodBGRace final : public ParallaxLayer {
public:
    /// The layers count from 0, the nearest.
    obj_clodBGRace(const Birth& birth, int layer);

private:
    void on_step() override { start_position.x += spd; }
    void on_passed_by(double distance) override;

    double spd;
};

void create_backdrop(Game& game);
void create_clouds(Game& game, double car_y);
void scroll_backdrop(World& world, Vec2 camera_corner);
