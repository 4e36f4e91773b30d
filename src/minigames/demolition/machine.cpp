#include "minigames/demolition/machine.h"

#include "assets/frame/sprites.h"
#include "assets/minigames/demolition.h"
#include "assets/vehicles.h"
#include "assets/voice/mini_game.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/help/help_hand.h"
#include "frame/touch/blocker.h"
#include "minigames/demolition/demolition_game.h"
#include "minigames/demolition/wall.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/lift_curve.h"
#include "vehicles/smoke.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr Vec2 ball_below_machine{-96, 55};
constexpr double anchor_left_of_machine = 106;
/// The machine's own ball hangs this far, unscaled, below its bone's pivot, at its cap.
constexpr double ball_centre_below_bone = 57;
constexpr double link_depth_in_front = 1;
constexpr double anchor_depth_in_front = 2;
constexpr double ball_depth_in_front = 3;

constexpr double link_radius = 3;
/// A soft joint is as stiff as the bodies it holds are heavy, so the links together weigh about as much
/// as the ball: light ones let a hard swing stretch the chain to nearly half as long again, and heavier
/// ones, let go above the boom's tip, fall round it faster than the ball and whip it back into the
/// dinosaur's face.
constexpr double link_density = 1.5;
/// The air holds them back: left free, they let a ball that has flown on past the anchor stretch the chain
/// further as it came taut; held back harder, they slow a short push to a crawl and keep a low swing from
/// reaching the back of the house. At 5 a ball let go a little above the boom's tip was whipped back by
/// the falling chain to within 57 px of the hook in the dinosaur's mouth.
constexpr double link_drag = 5.4;
/// Once the ball has hung still a moment on its taut chain, not held and not pushed, the air hardly holds
/// the links while it swings from there, so that the heavy ball swings through and sways on for a good
/// while instead of giving up half its first swing. Any flight, whip or slack chain holds them hard again
/// at once.
constexpr double link_drag_swinging = 0.2;
/// With the ball come in near the hook, the chain falls slack under it in a loop of links, as heavy links
/// do, rather than hanging in the air where the ball left them in a clump.
constexpr double slack_rope_within = 150; ///< px from the anchor to the ball
constexpr double link_drag_slack = 0.8;
/// The share of its swing about the boom that the ball keeps from frame to frame while the machine drives
/// off.
constexpr double drive_off_swing_kept = 0.8;
/// Pushed up from below, the ball climbs no higher than the hook it hangs from, its top under the
/// dinosaur's eyes.
constexpr double stops_below_hook = 12;
/// Pushed in toward the hook from below, the heavy ball lifts the slack chain hanging under it, which
/// slows it as a throw slows, from where it is this far from the hook to a stop as far from it as keeps
/// its top well under the boom's head, and back down it falls.
constexpr double closing_slows_within = 240;
constexpr double closing_stops_within = 165;
constexpr double lifting_chain = 2.6; ///< px a frame, each frame
/// Moving up and in toward the hook by this share of its speed or more, from under it, the ball is coming
/// up on a slack chain rather than swinging round on a taut one.
constexpr double closing_share = 0.6;
constexpr double free_ball_slower = 9;   ///< px a frame, to start swinging freely
constexpr double free_link_slower = 10;  ///< px a frame, to start swinging freely
constexpr double swing_ball_faster = 16; ///< px a frame: faster, it flies
constexpr double swing_link_faster = 16; ///< px a frame: faster, it whips
constexpr double link_ahead_of_ball = 2; ///< px a frame a link may outrun the ball and still swing with it
constexpr double link_spin_drag = 0.1;
constexpr double free_rope_from = 175; ///< px from the anchor to the ball
constexpr Frames free_after = 6;
constexpr Spring end_joint{.frequency = 40, .damping_ratio = 1};
constexpr Spring link_joint{.frequency = 40, .damping_ratio = 0.7};

