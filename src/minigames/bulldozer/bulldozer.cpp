/*
 * Turns drags on a floating stick into the bulldozer's driving, and draws both, with helpers for
 * the look of heaps, beacons and eyes. The stick keeps a drag as pressed, dir_to_mouse and
 * dist_to_mouse; the bulldozer reads them in on_step, turns its wheels, lets its body follow and
 * sets the physics body's velocity. While the blade cuts the rock pile, scoop moves load from the
 * pile's alpha to alpha_cargo and the drive slows down. The late step carries a caught wheelbarrow
 * along, and on_draw stores the front wheel positions that on_step later uses for track marks.
 */
#include "minigames/bulldozer/bulldozer.h"

#include "assets/minigames/bulldozer.h"
#include "assets/vehicles.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "minigames/bulldozer/horn.h"
#include "minigames/bulldozer/props.h"
#include "minigames/bulldozer/site.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/runtime.h"

#include <fmt/format.h>

namespace {

// The share of the gap to the stick's direction that the wheels close each frame: a gap of 90
// degrees becomes 81, then 72.9, unless wheel_reach holds them back.
constexpr double wheel_turning = 0.1;
constexpr double wheel_reach = 45;
/// The share of the way that the drawn wheels go each frame toward where they point, or back to straight.
constexpr double body_turning = 0.2;
constexpr double scoop_cone = 45;
constexpr double scooping_speed = 0.3;
constexpr double scooping_turn = 0.2;
constexpr int marks_every = 2;
constexpr double wheelbarrow_scale = 0.5833;
constexpr double wheelbarrow_turn = 270;
constexpr Vec2 exhaust_pipe{-61, -19};
/// Rocks tumble off the heap into the blade, a few a frame from this share of the way to the heap, dust
/// across the blade this far either way, and now and then more from deeper in the heap.
constexpr double chips_from = 0.4, deeper_dust_from = 0.6;
constexpr int chips_a_scoop = 3;
constexpr double dust_across_blade = 40, deeper_dust_across = 30;
/// Faster than this, units a frame, the tracks throw up sand at every other mark, some of the time.
constexpr double sand_speed = 0.5;
constexpr double sand_chance = 0.35;
/// The engine shakes the body this far either way, more while it drives, at this pace a frame.
constexpr double driving_shake = 0.9, idle_shake = 0.5, shake_pace = 1.9;
/// Each vehicle blinks at its own time: its number spreads them by this many frames.
constexpr std::int64_t blink_spread = 37;
/// The joystick's 6 by 4 picture, scaled by the view's size over these, covers the view's left half from top
/// to bottom; its stick stands this far in from the bottom left corner.
constexpr double stick_columns = 12, stick_rows = 4;
constexpr Vec2 stick_from_corner{120, 112};

// Both outlines list the slanting edge from (-82, -35) to (-20, 49), so moving either of those
// corners in one alone opens a gap or an overlap.
const Polygon hull_front{{-19, -51}, {70, -33}, {75, -1}, {71, 37}, {-20, 49}, {-82, -35}, {-65, -51}};
const Polygon hull_back{{-82, -35}, {-20, 49}, {-67, 49}, {-81, 35}};

} // namespace

// A const at namespace scope stays private to its source file unless it is declared extern, as the
// header does for this type and the two rock types. Without such a declaration, pt_exhaust can be
// used only here.
const ParticleType pt_tractor_wheels{
    .sprite = particle_shapes::sphere,
    .size = {0.2, 0.2, -0.001},
    .colour = rgb(0xf9a43a),
    .alpha = {0.5, 0.5, 0},
    .life = {80},
};

const ParticleType pt_rock_chips{
    .sprite = particle_shapes::square,
    .size = {0.08, 0.16, -0.002},
    .colour = {rgb(0x9aa3b8), rgb(0x8a6a4a), rgb(0x6f7994)},
    .speed = {1.2, 2.6, -0.08},
    .direction = {0, 360},
    .orientation = {0, 360, 9},
    .life = {12, 20},
};

const ParticleType pt_rock_dust{
    .sprite = particle_shapes::puff,
    .size = {0.35, 0.6, 0.01},
    .colour = rgb(0xd8b27a),
    .alpha = {0.45, 0.25, 0},
    .speed = {0.3, 0.9},
    .direction = {0, 360},
    .orientation = {0, 360},
    .life = {24, 36},
};

const ParticleType pt_exhaust{
    .sprite = particle_shapes::puff,
    .size = {0.18, 0.26, 0.012},
    .colour = {rgb(0x9aa3b8), rgb(0xc6cbd8), rgb(0xe4e7ee)},
    .alpha = {0.55, 0.3, 0},
    .speed = {0.4, 0.8},
    .direction = {60, 120},
    .orientation = {0, 360},
    .life = {22, 30},
};

