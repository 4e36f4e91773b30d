/*
 * Hangs a row of planks between two posts and draws the ropes that hold them. create_rope_bridge
 * makes the left post, then the planks from left to right, then the right post, and
 * set_joint_bridge ties each new piece to the one before it. The joints do the holding; the drawn
 * ropes are separate, kept by the posts for the two ends and by each plank for the next one.
 */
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
// Between the planks' positions: the first stands 20 from the left post and the last, the
// fourteenth, 891.
constexpr double plank_spacing = 67;
constexpr Spring rope{40, 0};
// Shared by all planks, whose shapes overlap those of their neighbours.
constexpr int bridge_group = -3;
constexpr double plank_density = 3;
/// Planks reach under their neighbours with sloping ends, which closes the gaps for the wheels.
constexpr Vec2 plank_overlap{24, 7};
constexpr Vec2 landing{70, 36}; ///< how far a post's unseen ramp reaches under the planks
constexpr double rope_width = 3;
constexpr double rope_start_inset = 5; ///< from a plank's right end
constexpr Vec2 post_drop{0, 3};
constexpr Vec2 mound_drop{0, 16};

} // namespace

obj_rope_stoika::obj_rope_stoika(const Birth& birth, double facing) : OnTheRoad(birth) {
    set_sprite(spr_rope_stoika);
    scale.x = facing;
    // Takes the height of a plank's top, so that the ramp begins level with the planks.
    const Vec2 edge{0, game().sprites().hit_box(spr_rope_wood_plate).top};
    const Vec2 low = edge + scaled(landing, scale);
    // Both surfaces run from left to right. The left post's goes from its edge down to 70 right of
    // it; the right post's, mirrored, comes up from 70 left of it, so its points swap places.
    pave(facing > 0 ? Surface{edge, low} : Surface{low, edge});
}

void obj_rope_stoika::tie(obj_rope_wood_plate& plank, Vec2 plank_point) {
    tied = plank;
    // Kept in the plank's own frame and turned back into a place on the road at each drawing, so
    // the rope's end follows the plank as it swings and tilts.
    tied_point = plank.placement().undo(plank_point);
}

// The ropes at the ends are drawn by the posts, so that the end planks are seen to hang from them.
void obj_rope_stoika::on_draw(Painter& painter) {
    if (tied)
        painter.line(position, tied->placement().apply(tied_point), rope_width, {colours::black});
    painter.sprite(sprite(), position + post_drop);
    if (holm_sprite)
        painter.sprite(*holm_sprite, position + mound_drop, {.scale = {scale.x, 1}});
}

obj_rope_wood_plate::obj_rope_wood_plate(const Birth& birth) : OnTheRoad(birth) {
    set_sprite(spr_rope_wood_plate);
    const Rect plank = box().moved(-position);
    // Six corners: the two middle ones stick out 24 beyond the ends, 7 below the top. A plank from
    // 0 to 60 thus reaches from -24 to 84 under its neighbours.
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

// Takes the side of the box, which is the plank's end only while the plank lies level, as it does
// when the bridge is being built.
Vec2 obj_rope_wood_plate::left_end() const {
    return {box().left, position.y};
}

Vec2 obj_rope_wood_plate::right_end() const {
    return {box().right, position.y};
}

void obj_rope_wood_plate::on_draw(Painter& painter) {
    if (!in_sight(2 * plank_spacing))
        return;
    // Drawn before the plank, which then covers the rope's near end. The last plank has no next
    // one, and its rope is drawn by the right post.
    if (next_plate)
        painter.line(position + polar(size().x - rope_start_inset, angle), next_plate->position, rope_width,
                     {colours::black});
    draw_self(painter);
}

// Mode 0 ties a post to the plank's left end, mode 1 to its right end, and mode 2 ties the right
// end of an earlier plank to the left end of this one. Any other mode, or mode 2 with a first
// piece that is no plank, logs a message and makes no joint.
bool set_joint_bridge(TrackPiece& first, obj_rope_wood_plate& second, int mode) {
    auto* earlier = dynamic_cast<obj_rope_wood_plate*>(&first);
    Vec2 first_anchor = first.position;
    Vec2 second_anchor;
    if (mode == 0 || mode == 1) {
        second_anchor = mode == 0 ? second.left_end() : second.right_end();
    } else if (mode == 2 && earlier) {
        first_anchor = earlier->right_end();
        second_anchor = second.left_end();
    } else {
        sd(second.game(), "Type joint attach not found");
        return false;
    }
    // The second piece keeps the joint, whichever mode made it.
    second.joints.push_back(Joint::distance(first.body, second.body, first_anchor, second_anchor, rope));
    // A post must also remember the plank's point, since it draws that rope.
    if (auto* post = dynamic_cast<obj_rope_stoika*>(&first))
        post->tie(second, second_anchor);
    return true;
}

void create_rope_bridge(Game& game, Vec2 left_post) {
    World& world = game.world();
    const Vec2 right_post = left_post + Vec2{rope_bridge_pieces * piece_width, 0};
    sdm(game, joined("stoika_1: ", left_post.x));

    auto& left = world.create<obj_rope_stoika>(left_post, depths::bridges, 1);
    left.holm_sprite = spr_grass_lock;
    obj_rope_wood_plate* previous = nullptr;
    for (int index = 0; index < plank_count; ++index) {
        auto& plank = world.create<obj_rope_wood_plate>(
            left_post + Vec2{first_plank + plank_spacing * index, 0}, depths::planks);
        if (previous)
            previous->next_plate = plank;
        if (index == 0)
            set_joint_bridge(left, plank, 0);
        // The last plank gets two joints, one to the right post here and one to its neighbour
        // below. Fourteen planks make 15 joints in all: 13 between planks and 2 at the posts.
        if (index + 1 == plank_count) {
            auto& right = world.create<obj_rope_stoika>(right_post, depths::bridges, -1);
            right.holm_sprite = spr_grass_lock;
            sdm(game, joined("stoika_2: ", right_post.x));
            set_joint_bridge(right, plank, 1);
        }
        if (previous)
            set_joint_bridge(*previous, plank, 2);
        previous = &plank;
    }
}