/// Its engine, standing or moving: a small puff from the pipe behind its cab now and then, which rises,
/// swells and fades, and a tremble of its drawn picture, a fraction of a pixel up and down. Neither is
/// near the ball, nor brighter than the machine.
constexpr Vec2 pipe_of_machine{124, -18};
constexpr Frames puff_every_standing = 34;
constexpr Frames puff_every_moving = 12;
constexpr Frames tremble_period = 6;
constexpr double tremble = 0.5;
/// The dinosaur blinks now and then while it stands, twice in a row at times, its lids closing over a
/// frame and opening over two; its pose stays frozen, but for the small motions of the driver and the
/// eyes that are drawn over it: he breathes, nods along to the engine, and works his lever, and now and
/// then the dinosaur glances down at the house.
constexpr std::string_view eyes_bone = "eyes";
constexpr Frames blink_every = 84, blink_again_after = 10;
constexpr Frames double_blink_every = 3;                         ///< blinks, the second of each round of them
constexpr double lids[] = {0.45, 0.1, 0.1, 0.1, 0.1, 0.35, 0.7}; ///< the eyes' height, frame by frame
constexpr Frames glance_every = 230, glance_from = 40, glance_for = 70, glance_ease = 8;
constexpr Vec2 glance{-6, 4};
constexpr Frames breath = 44, nod = 36, lever = 58;
constexpr double breath_height = 0.025, nod_angle = 3.5, lever_angle = 6;

/// The eyes' height, 1 when open.
double lid(Frames time) {
    const Frames in_turn = time % blink_every;
    const bool twice = time / blink_every % double_blink_every == 1;
    const Frames shut = std::ssize(lids);
    if (in_turn < shut)
        return lids[in_turn];
    if (twice && in_turn >= blink_again_after && in_turn < blink_again_after + shut)
        return lids[in_turn - blink_again_after];
    return 1;
}

/// How far the eyes have turned to the house, from 0 to 1.
double glancing(Frames time) {
    const double in_turn = static_cast<double>(time % glance_every - glance_from);
    if (in_turn < 0 || in_turn > glance_for)
        return 0;
    const double edge = std::min(in_turn, glance_for - in_turn) / glance_ease;
    return edge >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * edge);
}

double wave(Frames time, Frames period, double phase = 0) {
    return std::sin(2 * std::numbers::pi * static_cast<double>(time) / period + phase);
}

const ParticleType engine_puff{.sprite = particle_shapes::puff,
                               .size = {0.16, 0.22, 0.012},
                               .colour = {smoke::fresh, smoke::spent},
                               .alpha = {0.75, 0.55, 0},
                               .speed = {0.7, 1.1, -0.008},
                               .direction = {35, 60},
                               .gravity = 0.012,
                               .gravity_direction = 90,
                               .orientation = {0, 359},
                               .life = {45, 60}};

constexpr double reach_factor = 1.1;
constexpr double reach_right = 400;
constexpr double reach_left = 250;
constexpr double reach_down_right = 250;
/// Headings of a drag, degrees anticlockwise from the right: straight up and straight down, and the
/// stretch down and to the right that the shorter reach holds.
constexpr double straight_up = 90, straight_down = 270;
constexpr double down_right_from = 260, down_right_to = 340;
constexpr double finger_below_top = 100;
constexpr double wind_ends_left_of_anchor = 100;
constexpr double rope_end_half = 8;
constexpr double shackle_share = 0.8; ///< how far up the ball its shackle lies, in radii
constexpr double left_under = 2;      ///< radii

constexpr double shadow_line = 525; ///< where the ground lies, before the banner's squeeze
constexpr double shadow_fades_over = 260;
constexpr double shadow_under_ball = 6;

/// The shadow that the ball casts on the machine: the left of the machine's picture is its boom, in
/// front of the sky.
constexpr double boom_share = 0.3;
constexpr Vec2 cast_on_machine{9, 11};
constexpr Colour machine_shade{90, 14, 22};
constexpr double cast_alpha = 0.35;

constexpr Vec2 long_hint{300, -90};
constexpr Vec2 short_hint{100, -20};

/// The ends of a strip `half` wide either side of the line from `from` to `to`, at `from`.
std::pair<Vec2, Vec2> across(Vec2 from, Vec2 to, double half) {
    const Vec2 along = to - from;
    const double length = ::length(along);
    const Vec2 side = length > 0 ? Vec2{-along.y, along.x} / length * half : Vec2{half, 0};
    return {from - side, from + side};
}

void draw_strip(Painter& painter, std::pair<Vec2, Vec2> top, std::pair<Vec2, Vec2> bottom) {
    const Vertex corners[] = {
        {top.first, {0, 0}}, {top.second, {1, 0}}, {bottom.first, {0, 1}}, {bottom.second, {1, 1}}};
    painter.strip(corners, spr_rrope);
}

