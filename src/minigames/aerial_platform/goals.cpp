#include "minigames/aerial_platform/goals.h"

#include "assets/minigames/aerial_platform.h"
#include "assets/vehicles.h"
#include "frame/audio/sounds.h"
#include "minigames/aerial_platform/editor.h"
#include "minigames/aerial_platform/platform.h"
#include "minigames/aerial_platform/scenery.h"
#include "minigames/aerial_platform/street_map.h"
#include "minigames/aerial_platform/worker.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Vec2 near_range{-10, 550}; ///< of the goal's x less the platform's
constexpr double help_clock_margin = 100;
constexpr Frames call_every = seconds(2);

const ParticleType spark{
    .sprite = particle_shapes::line,
    .size = {0.1, 0.2, 0.005},
    .colour = {colours::white, rgb(0xffa040), rgb(0xff0000)},
    .alpha = {1, 0.75, 0},
    .additive = true,
    .speed = {7, 12},
    .direction = {0, 359},
    .gravity = 0.05,
    .oriented_along_motion = true,
    .life = {5, 10},
};

void burst_sparks(ParticleSystem& sparks, Vec2 at, int count) {
    sparks.burst(spark, {.region = Rect::at(at, {1, 1})}, count);
}

// The lamp.
constexpr Frames lamp_spark_every = 60;
constexpr int lamp_sparks = 3;
constexpr Frames crackle_frames = 10;
constexpr double light_speed = 0.01;
constexpr double dim_light = 0.3;
/// The light that a mended lamp throws down: two white edges, the lower one fading out.
constexpr Colour lamp_light = colours::white;

// The wire, and where its broken and joined pieces hang from its pole.
constexpr int wire_spark_every = 30;
constexpr int wire_sparks = 10;
constexpr double second_pole = 359;
constexpr double wire_swing_speed = 0.01;
constexpr double wire_swing = 4;
constexpr Frames hop_takes = 12;
constexpr double hop_onto_lawn = 46, hop_height = 26;
constexpr double pole_head_in_front = 0.5;   ///< of the platform, whose basket comes up beside it
constexpr double bridge_edge_in_front = 0.5; ///< of the platform, whose boom reaches over it
/// The broken wire's two ends, which spark in turn: the first at every burst, the other at every second one.
constexpr Vec2 wire_end{37, -219}, other_wire_end{-41, -199};
constexpr int other_end_every = 2;

// Where the basket comes to work on a goal, from the goal's place: a little left of a lamp or a figure,
// well up the wire's pole; the bridge is no goal that it works at, so its point lies far out of reach.
constexpr double work_left = -10;
constexpr double wire_work_above = -200;
constexpr double out_of_reach = 20000;

// Balloons bob 2 px either way, once in 100 frames.
constexpr double bob_speed = 0.01;
constexpr double bob_reach = 2;
constexpr double ground_figure_above_road = 45;
constexpr double climbs_from = 0.55; ///< of the rescue job
constexpr double climb_arc = 16;
constexpr double over_the_rim = 0.35; ///< of the climb

constexpr double street_above_road = 30; ///< where things stand on the pavement
/// The ducks keep to the arch's near half, which a lift waiting before the bridge leaves in the middle of
/// a narrow display rather than at its right edge.
constexpr double duck_middle = -60;
constexpr double duck_reach = 70;  ///< either side of that, inside the arch
constexpr double duck_water = -60; ///< the mother's waterline, above the bridge's foot
constexpr Frames duck_round = 900, duck_lag = 22;
constexpr int ducks = 3;              ///< the mother and her two ducklings
constexpr double duckling_below = 14; ///< each a little nearer than the one ahead of it
constexpr double duck_bobs = 9;       ///< bobs in each swim to and fro
/// The near edge of the bridge's road, above its foot: at its ends and how much higher in its middle.
constexpr double edge_at_ends = 224, edge_hump = 65;
/// A basket let down beside the bridge throws its shadow on the stones, below and to the right of it, in its
/// own shape and the worker's: it hangs in front of them.
constexpr Vec2 stone_shadow_from_basket{14, 16};
constexpr Colour stone_shadow{96, 62, 30};
constexpr double stone_shadow_alpha = 0.38;
/// The worker's shadow is his, above the basket's front; below it, the basket's.
constexpr double worker_shadow_above_rail = 6;
/// Keeps a shadow on the stones: nothing of it on the road above the near edge, or where the worker's
/// meets the basket's.
constexpr Shader shd_on_the_stones{"shd_on_the_stones", R"(
uniform vec4 edge;   // the bridge's middle x, half its width, the edge's y at its ends, its hump
uniform float lowest; // the lowest y drawn
vec4 shade() {
    float across = clamp((scene_position.x - edge.x) / edge.y, -1.0, 1.0);
    float top = edge.z - edge.w * (1.0 - across * across);
    if (scene_position.y < top || scene_position.y > lowest)
        return vec4(0.0);
    return sprite_colour();
}
)"};
/// Draws nothing above a line: the foot of the bridge piece over this one.
constexpr Shader shd_below_the_river{"shd_below_the_river", R"(
uniform float highest; // the highest y drawn
vec4 shade() {
    if (scene_position.y < highest)
        return vec4(0.0);
    return sprite_colour();
}
)"};
/// A bridge piece this near across and this far lower than another is laid under it.
constexpr Vec2 stacked_within{218, 100};
constexpr Colour water{98, 168, 211};
constexpr double water_below = 350;

