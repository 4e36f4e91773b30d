#include "minigames/truck_road/road_pieces.h"

#include "assets/menus/older.h"
#include "assets/minigames/truck_road.h"
#include "frame/audio/sounds.h"
#include "frame/drawing/loaded_sprites.h"
#include "minigames/truck_road/road_game.h"
#include "minigames/truck_road/road_truck.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr Vec2 road_origin{317, 400};
/// A tile jumps ahead once the truck is this far past its middle.
constexpr double jump_after = 520;
constexpr double road_half_width = 317;

constexpr int trees_a_side = 4;
constexpr double tree_spacing = 200;
constexpr double trees_off_centre = 350;
constexpr double trees_past_edge = 100;
/// A tree's crown swells by this share and turns by this many degrees, once in this many frames.
constexpr double crown_swell = 0.025;
constexpr double crown_turn = 2.5;
constexpr double crown_period = 110;
/// The people on the pavements: where the pavement runs, how fast they walk and how their steps go.
constexpr double pavement_from_road = 50;
constexpr double walker_pace = 1.0;
constexpr double stride_frames = 9;
constexpr double walker_sway = 3;
constexpr int walker_looks = 6;
/// Seen a little from the side, they stand on the pavement, a head taller than the truck's cab is long.
constexpr double walker_scale = 1.0;
/// Some walk a dog on the grass between the pavement and the road, a little ahead of them.
constexpr double dog_beside = 34;
constexpr double dog_ahead = 22;
constexpr double wag_frames = 4;
/// Butterflies: how far beyond the pavement they flutter, how far apart they come, how slowly they drift up
/// and wander, and how fast they beat their wings.
constexpr double butterfly_beyond = 110;
constexpr double butterfly_spacing = 900;
constexpr double butterfly_pace = 0.6;
constexpr double butterfly_wander = 40;
constexpr double butterfly_wander_frames = 40;
constexpr double butterfly_beat_frames = 5;
constexpr double slots_from_centre = 175;
constexpr int slot_jitter = 10;
constexpr double slot_spacing = 180;
constexpr double slots_below_top = 300;
constexpr int slots_spread = 600;
constexpr double cars_ahead = 800;
constexpr int cars_spread = 200;

/// Things the truck has left this far behind are of no more use.
constexpr double left_behind = 800;
constexpr double pits_apart = 150;
constexpr double boxes_below_scene = 100;

constexpr double load_reach_x = 40;
constexpr double load_reach_y = 50;
constexpr int growing_frames = 5;
constexpr double growth = 0.01;
constexpr double shrinking = 0.08;
constexpr double riding_scale = 0.65;
constexpr double slide_speed = 0.3;
constexpr double fall_step = 0.02;
constexpr double fallen_scale = 0.22;
/// How far a lost box turns over as it tumbles off, and where on its fall it hits the road.
constexpr double tumble_turn = 150;
constexpr double lands_at = 0.14;
constexpr int dust_count = 12;
constexpr int chips_count = 5;

constexpr double car_scale = 0.6;
constexpr double car_frame_speed = 0.8;
constexpr double cars_apart = 300;
constexpr double car_slowing = 0.05;
constexpr double car_gone_behind = 200;
constexpr double loudest_above_truck = 100;
constexpr double headlight_step = 0.05;
constexpr double spin_per_frame = 7;

const ParticleType box_dust{
    .sprite = particle_shapes::dust_puff,
    .size = {0.55, 0.9, 0.03},
    .colour = {rgb(0xd8c8b0), rgb(0xb0a494)},
    .alpha = {1, 0.7, 0},
    .speed = {1.5, 3.5, -0.12},
    .direction = {0, 359},
    .orientation = {0, 359},
    .life = {22, 34},
};

const ParticleType box_chips{
    .sprite = spr_truckRocks,
    .size = {0.15, 0.3, -0.004},
    .speed = {2.5, 5, -0.15},
    .direction = {0, 359},
    .orientation = {0, 359, 0, 6},
    .life = {14, 24},
};

constexpr const char* car_looks[] = {"idle_1", "idle_2", "idle_3"};

void show_random_frame(Actor& thing, Sprite sprite) {
    thing.set_sprite(sprite);
    thing.frame_speed = 0;
    thing.set_frame(thing.random().whole(int(thing.frame_count()) - 1));
}

obj_truckMG* the_truck(const World& world) {
    return world.first<obj_truckMG>();
}

} // namespace

// The road tiles.

obj_truckBG::obj_truckBG(const Birth& birth) : Actor(birth) {
    spr = loadSprite(game(), spr_truckRoad_png, road_origin);
    set_sprite(spr);
    scale.x = x_scale;
    l = world().count<obj_truckBG>() + 1;
}