/// The machine's own chain along the stretch from `from` to `to`: edge and face links in turn, an edge
/// link at `from`, each turned along it, as many pairs as keep them touching however far it is stretched.
void draw_links(Painter& painter, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const double length = ::length(along);
    if (length < 1)
        return;
    const double angle = to_degrees(std::atan2(-along.y, along.x)) - 90;
    const int pairs = std::max(1, static_cast<int>(std::lround(length / obj_rope::link_gap)));
    for (int link = 0; link < 2 * pairs; ++link)
        painter.sprite(link % 2 == 0 ? spr_chainEdge : spr_chainLink, from + along * (link / (2.0 * pairs)),
                       {.angle = angle});
}

/// Where a link is drawn: a link that the ball has caught up with, inside its outline, or that it has
/// left behind under it as it flew up, is drawn at the ball's shackle, where the chain goes into it, so
/// that none shows from under the ball.
Vec2 drawn_at(const Actor& link) {
    const auto* rope = dynamic_cast<const obj_rope*>(&link);
    const obj_ball* ball = rope ? link.world().first<obj_ball>() : nullptr;
    if (!ball)
        return link.position;
    const double apart = distance(ball->position, link.position);
    const bool under = link.position.y > ball->position.y && apart < left_under * ball->radius();
    if (apart >= ball->radius() && !under)
        return link.position;
    return ball->position - Vec2{0, ball->radius() * shackle_share};
}

/// The ends of a link's cross segment where it is drawn, or the ball's rope end. The step handlers keep
/// them too, but the bodies have moved since: drawn from those, the strip trails a frame behind its links.
std::pair<Vec2, Vec2> cross_now(const Actor& link) {
    if (const auto* rope = dynamic_cast<const obj_rope*>(&link)) {
        const Vec2 toward = rope->parent ? drawn_at(*rope->parent) : drawn_at(*rope);
        return across(drawn_at(*rope), toward, obj_rope::dist);
    }
    if (dynamic_cast<const obj_ball*>(&link) != nullptr)
        return {link.position - Vec2{rope_end_half, 0}, link.position + Vec2{rope_end_half, 0}};
    return {link.position, link.position};
}

/// A body closing in on `hook` from below, from `slows_within` on, comes in no faster than a throw that
/// comes to rest `stops_within` from it as it slows by `slowing` a frame each frame; it keeps its speed
/// across.
bool close_in_slowing(Body& body, Vec2 hook, double slows_within, double stops_within, double slowing) {
    const Vec2 speed = body.velocity();
    const Vec2 out = body.position() - hook;
    const double far = length(out);
    // It comes up from under the hook, not round on its chain from the side.
    if (far < 1 || far >= slows_within || out.y <= std::abs(out.x) ||
        -speed.y < closing_share * length(speed))
        return false;
    const Vec2 outward = out / far;
    const double closing = -(speed.x * outward.x + speed.y * outward.y);
    if (closing <= 0 || closing < closing_share * length(speed))
        return false;
    const double fastest = std::sqrt(2 * slowing * std::max(0.0, far - stops_within));
    if (closing <= fastest)
        return false;
    body.set_velocity(speed + outward * (closing - fastest));
    return true;
}

/// A body on its way up stops at `highest`, keeping its sideways speed, and falls back from there.
bool rise_no_higher(Body& body, Vec2& position, double highest) {
    const Vec2 speed = body.velocity();
    if (body.position().y >= highest || speed.y >= 0)
        return false;
    body.teleport({body.position().x, highest});
    body.set_velocity({speed.x, 0});
    position = body.position();
    return true;
}

} // namespace

// The machine.

obj_destrMG::obj_destrMG(const Birth& birth) : Actor(birth), exhaust(*this, depth + 0.5) {}

