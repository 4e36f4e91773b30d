// Where the boxes can come to rest: the bed of each goal vehicle, the walking tractor's driver, and the
// ground, which breaks them, with the rack under the stack. The shapes follow the pictures of the vehicles as
// they stand at their stops.
#include "minigames/loader/loader_game.h"

#include <span>

namespace {

constexpr double collider_depth = 510; ///< behind the backdrop, so that their outlines are never seen
constexpr double bed_friction = 1;
constexpr double steel_friction = 0.05; ///< of the smooth steel beds of the truck and the pickup

/// The top of a post. A round or sloping one is slippery, as drawn: a box that comes down on it slides off
/// rather than stay balanced there.
enum class Top {
    flat,
    round,
    /// Falling away towards the bed, so that a box that meets it from the bed's side, however fast and
    /// spinning, is turned back onto the bed rather than kicked up high over the cab.
    sloping_to_the_bed,
};

struct Shape {
    int layer; ///< a goal vehicle, or -1 for always
    Rect area;
    Top top = Top::flat;
    /// Of its straight sides; `bed_friction` where not given.
    double friction = -1;
};

/// How far a sloping top falls across the post.
constexpr double slope_drop = 10;

// clang-format off
constexpr Shape ground[] = {
    {-1, Rect::between({-800, 550}, {2400, 640})},  // the road
    {-1, Rect::between({-800, 383}, {505, 640})},   // the dock the loader stands on
    {-1, stack_table_top},                          // the top of the rack under the stack
};
constexpr Shape beds[] = {
    // The truck's bed is smooth steel, as the pickup's below: the boxes slide along it into rows against its
    // ends and each other, rather than catch on landing and pile up tilted and loose.
    {0, Rect::between({546, 390}, {846, 404}), Top::flat, steel_friction}, // the truck's low-sided bed
    // Its headboard, raised to the load guard that the loader's truck draws behind it, as tall as drawn.
    {0, Rect::between({845, 262}, {864, 404}), Top::sloping_to_the_bed},
    {0, Rect::between({540, 318}, {549, 404}), Top::round}, // its tailgate's post, as tall as drawn
    // The pickup's short bed is smooth steel: a box slides on it to the cab, the tailgate or the box
    // beside it and lies down flat there, rather than catch, tip and lean the pile into a slope that
    // throws later boxes back off its face.
    {1, Rect::between({590, 390}, {792, 404}), Top::flat, steel_friction}, // the pickup's bed
    {1, Rect::between({583, 364}, {592, 404}), Top::flat, steel_friction}, // its tailgate
    {1, Rect::between({790, 330}, {802, 404}), Top::flat, steel_friction}, // the back of its cab
    // The walking tractor's trailer, three boxes wide, has a steel floor too, so that its boxes slide up to
    // the front post and each other and lie in a row.
    {2, Rect::between({614, 400}, {766, 412}), Top::flat, steel_friction},
    {2, Rect::between({608, 358}, {616, 412}), Top::round}, // its back board, as tall as a box
    {2, Rect::between({764, 322}, {772, 412}), Top::round}, // its front board, a post that keeps the load off the driver
};
// clang-format on

/// The body beyond a goal vehicle's bed, as drawn at its stop: the truck's cab, the pickup's cab and bonnet,
/// the walking tractor's engine. A box thrown over the bed meets it and slides off its front onto the road,
/// in sight, rather than drop behind the picture. Their tops fall away towards the front and are smooth, so
/// that no box stays on a roof.
struct VehicleBody {
    int layer;
    Polygon corners; ///< convex
};

const VehicleBody vehicle_bodies[] = {
    // The cabs' tops lie on their drawn roofs, so that a box sliding over one is seen whole above it.
    {0, {{878, 279}, {1013, 282}, {1058, 292}, {1058, 500}, {878, 500}}},          // the truck's cab
    {1, {{802, 323}, {893, 324}, {906, 330}, {928, 368}, {928, 404}, {802, 404}}}, // the pickup's cab
    {1, {{928, 368}, {998, 376}, {998, 404}, {928, 404}}},                         // its bonnet
    {2, {{866, 364}, {976, 372}, {976, 470}, {866, 470}}}, // the walking tractor's engine
};

/// The sloping kerb at the dock's foot, as drawn: what falls between the dock and a goal vehicle slides off
/// it onto the road, rather than stand on end against the dock's face.
const Polygon kerb{{505, 514}, {505, 550}, {541, 550}};

constexpr Circle driver_head{22, {801, 373}};
constexpr int driver_layer = 2;

template <class T>
void place(Game& game, std::span<const Shape> shapes, double friction) {
    for (const Shape& shape : shapes) {
        auto& collider = game.world().create<T>(shape.area.centre(), collider_depth);
        if (shape.layer >= 0)
            collider.layer = car_layer(shape.layer);
        const double side_friction = shape.friction >= 0 ? shape.friction : friction;
        if (shape.top == Top::flat) {
            collider.body.add(
                {.shape = Rect::around({}, shape.area.size()), .density = 0, .friction = side_friction});
            continue;
        }
        const double cap = shape.top == Top::round ? shape.area.width() / 2 : slope_drop;
        const Rect post{shape.area.left, shape.area.top + cap, shape.area.right, shape.area.bottom};
        const Vec2 centre = shape.area.centre();
        collider.body.add({.shape = Rect::around(post.centre() - centre, post.size()),
                           .density = 0,
                           .friction = side_friction});
        if (shape.top == Top::round) {
            collider.body.add(
                {.shape = Circle{cap, post.corner() + Vec2{cap, 0} - centre}, .density = 0, .friction = 0});
            continue;
        }
        // The beds lie left of the posts with sloping tops.
        const Polygon slope{Vec2{post.left, post.top} - centre, Vec2{post.right, shape.area.top} - centre,
                            Vec2{post.right, post.top} - centre};
        collider.body.add({.shape = slope, .density = 0, .friction = 0});
    }
}

} // namespace

void place_loader_colliders(Game& game) {
    place<obj_loader_groundStatic>(game, ground, bed_friction);
    Vec2 kerb_centre;
    for (Vec2 corner : kerb)
        kerb_centre += corner / static_cast<double>(kerb.size());
    auto& foot = game.world().create<obj_loader_groundStatic>(kerb_centre, collider_depth);
    Polygon around_centre;
    for (Vec2 corner : kerb)
        around_centre.push_back(corner - kerb_centre);
    foot.body.add({.shape = around_centre, .density = 0, .friction = 0});
    place<obj_loader_goalStatic>(game, beds, bed_friction);
    for (const VehicleBody& body : vehicle_bodies) {
        Vec2 centre;
        for (Vec2 corner : body.corners)
            centre += corner / static_cast<double>(body.corners.size());
        auto& collider = game.world().create<obj_loader_goalStatic>(centre, collider_depth);
        collider.layer = car_layer(body.layer);
        Polygon around_centre;
        for (Vec2 corner : body.corners)
            around_centre.push_back(corner - centre);
        collider.body.add({.shape = around_centre, .density = 0, .friction = 0});
    }
    auto& head = game.world().create<obj_loader_moto_headStatic>(driver_head.centre, collider_depth);
    head.layer = car_layer(driver_layer);
    head.body.add({.shape = Circle{driver_head.radius}, .density = 0});
}
