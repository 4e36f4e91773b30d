// What lies in the clearing: stumps, trees and branches to grind, and rocks in the way.
#pragma once

#include "frame/actor.h"

class obj_vert;

/// A goal is drawn as one picture stretched over its four corners, so that pulling the corners into the
/// mulcher draws the picture into it.
class obj_mulcherGoal : public Actor {
public:
    using Actor::Actor;

    static constexpr double goal_scale = 0.85;
    /// A goal whose box crosses this margin at the right or the bottom of the scene is dropped.
    static constexpr double edge_margin = 20;

    int sprNmb = 0;
    // Top-left, top-right, bottom-left, bottom-right.
    Handle<obj_vert> uv1, uv2, uv3, uv4;

    /// The corners' places, in the order drawn.
    std::array<Vec2, 4> corners() const;

protected:
    /// Takes its sprite and frame.
    virtual void take_picture() = 0;
    /// How far the top of the picture is drawn aside from its corners, as leaves sway.
    virtual Vec2 sway() const { return {}; }

private:
    void on_create() override;
    void on_destroy() override;
    void on_draw(Painter& painter) override;

    Handle<obj_vert> corner(Vec2 at);
};

class obj_mulcherStamp final : public obj_mulcherGoal {
public:
    using obj_mulcherGoal::obj_mulcherGoal;

private:
    void take_picture() override;
};

class obj_mulcherTrees final : public obj_mulcherGoal {
public:
    using obj_mulcherGoal::obj_mulcherGoal;

private:
    void take_picture() override;
    void on_step() override { ++age; }
    Vec2 sway() const override;

    Frames age = 0;
};

class obj_mulcherBranch final : public obj_mulcherGoal {
public:
    using obj_mulcherGoal::obj_mulcherGoal;

private:
    void take_picture() override;
};

/// One corner of a goal's picture. While it is sucked in it stands between the mulcher and where it was
/// made, the nearer the mulcher the nearer to it.
// A goal's picture is drawn whole, warped by its four corners as they are drawn in, so no cell of it
// (obj_mulcherParts, with recx, recy and flyIn) flies on its own.
class obj_vert final : public Actor {
public:
    using Actor::Actor;

    static constexpr double suction_reach = 200;

    Handle<obj_mulcherGoal> papa;
    bool suckIn = false;

private:
    void on_create() override;
    void on_step() override;
};

/// A rock: it stops the mulcher with sparks, and is never ground.
class obj_mulcherRock final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
};