void obj_destrMG::on_create() {
    set_sprite(spr_destroyerAnim);
    scale = uniform(drawn_scale);
    skeleton().set_skin("skin_1");
    skeleton().play("action_1");
    skeleton().after_posing = [this] {
        if (intro || move_to != 0)
            return;
        Skeleton& rig = skeleton();
        BoneLocal eyes = rig.local(eyes_bone);
        eyes.scale.y *= lid(engine_time);
        rig.set_local(eyes_bone, eyes);
        BoneLocal pupils = rig.local("pupils");
        pupils.position += glance * glancing(engine_time);
        rig.set_local("pupils", pupils);
        BoneLocal driver = rig.local("driver");
        driver.scale.y *= 1 + breath_height * wave(engine_time, breath);
        rig.set_local("driver", driver);
        BoneLocal head = rig.local("driver_head");
        head.angle += nod_angle * wave(engine_time, nod);
        rig.set_local("driver_head", head);
        BoneLocal arm = rig.local("driver_arm");
        arm.angle += lever_angle * wave(engine_time, lever, 1);
        rig.set_local("driver_arm", arm);
    };
    move_by(drive_in);
}

void obj_destrMG::move_by(double length) {
    move_to = length;
    startx = position.x;
    curv_pos = 0;
    frame_speed = 1;
    if (!intro)
        skeleton().keep_playing("idle_2");
}

void obj_destrMG::on_step() {
    run_engine();
    if (move_to == 0) {
        stop_move_sound();
        return;
    }
    if (!snd_is_registered(game(), move_snd))
        move_snd = snd_loop(game(), snd_all_caterpillars_move);
    if (drive_along_lift_curve(position.x, startx, move_to, curv_pos, curve_speed))
        arrive();
}

void obj_destrMG::arrive() {
    skeleton().keep_playing("idle_2");
    frame_speed = 0;
    if (intro) {
        intro = false;
        play_file(game(), voice::mini_game::mini_game_destroyer_task);
    }
    if (position.x < 0) {
        if (obj_demolMain* main = world().first<obj_demolMain>(); main && main->ending < 0)
            main->ending = obj_demolMain::house_end_wait;
        return;
    }
    if (!ball)
        build_ball();
}

void obj_destrMG::build_ball() {
    const Vec2 at = position + ball_below_machine;
    ball = create<obj_ball>(at, depth - ball_depth_in_front);
    Handle<Actor> parent = *ball;
    Body* previous = &ball->physics();
    obj_rope* last = nullptr;
    for (int link = 0; link < obj_rope::count; ++link) {
        auto& rope = create<obj_rope>(at - Vec2{0, obj_rope::link_gap * link}, depth - link_depth_in_front);
        rope.parent = parent;
        rope.joint = Joint::distance(*previous, rope.physics(), previous->position(), rope.position,
                                     link == 0 ? end_joint : link_joint);
        parent = rope;
        previous = &rope.physics();
        last = &rope;
    }
    ancor = create<obj_ancorDem>(last->position, depth - anchor_depth_in_front);
    ancor->machine = *this;
    ancor->ball = ball;
    ancor->joint =
        Joint::distance(last->physics(), ancor->physics(), last->position, ancor->position, end_joint);
    ancor->rope =
        Joint::rope(ball->physics(), ancor->physics(), ball->position, ancor->position, obj_ball::rope_reach);
    ball->ancor = ancor;
}

void obj_destrMG::on_draw(Painter& painter) {
    // Driving in, it brings the ball on the chain and hook that the scene's own will swing, not its own
    // thinner chain: they would change their look from one frame to the next as the ball is let loose.
    if (intro) {
        skeleton().empty_slot("strela_1");
        skeleton().empty_slot("strela_2");
    }
    const double trembling = engine_time % tremble_period < tremble_period / 2 ? tremble : 0;
    position.y -= trembling;
    draw_self(painter);
    boneM = bone_position("bone9");
    position.y += trembling;
    if (intro) {
        const Vec2 hangs = bone_position("ball") - boneM;
        if (length(hangs) > 1) {
            const Vec2 down = hangs / length(hangs);
            const Vec2 centre = boneM + hangs + down * (ball_centre_below_bone * drawn_scale);
            const double radius = game().sprites().size(spr_actBall).x / 2;
            draw_links(painter, boneM, centre - down * radius);
            painter.sprite(spr_actBall, centre);
            painter.sprite(spr_ancorDem, boneM);
        }
    }
}

void obj_destrMG::run_engine() {
    ++engine_time;
    if (engine_time % (move_to == 0 ? puff_every_standing : puff_every_moving) == 0)
        exhaust.emit(engine_puff, position + pipe_of_machine);
}

