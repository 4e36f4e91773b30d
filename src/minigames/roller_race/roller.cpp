#include "minigames/roller_race/roller.h"

#include "minigames/roller_race/roller_race.h"
#include "minigames/roller_race/runner.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/engines.h"
#include "vehicles/track_piece.h"

#include "assets/minigames/roller_race.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

/// The hull's shape, from the roller's origin: the cab, the bonnet and the drum's frame above the axles.
const Polygon hull_shape{{-118, -104}, {40, -104}, {128, -40}, {128, 10}, {-118, 10}};
constexpr double hull_density = 2;
constexpr double hull_friction = 0.6;
/// Held back from turning quickly, the hull rides over crests and lands on its wheels instead of standing
/// on its tail when the motors pull or turning over.
constexpr double hull_turn_damping = 4;
/// The motors know no top speed of their own: the roller is held to this, in units a frame, a little below
/// the runner's run, so that a developer running beside it keeps up with it.
constexpr double top_speed = 14;
/// At the start it stands puttering beside the runner so long, then takes so long to reach its top speed.
constexpr Frames warm_up = seconds(1.5);
constexpr Frames pull_away = seconds(4);
/// On a closed road it slows to its stop by this share of the way left, in units a frame.
constexpr double braking = 0.06;
/// Less this, so that it comes to rest rather than creeping on.
constexpr double creep = 0.5;
/// Where its weight sits, from the roller's origin: low, at the axles' height.
constexpr Vec2 ballast{0, 40};
/// A wheel turns this much faster than the top speed needs, so that it can grip.
constexpr double wheel_slip = 1.15;
/// At this speed, in units a frame, its animation turns the drum as fast as it rolls; slower, the engine
/// still putters.
constexpr double full_roll = 4.9;
constexpr double idling = 0.3;
/// Where its shadow lies, in the picture as drawn: between the wheels, at the bottom of the drum.
constexpr Vec2 shadow_at{12, 110};
/// The bones of its picture that the wheels' springs move: the drum with its yoke, and the back wheel.
constexpr std::string_view drum_bone = "roller/drum";
constexpr std::string_view yoke_bone = "roller/yoke";
constexpr std::string_view back_wheel_bone = "roller/wheel_back";
/// Faster than this, in units a frame, its engine sounds as driving.
constexpr double rolling = 1;
/// Faster than this, in units a frame, white streaks trail behind it, fully seen from its top speed; they
/// stand behind its back, as drawn, and flicker backwards frame by frame, short enough to end before a runner
/// on its heels.
constexpr double streaking = 7;
constexpr Vec2 streaks_at{165, -12};
constexpr double streaks_length = 0.85;
constexpr int streak_steps = 4;
constexpr double streak_step = 6;
constexpr double streak_alpha = 0.75;
constexpr double streaks_fade = 40;
/// Rolling, it raises a puff of dust every few frames where its back wheel meets the road, which drifts
/// back and up and fades.
constexpr int dust_every = 4;
constexpr Vec2 dust_from{-34, 44};
// clang-format off
constexpr ParticleType road_dust{
    .sprite = particle_shapes::puff, .size = {0.6, 0.9, 0.015}, .colour = rgb(0xf1e8da),
    .alpha = {0.6, 0}, .speed = {1.2, 2.2, -0.03}, .direction = {150, 175, 0, 1}, .gravity = 0,
    .orientation = {0, 359, 0, 3}, .life = {24, 34}};
// clang-format on

} // namespace

obj_rWheel::obj_rWheel(const Birth& birth, double radius) : Actor(birth) {
    set_sprite(spr_dot);
    body.add(
        {.shape = Circle{radius}, .density = 0.1, .friction = 20, .restitution = 0, .group = solid_group});
    body.set_damping(0.1, 0.2);
}

void obj_rWheel::on_draw(Painter& painter) {
    body.draw_shapes(painter);
}

obj_MGroller::obj_MGroller(const Birth& birth)
    : Actor(birth), engine(game(), engine_of(Vehicle::roller)), dust(*this, depth + 1) {}

void obj_MGroller::on_create() {
    set_sprite(spr_MGroller);
    skeleton().play("drive");
    scale.x = -1;
    body.add({.shape = hull_shape,
              .density = hull_density,
              .friction = hull_friction,
              .group = solid_group,
              .sensor = true});
    // Its weight hangs low, between the axles, as a roller's heavy drum and frame do.
    body.set_mass(body.mass(), ballast);
    body.set_damping(0, hull_turn_damping);
    body.set_sleeping_allowed(false);

    const Rect own = box();
    const double axle_y = own.bottom - wheel_height / 3;
    frontWheel = create<obj_rWheel>({own.right - 50 + wx, axle_y}, depth - 1, whRad);
    backWheel = create<obj_rWheel>({own.left + 50 + wx2, axle_y}, depth - 1, whRad);
    const Motor motor{.on = true, .speed = wspeed, .max_torque = torque + 10};
    const Spring spring{.frequency = mFreq, .damping_ratio = dampRat};
    backWheel_j = Joint::wheel(body, backWheel->body, backWheel->position, {0, 1}, spring, motor);
    frontWheel_j = Joint::wheel(body, frontWheel->body, frontWheel->position, {0, 1}, spring, motor);
    front_rest = placement().undo(frontWheel->position);
    back_rest = placement().undo(backWheel->position);
    skeleton().after_posing = [this] { follow_the_wheels(); };
}