// A load of 0.5 gives a scale of 0.35 + 0.65 * 0.5 = 0.675 and an alpha of 0.5. Loads outside 0 to
// 1 are clamped first, so an overshoot in the load steps does not show.
Look heap_look(double left, double angle) {
    // Its alpha is the load; it also heaps up on the blade as it grows.
    const double share = std::clamp(left, 0.0, 1.0);
    constexpr double smallest = 0.35;
    return {.scale = uniform(smallest + (1 - smallest) * share), .angle = angle, .alpha = share};
}

// The size swings by 3 percent either way, about once in 52 frames. Adding the id to the phase
// keeps neighbours from breathing in step.
Vec2 breathing(const Entity& entity) {
    constexpr double depth_of_breath = 0.03;
    constexpr double pace = 0.12;
    const double phase = double(entity.runtime().frame_number()) * pace + double(entity.id());
    return entity.scale * (1 + depth_of_breath * std::sin(phase));
}

// The offset turns with the vehicle, while the circle's radius swings between 9 and 14 and its
// alpha between 0.25 and 0.55, once in about 31 frames.
void draw_beacon(Painter& painter, const Entity& vehicle, Vec2 offset) {
    constexpr double pace = 0.2;
    const double glow = 0.5 + 0.5 * std::sin(double(vehicle.runtime().frame_number()) * pace);
    const Vec2 at = vehicle.position + rotated(offset, vehicle.angle);
    painter.circle(at, 9 + 5 * glow, {.colour = rgb(0xff7a70), .alpha = 0.25 + 0.3 * glow});
}

void draw_eyes(Painter& painter, const Entity& vehicle, Vec2 offset, Vec2 place) {
    draw_eyes(painter, vehicle, offset, place, vehicle.angle, 1);
}

void draw_eyes(Painter& painter, const Entity& vehicle, Vec2 offset, Vec2 place, double facing, double size) {
    constexpr int blink_every = 110;
    constexpr int blink_length = 5;
    // The eyes are shut for 5 frames in every 110. Number 3, for instance, is shifted by 3 * 37 =
    // 111 frames, so at frame 0 it is at 111 % 110 = 1 and has its eyes shut.
    const bool shut =
        (vehicle.runtime().frame_number() + std::int64_t(vehicle.id()) * blink_spread) % blink_every <
        blink_length;
    painter.sprite(spr_tractor_eyes, place + rotated(offset, facing),
                   {.frame = shut ? 1.0 : 0.0, .scale = {size, size}, .angle = facing});
}

obj_tractor::obj_tractor(const Birth& birth)
    : Actor(birth),
      engine(game(), {.idle_sound_file = snd_tractor_stay, .move_sound_file = snd_tractor_move}) {}

void obj_tractor::on_create() {
    set_sprite(spr_traktor);
    part_sys.drawn_at_depth = false;
    make_shape();
    engine.play_engine_sound();
}

// Needs the sprite to be set already, since the shift from the picture's middle to its origin
// comes from its size. For a picture 200 wide with its origin at 80, each corner moves 100 - 80 =
// 20 to the right.
void obj_tractor::make_shape() {
    // The outline is written about the sprite's middle.
    const Vec2 shift = runtime().sprites().size(sprite()) / 2 - runtime().sprites().origin(sprite());
    for (const Polygon* hull : {&hull_front, &hull_back}) {
        Polygon moved;
        for (const Vec2 corner : *hull)
            moved.push_back(corner + shift);
        body.add({.shape = moved, .density = 100, .friction = 0, .restitution = 0, .group = 1});
    }
    body.set_fixed_rotation(true);
}

// Returns true only in a frame that cuts the pile, and then moves exactly scoop_step from pile to
// blade, so on_step must call it just once a frame. A pile at 1 takes 50 such frames. Touching is
// not enough: the pile's centre must also lie less than scoop_cone degrees off the heading, so a
// flank that brushes it cuts nothing.
bool obj_tractor::scoop() {
    auto* pile = world().first<obj_tractor_target_rocks>();
    if (!pile || !is_above(pile->alpha, 0) || !box().overlaps(pile->box()))
        return false;
    if (std::abs(angle_between(angle, direction(position, pile->position))) >= scoop_cone ||
        !body.overlaps(pile->body))
        return false;
    pile->alpha -= scoop_step;
    alpha_cargo += scoop_step;
    // Rocks tumble off the heap into the blade.
    const Vec2 blade = position + polar(len_to_cargo, angle);
    const double across = angle + 90;
    chips.emit(pt_rock_chips, mix(blade, pile->position, chips_from), chips_a_scoop);
    chips.emit(pt_rock_dust, blade + polar(random().real(-dust_across_blade, dust_across_blade), across));
    if (random().chance(0.5))
        chips.emit(pt_rock_dust, mix(blade, pile->position, deeper_dust_from) +
                                     polar(random().real(-deeper_dust_across, deeper_dust_across), across));
    // The loop starts only on the first cutting frame. The kept handle is also what scooping()
    // reports, so it has to be cleared as soon as the cutting stops.
    if (!effect_sound_up_trget)
        effect_sound_up_trget = snd_play(game(), snd_tractor_up_target, {.loop = true});
    return true;
}

