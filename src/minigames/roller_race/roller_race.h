// The roller race: a developer's trial of an endless road for the road roller. A road of noise is streamed
// ahead of a runner that the camera follows, and a physics roller drives along it by itself.
#pragma once

#include "frame/actor.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprites.h"
#include "platform/physics/body.h"

#include <array>
#include <cstdint>
#include <vector>

class obj_dumDrv;
class obj_MGroller;

/// The set-up of `rm_RollerGame`.
void set_up_roller_race(Game& game);

/// Half a road piece of solid ground, 140 deep below the road's line and level at the bottom.
class obj_phyPart final : public Actor {
public:
    using Actor::Actor;

    static constexpr double w = 96;
    static constexpr double depth_below = 140;

    double pr = 0; ///< the y of its right top corner
    Body body{*this};

    /// Shapes the ground from its position to `pr`.
    void build_fixture();

private:
    void on_draw(Painter& painter) override;
};

/// A 192-unit stretch of road, drawn as a strip along its three heights; every fifth also draws the grass
/// of itself and the four pieces before it, over their roads, so that the band under the road runs on
/// unbroken.
class obj_roadPart final : public Actor {
public:
    using Actor::Actor;

    static constexpr double width = 192;
    /// The wheels roll this far below the drawn road's top.
    static constexpr double ground_drop = 36;
    static constexpr double grass_drop = 50;
    static constexpr int backdrop_heights = 11;
    /// A grass strip starts this far left of the piece that carries it: four pieces back.
    static constexpr double backdrop_reach = 768;
    /// Further ahead of the runner than this, it is not drawn; this far behind it, it goes, unless a wide
    /// display still shows it to the left of the view: there its going would leave the road cut off.
    static constexpr double hidden_beyond = 1840;
    static constexpr double left_behind = 512;
    /// The roller keeps the road under it and ahead of it while it is no further behind the runner than
    /// this: far enough for the whole closed road, near enough that the road ahead is still streamed.
    static constexpr double roller_kept_within = 20 * width;
    /// A display shows less than this beside the view when it shows nothing there.
    static constexpr double beside_margin = 0.5;

    std::array<double, 3> py{}; ///< at its left edge, its middle and its right edge
    int dig = 0;                ///< its place among the streamed pieces; 0 for the others
    // Its meshes. The runtime draws every mesh with one vertex format, `Vertex` (position, colour and
    // texture coordinate), so there is no `v_format` to build, nor a copy of it (`vfmt`) to hand on.
    std::array<Vertex, 6> vbuf{};
    std::array<Vertex, 2 * backdrop_heights> bgbuf{};
    bool roadReady = false;
    bool bgReady = false;
    std::vector<double> bg; ///< the heights of its grass strip
    Sprite grass;
    /// Of the unit vector along its chord; the chord's direction is `tilt`.
    double dy = 0;
    double tilt = 0;
    std::array<Handle<obj_phyPart>, 2> dest;
    /// The last piece of a closed road shows a road block at its end.
    bool road_end = false;

    /// Builds the road strip and the ground under it, from `py`.
    void build_road();
    /// Builds the grass strip from `bg`, while `grass` is there.
    void build_backdrop();
    /// Takes its ground away; the road stays drawn.
    void remove_ground();
    /// The display shows the scene to the left of the view, and this piece reaches into what it shows.
    bool shown_beside_view() const;
    /// The roller, behind the runner, still needs it.
    bool holds_roller(const obj_dumDrv& runner) const;
    /// The road's top at that x, along its chord.
    double surface_at(double x) const { return position.y + (x - position.x) * dy; }

private:
    /// Draws the grass strip just in front of every piece's road, since the road's earth hangs down over
    /// the pieces' grass, and also while its piece is hidden ahead: the strip reaches four pieces back.
    class GrassStrip final : public Component {
    public:
        explicit GrassStrip(obj_roadPart& piece) : Component(piece), piece(piece) {}

        double at = 0;
        bool in_sight = false;

    private:
        const double* draw_depth() const override { return piece.bgReady && in_sight ? &at : nullptr; }
        void on_draw(Painter& painter) override { piece.draw_grass(painter); }

        obj_roadPart& piece;
    };

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void draw_grass(Painter& painter) const;
    /// What lies in the earth under it.
    void on_draw_end(Painter& painter) override;
    void on_draw_beside_view(Painter& painter, const Rect& beside) override;

    GrassStrip grass_strip{*this};
};

/// Makes and streams the road, and closes it on the developer's key D. The back key leads to the developers'
/// menu.
class obj_MGRaceMain final : public Actor {
public:
    using Actor::Actor;

    static constexpr std::int64_t largest_seed = 99'999'999'999;
    static constexpr int first_pieces = 10;
    static constexpr int stream_length = 30;
    static constexpr int fewest_pieces = 39;
    static constexpr double closing_reach = 1440;
    static constexpr int flat_pieces = 14;
    static constexpr double runner_lead = 1024;
    static constexpr Vec2 roller_lead{1224, -180};

    std::uint64_t seed = 0;
    int gx = 0;    ///< where in the noise the next height is
    double rv = 0; ///< the last height made, where the next piece starts
    int h1 = 15;   ///< the periods of the hills, the swells and the bumps
    int h2 = 10;
    int h3 = 4;
    int plat = first_pieces; ///< the place of the next streamed piece
    std::vector<double> bg;  ///< the heights of the grass strip being gathered
    bool finish = false;     ///< the road is closed
    OwnedSprite grass;
    std::array<Sprite, 9> cld{};
    Handle<obj_dumDrv> dum;
    Handle<obj_MGroller> roller;

    /// The road's height at that place in the noise; the very first one starts a little lower.
    double height(int g, bool first = false) const;
    /// Lays the next 30 pieces.
    void stream();
    /// From 1440 units ahead of the runner the road is level for 14 pieces, and grows no more.
    void close_road();

private:
    void on_create() override;
    void on_step() override;
    void on_key_up(Key key) override;
    void on_scene_end() override;
    void on_destroy() override;

    void make_clouds();
    obj_roadPart& lay_piece(double x, std::array<double, 3> heights, int place);
    void take_backdrop_turn(obj_roadPart& piece);
};
