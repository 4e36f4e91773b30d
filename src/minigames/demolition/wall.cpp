#include "minigames/demolition/wall.h"

#include <algorithm>
#include <cmath>

#include "assets/minigames/demolition.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/help/progress_bar.h"
#include "minigames/demolition/demolition_game.h"
#include "minigames/demolition/machine.h"

namespace {

constexpr double below_top_point = 50; ///< a contact point further left than this, or above the top, is quiet
constexpr double blow_dust_size = 40;
constexpr int blow_dust = 50;
constexpr double tremble_dust_size = 100;
constexpr int tremble_dust = 10;
constexpr int tremble_reach = 2;
/// A house's pieces land by the dozen at once: as many falls heard together would clip the mix.
constexpr std::size_t most_falls_heard = 2;
constexpr ByDifficulty<int> hits_per_block{1, 3, 3};

constexpr double sideways_push = 10;
constexpr double upward_push = 5;
// The pieces are light enough that the push flings a wall's worth of them out across the site, a few
// pixels a frame, and heavy and slowed enough by the air that none flies past the ends of the ground.
constexpr double piece_density = 0.9;
constexpr double piece_drag = 0.6;
constexpr double piece_spin_drag = 1;
/// A sliver would fly as far as a wall's worth of bricks flies slowly, and leave the ground.
constexpr double lightest_piece = 46; ///< kilograms
constexpr double piece_friction = 0.5;
constexpr double top_heavy = 0.3; ///< of its height, its centre of mass lies above its middle
constexpr double piece_bounce = 0.25;
/// The pieces come to rest this far inside the ends of the site at most.
constexpr double site_margin = 60;

obj_demolMain* controller(World& world) {
    return world.first<obj_demolMain>();
}

void dust(World& world, Vec2 at, double size, int count) {
    if (obj_demolMain* main = controller(world))
        main->burst_dust(Rect::around(at, {size, size}), count);
}

} // namespace

void wake_blocks(World& world) {
    const bool front_left =
        world.first<obj_actWall>([](const obj_actWall& block) { return block.colum == 0; });
    for (obj_actWall& block : world.all<obj_actWall>())
        if (block.colum == 0 || !front_left)
            block.set_active(true);
}

void obj_actWall::set_up() {
    body.add({.shape = Rect::around({}, {width, new_h - 4}),
              .density = 0,
              .friction = 0.2,
              .restitution = 0,
              .group = 2});
    body.set_damping(0.1, 0.1);
    body.on_contact<obj_ball>([this](obj_ball& ball, const Contact& contact) { struck(ball, contact); });
    set_active(colum == 0);
}

void obj_actWall::set_active(bool active) {
    body.set_enabled(active);
}

int obj_actWall::hits_to_break() const {
    return hits_per_block[demolition_difficulty(game())];
}

void obj_actWall::struck(obj_ball& ball, const Contact& contact) {
    ++dem;
    ball.drag = false;
    ball.thud(contact.point);
    for (obj_actWall& block : world().all<obj_actWall>())
        block.set_active(false);

    for (const Vec2 point : contact.points)
        if (point.x >= position.x - below_top_point && point.y >= position.y - new_h / 2) {
            snd_play(game(), snd_race_steel_ball_blow);
            dust(world(), point, blow_dust_size, blow_dust);
        }

    obj_demolMain* main = controller(world());
    if (dem < hits_to_break()) {
        if (main) {
            ++main->hit;
            if (main->hit == 1)
                send_story_step(game(), {"task", main->home(), "hit_first"});
            send_event(
                game(), "other",
                {"racing_script", vehicle(), "task", main->home() + "_hits", std::to_string(main->hit)});
        }
        tremble();
        return;
    }

    int front = 0;
    for (const obj_actWall& block : world().all<obj_actWall>())
        front += block.colum == 0 ? 1 : 0;
    obj_destrMG* machine = world().first<obj_destrMG>();
    if (front == 0)
        for (obj_actWall& block : world().all<obj_actWall>())
            block.set_active(true);
    if (front == 1 && machine)
        machine->move_by(obj_destrMG::column_move);
    if (front == 0) {
        std::vector<obj_actWall*> above;
        for (obj_actWall& block : world().all<obj_actWall>())
            if (block.nmb > nmb)
                above.push_back(&block);
        for (obj_actWall* block : above)
            block->remove();
        if (world().count<obj_actWall>() == 1 && machine)
            machine->move_by(-world().scene_size().x);
    }
    remove();
}

