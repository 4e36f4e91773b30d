#include "minigames/road_roller/roller.h"

#include "assets/minigames/road_roller.h"
#include "assets/voice/kids_playground.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/helpers.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "minigames/road_roller/road_roller_game.h"
#include "minigames/road_roller/town_life.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

#include <cmath>

namespace {

constexpr double home_over_clouds = -16000;
constexpr double wipe_depth = -4000;
constexpr double smoke_in_front = 20;
constexpr int story_levels = 3;
constexpr int last_play_of_roller = 6;

constexpr Vec2 pos_exhaust_1{-31, -15};
constexpr Vec2 pos_exhaust_2{-31, 8};
constexpr Vec2 steam_reach{18, 19};
constexpr double idle_shake = 0.35;
constexpr double working_shake = 0.7;
constexpr int blink_every = 110;
constexpr int blink_length = 5;

constexpr Sprite wipe_sprites[] = {spr_road_roller_cloud_1, spr_road_roller_cloud_2, spr_road_roller_cloud_3};
constexpr Sprite all_clouds[] = {spr_road_roller_cloud_1, spr_road_roller_cloud_2, spr_road_roller_cloud_3,
                                 spr_road_roller_cloud_4, spr_road_roller_cloud_5, spr_road_roller_cloud_6,
                                 spr_road_roller_cloud_7};

const ParticleType steam{
    .sprite = spr_road_roller_steam,
    .size = {0.4, 0.6},
    .colour = colours::white,
    .alpha = {0, 0.54, 0},
    .speed = {0.5},
    .direction = {0, 360},
    .life = {80},
};

const ParticleType exhaust{
    .sprite = spr_road_roller_smoke,
    .size = {0.02, 0.06, 0.01},
    .colour = {rgb(0xb4b4b4), colours::white, colours::white},
    .alpha = {0.38, 1, 0},
    .speed = {0.5, 1},
    .direction = {-6, 6},
    .orientation = {0, 360},
    .life = {10, 15},
};

/// Gravel the drum squeezes out at its ends as it rolls.
const ParticleType chips{
    .sprite = particle_shapes::disc,
    .size = {0.05, 0.09},
    .colour = {rgb(0xd6c09a), rgb(0xa89070)},
    .alpha = {1, 1, 0},
    .speed = {0.8, 1.6, -0.08},
    .life = {8, 14},
};
constexpr Vec2 drum_ends[] = {{-5, -22}, {-5, 22}};
constexpr double rib_spacing = 1.75;   ///< units rolled from one picture of the drum's ribs to the next
constexpr Vec2 hinge_offset{-22.8, 0}; ///< where the body hangs on the front, as the picture draws it
constexpr double body_length = 30;     ///< from the hinge to the body's rear axle
constexpr Vec2 shadow_offset{4, 6};    ///< where the roller's shadow falls, whatever way it heads
/// The roller turns this part of the way to its heading each frame; with shift held on the desktop it runs
/// its route at once.
constexpr double turn_part = 4;
constexpr double shift_speed = 999;
/// The drum's ends fling gravel out sideways, between these headings off its own.
constexpr double fling_least = 60, fling_most = 120;
/// The level's wipe: clouds as far above and below the view as this, each of another kind than the last.
constexpr double wipe_beyond = 150;
/// The clouds over the town are half seen, and drift by at two to four units a frame.
constexpr double cloud_alpha = 0.5;
constexpr int cloud_least_speed = 2, cloud_most_speed = 4;

} // namespace

Sprite any_road_roller_cloud(Random& random) {
    return random.pick(all_clouds);
}

// ---------------------------------------------------------------- the roller

obj_road_roller_machine::obj_road_roller_machine(const Birth& birth)
    : Actor(birth), engine(game(), {.idle_sound_file = snd_road_roller_engine_idle,
                                    .move_sound_file = snd_road_roller_work,
                                    .start_sound_file = snd_road_roller_engine_start,
                                    .end_sound_file = snd_road_roller_engine_end}),
      smoke(*this, depth - smoke_in_front) {}

void obj_road_roller_machine::on_create() {
    set_sprite(spr_roller_up);
    body_back = hinge() - polar(body_length, direction_move);
    if (auto* home = world().first<obj_home_btn>())
        home->depth = home_over_clouds;
}

void obj_road_roller_machine::set_up() {
    if (path_move.length() <= 0)
        return;
    max_speed_move = speed / path_move.length();
    next_pos_move = path_move.at(now_path_pos + max_speed_move);
    direction_move = direction(position, next_pos_move);
    body_back = hinge() - polar(body_length, direction_move);
}

Vec2 obj_road_roller_machine::hinge() const {
    return position + rotated(hinge_offset, direction_move);
}

