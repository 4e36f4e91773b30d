/*
 * Gives a piece its rolling surface, as two overlapping segments, and hangs its picture along its
 * three heights. Subclasses lay the segments through lay_segments; RoadPiece removes them when it
 * is destroyed.
 */
#include "stages/drive/track/road.h"

#include "stages/drive/drive_stage.h"

obj_road_c::obj_road_c(const Birth& birth, double before, double pr) : TrackPiece(birth), pr(pr) {
    // Points relative to the segment's start; the third reaches half a piece back, over the
    // neighbour. With before 400, start 420 and pr 450 they are (0, 0), (96, 30) and (-96, -20).
    pave({{}, {segment_width, pr - position.y}, {-segment_width, before - position.y}});
    if (const auto* control = world().first<obj_control>())
        grass = control->spr_grass_pattern;
}

void obj_road_c::on_draw(Painter& painter) {
    const Vec2 end{position.x + segment_width, pr};
    if (end.x < view().left || position.x > view().right)
        return;
    const Vec2 hang{0, game().sprites().size(grass).y};
    // A piece's two segments share one grass picture: the first takes u from 0 to 0.5, the second
    // from 0.5 to 1.
    const double u = wrap(position.x, piece_width) / piece_width;
    const Vertex strip[] = {
        {position, {u, 0}}, {position + hang, {u, 1}}, {end, {u + 0.5, 0}}, {end + hang, {u + 0.5, 1}}};
    painter.strip(strip, grass);
}

RoadPiece::RoadPiece(const Birth& birth, int numb, const Profile& profile, Sprite tile)
    : OnTheRoad(birth), numb(numb), profile(profile) {
    set_sprite(tile);
}

RoadMesh RoadPiece::mesh(double top, double bottom, double overlap) const {
    RoadMesh mesh;
    for (int column = 0; column < 3; ++column) {
        const double u = column / 2.0;
        const double x = position.x + (piece_width + overlap) * u;
        // Pairs run from left to right, top before bottom; the tunnel's gloom fades whole columns
        // by these indices.
        mesh[2 * column] = {{x, profile.heights[column] + top}, {u, 0}};
        mesh[2 * column + 1] = {{x, profile.heights[column] + bottom}, {u, 1}};
    }
    return mesh;
}

void RoadPiece::draw_tile(Painter& painter, double overlap) const {
    painter.strip(mesh(0, size().y, overlap), sprite());
}

void RoadPiece::on_destroy() {
    for (const auto& segment : rd)
        segment.remove();
}

void RoadPiece::on_drive(obj_car& car) {
    // Hidden while it starts more than left_behind_distance to the right of the car.
    visible = position.x - left_behind_distance <= car.position.x;
}