void wrap_position(double& position, double by) {
    position += by;
    if (at_least(position, 1))
        position -= 1;
}

} // namespace

obj_airPlatform* obj_goalAP::platform() const {
    return world().first<obj_airPlatform>();
}

obj_worker* obj_goalAP::worker() const {
    return world().first<obj_worker>();
}

double obj_goalAP::job_share() const {
    const obj_worker* hands = worker();
    return hands && hands->obj.get() == this ? hands->job_share() : 0;
}

void obj_goalAP::on_create() {
    obj_streetPiece::on_create();
    removed_on_key_up = true;
}

void obj_goalAP::on_step() {
    if (snd_delay > 0)
        --snd_delay;
    if (const obj_worker* carrier = worker(); grab && carrier)
        position = carrier->position + Vec2{grabx, graby};
    follow_drag();
    const obj_airPlatform* lift = platform();
    if (dChange && chActive && lift)
        depth = lift->depth - 1;
    if (dChange && chActive && hopped_for < hop_takes)
        ++hopped_for;
    if (!complited && lift && position.x < lift->position.x + world().scene_size().x - help_clock_margin &&
        hlpTimer > 0)
        --hlpTimer;
    dis =
        lift && position.x - lift->position.x > near_range.x && position.x - lift->position.x < near_range.y;
}

void obj_goalAP::on_draw(Painter& painter) {
    if (hopped_for > 0 || drawn_shift != Vec2{0, 0}) {
        const double t = double(hopped_for) / hop_takes;
        const Vec2 at =
            position + drawn_shift +
            Vec2{0, hop_onto_lawn * crv_worker_move(t) - hop_height * std::sin(std::numbers::pi * t)};
        if (has_skeleton())
            painter.skeleton(skeleton(), at, look());
        else
            painter.sprite(sprite(), at, look());
    } else {
        draw_self(painter);
    }
    if (!select)
        return;
    painter.circle(goal_point(), 5, {.colour = rgb(0xff0000), .outline = 1});
    draw_selection(painter);
}

void obj_goalAP::on_touch_down() {
    obj_streetPiece::on_touch_down();
    if (hlpTimer == 0 && !complited)
        if (obj_worker* hands = worker())
            hands->take_over(*this);
}

obj_goalAP::Grip obj_lampfix::grip() const {
    return {.front = "open", .back = "fist", .tool = spr_ap_new_bulb};
}

void obj_lampfix::on_create() {
    obj_goalAP::on_create();
    set_sprite(spr_goalLamp);
    goalx = work_left;
    head.depth = depth;
    if (const obj_airPlatform* lift = platform()) {
        sparks.depth = lift->depth;
        head.depth = lift->depth - pole_head_in_front;
    }
}

void obj_lampfix::on_step() {
    obj_goalAP::on_step();
    if (!complited) {
        if (crackle_left > 0)
            --crackle_left;
        if (++spark_wait >= lamp_spark_every) {
            spark_wait = 0;
            burst_sparks(sparks, position, lamp_sparks);
            crackle_left = crackle_frames;
        }
        return;
    }
    if (!std::exchange(lit_sound, true))
        snd_play(game(), snd_mg_aerialplatform_light_bulb);
    if (is_below(light_position, 1)) {
        light_position = std::min(1.0, light_position + light_speed);
        light = crv_lamp_light(light_position);
    }
}