void obj_truckBG::on_step() {
    scale.x = x_scale;
    if (const auto* truck = the_truck(world()); truck && truck->position.y - position.y < -jump_after) {
        position.y -= 2 * box().height();
        treeCreate = true;
    }
    if (std::exchange(treeCreate, false))
        lay_set();
}

void obj_truckBG::lay_set() {
    const double top = box().top;
    const double cx = position.x;
    const double centre = world().scene_centre().x;
    const double width = world().scene_size().x;
    for (int i = 0; i < trees_a_side; ++i) {
        const double y = top + tree_spacing * i;
        create<obj_truckDecor>({double(random().whole(-trees_past_edge, centre - trees_off_centre)), y},
                               depth - 1);
        create<obj_truckDecor>(
            {double(random().whole(centre + trees_off_centre, width + trees_past_edge)), y}, depth - 1);
    }
    for (int a = 0; a < 3; ++a) {
        const bool box = random().whole(2) == 1;
        const Vec2 at{cx - slots_from_centre + random().whole(slot_jitter) + slot_spacing * a,
                      top + slots_below_top + random().whole(slots_spread)};
        if (!box)
            create<obj_truckHole>(at, depth - 1);
        else if (!state().endless)
            create<obj_truckGoal>(at, depth - 1);
    }
    if (l == 2)
        if (const auto* truck = the_truck(world()))
            create<obj_truckTrafic>(
                {cx - obj_truckMain::move_to_dist + obj_truckMain::move_to_dist * random().whole(2),
                 truck->position.y - cars_ahead - random().whole(cars_spread)},
                depth - 3);
}

void obj_truckBG::on_draw(Painter& painter) {
    // The fields beside the road reach past the widest camera.
    const double edge = road_half_width * x_scale;
    painter.sprite(spr_truckField, position - Vec2{edge, 0}, {.frame = 0, .scale = {-1, 1}});
    painter.sprite(spr_truckField, position + Vec2{edge, 0}, {.frame = 1});
    draw_self(painter);
    // The tile drawn last walks the people over both tiles, so that nobody is cut at the seam.
    if (l == 2)
        if (const auto* other =
                world().first<obj_truckBG>([&](const obj_truckBG& tile) { return &tile != this; }))
            draw_walkers(painter, std::min(box().top, other->box().top),
                         std::max(box().bottom, other->box().bottom));
}

void obj_truckBG::draw_walkers(Painter& painter, double top, double bottom) const {
    // Each pavement has its own stream of people, all at one pace, so nobody walks through another. The
    // streams repeat along the whole road and are fixed to the ground, so they go on as the tiles leap.
    struct Pavement {
        double x;
        double pace; ///< px a frame, up the picture when negative
        double spacing;
        std::array<double, 3> at;
    };
    const double edge = road_half_width * x_scale;
    const Pavement pavements[] = {
        {position.x - edge - pavement_from_road, -walker_pace, 760, {0, 250, 430}},
        {position.x + edge + pavement_from_road, walker_pace * 1.2, 820, {120, 330, 600}},
    };
    const auto frame = double(game().frame_number());
    // Over the fields beyond the pavements butterflies wander up the road, beating their wings.
    for (const double side : {-1.0, 1.0})
        for (int i = 0; i < 2; ++i) {
            const double start = side * butterfly_spacing / 2 * i - butterfly_pace * frame;
            const double first = start + butterfly_spacing * std::ceil((top - start) / butterfly_spacing);
            const double wander = frame / butterfly_wander_frames + i * 2 + side;
            const double x = position.x + side * (edge + pavement_from_road + butterfly_beyond) +
                             butterfly_wander * std::sin(wander);
            const double beat = std::abs(std::cos(frame / butterfly_beat_frames * std::numbers::pi + i));
            for (double y = first; y < bottom; y += butterfly_spacing)
                painter.sprite(spr_truckButterfly, {x, y + butterfly_wander / 2 * std::sin(wander * 2)},
                               {.scale = {0.25 + 0.75 * beat, 1}, .angle = 20 * std::cos(wander)});
        }
    int who = 0;
    for (const Pavement& pavement : pavements)
        for (const double at : pavement.at) {
            const int person = who++;
            const double start = at + pavement.pace * frame;
            const double first = start + pavement.spacing * std::ceil((top - start) / pavement.spacing);
            const int stride = int(frame / stride_frames) + person;
            const double sway = stride % 2 == 0 ? walker_sway : -walker_sway;
            // They face the road, where the truck drives: the kit draws them facing left.
            const double to_road = pavement.x < position.x ? 1 : -1;
            const double ahead = pavement.pace < 0 ? -1 : 1;
            const bool with_dog = person % 3 == 1;
            const int wag = int(frame / wag_frames) % 4;
            for (double y = first; y < bottom; y += pavement.spacing) {
                if (with_dog)
                    painter.sprite(spr_truckDog, {pavement.x + to_road * dog_beside, y + ahead * dog_ahead},
                                   {.frame = double(wag == 3 ? 1 : wag), .scale = {-to_road, 1}});
                painter.sprite(spr_truckWalker, {pavement.x, y},
                               {.frame = double((person % walker_looks) * 2 + stride % 2),
                                .scale = {-to_road * walker_scale, walker_scale},
                                .angle = sway});
            }
        }
}

