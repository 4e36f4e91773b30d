#include "stages/drive/gadgets/rope_bridge.h"

#include "frame/debug_output.h"
#include "platform/graphics/painter.h"
#include "stages/drive/depths.h"
#include "stages/drive/props/prop.h"
#include "stages/drive/track/terrain.h"

#include "assets/stages/drive.h"

namespace {

constexpr int plank_count = 14;
constexpr double first_plank = 20;
constexpr double plank_spacing = 67;
constexpr Spring rope{40, 0};
constexpr int bridge_group = -3;
constexpr double plank_density = 3;
/// Planks reach under their neighbours with sloping ends, which closes the gaps for the wheels.
constexpr Vec2 plank_overlap{24, 7};
constexpr Vec2 landing{70, 36}; ///< how far a post's unseen ramp reaches under the planks

} // namespace

obj_rope_stoika::obj_rope_stoika(const Birth& birth, double facing) : OnTheRoad(birth) {
    set_sprite(spr_rope_stoika);
    scale.x = facing;
    const Vec2 edge{0, game().sprites().hit_box(spr_rope_wood_plate).top};
    const Vec2 low = edge + scaled(landing, scale);
    pave(facing > 0 ? Surface{edge, low} : Surface{low, edge});
}

void obj_rope_stoika::on_draw(Painter& painter) {
    painter.sprite(sprite(), position + Vec2{0, 3});
    painter.sprite(spr_grass_lock, position + Vec2{0, 16}, {.scale = scale});
}

obj_rope_wood_plate::obj_rope_wood_plate(const Birth& birth) : OnTheRoad(birth) {
    set_sprite(spr_rope_wood_plate);
    const Rect plank = box().moved(-position);
    const Polygon shape{{plank.left, plank.top},
                        {plank.right, plank.top},
                        Vec2{plank.right, plank.top} + plank_overlap,
                        {plank.right, plank.bottom},
                        {plank.left, plank.bottom},
                        Vec2{plank.left, plank.top} + scaled(plank_overlap, {-1, 1})};
    body.add({shape, plank_density, grip, 0, bridge_group});
    body.set_damping(1, 6);
    body.meets<obj_wheel>();
    body.meets<obj_car>();
    body.meets<obj_box1>();
}

void obj_rope_wood_plate::set_joint_bridge(Vec2 own_end, TrackPiece& other, Vec2 other_point) {
    ropes.push_back({Joint::distance(other.body, body, other_point, own_end, rope), other,
                     placement().undo(own_end), other.placement().undo(other_point)});
}

void obj_rope_wood_plate::on_draw(Painter& painter) {
    if (!in_sight(2 * plank_spacing))
        return;
    for (const Rope& tied : ropes)
        if (tied.other)
            painter.line(placement().apply(tied.own_end), tied.other->placement().apply(tied.other_point), 3,
                         {rgb(0x5a3a1e)});
    draw_self(painter);
}

void create_rope_bridge(Game& game, Vec2 left_post) {
    World& world = game.world();
    const Vec2 right_post = left_post + Vec2{rope_bridge_pieces * piece_width, 0};
    sdm(game, joined("stoika_1: ", left_post.x));
    sdm(game, joined("stoika_2: ", right_post.x));

    TrackPiece* previous = &world.create<obj_rope_stoika>(left_post, depths::bridges, 1);
    Vec2 knot = left_post;
    for (int index = 0; index < plank_count; ++index) {
        auto& plank = world.create<obj_rope_wood_plate>(
            left_post + Vec2{first_plank + plank_spacing * index, 0}, depths::planks);
        plank.set_joint_bridge(plank.position, *previous, knot);
        previous = &plank;
        knot = plank.far_end();
        if (index + 1 == plank_count)
            plank.set_joint_bridge(knot, world.create<obj_rope_stoika>(right_post, depths::bridges, -1),
                                   right_post);
    }
}