void obj_lampfix::on_draw(Painter& painter) {
    const Vertex cone[] = {
        {.position = position + Vec2{-18, 4}, .colour = lamp_light, .alpha = light},
        {.position = position + Vec2{18, 4}, .colour = lamp_light, .alpha = light},
        {.position = position + Vec2{-24, 100}, .colour = lamp_light, .alpha = 0},
        {.position = position + Vec2{24, 100}, .colour = lamp_light, .alpha = 0},
    };
    painter.strip(cone);
    const int lamp_frame = !complited ? 0 : light < dim_light ? 1 : 2;
    painter.sprite(spr_lamp, position, {.frame = double(lamp_frame)});
    obj_goalAP::on_draw(painter);
}

void obj_lampfix::draw_head(Painter& painter) const {
    // The flash round the broken bulb as it sparks, in front of the basket that comes up beside it.
    if (visible && !complited && crackle_left > 0)
        painter.sprite(spr_lamp_crackle, position,
                       {.frame = double(crackle_left / 2 % 2),
                        .alpha = std::min(1.0, 3.0 * crackle_left / crackle_frames)});
}

void obj_whireFix::on_create() {
    obj_goalAP::on_create();
    set_sprite(spr_decorStolb);
    goaly = wire_work_above;
    head.depth = depth;
    if (const obj_airPlatform* lift = platform()) {
        sparks.depth = lift->depth;
        head.depth = lift->depth - pole_head_in_front;
    }
}

void obj_whireFix::on_step() {
    obj_goalAP::on_step();
    if (complited) {
        if (!std::exchange(joined_sound, true))
            snd_play(game(), snd_mg_aerialplatform_wire_connection);
        return;
    }
    if (++spark_clock < wire_spark_every)
        return;
    spark_clock = 0;
    burst_sparks(sparks, position + wire_end, wire_sparks);
    if (++spark_rounds % other_end_every == 0)
        burst_sparks(sparks, position + other_wire_end, wire_sparks);
}

void obj_whireFix::on_draw(Painter& painter) {
    obj_goalAP::on_draw(painter);
    painter.sprite(spr_decorStolb, position + Vec2{second_pole, 0});
    const auto at = [this](double x, double y) { return position + Vec2{x, y}; };
    if (complited) {
        painter.sprite(spr_whireLong, at(180, -190));
        painter.sprite(spr_whire, at(37, -218));
        painter.sprite(spr_whire, at(36, -195));
        painter.sprite(spr_whireLong2, at(-29, -196));
        return;
    }
    painter.sprite(spr_whireBr1, at(400, -217));
    painter.sprite(spr_whireBr2, at(391, -193));
    painter.sprite(spr_whireBr5, at(302, -215));
    painter.sprite(spr_whireBr6, at(319, -198));
    const double s = wire_swing * crv_wire_swing(swing_position);
    painter.sprite(spr_whireBr4, at(32, -198), {.angle = s});
    painter.sprite(spr_whireBr3, at(-37, -198), {.angle = s});
    painter.sprite(spr_whireBr3, at(40, -215), {.angle = -2 * s});
    painter.sprite(spr_whireBr4, at(-43, -215), {.angle = -2 * s});
    wrap_position(swing_position, wire_swing_speed);
}

void obj_whireFix::draw_head(Painter& painter) const {
    if (visible)
        painter.sprite(spr_ap_pole_head, position);
}

void obj_rescue::on_create() {
    obj_goalAP::on_create();
    set_sprite(traits.figure);
    if (traits.animated)
        frame_speed = 1;
    goalx = work_left;
    save = true;
    grabx = traits.grab.x;
    graby = traits.grab.y;
    saveShiftX = traits.set_down.x;
    saveShiftY = traits.set_down.y;
    chActive = traits.stays_in_front;
    if (traits.ground_figure) {
        const obj_platformRoad* road = world().first<obj_platformRoad>();
        const double street = road ? road->position.y : position.y;
        ground = create<obj_platfDecor>({start_position.x + traits.ground_offset.x,
                                         street - ground_figure_above_road + traits.ground_offset.y},
                                        depth, traits.ground_figure);
    }
}

void obj_rescue::on_destroy() {
    snd_stop(game(), alarm_snd);
    snd_stop(game(), second_snd);
    ground.remove();
}