// Trees and pits.

void obj_truckDecor::on_create() {
    show_random_frame(*this, spr_truckTree);
}

void obj_truckDecor::on_step() {
    if (const auto* truck = the_truck(world()); truck && position.y - truck->position.y > left_behind)
        remove();
}

void obj_truckDecor::on_draw(Painter& painter) {
    // Seen from above, a crown in the breeze swells a little and turns a little, by where it stands.
    const double phase = 2 * std::numbers::pi * double(game().frame_number()) / crown_period +
                         position.x / 53 + position.y / 71;
    Look look = this->look();
    look.scale = scale * (1 + crown_swell * std::sin(phase));
    look.angle = angle + crown_turn * std::sin(phase * 0.5 + 1);
    painter.sprite(sprite(), position, look);
}

void obj_truckHole::on_create() {
    show_random_frame(*this, spr_truckHole);
}

void obj_truckHole::on_step() {
    const Rect own = box();
    if (world().first<obj_truckHole>([&](const obj_truckHole& other) {
            return &other != this && distance(own, other.box()) < pits_apart;
        }))
        return remove();
    if (const auto* truck = the_truck(world()); truck && position.y - truck->position.y > left_behind)
        remove();
}

// The boxes.

obj_truckGoal::obj_truckGoal(const Birth& birth) : Actor(birth), dust(*this, depth - 0.5) {}

void obj_truckGoal::on_create() {
    show_random_frame(*this, spt_truckGoal);
    road_depth = depth;
}

/// A box the truck is about to take up comes over the front of the cab on its way to the bed, in sight.
void obj_truckGoal::ride_over_cab(const obj_truckMG& truck) {
    const bool taking_up = act < 0 && !drop_move && std::abs(position.x - truck.position.x) < load_reach_x &&
                           position.y > truck.box().top - box().height() / 2 && position.y < truck.position.y;
    depth = taking_up ? truck.cargoDepth : road_depth;
}

void obj_truckGoal::DropEvent() {
    send_road_event(game(), "progress_-1");
}

bool obj_truckGoal::can_load(const obj_truckMG& truck) const {
    return !fly && !follow && !drop && !drop_move && std::abs(position.x - truck.position.x) < load_reach_x &&
           std::abs(position.y - truck.position.y) < load_reach_y;
}

void obj_truckGoal::load(obj_truckMG& truck) {
    for (obj_truckGoal& box : world().all<obj_truckGoal>())
        box.stage_pre_drop = 0;
    act = 0;
    cnt = 0;
    fly = true;
    x_shift = random().whole(-5, 5);
    y_shift = random().whole(10, 15);
    xdis = position.x - truck.position.x - x_shift;
    ydis = position.y - truck.position.y - y_shift;
    xstep = xdis / steps;
    ystep = ydis / steps;
    depth = truck.cargoDepth;
    truck.cargoDepth -= 1;

    auto* controller = world().first<obj_truckMain>();
    if (!controller)
        return;
    if (std::exchange(controller->first_goal, false))
        send_road_event(game(), "item_first");
    snd_play(game(), snd_mg_truck_take_box);
    ++controller->cur_goal;
    if (auto* bar = world().first<obj_truck_progressBar>())
        bar->progressAdd += 1.0 / obj_truckMain::goal_cnt;
    send_road_event(game(), "progress_1");
    controller->count_down_to_end();
}

void obj_truckGoal::fly_on(const obj_truckMG& truck) {
    if (act == 0) {
        scale += Vec2{growth, growth};
        xdis -= xstep;
        ydis -= ystep;
        if (++cnt >= growing_frames) {
            act = 1;
            cnt = 0;
        }
    } else if (act == 1) {
        fly = false;
        follow = true;
        scale -= Vec2{shrinking, shrinking};
        if (++cnt >= growing_frames) {
            act = 2;
            scale = {riding_scale, riding_scale};
        }
    }
    if (fly)
        position = truck.position + Vec2{xdis, ydis};
}