void obj_tractor::effect_sound_off() {
    if (effect_sound_up_trget)
        snd_stop(game(), *effect_sound_up_trget);
    effect_sound_up_trget.reset();
}

// The velocity has to be cleared here because on_step returns without setting a new one, and the
// body would otherwise keep the last it was given. The heading and the wheels stay as they were.
void obj_tractor::stand() {
    effect_sound_off();
    body.set_velocity({});
    body.set_spin(0);
    engine.play_engine_sound();
}

void obj_tractor::on_step() {
    const auto* stick = world().first<obj_traktor_control>();
    if (!stick)
        return;
    if (!stick->pressed || stick->dist_to_mouse <= dead_zone)
        return stand();

    wheel_direcrion += wheel_turning * angle_between(wheel_direcrion, stick->dir_to_mouse);
    // The wheels stay within 45 degrees of the body. With both at 0 and the stick at 90, the
    // wheels turn to 9 this frame and the body follows by 0.2 * 9 = 1.8 degrees.
    wheel_direcrion = angle + std::clamp(angle_between(angle, wheel_direcrion), -wheel_reach, wheel_reach);
    // The stick's distance stops at 32, so this share reaches at most 32 / 45, about 0.71, or some
    // 3.6 units a frame. While scooping it falls to about 0.21, too little to throw up sand.
    double speed = stick->dist_to_mouse / full_stick;
    double turn = angle_between(angle, wheel_direcrion);
    if (scoop()) {
        speed *= scooping_speed;
        turn *= scooping_turn;
    } else {
        effect_sound_off();
    }
    angle += body_turning * turn;
    body.set_rotation(-angle);
    // The bulldozer travels where its wheels point, not where its body faces, so in a turn it
    // slides somewhat sideways until the body catches up.
    body.set_velocity(polar(top_speed * speed, wheel_direcrion));

    if (--part_create_counter <= 0) {
        // The front points were stored by on_draw, while the rear ones are worked out from the
        // angle just changed above.
        for (const Vec2 mark :
             {left_wheel_global_pos, right_wheel_global_pos, position + rotated(wheel_pos_1, angle),
              position + rotated(wheel_pos_2, angle)})
            part_sys.emit(pt_tractor_wheels, mark);
        part_create_counter = marks_every;
    }
    // The counter equals marks_every here only when it was reset just above, so exhaust and sand
    // can appear only in frames that lay marks.
    if (part_create_counter == marks_every && random().chance(0.5))
        chips.emit(pt_exhaust, position + rotated(exhaust_pipe, angle));
    // The tracks throw up a little sand behind them at speed.
    if (part_create_counter == marks_every && speed > sand_speed && random().chance(sand_chance))
        chips.emit(pt_rock_dust, position + rotated(random().chance(0.5) ? wheel_pos_1 : wheel_pos_2, angle));
    engine.play_move_sound();
    // The loudness follows the drag itself, not the slowed speed, so the engine stays loud while
    // it pushes into the pile. It runs from about 0.31 at the edge of the dead zone to 1 at full
    // reach.
    if (const SoundInstance moving = engine.moving_loop())
        game().audio().set_gain(moving, stick->dist_to_mouse / obj_traktor_control::reach);
}

// The wheelbarrow hooks itself on in its own on_step when the bulldozer touches it; from then on
// this overwrites its place, size, angle and depth every frame. Taking 270 from the angle is the
// same as adding a quarter turn.
void obj_tractor::on_late_step() {
    if (!wheelbarrow)
        return;
    wheelbarrow->position = body.position() + rotated(wheelbarrow_pos, angle);
    wheelbarrow->scale = uniform(wheelbarrow_scale);
    wheelbarrow->angle = angle - wheelbarrow_turn;
    wheelbarrow->depth = depth - 1;
}