void obj_rescue::on_step() {
    obj_goalAP::on_step();
    // Down in a pit it looks up and away from the side where the worker comes to stand over it, so that
    // he does not hide its face; lifted out, it turns to him.
    if (traits.perch == Perch::pit)
        scale.x = grab || complited ? 1 : -1;
    if ((grab || complited) && traits.looks_out_when_carried)
        scale.x = -1;
    if (traits.balloon)
        bob();
    if (dChange)
        ++down_for;
    if (complited)
        return cheer();
    if (dis)
        return call_while_near();
    snd_stop(game(), alarm_snd);
    snd_stop(game(), second_snd);
}

void obj_rescue::cheer() {
    snd_stop(game(), alarm_snd);
    snd_stop(game(), second_snd);
    if (!std::exchange(cheered, true)) {
        if (traits.figure_when_done)
            set_sprite(traits.figure_when_done);
        frame_speed = 1;
        if (traits.animated && !traits.only_ground_cheers)
            skeleton().keep_playing("idle_1");
        if (ground)
            ground->skeleton().keep_playing("idle_1");
    }
    if (sounded || (traits.thanks_only_near && !dis))
        return;
    sounded = true;
    const Sound thanks = traits.other_thanks && random().chance(0.5) ? traits.other_thanks : traits.thanks;
    if (thanks)
        game().audio().set_pitch(snd_play(game(), thanks), traits.thanks_pitch);
}

void obj_rescue::call_while_near() {
    if (snd_delay <= 0) {
        if (!snd_is_playing(game(), alarm_snd))
            alarm_snd = snd_play(game(), traits.call);
        if (traits.second_call && !snd_is_playing(game(), second_snd))
            second_snd = snd_play(game(), traits.second_call);
        snd_delay = call_every;
    }
    if (!game().state().sound)
        return;
    const Rect seen = view();
    const double gain = std::max(0.0, 1 - std::abs(position.x - seen.centre().x) / (seen.width() / 2));
    game().audio().set_gain(alarm_snd, gain);
    game().audio().set_gain(second_snd, gain);
}

void obj_rescue::bob() {
    wrap_position(bob_position, bob_speed);
    const Curve curve = crv_balloon_bob;
    bob_offset = Vec2{curve.channels[0](bob_position), curve.channels[1](bob_position)} * bob_reach;
    if (!complited && !grab && !world().exists<obj_decorChoose>())
        position = start_position + bob_offset;
}

void obj_rescue::draw_perch_behind(Painter& painter) const {
    const obj_platformRoad* road = world().first<obj_platformRoad>();
    const double street = (road ? road->position.y : start_position.y) - street_above_road;
    const Vec2 at = start_position;
    switch (traits.perch) {
    case Perch::tree:
        painter.sprite_stretched(spr_perch_trunk, {at.x + 6, at.y, at.x + 30, std::max(street, at.y)});
        painter.sprite(spr_perch_tree, at);
        break;
    case Perch::balcony: draw_house_front(painter, at, street); break;
    case Perch::pit: painter.sprite(spr_perch_pit, at); break;
    case Perch::none: break;
    }
}

void obj_rescue::draw_house_front(Painter& painter, Vec2 balcony, double street) {
    // From the front door up, whole storeys; the last one goes on under the balcony's floor.
    constexpr double storey = 100, ground_storey = 104, half_width = 52, under_floor = 10;
    const double top = balcony.y + under_floor;
    double foot = street - ground_storey;
    if (foot >= top)
        painter.sprite(spr_perch_door, {balcony.x, street});
    for (int floor = 0; foot > top; ++floor) {
        const double height = std::min(storey, foot - top);
        painter.sprite_part(spr_perch_wall, {0, storey - height, half_width * 2, storey},
                            {balcony.x - half_width, foot - height}, {.frame = double(floor % 2)});
        foot -= storey;
    }
    painter.sprite(spr_perch_balcony, balcony);
}

void obj_rescue::draw_perch_in_front(Painter& painter) const {
    if (traits.perch == Perch::balcony)
        painter.sprite(spr_perch_rail, start_position);
    else if (traits.perch == Perch::pit)
        painter.sprite(spr_perch_pit_rim, start_position);
}

Vec2 obj_rescue::balloon_at() const {
    return start_position + Vec2{0, traits.drop} + bob_offset;
}

