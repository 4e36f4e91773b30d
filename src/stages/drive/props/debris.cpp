#include "stages/drive/props/debris.h"

#include "stages/drive/cars/mulcher.h"
#include "stages/drive/props/prop.h"

namespace {

/// Pieces start out overlapping, so they pass through one another.
constexpr int debris_group = -2;
constexpr double density = 0.00001;
constexpr double body_inset = 2;
constexpr double smallest_body = 6;

constexpr Frames shortest_life = 40;
constexpr Frames life_per_piece = 3;
constexpr Frames fade_time = 10;
constexpr Frames life_in_the_drum = 60;

// In scene units a frame. A piece weighs next to nothing, so any push would send it out of sight.
constexpr double top_speed = 26;
constexpr double knock_speed = 13;
constexpr double pop_speed = 5;
constexpr double blast_speed = 12;
constexpr double slowest_share = 0.4; ///< of those two speeds
constexpr Frames knock_cooldown = seconds(0.5);
constexpr double hop_speed = 5;
constexpr double carried_share = 0.8;
constexpr double suction_speed = 10;

constexpr double top_spin = 14;
constexpr double knock_falloff = 60;
constexpr double intake_reach = 20;
constexpr double left_behind_across = 2, left_behind_up = 3; ///< scenes away from the vehicle

} // namespace

obj_climbPart::obj_climbPart(const Birth& birth, const PropPart& part, const Entity& prop, Chips chips,
                             Frames life)
    : OnTheRoad(birth), start(life), chips(chips) {
    set_sprite(part.sprite);
    scale = prop.scale;
    angle = prop.angle + part.angle;
    const Vec2 box = (part.fixture_size == Vec2{} ? size() : part.fixture_size) - uniform(2 * body_inset);
    body.add({.shape = Rect::around({}, {std::max(box.x, smallest_body), std::max(box.y, smallest_body)}),
              .density = density,
              .friction = 0.1,
              .restitution = 0.3,
              .group = debris_group});
    body.meets<TrackPiece>();
}

void obj_climbPart::knock_from(Vec2 point) {
    if (hitCounter > 0)
        return;
    hitCounter = knock_cooldown;
    const double strength = std::min(knock_falloff / std::max(distance(point, position), 1.0), 1.0);
    body.set_velocity(body.velocity() + polar(knock_speed * strength, direction(point, position)));
}

void obj_climbPart::be_drawn_into(obj_mulcherRace* drum) {
    mulcher = drum;
    if (body.enabled() == bool(drum))
        body.set_enabled(!drum);
    if (drum) {
        start = life_in_the_drum;
        depth = drum->depth + 1;
    }
}

bool obj_climbPart::left_behind(const obj_car& car) const {
    const Vec2 scene = world().scene_size();
    return std::abs(position.x - car.position.x) > left_behind_across * scene.x ||
           std::abs(position.y - car.position.y) > left_behind_up * scene.y;
}

void obj_climbPart::on_drive(obj_car&) {
    if (--start <= 0)
        return remove();
    alpha = std::min(double(start) / fade_time, 1.0);
    if (hitCounter > 0)
        --hitCounter;
    if (mulcher)
        move_to_intake();
    else if (const double speed = body.speed(); speed > top_speed)
        body.set_velocity(body.velocity() * (top_speed / speed));
}

void obj_climbPart::move_to_intake() {
    const Vec2 intake = mulcher->intake();
    if (distance(position, intake) < intake_reach) {
        mulcher->swallow(chips);
        return remove();
    }
    // Carried along, or a driving mulcher would outrun what it draws in.
    body.teleport(position + mulcher->gear.hull.velocity() +
                  polar(suction_speed, direction(position, intake)));
}

void scatter_debris(const obj_box1& prop, std::span<const PropPart> parts, Chips chips, bool blown_apart) {
    Random& random = prop.random();
    const obj_car& car = *prop.world().first<obj_car>();
    const Vec2 carried{std::max(car.gear.hull.velocity().x, prop.body.velocity().x) * carried_share,
                       -hop_speed};
    int alive = prop.world().count<obj_climbPart>();
    for (const PropPart& part : parts) {
        const Vec2 at = part.position_in(prop.placement());
        const Frames life = shortest_life + life_per_piece * ++alive;
        auto& piece = prop.create<obj_climbPart>(at, prop.depth, part, prop, chips, life);
        const double speed = (blown_apart ? blast_speed : pop_speed) * random.real(slowest_share, 1);
        piece.body.set_velocity(carried + polar(speed, direction(prop.position, at)));
        piece.body.set_spin(random.real(-top_spin, top_spin));
        if (const std::optional<Vec2> blast = car.debris_blast())
            piece.knock_from(*blast);
    }
}
