/*
 * Builds the road below the surface: ramps that lead down and up, and tunnel pieces that copy the
 * surface pieces above them at a fixed drop. Each piece lays its own rolling segments, and those
 * that are not ramps also own a strip of darkness, kept as a separate actor so that it has its own
 * depth.
 */
#include "stages/drive/track/tunnel.h"

#include "stages/drive/depths.h"

#include "assets/stages/drive.h"

namespace {

using Kind = obj_lower_ground::Kind;

// Keeps these numbers apart from the surface's: index 40 becomes -19960.
constexpr int numbering_shift = 20000;
constexpr double roof = -225;
constexpr double wall_lift = 200;
constexpr double darkness_lift = 209;
constexpr double overlap = 2;
// Two samples a piece and one to close, so the nine entries serve at most four ramp pieces.
constexpr double ramp_curve[] = {0, 19, 57, 114, 190, 266, 323, 361, tunnel_drop};

} // namespace

void obj_darkness::on_draw(Painter& painter) {
    if (position.x + piece_width > view().left && position.x < view().right)
        painter.strip(vert_buff, spr_darkness);
}

obj_lower_ground::obj_lower_ground(const Birth& birth, int index, const Profile& profile, Sprite tile,
                                   Kind kind)
    : RoadPiece(birth, index - numbering_shift, profile, tile), kind(kind) {}

void obj_lower_ground::on_create() {
    lay_segments<obj_lower_road_c>(depth - 0.25);
    if (kind == Kind::ramp)
        return;
    RoadMesh gloom = mesh(roof, game().sprites().size(spr_darkness).y - darkness_lift);
    // Vertices 0 and 1 are the left column, 4 and 5 the right one, so the gloom fades in along the
    // entrance's first half and fades out along the exit's last.
    if (kind == Kind::entrance)
        gloom[0].alpha = gloom[1].alpha = 0;
    if (kind == Kind::exit)
        gloom[4].alpha = gloom[5].alpha = 0;
    darkness_obj = create<obj_darkness>(position, depths::darkness, gloom);
}

void obj_lower_ground::on_destroy() {
    RoadPiece::on_destroy();
    // The darkness is an actor of its own and would otherwise outlast its piece.
    darkness_obj.remove();
}

void obj_lower_ground::on_draw(Painter& painter) {
    if (!in_sight(2 * piece_width))
        return;
    // The back wall comes first, so that mouth and road cover it. The overlap of 2 lets
    // neighbouring pieces cover the joint.
    if (kind != Kind::ramp)
        painter.strip(mesh(roof, game().sprites().size(spr_bg_up_downhill).y - wall_lift, overlap),
                      spr_bg_up_downhill);
    if (kind == Kind::entrance)
        painter.sprite(spr_entrance_downhill, {position.x, profile.start() + roof});
    // The same picture as at the entrance, mirrored and hung at the piece's right end.
    if (kind == Kind::exit)
        painter.sprite(spr_entrance_downhill, {position.x + piece_width, profile.end() + roof},
                       {.scale = {-1, 1}});
    draw_tile(painter, overlap);
}

void create_downhill_or_uphill(World& world, int index, double surface_height, Ramp ramp) {
    const auto height = [&](int sample) {
        // The first piece asks for sample -1 as its `before`; it is raised to 0, as if level road
        // led up to the ramp.
        const double way = ramp_curve[std::max(sample, 0)];
        return surface_height + (ramp == Ramp::down ? way : tunnel_drop - way);
    };
    for (int k = 0; k < ramp_pieces; ++k) {
        Sprite tile = spr_road222;
        if (ramp == Ramp::down && k == ramp_pieces - 1)
            tile = spr_downhill_grass_down;
        if (ramp == Ramp::up && k == 0)
            tile = spr_downhill_grass_up;
        // For k = 1 going down, the heights are the surface plus 57, 114 and 190, with 19 as
        // `before`.
        const Profile profile{{height(2 * k), height(2 * k + 1), height(2 * k + 2)}, height(2 * k - 1)};
        world.create<obj_lower_ground>({piece_x(index + k), height(0)}, depths::tunnel, index + k, profile,
                                       tile, Kind::ramp);
    }
}

void generate_clone_hill(const RoadPiece& above, Kind kind) {
    const Sprite tile = kind == Kind::entrance ? spr_road_up_to_down
                        : kind == Kind::exit   ? spr_road_down_to_up
                                               : spr_road_downhill;
    // Lowering the whole profile, `before` included, keeps the tunnel's floor parallel to the road
    // above.
    above.create<obj_lower_ground>({above.position.x, 0}, depths::tunnel, above.numb,
                                   above.profile.lowered(tunnel_drop), tile, kind);
}
