// Where the boxes can come to rest: the bed of each goal vehicle, the walking tractor's driver, and the
// ground, which breaks them. The shapes follow the pictures of the vehicles as they stand at their stops.
#include "minigames/loader/loader_game.h"

#include <span>

namespace {

constexpr double collider_depth = 510; ///< behind the backdrop, so that their outlines are never seen
constexpr double bed_friction = 1;

struct Shape {
    int layer; ///< a goal vehicle, or -1 for always
    Rect area;
};

// clang-format off
constexpr Shape ground[] = {
    {-1, Rect::between({-800, 550}, {2400, 640})},  // the road
    {-1, Rect::between({-800, 383}, {505, 640})},   // the dock the loader stands on
};
constexpr Shape beds[] = {
    {0, Rect::between({546, 390}, {846, 404})},     // the truck's low-sided bed
    {0, Rect::between({845, 266}, {864, 404})},     // its headboard, as tall as drawn
    {0, Rect::between({540, 318}, {549, 404})},     // its tailgate's post, as tall as drawn
    {1, Rect::between({590, 390}, {792, 404})},     // the pickup's bed
    {1, Rect::between({583, 364}, {592, 404})},     // its tailgate
    {1, Rect::between({790, 330}, {802, 404})},     // the back of its cab
    {2, Rect::between({626, 400}, {766, 412})},     // the walking tractor's trailer
    {2, Rect::between({620, 382}, {628, 412})},     // its back board
    {2, Rect::between({764, 340}, {772, 412})},     // its front board, a post beside the driver
};
// clang-format on

constexpr Circle driver_head{22, {801, 373}};
constexpr int driver_layer = 2;

template <class T>
void place(Game& game, std::span<const Shape> shapes, double friction) {
    for (const Shape& shape : shapes) {
        auto& collider = game.world().create<T>(shape.area.centre(), collider_depth);
        if (shape.layer >= 0)
            collider.layer = car_layer(shape.layer);
        collider.body.add({.shape = Rect::around({}, shape.area.size()), .density = 0, .friction = friction});
    }
}

} // namespace

void place_loader_colliders(Game& game) {
    place<obj_loader_groundStatic>(game, ground, bed_friction);
    place<obj_loader_goalStatic>(game, beds, bed_friction);
    auto& head = game.world().create<obj_loader_moto_headStatic>(driver_head.centre, collider_depth);
    head.layer = car_layer(driver_layer);
    head.body.add({.shape = Circle{driver_head.radius}, .density = 0});
}