void obj_truckGoal::ride(obj_truckMG& truck) {
    truck.count_detect_stolcnovenii = obj_truckMG::not_counting;
    angle = truck.angle;
    const double slid = drop_step * stage_pre_drop;
    if (stage_pre_drop > 0 && stage_animation) {
        drop_delta = std::min(drop_delta + slide_speed, slid);
        stage_animation = drop_delta < slid;
    } else {
        drop_delta = slid;
    }
    position = {truck.position.x + x_shift + x_shift * std::sin(truck.angle * std::numbers::pi / 180),
                truck.position.y + y_shift + drop_delta};
}

void obj_truckGoal::fall() {
    snd_play(game(), snd_mg_truck_lose_box);
    drop = false;
    drop_move = true;
    follow = false;
    stage_pre_drop = 0;
    drop_pos = 0;
    fell_at_angle = angle;
    tumble_way = x_shift < 0 ? -1 : 1;
    landed = false;
    if (auto* controller = world().first<obj_truckMain>())
        --controller->cur_goal;
    if (auto* bar = world().first<obj_truck_progressBar>())
        bar->progressAdd -= 1.0 / obj_truckMain::goal_cnt;
}

void obj_truckGoal::on_step() {
    obj_truckMG* truck = the_truck(world());
    if (truck && act < 0)
        ride_over_cab(*truck);
    if (truck && can_load(*truck))
        load(*truck);
    if (truck && act >= 0 && act < 2)
        fly_on(*truck);
    if (truck && follow)
        ride(*truck);
    if (drop)
        fall();
    if (drop_move) {
        drop_pos = std::min(drop_pos + fall_step, 1.0);
        const double size = at_least(drop_pos, 1) ? fallen_scale : crv_road_box_fall(drop_pos);
        scale = {size, size};
        tumble();
    }
    if (position.y > world().scene_size().y + boxes_below_scene)
        return remove();
    if (truck && !follow && !fly && position.y - truck->position.y > left_behind)
        remove();
}

/// A lost box turns over as it pops off the load, and where it hits the road it throws up dust and chips.
void obj_truckGoal::tumble() {
    angle = fell_at_angle + tumble_way * tumble_turn * crv_road_box_fall.channel("turn")(drop_pos);
    if (landed || drop_pos < lands_at)
        return;
    landed = true;
    dust.depth = depth + 0.5;
    const Rect spot = Rect::around(position, Vec2{30, 30} * scale.x);
    dust.burst(box_dust, {spot}, dust_count);
    dust.burst(box_chips, {spot}, chips_count);
}

// The cars.

void obj_truckTrafic::on_create() {
    set_sprite(spr_truckMGAnim);
    scale = {car_scale, car_scale};
    frame_speed = car_frame_speed;
    skeleton().play(random().pick(car_looks));
}

void obj_truckTrafic::flash(bool right) {
    spin_right = right;
    curv_collision_speed = 0.026;
    curv_collision_pos = 0;
    ligth = true;
}

void obj_truckTrafic::silence() {
    snd_stop(game(), std::exchange(trafic_snd, {}));
}

void obj_truckTrafic::on_destroy() {
    silence();
}

void obj_truckTrafic::on_step() {
    const Rect own = box();
    if (world().first<obj_truckTrafic>([&](const obj_truckTrafic& other) {
            return &other != this && distance(own, other.box()) < cars_apart;
        }))
        return remove();
    if (trafic_speed > rest_speed)
        trafic_speed -= car_slowing;
    position.y -= trafic_speed;
    if (!std::exchange(sound_started, true))
        trafic_snd = snd_loop(game(), snd_mg_truck_movement_cars);
    const auto* truck = the_truck(world());
    if (truck) {
        const double away = std::abs(position.y - (truck->position.y - loudest_above_truck));
        game().audio().set_gain(trafic_snd, std::max(0.0, 1 - away / world().camera.size.y));
        if (position.y - truck->position.y > car_gone_behind)
            return remove();
    }
    if (ligth) {
        curv_pos += headlight_step;
        curv_collision_pos += curv_collision_speed;
        const Curve& spin = spin_right ? crv_road_spin_right : crv_road_spin_left;
        angle += spin_per_frame * spin(std::min(curv_collision_pos, 1.0));
        alp = crv_road_headlight(std::min(curv_pos, 1.0));
        if (at_least(curv_collision_pos, 1)) {
            curv_pos = 0;
            curv_collision_pos = 0;
            angle = 0;
            alp = 0;
            ligth = false;
        }
    }
}

void obj_truckTrafic::on_draw(Painter& painter) {
    if (alp > 0)
        painter.sprite(spr_headlight, position, {.angle = angle, .tint = colours::white, .alpha = alp});
    draw_self(painter);
}