bool obj_destrMG::driving_off() const {
    return move_to <= -world().scene_size().x;
}

void obj_destrMG::stop_move_sound() {
    snd_stop(game(), move_snd);
    move_snd = {};
}

void obj_destrMG::on_destroy() {
    stop_move_sound();
}

void obj_destrMG::on_scene_end() {
    stop_move_sound();
}

// The ball.

obj_ball::obj_ball(const Birth& birth) : mtObj(birth) {
    set_sprite(spr_actBall);
    mt_enable = true;
    mt_global = true;
}

void obj_ball::on_create() {
    body.add({.shape = Circle{radius()}, .density = 0.2, .friction = 0.2, .restitution = 0, .group = 2});
    body.set_damping(0.1, 20);
    world().physics().set_sub_steps(2);
    create<obj_demolition_block>({world().scene_size().x / 2, 0}, 0);
}

double obj_ball::radius() const {
    return game().sprites().size(spr_actBall).x / 2;
}

Vec2 obj_ball::anchor_point() const {
    return ancor ? ancor->position : position;
}

Vec2 obj_ball::drag_offset(Vec2 touch_point) const {
    const Vec2 anchor = anchor_point();
    const double top = world().scene_size().y / 2 - state().game_h / 2 + finger_below_top;
    touch_point.y = std::max(touch_point.y, top);
    const Vec2 to = touch_point - anchor;
    double d = to_degrees(std::atan2(-to.y, to.x));
    if (d < 0)
        d += 360;
    double r = reach_factor * length(to);
    // Straight up and straight down count with the right half, so that no drag goes without a limit.
    if (d <= straight_up || d >= straight_down)
        r = std::min(r, reach_right);
    if (d > straight_up && d < straight_down)
        r = std::min(r, reach_left);
    if (d > down_right_from && d < down_right_to)
        r = std::min(r, reach_down_right);
    const double radians = to_radians(d);
    return {r * std::cos(radians), -r * std::sin(radians)};
}

void obj_ball::on_step() {
    if (counter > 0)
        --counter;
    if (help_counter > 0 && --help_counter == 0)
        show_hint();

    body.set_rotation(0);
    body.set_spin(0);
    angle = 0;

    ancordist = distance(anchor_point(), position);
    if (ancordist > taut) {
        if (!snd_is_registered(game(), rope_snd))
            rope_snd = snd_loop(game(), snd_mg_destroyer_rope_tension);
    } else {
        stop_tension();
    }

    if (drag)
        follow_finger();
    else
        take_in_rope();

    was_at_y = body.position().y;
    hang_back_heavily();
    if (wind) {
        body.apply_force({-push_factor * forcex, -push_factor * forcey}, body.position());
        if (body.speed() < slow_speed || body.position().x < anchor_point().x - wind_ends_left_of_anchor)
            wind = false;
    }

    x1 = position.x - rope_end_half;
    y1 = position.y;
    x2 = position.x + rope_end_half;
    y2 = position.y;
}

void obj_ball::hang_back_heavily() {
    // As the machine drives off, the heavy ball is slow to follow the boom's pull: it hangs back on its
    // chain as the machine sets off and comes round under the boom as it goes on, instead of being flung
    // up level behind it and held there.
    const obj_destrMG* machine = ancor ? ancor->machine.get() : nullptr;
    if (!machine || !machine->driving_off() || drag || wind)
        return;
    const Vec2 boom = ancor->physics().velocity();
    body.set_velocity(boom + (body.velocity() - boom) * drive_off_swing_kept);
}

void obj_ball::show_hint() {
    const bool whole_house = world().count<obj_actWall>() == [&] {
        const auto* main = world().first<obj_demolMain>();
        return main ? main->cnt : -1;
    }();
    const Vec2 target = position + (counter == 0 && whole_house ? long_hint : short_hint);
    set_help(game(), {position, target}, {.replace = true, .target = Handle<Actor>(*this), .move = true});
    help_counter = hint_again;
}

void obj_ball::follow_finger() {
    position = body.position();
    const Vec2 offset = drag_offset(touch());
    xx = offset.x;
    yy = offset.y;
    if (body.position().x > anchor_point().x && world().exists<obj_actWall>())
        wake_blocks(world());
    hold_at(offset, true);
}

