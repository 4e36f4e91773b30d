/*
 * Gives each goal a picture stretched between four corner actors, so that grinding can pull it out
 * of shape. A goal creates its corners around its box and draws a strip through wherever they now
 * stand. When the mulcher sets `suckIn` on them, each corner moves itself towards the mulcher by
 * its own distance.
 */
#include "minigames/mulcher_clearing/goals.h"

#include "minigames/mulcher_clearing/clearing_mulcher.h"
#include "platform/graphics/painter.h"

#include <cmath>

#include "assets/minigames/mulcher_clearing.h"

namespace {

constexpr std::array stumps{spr_mulcherStump_1, spr_mulcherStump_2, spr_mulcherStump_3, spr_mulcherStump_4,
                            spr_mulcherStump_5, spr_mulcherStump_6, spr_mulcherStump_7};

} // namespace

void obj_mulcherGoal::on_create() {
    // The picture and scale come first because box() is measured from them, and the corners are
    // placed on that box.
    take_picture();
    set_frame(sprNmb);
    frame_speed = 0;
    scale = uniform(goal_scale);

    const Rect area = box();
    uv1 = corner({area.left, area.top});
    uv2 = corner({area.right, area.top});
    uv3 = corner({area.left, area.bottom});
    uv4 = corner({area.right, area.bottom});

    const Vec2 scene = world().scene_size();
    const Rect whole_scene = Rect::at({}, scene);
    // A goal too near the right or bottom edge, or wholly outside the scene, withdraws at once.
    // Its corners already exist by then and go with it in on_destroy().
    if (area.right > scene.x - edge_margin || area.bottom > scene.y - edge_margin ||
        !area.overlaps(whole_scene))
        remove();
}

Handle<obj_vert> obj_mulcherGoal::corner(Vec2 at) {
    auto& made = create<obj_vert>(at, depth - 1);
    made.papa = *this;
    return made;
}

void obj_mulcherGoal::on_destroy() {
    for (const Handle<obj_vert>* corner : {&uv1, &uv2, &uv3, &uv4})
        if (*corner)
            (*corner)->remove();
}

std::array<Vec2, 4> obj_mulcherGoal::corners() const {
    const Rect area = box();
    const auto at = [](const Handle<obj_vert>& corner, Vec2 otherwise) {
        return corner ? corner->position : otherwise;
    };
    return {at(uv1, {area.left, area.top}), at(uv2, {area.right, area.top}),
            at(uv3, {area.left, area.bottom}), at(uv4, {area.right, area.bottom})};
}

void obj_mulcherGoal::on_draw(Painter& painter) {
    const std::array<Vec2, 4> at = corners();
    const Vec2 top = sway();
    // Two corners along the top, then two along the bottom, as a triangle strip needs. The sway
    // moves only the top pair, so the foot stays planted.
    const Vertex strip[] = {{at[0] + top, {0, 0}, tint, alpha},
                            {at[1] + top, {1, 0}, tint, alpha},
                            {at[2], {0, 1}, tint, alpha},
                            {at[3], {1, 1}, tint, alpha}};
    painter.strip(strip, sprite(), sprNmb);
}

void obj_mulcherStamp::take_picture() {
    set_sprite(random().pick(stumps));
    sprNmb = 0;
}

void obj_mulcherTrees::take_picture() {
    set_sprite(spr_mulcherTrees);
    sprNmb = random().whole(int(frame_count()) - 1);
}

Vec2 obj_mulcherTrees::sway() const {
    // Each tree in the breeze at its own moment, by where it stands.
    constexpr double reach = 1.8;
    constexpr double period = seconds(3);
    // One sway takes three seconds. Trees 120 px apart differ by 120 / 37, about 3.2 radians, so
    // they lean nearly opposite ways.
    return {reach * std::sin(2 * pi * age / period + position.x / 37), 0};
}

void obj_mulcherBranch::take_picture() {
    set_sprite(spr_mulcherBranch);
    sprNmb = random().whole(int(frame_count()) - 1);
}

void obj_vert::on_create() {
    set_sprite(Sprite306);
    // The corners only carry the picture's edges; the goal draws the picture.
    visible = false;
}

void obj_vert::on_step() {
    if (!suckIn)
        return;
    const obj_mulcherMG* mulcher = world().first<obj_mulcherMG>();
    if (!mulcher)
        return;
    const double dis = distance(start_position, mulcher->position);
    // Worked out afresh from start_position, so the pull does not build up from frame to frame. At
    // half of suction_reach the corner sits halfway to the mulcher; at the full reach the factor
    // is 1, so it starts without a jump.
    position = dis < suction_reach
                   ? mulcher->position + (start_position - mulcher->position) * (dis / suction_reach)
                   : start_position;
}

void obj_mulcherRock::on_create() {
    set_sprite(spr_rock_4);
}