void obj_rescue::on_draw(Painter& painter) {
    drawn_shift = Vec2{0, -traits.rides_up};
    if (grab)
        drawn_shift = traits.on_shoulder;
    else if (complited) {
        const double t = std::min(1.0, double(down_for) / hop_takes);
        drawn_shift =
            traits.on_shoulder * (1 - crv_worker_move(t)) + traits.lands_aside * crv_worker_move(t) -
            Vec2{0, traits.on_shoulder == Vec2{0, 0} ? 0 : hop_height * std::sin(std::numbers::pi * t)};
    }
    // Near the end of the job it climbs over to the worker, to where it rides in the basket; a third of
    // the way, while its feet are still inside, it is out over its own basket's rim.
    bool out_of_basket = grab || complited;
    if (const double share = job_share(); share > climbs_from && !grab)
        if (const obj_worker* hands = worker()) {
            const double t = (share - climbs_from) / (1 - climbs_from);
            out_of_basket = t > over_the_rim;
            const Vec2 rides = hands->position + Vec2{grabx, graby} + traits.on_shoulder - position;
            drawn_shift += (rides - drawn_shift) * crv_worker_move(t) -
                           Vec2{0, climb_arc * std::sin(std::numbers::pi * t)};
        }
    if (!traits.balloon) {
        draw_perch_behind(painter);
        obj_goalAP::on_draw(painter);
        draw_perch_in_front(painter);
        return;
    }
    const Vec2 basket = balloon_at();
    painter.sprite(spr_baloon, basket);
    if (out_of_basket)
        painter.sprite(spr_airBuscket, basket + Vec2{-1, 0});
    obj_goalAP::on_draw(painter);
    if (!out_of_basket)
        painter.sprite(spr_airBuscket, basket + Vec2{-1, 0});
}