void obj_ball::hold_at(Vec2 offset, bool by_finger) {
    reach = std::max(rope_reach, length(offset));
    if (ancor)
        ancor->rope.set_longest(reach);
    // A held ball has no speed of its own, or it would fly off with what the rope gave it meanwhile.
    body.teleport(anchor_point() + offset);
    body.set_velocity({});
    held_at = offset;
    held_by_finger = by_finger;
}

void obj_ball::take_in_rope() {
    reach = std::max(rope_reach, std::min(reach, ancordist));
    if (ancor)
        ancor->rope.set_longest(reach);
}

void obj_ball::on_late_step() {
    // The links pull a held ball back toward the anchor while the physics runs: it stays where it is held,
    // still, unless it has met a wall meanwhile, which ends a finger's drag. It keeps the pull, which it
    // starts with when it is let go.
    const std::optional<Vec2> held = std::exchange(held_at, std::nullopt);
    if (held && (drag || !held_by_finger))
        body.teleport(anchor_point() + *held);
    else if (!held)
        stop_at_hook();
}

void obj_ball::stop_at_hook() {
    // Pushed up from below, the heavy ball climbs no higher than the hook it hangs from: its slack chain
    // checks it there, below the dinosaur's eyes, and it drops back under the boom and swings on.
    // Let go higher up, it climbs no further than where it was.
    const bool slowed =
        close_in_slowing(body, anchor_point(), closing_slows_within, closing_stops_within, lifting_chain);
    if (!rise_no_higher(body, position, std::min(anchor_point().y + stops_below_hook, was_at_y)) && !slowed)
        return;
    // Nor do the links under it climb on faster than the ball and lift it on with them: it would hang
    // there in the air.
    const double rising = body.velocity().y;
    for (obj_rope& link : world().all<obj_rope>()) {
        Body& chain = link.physics();
        if (chain.velocity().y < rising)
            chain.set_velocity({chain.velocity().x, rising});
    }
}

void obj_ball::on_touch_down() {
    if (world().exists<obj_block>() || drag)
        return;
    remove_help(game());
    help_counter = -1;
    touched = true;
    drag = true;
    body.set_spin(0);
    wake_blocks(world());
}

void obj_ball::on_global_touch_up() {
    if (world().exists<obj_block>())
        return;
    if (drag) {
        snd_play(game(), snd_mg_destroyer_release_core);
        wind = true;
        forcex = std::abs(xx) > push_threshold ? xx : 0;
        forcey = std::abs(yy) > push_threshold ? yy : 0;
        wake_blocks(world());
    }
    // A wall that ended the drag does not keep the hint away for good.
    if (std::exchange(touched, false))
        help_counter = hint_again;
    drag = false;
}

void obj_ball::carry_to(Vec2 point) {
    hold_at(point - anchor_point(), false);
}

void obj_ball::stop_tension() {
    snd_stop(game(), rope_snd);
    rope_snd = {};
}

void obj_ball::on_scene_end() {
    stop_tension();
}

void obj_ball::on_draw(Painter& painter) {
    draw_ball(painter);
}

void obj_ball::draw_ball(Painter& painter) const {
    // Its shadow lies on the site below it, and fades as it rises.
    // Hanging low, it is in front of the ground line, and its shadow under it.
    const double bottom = position.y + size().y / 2;
    const double ground = std::max(shadow_line * layout_factor(game()), bottom - shadow_under_ball);
    const double shade = std::clamp(1 - (ground - bottom) / shadow_fades_over, 0.0, 1.0);
    if (shade > 0)
        painter.sprite(spr_actBall_shadow, {position.x, ground},
                       {.scale = uniform(0.6 + 0.4 * shade), .alpha = shade});
    // Over the machine's cab and tracks it casts a shadow on them, so that it is seen to swing in front.
    if (const obj_destrMG* machine = ancor ? ancor->machine.get() : nullptr) {
        const Rect body = machine->box();
        const double left = body.left + (body.right - body.left) * boom_share;
        const double inside = std::min(
            {position.x - left, body.right - position.x, position.y - body.top, body.bottom - position.y});
        const double cast = std::clamp(inside / radius() + 0.5, 0.0, 1.0);
        if (cast > 0)
            painter.sprite(
                spr_actBall, position + cast_on_machine,
                {.scale = scale, .tint = machine_shade, .alpha = cast * cast_alpha, .paint = Paint::flat});
    }
    painter.sprite(spr_actBall, position, {.scale = scale});
}

