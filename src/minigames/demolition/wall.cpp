#include "minigames/demolition/wall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "assets/minigames/demolition.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/help/progress_bar.h"
#include "minigames/demolition/demolition_game.h"
#include "minigames/demolition/machine.h"
#include "platform/graphics/painter.h"

namespace {

constexpr double below_top_point = 50; ///< a contact point further left than this, or above the top, is quiet
constexpr double blow_dust_size = 40;
constexpr int blow_dust = 50;
constexpr double tremble_dust_size = 100;
constexpr int tremble_dust = 10;
constexpr int tremble_reach = 2;
constexpr int shiver_frames = 12;
constexpr double shiver_reach = 3; ///< px either way at its start
constexpr ByDifficulty<int> hits_per_block{1, 3, 3};

constexpr double sideways_push = 10;
constexpr double upward_push = 5;
// The push of a breaking block grows with a piece's distance from the ball, so the pieces weigh alike,
// and enough that those far from the ball land within the site: at 46 kg, the back of houses 2 to 5
// flew off the left of the screen and fell past the end of the ground, and at 200 kg some still did.
// The air slows them a little more than it would bricks, so that they come down in a heap.
constexpr double piece_density = 0.9;
constexpr double piece_drag = 1;
constexpr double piece_spin_drag = 1;
constexpr double lightest_piece = 430; ///< kilograms; 300 at 7.7 px a metre moved them as far
constexpr double piece_friction = 0.5;
/// Longer than wide by this much, a piece is a slab: its body's short ends come to a blunt point, so that
/// it topples off them of itself and comes to rest on a long side.
constexpr double slab_from = 1.3;
constexpr double slab_end_point = 0.8; ///< how far the point stands out, in halves of its width
constexpr double piece_bounce = 0.3;
constexpr double fall = demolition_physics.gravity.y * demolition_physics.pixels_per_metre /
                        (frame_rate * frame_rate); ///< px a frame, each frame

/// Torn out of the wall, a piece shows its thickness: along its broken edges runs the line that every
/// edge of the picture has, in a dark tone of its own colour, and inside it a band of the broken face,
/// dark where the edge looks away from the light above on the left and lit where it looks toward it.
/// The light stays where it is as the piece turns.
constexpr Shader shd_broken_edge{"shd_broken_edge", R"(
const float edge = 3.0;  // the line's width, in the scene's units
const float face = 11.0; // the broken face's
const vec2 light = vec2(-0.6, -0.8);
vec4 shade() {
    vec4 colour = sprite_colour();
    if (colour.a < 0.01)
        return colour;
    // A step in the scene's units to one in the frame's.
    mat2 to_frame;
    if (!scene_to_frame(to_frame))
        return colour;
    // Most of a piece lies further than its face from every edge, and is left as it is.
    vec2 outward = vec2(0.0);
    float inside = 1.0;
    for (int i = 0; i < 8; ++i) {
        float turn = float(i) * 0.7853982;
        vec2 way = vec2(cos(turn), sin(turn));
        float far_side = sprite_at(frame_position + to_frame * (way * face)).a;
        inside = min(inside, far_side);
        outward += way * (1.0 - far_side);
    }
    if (inside > 0.99)
        return colour;
    float least = 1.0;
    for (int i = 0; i < 8; ++i) {
        float turn = float(i) * 0.7853982 + 0.3926991;
        vec2 way = vec2(cos(turn), sin(turn));
        least = min(least, sprite_at(frame_position + to_frame * (way * edge)).a);
        outward += way * (1.0 - sprite_at(frame_position + to_frame * (way * face * 0.5)).a);
    }
    float near_edge = clamp(length(outward) / 2.7, 0.0, 1.0);
    float facing = near_edge > 0.0 ? dot(normalize(outward), normalize(light)) : 0.0;
    vec3 lit = mix(colour.rgb, vec3(colour.a), 0.45 * max(facing, 0.0));
    vec3 broken = mix(lit, colour.rgb * vec3(0.62, 0.56, 0.5), smoothstep(0.0, 0.6, -facing));
    vec3 body = mix(colour.rgb, broken, near_edge);
    float rim = 1.0 - smoothstep(0.25, 0.75, least);
    return vec4(mix(body, colour.rgb * vec3(0.55, 0.42, 0.32), rim), colour.a);
})"};
/// The broken foot of a storey left hanging: a jagged band of broken face along the bottom edge, with the
/// dark line under it, and nothing along its other edges, where it still meets its neighbours.
constexpr Shader shd_broken_underside{"shd_broken_underside", R"(
const float edge = 3.0;
const float teeth = 13.0; // the jags' width, in the scene's units
vec4 shade() {
    vec4 colour = sprite_colour();
    if (colour.a < 0.01)
        return colour;
    mat2 to_frame;
    if (!scene_to_frame(to_frame))
        return colour;
    // Jags of uneven heights, each a point up into the wall.
    float along = scene_position.x / teeth;
    float height = fract(sin(floor(along) * 12.9898) * 43758.5453);
    float deep = 3.0 + (4.0 + 10.0 * height) * (1.0 - abs(fract(along) - 0.5) * 2.0);
    // Only along the foot: the cuts between the row's pieces step down the brick courses, and under
    // each step lies its neighbour, not the hole.
    vec2 down = to_frame * vec2(0.0, deep + edge);
    if (frame_position.y + down.y < 1.0 || sprite_at(frame_position + to_frame * vec2(0.0, deep)).a > 0.5)
        return colour;
    float line = sprite_at(frame_position + to_frame * vec2(0.0, edge)).a;
    vec3 broken = colour.rgb * vec3(0.62, 0.56, 0.5);
    return vec4(mix(broken, colour.rgb * vec3(0.55, 0.42, 0.32), 1.0 - smoothstep(0.25, 0.75, line)), colour.a);
})"};

/// The broken side of the back column, once the front column has gone: a band of broken face down its
/// edge at the divide, which steps along the courses, with the dark line beside it, and nothing along its
/// other edges, where its pieces still meet.
constexpr Shader shd_broken_side{"shd_broken_side", R"(
const float edge = 3.0;
const float face = 9.0;
const float steps = 30.0; // how far in from the frame's right edge the divide's courses step at most
vec4 shade() {
    vec4 colour = sprite_colour();
    if (colour.a < 0.01)
        return colour;
    mat2 to_frame;
    if (!scene_to_frame(to_frame))
        return colour;
    if (frame_position.x + (to_frame * vec2(face + edge + steps, 0.0)).x < 1.0 ||
        sprite_at(frame_position + to_frame * vec2(face, 0.0)).a > 0.5)
        return colour;
    float line = sprite_at(frame_position + to_frame * vec2(edge, 0.0)).a;
    vec3 broken = colour.rgb * vec3(0.62, 0.56, 0.5);
    return vec4(mix(broken, colour.rgb * vec3(0.55, 0.42, 0.32), 1.0 - smoothstep(0.25, 0.75, line)), colour.a);
})"};
/// Back pieces whose right ends lie this close to the back column's right end are on its broken side.
constexpr double side_column = 30;

/// Chips: how many each piece gives, and their size in the sprite's pixels: a couple the size of a pane
/// or a beam's end, and more the size of a brick or a crumb, which burst out faster.
constexpr int chips_per_piece = 2;
constexpr double chip_least = 20, chip_most = 42;
constexpr int bricks_per_piece = 4;
constexpr double brick_least = 9, brick_most = 20;
constexpr double brick_speed = 1.35; ///< how much faster than a chip a brick bursts out
constexpr double chip_up_least = 3, chip_up_most = 10;
constexpr double chip_aside_least = 0.5, chip_aside_most = 4.5;
constexpr double chip_spin = 14;
/// They come to rest on the ground in front of the house, up to this far below its line.
constexpr double chip_scatter = 36;
/// They come to rest this far inside the ends of the screen at least.
constexpr double site_margin = 60;
/// and this far short of the machine, whose cab they would hit;
constexpr double machine_clearance = 40;
/// and whole above its bottom edge by this much, where the ground in sight is a narrow one.
constexpr double bottom_margin = 6;
constexpr double chip_bounce = 0.35, chip_bounce_from = 3;

/// Pieces whose feet lie this close to the lowest foot of their block are in its bottom row.
constexpr double foot_row = 12;

/// A block's body is this much lower than its picture, and the air slows its travel and its turn by this.
constexpr double body_short = 4;
constexpr double block_damping = 0.1;

/// The frame under a hanging storey: how far its beam tucks up under the broken foot, reaches in behind
/// the back column's wall and stops short of the front; where the strut, the corner post and the swaying
/// rebar and lath hang from.
constexpr double beam_tucked = 8, beam_behind_wall = 30, beam_short = 30;
constexpr double strut_from_wall = 30;
constexpr double post_inside = 14;
constexpr double loose_sway = 4; ///< degrees either way

/// The crack up the storeys left hanging, where they strain from the back column: how far in front of
/// their back end it runs, how far it zigzags either way, in how many turns, and how it is drawn.
constexpr double crack_in = 10, crack_zig = 5, crack_below_foot = 6, crack_below_top = 8;
constexpr double crack_longest = 80; ///< it opens from the foot, where the strain is, up a storey's wall
constexpr int crack_turns = 6;
constexpr double crack_width = 3;
constexpr Colour crack_colour = rgb(0x3a2418);
constexpr double crack_alpha = 0.6;
/// A hit that a block holds cracks its picture: each hit opens more cracks from where it struck, and
/// longer ones, so that the house is seen to weaken before it breaks.
constexpr int cracks_a_hit = 2;
constexpr double crack_reach_least = 56, crack_reach_a_hit = 34; ///< px, the first hit's and more each hit
/// They open from the blow, this far inside the wall's front edge and above its foot, and run back into
/// the wall, between these headings (degrees, 180 straight back).
constexpr double crack_from_front = 22, crack_from_foot = 34;
constexpr double crack_heading_least = 110, crack_heading_most = 250;
/// A crack in plaster runs in many short jags that wander either way of its heading, and it stops where
/// its storey's wall ends rather than running on over the cornice, the roof or the sky.
constexpr int crack_jags = 14;
constexpr double jag_least = 0.6, jag_most = 1.4; ///< of a jag's even length
/// Each of a hit's cracks heads off within its own share of the headings, not at its very ends.
constexpr double heading_least = 0.2, heading_most = 0.8;
constexpr double crack_wander = 28;    ///< degrees either way at each jag
constexpr double crack_inside = 10;    ///< px inside the edge of the storey's picture at least
constexpr double crack_under_top = 26; ///< and this far under its top, clear of a cornice or eaves
/// The first crack of the first hit forks once, short, a little past its middle.
constexpr int crack_fork_at = 6, crack_fork_jags = 5;
constexpr double crack_fork_turn = 38;
/// Open widest at the blow and closing to a hairline; dark in the gap, with a lit lip along its lower
/// edge where the plaster breaks away.
constexpr double crack_thickest = 3.2, crack_thinnest = 0.7;
constexpr Colour crack_gap = rgb(0x2f2724);
constexpr double crack_gap_alpha = 0.85;
constexpr Colour crack_lit = rgb(0xfffaf0); ///< the lit lip along its lower side
constexpr double crack_lit_alpha = 0.7;
constexpr int bricks_knocked_off = 2;

/// A piece at rest this near square to the ground and at least this big on both sides, px, is drawn leaning
/// on the heap, by between these, degrees, once it has lain still for a moment.
constexpr double level_within = 20;
constexpr double leans_from_size = 30;
constexpr double lean_least = 14, lean_most = 26;
constexpr Frames still_before_leaning = 8;
constexpr double still_speed = 0.5;
constexpr double tips_over = 0.25; ///< of the way left, a frame

/// Nothing that bursts out of the house rises closer than this to the top of the screen, px.
constexpr double below_top_of_view = 16;

/// The fastest that a thing at `y`, reaching `reach` above its middle, may rise and still turn back this
/// side of the top of the screen, px a frame. An upper storey flung at the speed its place gives it, and
/// the bricks of a roof, would leave the screen for a while and drop back in.
double highest_rise(const World& world, double y, double reach) {
    const double room = y - reach - below_top_of_view - world.camera.view().top;
    return std::sqrt(2 * fall * std::max(0.0, room));
}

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
    body.add({.shape = Rect::around({}, {width, new_h - body_short}),
              .density = 0,
              .friction = 0.2,
              .restitution = 0,
              .group = 2});
    body.set_damping(block_damping, block_damping);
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
    for (obj_actWall& block : world().all<obj_actWall>())
        block.set_active(false);