void obj_actWall::tremble() {
    // The wall shakes as one: its pieces moved each its own way would split its windows and step its edges.
    const Vec2 shaken{double(random().whole(-tremble_reach, tremble_reach)),
                      double(random().whole(-tremble_reach, tremble_reach))};
    for (obj_demPart& piece : world().all<obj_demPart>())
        if (piece.master.get() == this) {
            piece.nudge(shaken);
            dust(world(), piece.position, tremble_dust_size, tremble_dust);
        }
}

void obj_actWall::on_destroy() {
    snd_play(game(), snd_mg_destroyer_rocks_fall);
    if (!state().endless)
        if (auto* bar = world().first<obj_progressBar>())
            if (const obj_demolMain* main = controller(world()))
                bar->progressAdd += main->pr_add;
    for (obj_demPart& piece : world().all<obj_demPart>())
        if (piece.master.get() == this) {
            piece.wake();
            piece.imp = true;
        }
}

obj_demPart::obj_demPart(const Birth& birth, Sprite picture) : Actor(birth) {
    set_sprite(picture);
    scale = uniform(drawn_scale);
    const Sprites& sprites = game().sprites();
    const Vec2 size = sprites.size(picture) * drawn_scale;
    const Vec2 centre = (sprites.size(picture) / 2 - sprites.origin(picture)) * drawn_scale;
    body.add({.shape = Rect::around(centre, size),
              .density = piece_density,
              .friction = piece_friction,
              .restitution = piece_bounce});
    body.set_damping(piece_drag, piece_spin_drag);
    // Torn out of a wall, a piece carries its heavier upper edge first and topples as it lands: it lies
    // as rubble, not standing like a panel of fence.
    body.set_mass(std::max(body.mass(), lightest_piece), centre - Vec2{0, size.y * top_heavy});
    body.on_contact<obj_floorDem>([this](obj_floorDem&, const Contact& contact) { landed(contact); });
    body.set_bullet(true);
    body.set_enabled(false);
}

void obj_demPart::wake() {
    body.set_enabled(true);
}

void obj_demPart::nudge(Vec2 by) {
    body.teleport(position + by);
}

void obj_demPart::on_step() {
    if (!imp)
        return;
    imp = false;
    if (const obj_ball* ball = world().first<obj_ball>()) {
        const Vec2 away = position - ball->position;
        body.apply_impulse({away.x * sideways_push, away.y * upward_push}, position);
        // The push grows with the distance from the ball, so the far pieces of a wide house would sail
        // past the end of the site and drop out of sight. The air stops a piece flying at v after
        // v / drag: no piece is sent farther than the ground it can land on reaches.
        const Vec2 flung = body.velocity();
        const double room = flung.x < 0 ? position.x - site_left() : site_right() - position.x;
        const double farthest = std::max(0.0, room) * piece_drag / frame_rate;
        if (std::abs(flung.x) > farthest)
            body.set_velocity({std::copysign(farthest, flung.x), flung.y});
    }
}

double obj_demPart::site_left() const {
    const obj_floorDem* floor = world().first<obj_floorDem>();
    const double floor_end = floor ? floor->position.x - world().scene_size().x / 2 : 0;
    // The progress bar stands over the left of the site: a piece that came to rest behind it would be lost.
    const obj_progressBar* bar = world().first<obj_progressBar>();
    const double bar_end = bar ? bar->box().right : world().camera.view().left;
    return std::max({world().camera.view().left, floor_end, bar_end}) + site_margin;
}

double obj_demPart::site_right() const {
    const obj_floorDem* floor = world().first<obj_floorDem>();
    const double floor_end = floor ? floor->position.x + world().scene_size().x / 2 : world().scene_size().x;
    return std::min(world().camera.view().right, floor_end) - site_margin;
}

void obj_demPart::landed(const Contact& contact) {
    if (colided)
        return;
    colided = true;
    if (game().audio().instances(snd_mg_destroyer_rocks_fall).size() < most_falls_heard)
        snd_play(game(), snd_mg_destroyer_rocks_fall);
    for (const Vec2 point : contact.points)
        if (point.x >= position.x - below_top_point && point.y >= position.y - below_top_point)
            dust(world(), point, blow_dust_size, blow_dust);
}