// The rope.

void obj_rope::on_create() {
    body.add({.shape = Circle{link_radius}, .density = link_density, .friction = 0.2, .restitution = 0});
    hold_back();
}

void obj_rope::on_step() {
    hold_back();
    was_at_y = body.position().y;
    const Vec2 toward = parent ? parent->position : position;
    const auto [first, second] = across(position, toward, dist);
    x1 = first.x;
    y1 = first.y;
    x2 = second.x;
    y2 = second.y;
}

void obj_rope::on_late_step() {
    // Nor does the chain fly up over the hook that it hangs from: a ball coming up fast shoves it there.
    const obj_ball* ball = world().first<obj_ball>();
    if (!ball || ball->drag)
        return;
    rise_no_higher(body, position, std::min(ball->anchor_point().y, was_at_y));
}

void obj_rope::hold_back() {
    obj_ball* ball = world().first<obj_ball>();
    const bool free =
        ball && !ball->drag && !ball->wind && ball->ancordist > free_rope_from &&
        ball->position.y > ball->anchor_point().y && ball->physics().speed() < swing_ball_faster &&
        body.speed() < std::min(swing_link_faster, ball->physics().speed() + link_ahead_of_ball);
    const bool still = free && ball->physics().speed() < free_ball_slower && body.speed() < free_link_slower;
    swinging_for = free && (still || swinging_for > free_after) ? swinging_for + 1 : 0;
    const bool slack = ball && !ball->drag && ball->ancordist < slack_rope_within;
    // Carried along as the machine drives, the heavy ball and its chain hang back and swing on the boom
    // as the machine goes and stops, rather than stream out behind it on the air.
    const obj_destrMG* machine = ball && ball->ancor ? ball->ancor->machine.get() : nullptr;
    const bool carried = (machine && machine->move_to != 0 && ball && !ball->drag) || (ball && ball->wind);
    body.set_damping(swinging_for > free_after || carried ? link_drag_swinging
                     : slack                              ? link_drag_slack
                                                          : link_drag,
                     link_spin_drag);
}

void obj_rope::on_draw(Painter& painter) {
    draw_link(painter);
}

void obj_rope::draw_link(Painter& painter) const {
    const obj_ball* ball = world().first<obj_ball>();
    if (!parent || (ball && ball->ancordist >= obj_ball::taut))
        return;
    const auto [first, second] = cross_now(*parent);
    draw_strip(painter, cross_now(*this), {first, second});
    draw_links(painter, drawn_at(*this), drawn_at(*parent));
}

// The anchor.

void obj_ancorDem::on_create() {
    body.add({.shape = Circle{link_radius}, .density = link_density});
    body.make_kinematic();
}

void obj_ancorDem::on_step() {
    // It moves with the machine at the machine's own speed, so that the chain and the ball it carries feel
    // the boom pull them along, swing back as it sets off and on as it stops; put in place, it would drag
    // them after it as on a thread.
    if (!machine)
        return;
    const Vec2 place{machine->position.x - anchor_left_of_machine, position.y};
    if (machine->move_to == 0) {
        body.teleport(place);
        body.set_velocity({});
    } else {
        body.set_velocity(place - body.position());
    }
}

void obj_ancorDem::on_draw(Painter& painter) {
    draw_rope(painter);
    draw_hook(painter);
}

void obj_ancorDem::draw_rope(Painter& painter) const {
    if (ball && ball->ancordist >= obj_ball::taut) {
        const auto [left, right] = across(ball->position, position, obj_rope::dist);
        const Vec2 to_anchor = position - ball->position;
        draw_strip(painter, {left, right}, {left + to_anchor, right + to_anchor});
        for (int link = 0; link < obj_rope::count - 1; ++link)
            draw_links(painter, position - to_anchor * (link / (obj_rope::count - 1.0)),
                       position - to_anchor * ((link + 1) / (obj_rope::count - 1.0)));
    }
}

void obj_ancorDem::draw_hook(Painter& painter) const {
    const Vec2 tip = machine ? machine->boneM : position;
    painter.sprite(spr_ancorDem, tip);
}
