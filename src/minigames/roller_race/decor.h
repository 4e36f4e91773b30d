// What stands behind and beside the roller race's road: sky, clouds, hills, and three things that the
// scene can hold but does not make: a level bar, a barrier and a pickup.
#pragma once

#include "frame/actor.h"
#include "frame/motion/slide.h"
#include "platform/graphics/sprites.h"

/// Also fills the sides of a display wider than the picture, where it goes on just as it stands.
class RaceBackdrop : public Actor {
public:
    using Actor::Actor;

protected:
    void on_draw_beside_view(Painter& painter, const Rect&) override { on_draw(painter); }
};

/// Keeps its place on the screen, drifting slowly left, and comes back from the right.
class obj_dumCloud final : public RaceBackdrop {
public:
    using RaceBackdrop::RaceBackdrop;

    double spd = 0;  ///< drift a frame
    double step = 0; ///< drift so far
    double ysh = 0;  ///< vertical shift
    double ycof = 1; ///< how much of the camera's height it follows

private:
    /// After the runner has moved the camera, so that the cloud keeps its place on the screen exactly.
    void on_late_step() override;
};

/// Fixed to the camera.
class obj_skyPR final : public RaceBackdrop {
public:
    using RaceBackdrop::RaceBackdrop;

private:
    void on_create() override;
    void on_early_step() override;
    void on_scene_end() override { remove(); }
    void on_destroy() override;

    OwnedSprite sky;
};

/// A far hill, at four tenths of the camera's move, which comes round again 2880 further on.
class obj_firstHill final : public RaceBackdrop {
public:
    using RaceBackdrop::RaceBackdrop;

private:
    void on_step() override;
};

/// A stretch of near hills, at half the camera's move, drawn from `items` where `item` is set.
class obj_pigHill final : public RaceBackdrop {
public:
    using RaceBackdrop::RaceBackdrop;

    struct Item {
        Sprite image;
        double angle = 0;
        Vec2 scale{1, 1};
        Vec2 offset;
    };

    std::vector<Item> items;
    std::vector<bool> item;
    double ysh = 0;

private:
    void on_step() override;
    void on_draw(Painter& painter) override;
};

/// A level bar on the overlay that eases in what is added to `progressAdd`, and locks once full.
class obj_prog_race final : public Actor {
public:
    explicit obj_prog_race(const Birth& birth);

    double progress = 0;
    double progressAdd = 0;
    bool locked = false;

private:
    void on_step() override;
    void on_draw(Painter&) override {}
    void on_draw_overlay(Painter& painter) override;

    Slide change;
};

/// The finish straight at the end of a closed road, its onlookers cheering, where the road block stands.
class RaceFinish final : public RaceBackdrop {
public:
    using RaceBackdrop::RaceBackdrop;

    /// Lines the road that far back from its end with flag poles, bunting and more onlookers, each standing
    /// on the road's top where it is. Those who would stand behind the roller resting with its middle at
    /// `roller_rest` step on ahead of it, so that it hides none of them.
    void line_straight(double length, double roller_rest);

private:
    void on_create() override;
};

/// One more flag pole along the finish straight, with its bunting, balloons and onlookers.
class RaceOnlookers final : public RaceBackdrop {
public:
    /// One of the two groups of onlookers, which take turns along the straight.
    RaceOnlookers(const Birth& birth, Sprite onlookers);

    static constexpr std::array<std::string_view, 3> fans{"fan_boy", "fan_mum", "fan_girl"};
    /// Where one of them stands along the road.
    double fan_x(std::size_t fan) const;
    void step_aside(std::size_t fan, double to_x);

private:
    void on_create() override;

    Sprite onlookers;
    std::array<double, fans.size()> stepped_aside{};
};

/// A road block; the runner passes it unharmed.
class obj_barrier final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
};

/// A pickup that the runner takes away on touching it. It has no picture of its own.
class obj_pigItem final : public Actor {
public:
    using Actor::Actor;
};