void obj_MGroller::follow_the_wheels() {
    if (!frontWheel || !backWheel)
        return;
    const Placement placed = placement();
    // The springs let a wheel ride only up and down the roller's own frame; the picture's bones lie in the
    // included roller's frame, at its scale.
    const auto lift = [&](std::string_view bone, double by) {
        BoneLocal local = skeleton().local(bone);
        local.position.y += by * local.scale.y / skeleton().bone_scale(bone, Placement{}).y;
        skeleton().set_local(bone, local);
    };
    const double drum = placed.undo(frontWheel->position).y - front_rest.y;
    lift(drum_bone, drum);
    lift(yoke_bone, drum);
    lift(back_wheel_bone, placed.undo(backWheel->position).y - back_rest.y);
}

double obj_MGroller::setting_off() const {
    const double share = std::clamp(double(running - warm_up) / pull_away, 0.0, 1.0);
    return top_speed * share * share * (3 - 2 * share);
}

double obj_MGroller::allowed_speed() const {
    // An open road ends where it has been laid so far, until the runner comes on: the roller slows as it
    // nears the end of the ground and comes to rest before it, instead of dropping off the road. On a closed
    // road it rolls on to the road block and rests a little further short of it, leaving the runner room to
    // leap it and stand at the block with the roller still in the picture behind it.
    const auto* race = world().first<obj_MGRaceMain>();
    if (!race)
        return top_speed;
    double gap = race->finish ? std::numeric_limits<double>::infinity()
                              : race->position.x + obj_roadPart::width * race->plat;
    if (race->finish)
        for (const obj_roadPart& piece : world().all<obj_roadPart>())
            if (piece.road_end)
                gap = std::min(gap,
                               piece.position.x + obj_roadPart::width - closed_road_rest + stop_before_gap);
    if (gap == std::numeric_limits<double>::infinity())
        return top_speed;
    return std::clamp((gap - stop_before_gap - position.x) * braking - creep, 0.0, top_speed);
}

void obj_MGroller::keep_level_over_the_gap() {
    // Where a closed road was closed, its piece is still drawn as road but has no ground: the roller rolls
    // over it as over the rest of the road, and neither it nor a wheel sinks into it.
    const auto* race = world().first<obj_MGRaceMain>();
    if (!race || !race->finish)
        return;
    const auto over_the_gap = [&](double x) {
        return world().first<obj_roadPart>([x](const obj_roadPart& piece) {
            return !piece.dest[0] && !piece.dest[1] && piece.position.x <= x &&
                   x < piece.position.x + obj_roadPart::width;
        }) != nullptr;
    };
    for (Body* part :
         {&body, frontWheel ? &frontWheel->body : nullptr, backWheel ? &backWheel->body : nullptr})
        if (part && over_the_gap(part->position().x))
            if (const Vec2 velocity = part->velocity(); velocity.y > 0)
                part->set_velocity({velocity.x, 0});
}

void obj_MGroller::on_step() {
    ++running;
    keep_level_over_the_gap();
    const double ahead = allowed_speed();
    const double allowed = std::min(ahead, setting_off());
    // Come to rest, its motors hold the wheels still, as a brake.
    for (Joint* joint : {&frontWheel_j, &backWheel_j})
        joint->set_motor_speed(allowed > 0 ? wspeed : 0);
    if (const double now = body.speed(); now > ahead && now > 0)
        body.set_velocity(body.velocity() * (ahead / now));
    // Setting off, it is held back along the road alone, and still falls freely onto it.
    if (const Vec2 velocity = body.velocity(); velocity.x > allowed)
        body.set_velocity({allowed, velocity.y});
    const double most = to_degrees(allowed * wheel_slip / whRad);
    for (obj_rWheel* wheel : {frontWheel.get(), backWheel.get()})
        if (wheel)
            wheel->body.set_spin(std::clamp(wheel->body.spin(), -most, most));
    // The drum turns as fast as the roller goes.
    frame_speed = std::clamp(body.speed() / full_roll, idling, 1.0);
    engine.engine_sound_step_controll();
    if (body.speed() > rolling)
        engine.play_move_sound();
    else
        engine.play_engine_sound();
    if (body.speed() > rolling && backWheel && game().frame_number() % dust_every == 0)
        dust.emit(road_dust, backWheel->position + dust_from, 1);
}

void obj_MGroller::on_draw(Painter& painter) {
    // The shadow lies where the drum and the back wheel stand, between them.
    const Placement placed = placement();
    if (const double fast = std::clamp((body.speed() - streaking) / (top_speed - streaking), 0.0, 1.0);
        fast > 0) {
        const double shift = double(game().frame_number() % streak_steps) * streak_step;
        // They fade as a runner on its heels comes near their ends, so that they never cross him.
        double clear = 1;
        if (const auto* runner = world().first<obj_dumDrv>()) {
            const double streaks_end =
                streaks_at.x + shift + streaks_length * game().sprites().size(spr_race_speed_lines).x / 2;
            clear = std::clamp((position.x - runner->box().right - streaks_end) / streaks_fade, 0.0, 1.0);
        }
        if (clear > 0)
            painter.sprite(
                spr_race_speed_lines, placed.apply(streaks_at + Vec2{shift, 0}),
                {.scale = {streaks_length, 1}, .angle = angle, .alpha = streak_alpha * fast * clear});
    }
    painter.sprite(spr_MGroller_shadow, placed.apply(shadow_at), {.angle = angle});
    draw_self(painter);
    body.draw_shapes(painter);
}

void obj_MGroller::on_draw_beside_view(Painter& painter, const Rect&) {
    dust.draw(painter);
    on_draw(painter);
}
