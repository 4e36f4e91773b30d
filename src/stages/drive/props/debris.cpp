#include "stages/drive/props/debris.h"

#include "stages/drive/cars/mulcher.h"
#include "stages/drive/props/prop.h"

namespace {

constexpr double dens = 0.00001; ///< next to nothing, so that a piece never shifts a prop
constexpr double body_inset = 2;
constexpr double smallest_body = 6;

constexpr Frames shortest_life = 40;
constexpr Frames life_per_piece = 3;
constexpr Frames fade_time = 10;
constexpr Frames life_in_the_drum = 60;

// In scene units a frame. A piece weighs next to nothing, so any push would send it out of sight.
constexpr double top_speed = 26;
constexpr double knock_speed = 13;
/// Of a piece's offset from the prop's middle, the speed it takes when a ram or a big prop's fall breaks it.
constexpr double ram_kick = 0.25;
constexpr double big_kick = ram_kick * 800 / 2000;
constexpr Frames knock_cooldown = seconds(0.5);
constexpr double suction_speed = 10;

constexpr double knock_falloff = 60;
constexpr double intake_reach = 20;
/// What is left of a piece's size after a frame on its way in: it is seen chewed, and not just gone.
constexpr double chewing = 0.9;
constexpr double chewing_turn = 12;
constexpr double left_behind_across = 2, left_behind_up = 3; ///< scenes away from the vehicle

} // namespace

obj_climbPart::obj_climbPart(const Birth& birth, const PropPart& part, const Entity& prop, Chips chips,
                             Frames life)
    : OnTheRoad(birth), start(life), chips(chips) {
    set_sprite(part.sprite);
    scale = prop.scale;
    const double phy_ang = prop.angle + part.angle;
    angle = phy_ang;
    // The table's sizes are the prop's own pixels; a piece without one takes its picture's, as scaled.
    const auto [sizew, sizeh] = part.fixture_size;
    const Vec2 box = (sizew > 0 && sizeh > 0 ? part.fixture_size : size()) - uniform(2 * body_inset);
    body.add({.shape = Rect::around({}, {std::max(box.x, smallest_body), std::max(box.y, smallest_body)}),
              .density = dens,
              .friction = 0.1,
              .restitution = 0.3});
    // It knocks into the road, the props and the other pieces, but not the vehicle, which would push a
    // pile of pieces ahead of it, at twice the cost of a frame.
    body.meets<TrackPiece>();
    body.meets<obj_GoalObj>();
    body.meets<obj_climbPart>();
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
    scale = scale * chewing;
    angle += chewing_turn;
    // Carried along, or a driving mulcher would outrun what it draws in.
    body.teleport(position + mulcher->gear.hull.velocity() +
                  polar(suction_speed, direction(position, intake)));
}

void scatter_debris(const obj_box1& prop, std::span<const PropPart> parts, Chips chips, bool blown_apart) {
    const obj_car* car = prop.world().first<obj_car>();
    const double kick = prop.big ? big_kick : blown_apart ? ram_kick : 0;
    int alive = prop.world().count<obj_climbPart>();
    // From the last to the first: the first entry lies on top.
    for (std::size_t entry = parts.size(); entry-- > 0;) {
        const PropPart& part = parts[entry];
        const Vec2 at = part.position_in(prop.placement());
        const Frames life = shortest_life + life_per_piece * ++alive;
        auto& piece = prop.create<obj_climbPart>(at, prop.depth, part, prop, chips, life);
        // Toward the middle, as the piece is turned: the pieces crash together and bounce apart.
        const auto [impx, impy] = (prop.position - at) * kick;
        piece.body.set_velocity(rotated({impx, impy}, piece.angle));
        // ballHitt, platHitt: the wrecking ball or the basket worker sends the new pieces flying.
        if (const std::optional<Vec2> blast = car ? car->debris_blast() : std::nullopt)
            piece.knock_from(*blast);
    }
}