namespace {

using namespace std::string_view_literals;

/// A carried pig sits in the basket beside the worker, its legs behind the basket's front and its head
/// over the rim, rather than hanging in the air beside it.
constexpr Vec2 pig_in_basket{28, 31};
/// Turned to look out, a pig stands this far left of where it stood facing in: set down, it keeps clear
/// of the pit and the basket as before.
constexpr Vec2 pig_lands_aside{54, 0};
/// How deep they stand in a pit: the man to his waist, the pig to its belly.
constexpr double man_in_pit = 36, pig_in_pit = 16;

const RescueTraits ball{.figure = spr_ball,
                        .animated = false,
                        .grab = {36, -36},
                        .set_down = {18, 0},
                        .ground_figure = spr_char9,
                        .call = snd_mg_aerialplatform_help_kid,
                        .thanks = snd_mg_aerialplatform_thanks_kid,
                        .only_ground_cheers = true,
                        .perch = Perch::tree};
const RescueTraits cat{.figure = spr_char3,
                       .grab = {15, -18},
                       .set_down = {35, -20},
                       .ground_figure = spr_char2,
                       .call = snd_mg_aerialplatform_cat,
                       .on_shoulder = {20, -28},
                       .perch = Perch::tree};
const RescueTraits air{.figure = spr_char11,
                       .grab = {36, -36},
                       .set_down = {18, -20},
                       .call = snd_mg_aerialplatform_help_woman,
                       .thanks = snd_mg_aerialplatform_thanks_woman,
                       .balloon = true};
const RescueTraits snake{.figure = spr_airSnake,
                         .animated = false,
                         .grab = {36, -36},
                         .set_down = {-20, 0},
                         .ground_figure = spr_char2,
                         .call = snd_mg_aerialplatform_help_kid,
                         .thanks = snd_mg_aerialplatform_thanks_kid,
                         .only_ground_cheers = true,
                         .perch = Perch::tree};
const RescueTraits man{.figure = spr_char10,
                       .grab = {36, -36},
                       .set_down = {18, -20},
                       .call = snd_mg_aerialplatform_help_kid,
                       .thanks = snd_mg_aerialplatform_thanks_kid,
                       .perch = Perch::balcony};
const RescueTraits idiot{.figure = spr_char6,
                         .grab = {36, -36},
                         .set_down = {18, -20},
                         .call = snd_mg_aerialplatform_help_man,
                         .thanks = snd_mg_aerialplatform_thanks_man,
                         .other_thanks = snd_mg_aerialplatform_thanks_man_2,
                         .perch = Perch::balcony};
const RescueTraits sport{.figure = spr_char0,
                         .grab = {36, -36},
                         .set_down = {-35, -25},
                         .ground_figure = spr_char1,
                         .ground_offset = {30, 25},
                         .call = snd_mg_aerialplatform_help_man,
                         .second_call = snd_mg_aerialplatform_angry_cat,
                         .thanks = snd_mg_aerialplatform_thanks_man,
                         .other_thanks = snd_mg_aerialplatform_thanks_man_2,
                         .thanks_only_near = true,
                         .perch = Perch::tree};
const RescueTraits air_pig{.figure = spr_char4,
                           .grab = {26, -16},
                           .set_down = {28, -20},
                           .call = snd_mg_aerialplatform_pig,
                           .thanks = snd_mg_aerialplatform_pig,
                           .figure_when_done = spr_char12,
                           .thanks_pitch = 1.5,
                           .balloon = true,
                           .drop = 30,
                           .rides_up = 30,
                           .on_shoulder = pig_in_basket,
                           .looks_out_when_carried = true,
                           .lands_aside = pig_lands_aside};
const RescueTraits extrim{.figure = spr_char8,
                          .grab = {36, -36},
                          .set_down = {36, 15},
                          .call = snd_mg_aerialplatform_help_man,
                          .thanks = snd_mg_aerialplatform_thanks_man,
                          .other_thanks = snd_mg_aerialplatform_thanks_man_2,
                          .rides_up = -man_in_pit,
                          .stays_in_front = true,
                          .perch = Perch::pit};
const RescueTraits extrim_pig{.figure = spr_char5,
                              .grab = {26, -16},
                              .set_down = {36, 10},
                              .call = snd_mg_aerialplatform_pig,
                              .thanks = snd_mg_aerialplatform_pig,
                              .figure_when_done = spr_char12,
                              .thanks_pitch = 1.5,
                              .rides_up = -pig_in_pit,
                              .on_shoulder = pig_in_basket,
                              .looks_out_when_carried = true,
                              .lands_aside = pig_lands_aside,
                              .stays_in_front = true,
                              .perch = Perch::pit};

template <class T>
Actor& make(World& world, Vec2 at, double depth) {
    return world.create<T>(at, depth);
}

constexpr GoalType types[] = {
    {"obj_lampfix", make<obj_lampfix>},
    {"obj_saveBall", make<obj_saveBall>},
    {"obj_bridge", make<obj_bridge>},
    {"obj_saveGirl", make<obj_saveGirl>},
    {"obj_saveSport", make<obj_saveSport>},
    {"obj_saveIdiot", make<obj_saveIdiot>},
    {"obj_saveAirSnake", make<obj_saveAirSnake>},
    {"obj_saveAir", make<obj_saveAir>},
    {"obj_saveMan", make<obj_saveMan>},
    {"obj_saveAirPig", make<obj_saveAirPig>},
    {"obj_saveCat", make<obj_saveCat>},
    {"obj_saveExtrim", make<obj_saveExtrim>},
    {"obj_saveExtrimPig", make<obj_saveExtrimPig>},
    {"obj_whireFix", make<obj_whireFix>},
};

} // namespace

std::span<const GoalType> goal_array() {
    return types;
}

obj_saveBall::obj_saveBall(const Birth& birth) : obj_rescue(birth, ball) {}
obj_saveCat::obj_saveCat(const Birth& birth) : obj_rescue(birth, cat) {}
obj_saveAir::obj_saveAir(const Birth& birth) : obj_rescue(birth, air) {}
obj_saveAirSnake::obj_saveAirSnake(const Birth& birth) : obj_rescue(birth, snake) {}
obj_saveMan::obj_saveMan(const Birth& birth) : obj_rescue(birth, man) {}
obj_saveIdiot::obj_saveIdiot(const Birth& birth) : obj_rescue(birth, idiot) {}
obj_saveSport::obj_saveSport(const Birth& birth) : obj_rescue(birth, sport) {}
obj_saveAirPig::obj_saveAirPig(const Birth& birth) : obj_rescue(birth, air_pig) {}
obj_saveExtrim::obj_saveExtrim(const Birth& birth) : obj_rescue(birth, extrim) {}
obj_saveExtrimPig::obj_saveExtrimPig(const Birth& birth) : obj_rescue(birth, extrim_pig) {}

void obj_bridge::on_create() {
    obj_goalAP::on_create();
    set_sprite(spr_bridge);
    goaly = out_of_reach;
    is_not_help_obj = true;
    mt_enable = false;
    face.depth = depth;
    if (const obj_airPlatform* lift = platform())
        face.depth = lift->depth - bridge_edge_in_front;
}