void obj_road_roller_machine::pull_body() {
    const Vec2 at = hinge();
    if (distance(at, body_back) > 0)
        body_back = at - polar(body_length, direction(body_back, at));
}

void obj_road_roller_machine::on_step() {
    if (path_move.length() > 0)
        max_speed_move =
            game().device().is_desktop() && game().input().shift() ? shift_speed : speed / path_move.length();
    engine.engine_sound_step_controll();
    next_pos_move = path_move.at(now_path_pos + max_speed_move);
    if (go && now_path_pos < 1)
        drive();
    else if (go)
        roll_out();
    pull_body();
}

void obj_road_roller_machine::drive() {
    direction_move += angle_between(direction_move, direction(position, next_pos_move)) / turn_part;
    now_path_pos = std::clamp(now_path_pos + max_speed_move, 0.0, 1.0);
    position = path_move.at(now_path_pos);
    for (const Vec2 point : {pos_exhaust_1, pos_exhaust_2}) {
        const Vec2 at = position + rotated(point, direction_move);
        smoke.burst(exhaust, {.region = Rect::between(at + Vec2{-2, -3}, at + Vec2{0, 3})}, 1);
    }
    smoke.burst(steam, {.region = Rect::around(position, steam_reach * 2)}, 1);
    for (const Vec2 end : drum_ends) {
        ParticleType flung = chips;
        flung.direction = {direction_move + (end.y < 0 ? fling_least : -fling_least),
                           direction_move + (end.y < 0 ? fling_most : -fling_most)};
        smoke.emit(flung, position + rotated(end, direction_move));
    }
    rolled += speed;
}

void obj_road_roller_machine::roll_out() {
    const int t = timer_to_finish;
    if (t == 0)
        step_size = polar(roll_out_length / roll_out_frames, direction_move);
    if (t < roll_out_frames)
        position += step_size;
    if (t == engine_off_at)
        engine.end_engine();
    if (t == level_end_at)
        end_level();
    ++timer_to_finish;
}

void obj_road_roller_machine::end_level() {
    if (auto* transition = world().first<obj_road_roller_restart_controller>())
        transition->start_level_end();
}

void obj_road_roller_machine::on_draw(Painter& painter) {
    // The engine shakes the whole roller a little, more while it works; now and then it blinks.
    const double shake = go && timer_to_finish <= engine_off_at ? working_shake : idle_shake;
    const Vec2 shaken = position + Vec2{random().real(-shake, shake), random().real(-shake, shake)};
    const Vec2 body_at = hinge() + (shaken - position);
    const double body_heading =
        distance(hinge(), body_back) > 0 ? direction(body_back, hinge()) : direction_move;
    painter.sprite(spr_roller_rim, shaken + shadow_offset, {.angle = direction_move});
    painter.sprite(spr_roller_rear, body_at + shadow_offset, {.frame = 1, .angle = body_heading});
    painter.sprite(spr_roller_rear, body_at, {.angle = body_heading});
    painter.sprite(sprite(), shaken, {.angle = direction_move});
    painter.sprite(spr_roller_drum, shaken,
                   {.frame = std::floor(rolled / rib_spacing), .angle = direction_move});
    if (++blink_clock % blink_every < blink_length)
        painter.sprite(spr_roller_lids, shaken, {.angle = direction_move});
}

void obj_road_roller_machine::on_destroy() {
    engine.stop_destroy_engine_sounds();
}

// ---------------------------------------------------------------- the level's end

obj_road_roller_restart_controller::obj_road_roller_restart_controller(const Birth& birth)
    : Actor(birth), next_lvl(following_level()) {}

int obj_road_roller_restart_controller::following_level() const {
    return (state().road_roller_level + 1) % RunState::road_roller_levels_cnt;
}

void obj_road_roller_restart_controller::start_level_end() {
    if (state().sound && !state().endless && bol_voice) {
        bol_voice = false;
        const SoundInstance last = play_file(game(), voice::kids_playground::address_roller_3);
        if (last) {
            voice_wait.start(file_frames(game(), last));
            return;
        }
    }
    level_wipe();
}

void obj_road_roller_restart_controller::level_wipe() {
    const Rect seen = view();
    int kind = random().whole(int(std::size(wipe_sprites)) - 1);
    for (int i = 0; i < wipe_cloud_count; ++i) {
        if (i > 0)
            kind = irandom_unique(random(), kind, int(std::size(wipe_sprites)));
        auto& cloud = create<obj_cloud_restart_level>(
            {random().whole(int(seen.left), int(seen.right)) - (seen.width() + cloud_reach),
             double(random().whole(int(seen.top - wipe_beyond), int(seen.bottom + wipe_beyond)))},
            wipe_depth);
        cloud.set_sprite(wipe_sprites[kind]);
        cloud.hspeed = wipe_speed;
    }
    counter_restart = (seen.width() + cloud_reach) / wipe_speed;
    counter_destroy_clouds = 2 * counter_restart;
    next_lvl = following_level();
    bake_wipe();
}

