// A piece of road: the picture that follows its heights, and the two segments that the wheels roll on.
#pragma once

#include "platform/graphics/painter.h"
#include "stages/drive/on_the_road.h"
#include "stages/drive/track/terrain.h"

/// Half a piece of the road's surface, with its strip of grass.
class obj_road_c : public TrackPiece {
public:
    /// The heights are those of the road line.
    obj_road_c(const Birth& birth, double before, double pr);

private:
    void on_draw(Painter& painter) override;

    double pr; ///< the road line at its right end
    // A segment's ends come from its piece's profile (prew_rv is its start); its body sets its own least
    // depth, phy_bbox_height.
    Sprite grass;
};

class obj_lower_road_c final : public obj_road_c {
public:
    using obj_road_c::obj_road_c;
};

/// A picture hung along a piece's heights.
using RoadMesh = std::array<Vertex, 6>;

class RoadPiece : public OnTheRoad<Actor> {
public:
    const int numb;
    const Profile profile;

    double road_line(double x) const { return profile.at(x - position.x) + road_line_drop; }

protected:
    RoadPiece(const Birth& birth, int numb, const Profile& profile, Sprite tile);

    template <class Segment>
    void lay_segments(double segment_depth) {
        const Profile line = profile.lowered(road_line_drop);
        rd = {create<Segment>({position.x, line.start()}, segment_depth, line.before, line.middle()),
              create<Segment>({position.x + segment_width, line.middle()}, segment_depth, line.start(),
                              line.end())};
    }
    /// From `top` to `bottom` below the heights, and `overlap` wider than the piece.
    RoadMesh mesh(double top, double bottom, double overlap = 0) const;
    void draw_tile(Painter& painter, double overlap = 0) const;

    void on_destroy() override;
    void on_drive(obj_car& car) override;

private:
    std::array<Handle<obj_road_c>, 2> rd;
};
