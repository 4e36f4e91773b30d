#include "minigames/roller_race/decor.h"

#include "frame/drawing/loaded_sprites.h"
#include "minigames/roller_race/roller_race.h"
#include "minigames/roller_race/runner.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include "assets/frame/effects.h"
#include "assets/frame/motion.h"
#include "assets/minigames/roller_race.h"
#include "assets/stages/drive.h"

#include <cmath>

namespace {

constexpr double fill_speed = 0.05;
constexpr Vec2 sky_origin{720, 400};

const obj_dumDrv* runner_of(const World& world) {
    return world.first<obj_dumDrv>();
}

Vec2 camera_corner(const Actor& actor) {
    return {actor.state().cam0x, actor.state().cam0y};
}

/// The picture's first flag pole stands this far before the road's end; each more pole 380 further back.
constexpr double first_pole = 1140;
constexpr double bunting_span = 380;
constexpr double onlookers_apart = 43; ///< frames of their cheering
/// No onlooker stands nearer the resting roller's middle than this: half its length and half their width.
constexpr double roller_clearance = 210;
/// Onlookers who step aside stand at least this far apart.
constexpr double onlooker_spacing = 60;

// The backdrop comes round again ahead of the runner once it is this far behind him: a cloud moves on by a
// strip and a bit, at another height; the hills, which move by their share of the camera's travel, by two
// strips, the far ones a bit more and at another height.
constexpr double strip_width = 1440;
constexpr double cloud_behind = 720, near_hill_behind = 1400, far_hill_behind = 1024;
constexpr int most_extra_gap = 200;
constexpr int height_change = 50; ///< up or down
constexpr double near_hill_travel = 0.4, far_hill_travel = 0.5;

} // namespace

void obj_dumCloud::on_late_step() {
    position = {start_position.x + state().cam0x - step, start_position.y + state().cam0y * ycof + ysh};
    step += spd;
    if (const auto* runner = runner_of(world()); runner && position.x + cloud_behind < runner->position.x) {
        start_position.x += strip_width + random().whole(most_extra_gap);
        ysh = random().whole(-height_change, height_change);
    }
}

void obj_skyPR::on_create() {
    sky = loadSprite(game(), spr_sky_png, sky_origin);
    set_sprite(sky);
}

void obj_skyPR::on_early_step() {
    position = start_position + camera_corner(*this);
}

void obj_skyPR::on_destroy() {
    set_sprite({});
    sprite_delete_save(sky);
}

void obj_firstHill::on_step() {
    position = start_position + camera_corner(*this) * near_hill_travel;
    if (const auto* runner = runner_of(world()); runner && position.x + near_hill_behind < runner->position.x)
        start_position.x += 2 * strip_width;
}

void obj_pigHill::on_step() {
    position = start_position + camera_corner(*this) * far_hill_travel + Vec2{0, ysh};
    if (const auto* runner = runner_of(world());
        runner && position.x + far_hill_behind < runner->position.x) {
        start_position.x += 2 * strip_width + random().whole(most_extra_gap);
        ysh = random().whole(-height_change, height_change);
    }
}

void obj_pigHill::on_draw(Painter& painter) {
    for (std::size_t i = 0; i < items.size() && i < item.size(); ++i)
        if (item[i]) {
            const Item& hill = items[i];
            painter.sprite(hill.image, position + hill.offset, {.scale = hill.scale, .angle = hill.angle});
        }
}

obj_prog_race::obj_prog_race(const Birth& birth) : Actor(birth), change(crv_ease, fill_speed) {
    set_sprite(spr_progress_race);
    frame_speed = 0;
}

void obj_prog_race::on_step() {
    if (locked)
        return;
    if (at_least(progress, 1)) {
        locked = true;
        return;
    }
    if (progressAdd != 0) {
        const double amount = std::clamp(progress + std::exchange(progressAdd, 0), 0.0, 1.0) - progress;
        change.start(progress, progress + amount);
    }
    change.step(progress);
}

void obj_prog_race::on_draw_overlay(Painter& painter) {
    const Rect box = this->box();
    const double width = game().sprites().size(sprite()).x - 8;
    const double left = box.left + 5;
    const double right = left + width * progress;
    const Vertex fill[] = {{{left, box.top + 24}, {1 - progress, 0}},
                           {{right, box.top + 24}, {1, 0}},
                           {{left, box.bottom - 4}, {1 - progress, 1}},
                           {{right, box.bottom - 4}, {1, 1}}};
    painter.sprite(sprite(), position, {.frame = 0});
    if (progress > 0)
        painter.strip(fill, sprite(), 2);
    painter.sprite(sprite(), position, {.frame = 1});
}

void RaceFinish::on_create() {
    set_sprite(spr_race_finish_straight);
    skeleton().play("cheer");
}

void RaceFinish::line_straight(double length, double roller_rest) {
    // The picture's own bunting starts at its first pole; more poles carry it back along the straight, and
    // each group of onlookers is a little further on in its cheering than the next, so that none move as one.
    int copy = 0;
    for (double back = first_pole + bunting_span; back <= length; back += bunting_span, ++copy) {
        const double x = position.x - back;
        const obj_roadPart* under = world().first<obj_roadPart>([x](const obj_roadPart& piece) {
            return piece.position.x <= x && x < piece.position.x + obj_roadPart::width;
        });
        auto& onlookers = create<RaceOnlookers>({x, under ? under->surface_at(x) : position.y}, depth,
                                                copy % 2 == 0 ? spr_race_bunting : spr_race_bunting_2);
        onlookers.skeleton().set_frame(std::fmod(copy * onlookers_apart, onlookers.skeleton().frame_count()));
    }

    // Those who would stand behind the resting roller step on ahead of it, away from the runner who
    // stops behind it, and those already there make room for them as far as need be.
    struct Fan {
        RaceOnlookers* group;
        std::size_t index;
        double x;
    };
    std::vector<Fan> line;
    for (RaceOnlookers& group : world().all<RaceOnlookers>())
        for (std::size_t fan = 0; fan < RaceOnlookers::fans.size(); ++fan)
            line.push_back({&group, fan, group.fan_x(fan)});
    std::ranges::sort(line, {}, &Fan::x);
    double free_from = roller_rest + roller_clearance;
    for (const Fan& fan : line) {
        if (fan.x <= roller_rest - roller_clearance)
            continue;
        const double x = std::max(fan.x, free_from);
        fan.group->step_aside(fan.index, x);
        free_from = x + onlooker_spacing;
    }
}

RaceOnlookers::RaceOnlookers(const Birth& birth, Sprite onlookers)
    : RaceBackdrop(birth), onlookers(onlookers) {}

void RaceOnlookers::on_create() {
    set_sprite(onlookers);
    skeleton().play("cheer");
    skeleton().after_posing = [this] {
        for (std::size_t fan = 0; fan < fans.size(); ++fan) {
            BoneLocal local = skeleton().local(fans[fan]);
            local.position.x += stepped_aside[fan];
            skeleton().set_local(fans[fan], local);
        }
    };
}

double RaceOnlookers::fan_x(std::size_t fan) const {
    return position.x + skeleton().local(fans[fan]).position.x + stepped_aside[fan];
}

void RaceOnlookers::step_aside(std::size_t fan, double to_x) {
    stepped_aside[fan] += to_x - fan_x(fan);
}

void obj_barrier::on_create() {
    set_sprite(spr_barrier);
    frame_speed = 1.0 / 15; // its lamps light in turn
}