void obj_road_roller_restart_controller::bake_wipe() {
    auto* first = world().first<obj_cloud_restart_level>();
    if (!first)
        return;
    // Each cloud's whole picture, soft edge and all, unturned and at its own size.
    const Sprites& sprites = game().graphics().sprites();
    const auto drawn = [&](const obj_cloud_restart_level& cloud) {
        return Rect::at(cloud.position - sprites.origin(cloud.sprite()), sprites.size(cloud.sprite()));
    };
    Rect reach = drawn(*first);
    for (const obj_cloud_restart_level& cloud : world().all<obj_cloud_restart_level>())
        reach = reach.joined(drawn(cloud));
    Painter& painter = game().graphics().painter();
    auto band = std::make_unique<Canvas>(game().graphics(), reach.size());
    {
        const auto into = painter.into(*band);
        for (obj_cloud_restart_level& cloud : world().all<obj_cloud_restart_level>()) {
            const Vec2 own = cloud.position;
            cloud.position -= reach.corner();
            cloud.draw_self(painter);
            cloud.position = own;
        }
    }
    // A wipe that starts over clouds still sailing takes them into its picture too.
    for (obj_cloud_restart_level& cloud : world().all<obj_cloud_restart_level>()) {
        cloud.in_band = true;
        cloud.band.reset();
    }
    first->band = std::move(band);
    first->band_offset = reach.corner() - first->position;
}

void obj_road_roller_restart_controller::on_step() {
    if (counter_restart != -1 && --counter_restart <= 0) {
        counter_restart = -1;
        level_switch();
    }
    if (counter_destroy_clouds != -1 && --counter_destroy_clouds <= 0) {
        counter_destroy_clouds = -1;
        world().remove_all<obj_cloud_restart_level>();
    }
}

void obj_road_roller_restart_controller::level_switch() {
    // A level that ended early, under clouds already over the camera, may still be waiting for the last
    // voice: it must not wipe again over the next level.
    voice_wait.stop();
    world().remove_all<obj_main_road_roller>();
    world().remove_all<obj_road_roller_cloud>();
    world().remove_all<obj_road_roller_decor>();
    world().remove_all<obj_road_roller_machine>();
    world().remove_all<RollerTownTraffic>();
    world().remove_all<RollerTownBirds>();
    if (next_lvl == story_levels && !state().endless)
        story_end();
    state().road_roller_level = next_lvl % RunState::road_roller_levels_cnt;
    create<obj_main_road_roller>({}, 0);
    // Behind the clouds the town is a new one, though the scene goes on: the last town's layers go now, and
    // the heap that they held goes back, rather than pile up town after town.
    game().graphics().end_scene();
}

void obj_road_roller_restart_controller::story_end() {
    send_event(game(), "funnel", {rm_minigame_road_roller, "finish"});
    const Vehicle vehicle = state().selectAssCar;
    state().tran_progress[vehicle] = 0;
    if (progress().raise(saved::tran_progress, index_of(vehicle) + 1)) {
        progress().set(saved::last_play, last_play_of_roller);
        progress().save_setting();
    }
    state().next_tran = true;
    send_active_event(game(), Finished::transport);
    room_goto_f(game(), rm_main);
}

void obj_road_roller_restart_controller::on_key_down(Key key) {
    if (!game().device().is_desktop() || key != Key::space)
        return;
    next_lvl = following_level();
    level_switch();
}

void obj_road_roller_restart_controller::on_key_up(Key key) {
    if (game().device().is_desktop() && key == Key::backspace)
        world().go_to(rm_minigame_road_roller);
}

void obj_cloud_restart_level::on_draw(Painter& painter) {
    if (band)
        painter.canvas(*band, position + band_offset);
    else if (!in_band)
        draw_self(painter);
}

// ---------------------------------------------------------------- clouds over the town

obj_road_roller_cloud::obj_road_roller_cloud(const Birth& birth, Sprite sprite) : Actor(birth) {
    set_sprite(sprite);
    frame_speed = 0;
    alpha = cloud_alpha;
    scale = uniform(drawn_scale);
    hspeed = random().whole(cloud_least_speed, cloud_most_speed);
}

void obj_road_roller_cloud::on_step() {
    position.x += hspeed;
    if (box().left > view().right)
        remove();
}