void obj_bridge::on_step() {
    obj_goalAP::on_step();
    ++swim_clock;
}

const obj_bridge* obj_bridge::piece_above() const {
    for (const obj_bridge& other : world().all<obj_bridge>())
        if (&other != this && std::abs(other.position.x - position.x) < stacked_within.x &&
            position.y - other.position.y > stacked_within.y)
            return &other;
    return nullptr;
}

double obj_bridge::edge_y(double x) const {
    const double across = std::clamp((x - position.x) / (box().width() / 2), -1.0, 1.0);
    return position.y - edge_at_ends - edge_hump * (1 - across * across);
}

void obj_bridge::draw_basket_shadow(Painter& painter) const {
    const obj_airPlatform* lift = platform();
    if (!lift || !visible || !lift->visible)
        return;
    const Rect basket = lift->basket_box();
    const Vec2 middle = basket.centre();
    if (!box().contains(middle) || middle.y < edge_y(middle.x))
        return;
    const Look shadow{.tint = stone_shadow, .alpha = stone_shadow_alpha, .paint = Paint::flat};
    const auto on_the_stones = painter.shader(shd_on_the_stones);
    painter.set_uniform("edge", {position.x, box().width() / 2, position.y - edge_at_ends, edge_hump});
    const Vec2 basket_at = lift->basket_position();
    const double rail = lift->basket_front_top() + stone_shadow_from_basket.y;
    if (const obj_worker* hands = lift->worker.get(); hands && hands->visible) {
        painter.set_uniform("lowest", {rail + worker_shadow_above_rail});
        Look his = shadow;
        his.scale = hands->scale;
        painter.skeleton(hands->skeleton(), hands->position + stone_shadow_from_basket, his);
    }
    painter.set_uniform("lowest", {box().bottom});
    Look its = shadow;
    its.scale = uniform(obj_airPlatform::drawn_scale);
    painter.sprite(spr_platform, basket_at + stone_shadow_from_basket, its);
}

void obj_bridge::draw_head(Painter& painter) const {
    if (visible && !under_another()) {
        painter.sprite(spr_ap_bridge_edge, position, look());
        // A basket let down beside the bridge hangs nearer than its edge, and the boom reaches over the edge
        // to it, rather than into the stones.
        const obj_airPlatform* lift = platform();
        if (!lift)
            return;
        const Rect basket = lift->basket_box();
        if (basket.centre().x > box().left && basket.centre().x < box().right &&
            basket.bottom > edge_y(basket.centre().x))
            lift->draw_reach_again(painter);
    }
}

void obj_bridge::on_draw(Painter& painter) {
    // A piece laid under another is the same bridge's footing: it shows only below the upper piece's foot,
    // so the river runs on from under the one arch between its stones, and no second arch crosses it.
    if (const obj_bridge* above = piece_above()) {
        const auto footing = painter.shader(shd_below_the_river);
        painter.set_uniform("highest", {above->position.y});
        draw_pieces(painter);
    } else {
        draw_pieces(painter);
    }
    draw_basket_shadow(painter);
}

void obj_bridge::draw_pieces(Painter& painter) {
    painter.sprite(spr_bridge, position, {.frame = 1});
    painter.sprite(spr_bridge, position, {.frame = 2});
    obj_goalAP::on_draw(painter);
    // A piece laid under another lifts the vehicle further, but it is the same bridge: the road runs over
    // the top one alone.
    if (!under_another())
        painter.sprite(spr_ap_bridge_deck, position, look());
    // A duck and her two ducklings paddle to and fro under the arch, the little ones trailing.
    for (int duck = 0; duck < ducks; ++duck) {
        const double turn = 2 * std::numbers::pi * (swim_clock - duck * duck_lag) / duck_round;
        const double facing = std::cos(turn) >= 0 ? 1 : -1;
        const Vec2 at{duck_middle + duck_reach * std::sin(turn),
                      duck_water + duck * duckling_below + bob_reach * std::sin(turn * duck_bobs + duck)};
        painter.sprite(spr_ap_duck, position + at, {.frame = double(duck > 0), .scale = {-facing, 1}});
    }
    // The water under the bridge, running on towards us between its banks.
    const Rect bridge = box();
    painter.rectangle({bridge.left, bridge.bottom, bridge.right, bridge.bottom + water_below},
                      {.colour = water});
    painter.sprite(spr_ap_river, position);
}