    for (const Vec2 point : contact.points)
        if (point.x >= position.x - below_top_point && point.y >= position.y - new_h / 2) {
            snd_play(game(), snd_race_steel_ball_blow);
            dust(world(), point, blow_dust_size, blow_dust);
        }

    obj_demolMain* main = controller(world());
    if (dem < hits_to_break()) {
        crack(contact.point);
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

void obj_actWall::crack(Vec2 point) {
    std::vector<obj_demPart*> mine;
    for (obj_demPart& piece : world().all<obj_demPart>())
        if (piece.master.get() == this && !piece.awake())
            mine.push_back(&piece);
    if (mine.empty())
        return;
    Rect box = mine.front()->box();
    for (obj_demPart* piece : mine) {
        piece->draws_cracks = false;
        box = {std::min(box.left, piece->box().left), std::min(box.top, piece->box().top),
               std::max(box.right, piece->box().right), std::max(box.bottom, piece->box().bottom)};
    }
    // The last of them drawn draws the cracks over them all.
    mine.back()->draws_cracks = true;
    // Within the storey's own wall: across its pieces, and no higher above their foot than the storey
    // is tall, so that no crack runs onto the cornice or the roof, nor past a narrower storey above.
    const double top = std::max(box.top, box.bottom - new_h);
    const Rect inside{box.left + crack_inside, top + crack_under_top, box.right - crack_inside,
                      box.bottom - crack_inside};
    if (inside.right <= inside.left || inside.bottom <= inside.top)
        return;
    const auto in_wall = [&](Vec2 at) {
        if (at.x < inside.left || at.x > inside.right || at.y < inside.top || at.y > inside.bottom)
            return false;
        for (const obj_demPart* piece : mine) {
            const Rect own = piece->box();
            if (at.x >= own.left + crack_inside && at.x <= own.right - crack_inside && at.y >= own.top &&
                at.y <= own.bottom)
                return true;
        }
        return false;
    };
    const Vec2 from{std::clamp(point.x, inside.left, std::max(inside.left, inside.right - crack_from_front)),
                    std::clamp(point.y, inside.top, std::max(inside.top, inside.bottom - crack_from_foot))};
    const double reach = crack_reach_least + crack_reach_a_hit * (dem - 1);
    // Jags from `start` on `heading` until the crack has run `jags` of them or would leave the wall.
    const auto run = [&](Vec2 start, double heading, int jags, double length, double widest) {
        Crack line{{start}, widest};
        for (int jag = 0; jag < jags; ++jag) {
            const Vec2 next = line.points.back() + polar(length * random().real(jag_least, jag_most),
                                                         heading + random().real(-1, 1) * crack_wander);
            if (!in_wall(next))
                break;
            line.points.push_back(next);
        }
        return line;
    };
    for (int k = 0; k < cracks_a_hit; ++k) {
        // They spread from the blow into the wall, away from the machine, each its own way.
        const double heading = crack_heading_least + (crack_heading_most - crack_heading_least) *
                                                         (k + random().real(heading_least, heading_most)) /
                                                         cracks_a_hit;
        Crack line = run(from, heading, crack_jags, reach / crack_jags, crack_thickest);
        if (k == 0 && dem == 1 && int(line.points.size()) > crack_fork_at + 1) {
            const double along = double(crack_fork_at) / double(crack_jags);
            const double turn = random().chance(0.5) ? crack_fork_turn : -crack_fork_turn;
            Crack fork = run(line.points[crack_fork_at], heading + turn, crack_fork_jags, reach / crack_jags,
                             crack_thickest - (crack_thickest - crack_thinnest) * along);
            if (fork.points.size() > 1)
                cracks.push_back(std::move(fork));
        }
        if (line.points.size() > 1)
            cracks.push_back(std::move(line));
    }
    for (int brick = 0; brick < bricks_knocked_off; ++brick)
        chip_off(*random().pick(mine), 1, 0, {brick_least, brick_most});
}

void obj_actWall::draw_cracks(Painter& painter) const {
    const auto at = [&](Vec2 rest) { return rest + shivering(); };
    const Pen gap{crack_gap, crack_gap_alpha};
    const Pen lit{crack_lit, crack_lit_alpha};
    for (const Crack& line : cracks) {
        const std::size_t jags = line.points.size() - 1;
        const auto width = [&](std::size_t k) {
            return line.widest - (line.widest - crack_thinnest) * double(k) / double(jags);
        };
        // The lip first, a little below, so that the gap lies along its top.
        for (std::size_t k = 1; k <= jags; ++k) {
            const Vec2 below{0.4, 0.6 + width(k) * 0.5};
            painter.line(at(line.points[k - 1]) + below, at(line.points[k]) + below, width(k) * 0.7, lit);
        }
        for (std::size_t k = 1; k <= jags; ++k) {
            const double w = (width(k - 1) + width(k)) / 2;
            painter.line(at(line.points[k - 1]), at(line.points[k]), w, gap);
            if (k < jags)
                painter.circle(at(line.points[k]), width(k) / 2, gap);
        }
    }
}

void obj_actWall::tremble() {
    // Each piece is knocked its own way by a few whole pixels, and the wall is drawn shivering to and
    // fro about where they now stand, less and less.
    for (obj_demPart& piece : world().all<obj_demPart>())
        if (piece.master.get() == this) {
            if (!piece.awake())
                piece.nudge({double(random().whole(-tremble_reach, tremble_reach)),
                             double(random().whole(-tremble_reach, tremble_reach))});
            dust(world(), piece.position, tremble_dust_size, tremble_dust);
        }
    shiver = shiver_frames;
}

Vec2 obj_actWall::shivering() const {
    if (shiver <= 0)
        return {};
    const double reach = std::ceil(shiver_reach * shiver / shiver_frames);
    return {shiver % 2 == 0 ? reach : -reach, (shiver / 2) % 2 == 0 ? reach / 2 : -reach / 2};
}

void obj_actWall::on_step() {
    note_hanging();
    if (shiver > 0)
        --shiver;
}

bool obj_actWall::hangs() const {
    if (colum != 0)
        return false;
    int below = 0;
    for (const obj_actWall& block : world().all<obj_actWall>())
        below += block.colum == 0 && block.nmb < nmb ? 1 : 0;
    return below < nmb / 2;
}

bool obj_actWall::hangs_lowest() const {
    if (!hanging)
        return false;
    for (const obj_actWall& block : world().all<obj_actWall>())
        if (block.colum == 0 && block.nmb < nmb && block.hanging)
            return false;
    return true;
}

void obj_actWall::note_hanging() {
    if (!hanging && hangs()) {
        // Its foot, and its ends, where its pieces stand: the floor's frame holds it there.
        hanging = true;
        underside = position.y + new_h / 2;
        front_end = back_end = position.x;
        for (const obj_demPart& piece : world().all<obj_demPart>())
            if (piece.master.get() == this && !piece.awake()) {
                underside = std::max(underside, piece.box().bottom);
                back_end = std::min(back_end, piece.box().left);
                front_end = std::max(front_end, piece.box().right);
            }
    }
    if (hanging)
        ++hung_for;
}

void obj_actWall::draw_frame(Painter& painter) const {
    const double width = front_end - back_end;
    if (width <= 0)
        return;
    // The floor's beam runs from behind the back column's wall to a splintered end short of the front.
    const double beam = underside - beam_tucked;
    const double from = back_end - beam_behind_wall;
    const double to = front_end - beam_short;
    const double tiles = (to - from) / game().sprites().size(spr_demJoist).x;
    const double tall = game().sprites().size(spr_demJoist).y;
    const Vertex corners[] = {{{from, beam}, {0, 0}},
                              {{to, beam}, {tiles, 0}},
                              {{from, beam + tall}, {0, 1}},
                              {{to, beam + tall}, {tiles, 1}}};
    painter.strip(corners, spr_demJoist);
    painter.sprite(spr_demJoistEnd, {to, beam + 2});
    // What hangs loose sways a little, each at its own pace.
    const double t = double(hung_for);
    painter.sprite(spr_demStrut, {back_end + strut_from_wall, underside});
    // Each storey's floor broke its own way: the rebar and the lath change places from one to the next.
    const bool swapped = (nmb / 2) % 2 == 1;
    painter.sprite(spr_demRebar, Vec2{back_end + (swapped ? 0.7 : 0.42) * width, underside + 3},
                   {.angle = loose_sway * std::sin(t * 0.07)});
    painter.sprite(spr_demLath, Vec2{back_end + (swapped ? 0.4 : 0.68) * width, underside + 3},
                   {.angle = 1.5 * loose_sway * std::sin(t * 0.05 + 1.3)});
    painter.sprite(spr_demPost, {front_end - post_inside, underside - 4});
}

void obj_actWall::draw_strain_crack(Painter& painter) {
    if (!hangs_lowest() || front_end <= back_end)
        return;
    // It runs up from the broken foot, a little in front of where the columns meet.
    const double from = underside - crack_below_foot;
    double top = from;
    for (const obj_demPart& piece : world().all<obj_demPart>())
        if (!piece.awake() && piece.master && piece.master->colum == 0)
            top = std::min(top, piece.box().top);
    const double rise = std::min(from - top - crack_below_top, crack_longest);
    const Pen pen{crack_colour, crack_alpha};
    Vec2 last{back_end + crack_in, from};
    for (int k = 1; k <= crack_turns; ++k) {
        const double aside =
            k == crack_turns ? 0 : (k % 2 == 0 ? -1 : 1) * crack_zig * (k % 3 == 0 ? 0.5 : 1);
        const Vec2 next{back_end + crack_in + aside, from - rise * k / crack_turns};
        painter.line(last, next, crack_width, pen);
        painter.circle(next, crack_width / 2, pen);
        last = next;
    }
}

void obj_actWall::on_destroy() {
    snd_play(game(), snd_mg_destroyer_rocks_fall);
    if (!state().endless)
        if (auto* bar = world().first<obj_progressBar>())
            if (const obj_demolMain* main = controller(world()))
                bar->progressAdd += main->pr_add;
    const obj_ball* ball = world().first<obj_ball>();
    for (obj_demPart& piece : world().all<obj_demPart>())
        if (piece.master.get() == this) {
            piece.wake();
            piece.imp = true;
            const double aside = !ball || piece.position.x >= ball->position.x ? 1 : -1;
            chip_off(piece, chips_per_piece, aside, {chip_least, chip_most});
            chip_off(piece, bricks_per_piece, aside, {brick_least, brick_most}, brick_speed);
        }
}

namespace {

Polygon slab_shape(Vec2 centre, Vec2 half) {
    // Long along y: each end narrows to a point, the long sides stay whole up to the corners' feet.
    const double taper = half.x * slab_end_point;
    return {centre + Vec2{-half.x, -half.y + taper},
            centre + Vec2{0, -half.y},
            centre + Vec2{half.x, -half.y + taper},
            centre + Vec2{half.x, half.y - taper},
            centre + Vec2{0, half.y},
            centre + Vec2{-half.x, half.y - taper}};
}

std::variant<Circle, Rect, Polygon, Surface> piece_shape(Vec2 centre, Vec2 size) {
    if (size.y > slab_from * size.x)
        return slab_shape(centre, size / 2);
    if (size.x > slab_from * size.y) {
        Polygon shape = slab_shape({}, {size.y / 2, size.x / 2});
        for (Vec2& corner : shape)
            corner = centre + Vec2{corner.y, corner.x};
        return shape;
    }
    return Rect::around(centre, size);
}

} // namespace

obj_demPart::obj_demPart(const Birth& birth, Sprite picture) : Actor(birth) {
    set_sprite(picture);
    scale = uniform(drawn_scale);
    const Sprites& sprites = game().sprites();
    const Vec2 size = sprites.size(picture) * drawn_scale;
    const Vec2 centre = (sprites.size(picture) / 2 - sprites.origin(picture)) * drawn_scale;
    body.add({.shape = piece_shape(centre, size),
              .density = piece_density,
              .friction = piece_friction,
              .restitution = piece_bounce});
    body.set_damping(piece_drag, piece_spin_drag);
    body.set_mass(std::max(body.mass(), lightest_piece), centre);
    body.on_contact<obj_floorDem>([this](obj_floorDem&, const Contact& contact) { landed(contact); });
    body.set_bullet(true);
    body.set_enabled(false);
}

void obj_demPart::wake() {
    body.set_enabled(true);
}

void obj_demPart::on_draw(Painter& painter) {
    draw_asleep_or_loose(painter);
    if (draws_cracks && !awake())
        if (const obj_actWall* block = master.get())
            block->draw_cracks(painter);
    // The loose pieces lie at one depth with the standing ones, and go to the screen together under one
    // shader, after the last piece: fallen in front of a standing wall, they stay in front of it.
    const obj_demPart* last = nullptr;
    bool any_loose = false;
    for (const obj_demPart& piece : world().all<obj_demPart>())
        if (piece.visible) {
            last = &piece;
            any_loose = any_loose || piece.awake();
        }
    if (last == this && any_loose)
        draw_rubble(world(), painter);
}

void obj_demPart::draw_asleep_or_loose(Painter& painter) {
    if (!awake()) {
        if (at_broken_side()) {
            // Each at its own turn, or the rows that the squeeze slides over each other would cover the
            // wrong way round; they are few.
            const auto broken = painter.shader(shd_broken_side);
            return draw_standing(painter);
        }
        if (!at_broken_foot())
            return draw_standing(painter);
        // The first of the broken foot's pieces draws them all, under the one shader. Drawn before their
        // turns, they stay under the row above, which covers the top of theirs.
        const auto foot = [](const obj_demPart& piece) { return !piece.awake() && piece.at_broken_foot(); };
        if (world().first<obj_demPart>(foot) != this)
            return;
        const auto broken = painter.shader(shd_broken_underside);
        for (const obj_demPart& piece : world().all<obj_demPart>())
            if (foot(piece) && piece.visible)
                piece.draw_standing(painter);
        return;
    }
}

void obj_demPart::draw_standing(Painter& painter) const {
    const obj_actWall* block = master.get();
    painter.sprite(sprite(), position + (block ? block->shivering() : Vec2{}), look());
}

void obj_demChip::on_draw(Painter& painter) {
    if (world().first<obj_demPart>([](const obj_demPart& piece) { return piece.awake() && piece.visible; }) ||
        world().first<obj_demChip>() != this)
        return;
    const auto broken = painter.shader(shd_broken_edge);
    for (const obj_demChip& chip : world().all<obj_demChip>())
        chip.draw_chip(painter);
}

void draw_rubble(const World& world, Painter& painter) {
    const auto broken = painter.shader(shd_broken_edge);
    for (const obj_demPart& piece : world.all<obj_demPart>())
        if (piece.awake() && piece.visible)
            piece.draw_loose(painter);
    for (const obj_demChip& chip : world.all<obj_demChip>())
        chip.draw_chip(painter);
}

bool obj_demPart::at_broken_side() const {
    const obj_actWall* block = master.get();
    if (!block || block->colum == 0 ||
        world().first<obj_actWall>([](const obj_actWall& wall) { return wall.colum == 0; }))
        return false;
    double right = box().right;
    for (const obj_demPart& piece : world().all<obj_demPart>())
        if (!piece.awake() && piece.master && piece.master->colum != 0)
            right = std::max(right, piece.box().right);
    return box().right > right - side_column;
}

bool obj_demPart::at_broken_foot() const {
    const obj_actWall* block = master.get();
    if (!block || !block->hangs_lowest())
        return false;
    // Its row is the lowest of its block's: the one whose foot the break laid bare.
    const Sprites& sprites = game().sprites();
    const auto foot = [&](const obj_demPart& piece) {
        return piece.position.y +
               (sprites.size(piece.sprite()).y - sprites.origin(piece.sprite()).y) * piece.scale.y;
    };
    double lowest = foot(*this);
    for (const obj_demPart& piece : world().all<obj_demPart>())
        if (piece.master.get() == block && !piece.awake())
            lowest = std::max(lowest, foot(piece));
    return foot(*this) > lowest - foot_row;
}

void obj_demPart::nudge(Vec2 by) {
    body.teleport(position + by);
}

void obj_demPart::draw_loose(Painter& painter) const {
    if (leaning == 0)
        return draw_self(painter);
    // It tips about the bottom corner on the side it leans from.
    const Sprites& sprites = game().sprites();
    const Vec2 size = sprites.size(sprite());
    const Vec2 origin = sprites.origin(sprite());
    std::array<Vec2, 4> corners;
    const Vec2 ends[] = {{0, 0}, {size.x, 0}, {0, size.y}, size};
    for (std::size_t k = 0; k < corners.size(); ++k)
        corners[k] = position + rotated(scaled(ends[k] - origin, scale), angle);
    double lowest = corners[0].y;
    for (const Vec2 point : corners)
        lowest = std::max(lowest, point.y);
    std::optional<Vec2> corner;
    for (const Vec2 point : corners)
        if (point.y > lowest - 1 && (!corner || (leaning > 0 ? point.x < corner->x : point.x > corner->x)))
            corner = point;
    painter.sprite(sprite(), *corner + rotated(position - *corner, leaning),
                   {.scale = scale, .angle = angle + leaning});
}

void obj_demPart::settle() {
    if (!awake() || lean != 0)
        return;
    still = body.speed() < still_speed && std::abs(body.spin()) < still_speed ? still + 1 : 0;
    if (still < still_before_leaning)
        return;
    const Vec2 size = game().sprites().size(sprite()) * scale.x;
    if (!colided)
        return;
    // On flat ground it lies on a side, square to it, however it came down.
    const double level = std::remainder(angle, 90.0);
    if (std::abs(level) < level_within && std::min(size.x, size.y) > leans_from_size)
        lean = (random().chance(0.5) ? 1 : -1) * random().real(lean_least, lean_most);
}

void obj_demPart::on_step() {
    settle();
    if (lean != 0)
        leaning += (lean - leaning) * tips_over;
    if (!imp)
        return;
    imp = false;
    if (const obj_ball* ball = world().first<obj_ball>()) {
        const Vec2 away = position - ball->position;
        body.apply_impulse({away.x * sideways_push, away.y * upward_push}, position);
    }
}

void obj_demPart::landed(const Contact& contact) {
    if (colided)
        return;
    colided = true;
    snd_play(game(), snd_mg_destroyer_rocks_fall);
    for (const Vec2 point : contact.points)
        if (point.x >= position.x - below_top_point && point.y >= position.y - below_top_point)
            dust(world(), point, blow_dust_size, blow_dust);
}

obj_demChip* chip_off(obj_demPart& piece, int count, double aside, ChipSizes sizes, double speed) {
    const Sprites& sprites = piece.game().sprites();
    const Vec2 size = sprites.size(piece.sprite());
    const Vec2 origin = sprites.origin(piece.sprite());
    Random& random = piece.random();
    const obj_floorDem* floor = piece.world().first<obj_floorDem>();
    obj_demChip* made = nullptr;
    for (int k = 0; k < count; ++k) {
        const double w = std::min(random.real(sizes.least, sizes.most), size.x / 2);
        const double h = std::min(w * random.real(0.45, 1), size.y / 2);
        const Vec2 corner{std::clamp(random.real(0.2, 0.8) * size.x - w / 2, 0.0, size.x - w),
                          std::clamp(random.real(0.2, 0.8) * size.y - h / 2, 0.0, size.y - h)};
        const Vec2 from =
            piece.position + rotated((corner + Vec2{w, h} / 2 - origin) * piece.scale.x, piece.angle);
        auto& chip =
            piece.world().create<obj_demChip>(from, piece.depth, piece.sprite(), Rect::at(corner, {w, h}));
        chip.angle = piece.angle;
        chip.scale = piece.scale;
        const double way = aside != 0 ? aside : (random.chance(0.5) ? 1 : -1);
        const double up = aside != 0 ? random.real(chip_up_least, chip_up_most) : 0;
        chip.fling(Vec2{way * random.real(chip_aside_least, aside != 0 ? chip_aside_most : 1), -up} * speed,
                   random.real(-chip_spin, chip_spin));
        if (floor)
            chip.position.y = std::min(chip.position.y, floor->position.y);
        made = &chip;
    }
    return made;
}

obj_demChip::obj_demChip(const Birth& birth, Sprite picture, const Rect& part)
    : Actor(birth), picture(picture), part(part) {
    const obj_floorDem* floor = world().first<obj_floorDem>();
    ground = (floor ? floor->position.y : position.y);
    scatter = random().real(1.0);
}

void obj_demChip::fling(Vec2 with, double turn) {
    // It flies no farther than lands it within the ground in sight: the bricks of a roof, flung from
    // high up, would sail on to the screen's edge and come down there in a column.
    const Rect view = world().camera.view();
    // It lies somewhere in the ground in front of the house, all of it above the bottom edge.
    ground += scatter * std::clamp(view.bottom - bottom_margin - reach() - ground, 0.0, chip_scatter);
    ground = std::min(ground, view.bottom - bottom_margin - reach());
    // It rises no higher than the house stands, and flies no nearer the machine than it stands.
    double house_top = position.y;
    for (const obj_demPart& piece : world().all<obj_demPart>())
        house_top = std::min(house_top, piece.box().top);
    const double under_roof = std::sqrt(2 * fall * std::max(0.0, position.y - reach() - house_top));
    const double up =
        std::min({std::max(0.0, -with.y), highest_rise(world(), position.y, reach()), under_roof});
    const double airborne =
        std::max(1.0, (up + std::sqrt(up * up + 2 * fall * std::max(0.0, ground - position.y))) / fall);
    double right = view.right - site_margin;
    if (const obj_destrMG* machine = world().first<obj_destrMG>())
        if (machine->visible)
            right = std::min(right, machine->box().left - machine_clearance - reach());
    // Nor does it come down under the progress bar at the left.
    double left = view.left + site_margin;
    if (const obj_progressBar* bar = world().first<obj_progressBar>())
        if (bar->visible)
            left = std::max(left, bar->box().right + reach());
    const double room = with.x < 0 ? position.x - left : right - position.x;
    speed = {std::copysign(std::min(std::abs(with.x), std::max(0.0, room) / airborne), with.x),
             std::max(with.y, -up)};
    turning = turn;
}

double obj_demChip::reach() const {
    return length(Vec2{part.right - part.left, part.bottom - part.top} * scale.x) / 2;
}

void obj_demChip::on_step() {
    if (resting)
        return;
    speed.y += fall;
    position += speed;
    angle += turning;
    const Rect view = world().camera.view();
    position.x = std::clamp(position.x, view.left + site_margin / 2, view.right - site_margin / 2);
    if (position.y < ground || speed.y < 0)
        return;
    position.y = ground;
    if (!bounced && speed.y > chip_bounce_from) {
        bounced = true;
        speed = {speed.x * chip_bounce, -speed.y * chip_bounce};
        turning *= chip_bounce;
        return;
    }
    resting = true;
}

void obj_demChip::draw_chip(Painter& painter) const {
    const Vec2 half = scaled(Vec2{part.right - part.left, part.bottom - part.top} / 2, scale);
    painter.sprite_part(picture, part, position - rotated(half, angle), {.scale = scale, .angle = angle});
}
