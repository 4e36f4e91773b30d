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

/// A piece of the street's scenery, from its map.
class obj_platformDec final : public obj_streetPiece {
public:
    using obj_streetPiece::obj_streetPiece;

    /// A street lamp stands at the kerb: it is drawn in front of the houses and trees of its own depth,
    /// which would otherwise hide all of it but a head floating over their roofs.
    bool at_the_kerb() const;
    /// A garland hangs on a bridge's face, and is drawn in front of it, behind the vehicle and its worker.
    bool on_a_bridge() const;
    /// What it is drawn as: trees and bushes on the front lawn have their own pictures.
    Sprite picture() const;
    /// How tall a tree on the lawn grows, as a share of its full height, so as to hide no goal behind it.
    double grown(Sprite lawn_tree) const;
    /// Where its picture covers, as drawn.
    Rect drawn_box() const;
    /// A house or shop drawn small on the front lawn.
    bool lawn_building() const;
    /// It is left out of the picture: drawn, it would stand in front of a goal or of a building on the
    /// lawn and hide it.
    bool stands_aside() const;

private:
    void on_step() override {
        follow_drag();
        ++sway_clock;
    }
    void on_draw(Painter& painter) override;
    void draw_yard(Painter& painter) const;

    Frames sway_clock = 0; ///< the lawn's trees and bushes sway in the breeze

    class AtTheKerb final : public Component {
    public:
        explicit AtTheKerb(obj_platformDec& piece) : Component(piece), piece(piece) {}

    private:
        const double* draw_depth() const override;
        void on_draw(Painter& painter) override { piece.draw_self(painter); }

        obj_platformDec& piece;
        mutable double depth = 0;
    };
    AtTheKerb kerb{*this};
};