void obj_tractor::on_draw(Painter& painter) {
    const Input& input = runtime().input();
    if (input.key(Key::right_alt).held) {
        for (obj_parent_horn_detection& detector : world().all<obj_parent_horn_detection>())
            painter.circle(detector.position, detector.radius_to_hear_horn,
                           {.colour = rgb(0x2583e0), .alpha = 0.3});
        painter.circle(position, horn_distance, {.colour = rgb(0xe8403f), .alpha = 0.3});
    }
    left_wheel_global_pos = position + rotated(left_wheel_pos, angle);
    right_wheel_global_pos = position + rotated(right_wheel_pos, angle);
    painter.sprite(spr_one_koleso, left_wheel_global_pos, {.angle = wheel_direcrion});
    painter.sprite(spr_one_koleso, right_wheel_global_pos, {.scale = {1, -1}, .angle = wheel_direcrion});
    // The engine shakes the body a little, more while it drives.
    const double shake = (body.speed() > 0 ? driving_shake : idle_shake) *
                         std::sin(double(runtime().frame_number()) * shake_pace);
    // The shake runs across the heading and moves only what is drawn, never the position that
    // driving and collisions use. The eyes take the shaken point too, or they would slide about on
    // the body.
    const Vec2 shaken = position + polar(shake, angle + 90);
    painter.sprite(sprite(), shaken, {.scale = scale, .angle = angle});
    draw_eyes(painter, *this, {22, 0}, shaken);
    draw_beacon(painter, *this, {-27, 0});
    if (alpha_cargo > 0)
        painter.sprite(spr_tractor_cargo, position + polar(len_to_cargo, angle),
                       heap_look(alpha_cargo, angle));
    if (input.key(Key::right_shift).held) {
        for (Entity& entity : world().all<Entity>())
            for (Component* member : entity.members())
                if (const auto* shape = dynamic_cast<const Body*>(member); shape && shape->enabled())
                    shape->draw_shapes(painter);
        runtime().log().debug(fmt::format("pointer {:.0f},{:.0f}", input.pointer().x, input.pointer().y));
    }
}

// The scooping sound loops, so it would play on after the bulldozer is gone if it were not stopped
// here.
void obj_tractor::on_destroy() {
    engine.stop_destroy_engine_sounds();
    effect_sound_off();
}

obj_traktor_control::obj_traktor_control(const Birth& birth) : mtObj(birth) {}

void obj_traktor_control::on_create() {
    set_sprite(spr_clicable_region);
    lay_out();
}

void obj_traktor_control::lay_out() {
    // Over all that the display shows, a resized window's too, with the stick at its bottom-left corner.
    const Rect shown = shown_area();
    position = shown.corner();
    // With 1280 by 720 shown from the origin, the 6 by 4 picture is scaled to 640 by 720, and the
    // stick rests at (120, 608).
    scale = {shown.width() / stick_columns, shown.height() / stick_rows};
    point_draw_static_joystick = {shown.left + stick_from_corner.x, shown.bottom - stick_from_corner.y};
    // During a press the stick's centre stays where the finger landed, because the drag is
    // measured from there.
    if (!pressed)
        pressed_xy = point_draw_static_joystick;
}

void obj_traktor_control::on_touch_down() {
    pressed = true;
    pressed_xy = touch();
    dist_to_mouse = 0;
    if (auto* builder = site_builder(world()))
        builder->stick_hint.stop();
}

void obj_traktor_control::on_global_touch_up() {
    pressed_xy = point_draw_static_joystick;
    pressed = false;
    dist_to_mouse = 0;
    auto* builder = site_builder(world());
    if (!builder)
        return;
    // The horn hint is started once at most, and only after the first voice line has begun and
    // ended, with neither the stick hint nor the second line going.
    if (bol_release && builder->tutor_voice_1_started && !file_is_playing(game(), builder->tutor_voice_1) &&
        !builder->stick_hint.running() && !file_is_playing(game(), builder->tutor_voice_2)) {
        bol_release = false;
        builder->horn_hint.start(seconds(1));
    }
    // This comes after the test above, which would otherwise find the stick hint already running
    // and hold the horn hint back.
    builder->stick_hint.start(seconds(8));
}

void obj_traktor_control::on_step() {
    lay_out();
    if (!pressed)
        return;
    // The direction has no effect for drags up to the dead zone of 10, where the bulldozer stands
    // still. A drag of 100 still counts as 32.
    dir_to_mouse = direction(pressed_xy, touch());
    dist_to_mouse = std::clamp(distance(pressed_xy, touch()), 0.0, reach);
}

void obj_traktor_control::on_draw(Painter& painter) {
    painter.sprite(spr_tructor_btn_move, pressed_xy);
    painter.sprite(spr_tructor_btn_back,
                   pressed ? pressed_xy + polar(dist_to_mouse, dir_to_mouse) : pressed_xy);
}
