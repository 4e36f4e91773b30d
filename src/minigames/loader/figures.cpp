#include "minigames/loader/figures.h"

#include "minigames/loader/loader_car.h"
#include "minigames/loader/loader_game.h"

#include "assets/frame/effects.h"
#include "assets/minigames/loader.h"
#include "frame/audio/sounds.h"
#include "frame/help/progress_bar.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double foreman_scale = 0.76;
constexpr int most_puffs = 60;

const ParticleType puff{
    .sprite = particle_shapes::puff,
    .size = {0.35, 0.6, 0.03},
    .colour = rgb(0xc9a77c),
    .alpha = {0.45, 0.04},
    .speed = {0.6, 2.2},
    .direction = {20, 160},
    .gravity = 0.02,
    .gravity_direction = 90,
    .orientation = {0, 359},
    .life = {18, 30},
};
constexpr double gone_left_of = -100;
// The stack of five stands on the table with its middle here, and clear of a puff this far to either side.
constexpr double stack_x = 450;
constexpr double stack_clear = 42;

// The stars over the full bar at the story's end: a few of each colour every few steps.
ParticleType bar_star(Colour colour) {
    return {
        .sprite = particle_shapes::star,
        .size = {0.6, 1.1, -0.012},
        .colour = colour,
        .alpha = {1, 1, 0.0},
        .speed = {2.5, 5.5},
        .direction = {-15, 60},
        .gravity = 0.14,
        .gravity_direction = 270,
        .orientation = {0, 359, 5},
        .life = {30, 44},
    };
}
constexpr std::array star_colours{rgb(0xffd84a), rgb(0xff8fb1), rgb(0x7fd3ff), rgb(0x9be27a)};
constexpr int stars_every = 6;
constexpr int stars_of_each_colour = 2;

// Paper bits that the foreman's cheer throws up over the hall, and that keep fluttering down from its roof
// until the curtain closes.
constexpr ParticleType confetti_bit(Sprite sprite, Colour colour, Varying speed, Varying direction) {
    return {.sprite = sprite,
            .frames = ParticleFrames::random,
            .size = {1.1, 1.8},
            .stretch = {1, 0.6},
            .colour = colour,
            .alpha = {1, 1, 0},
            .speed = speed,
            .direction = direction,
            .gravity = 0.12,
            .orientation = {0, 359, 8},
            .life = {70, 100}};
}
constexpr Colour confetti_colours[] = {rgb(0xffdb4d), rgb(0xf568a6), rgb(0x55b9ff), rgb(0x8be05a),
                                       rgb(0xff9a3c)};
constexpr ParticleType popped_confetti[] = {
    confetti_bit(spr_baloon_prt, confetti_colours[0], {6, 11}, {95, 165}),
    confetti_bit(spr_baloon_prt, confetti_colours[1], {6, 11}, {95, 165}),
    confetti_bit(spr_baloon_prt, confetti_colours[2], {6, 11}, {95, 165}),
    confetti_bit(spr_baloon_prt, confetti_colours[3], {6, 11}, {95, 165}),
    confetti_bit(spr_spark, confetti_colours[4], {6, 11}, {95, 165}),
};
constexpr ParticleType falling_confetti[] = {
    confetti_bit(spr_baloon_prt, confetti_colours[0], {0.5, 1.5}, {240, 300}),
    confetti_bit(spr_baloon_prt, confetti_colours[1], {0.5, 1.5}, {240, 300}),
    confetti_bit(spr_baloon_prt, confetti_colours[2], {0.5, 1.5}, {240, 300}),
    confetti_bit(spr_baloon_prt, confetti_colours[3], {0.5, 1.5}, {240, 300}),
    confetti_bit(spr_spark, confetti_colours[4], {0.5, 1.5}, {240, 300}),
};
constexpr int popped_of_each = 14;
constexpr int falling_every = 2;
constexpr int falling_at_once = 5;
constexpr int most_confetti = 260;

} // namespace

// The foreman.

void obj_Loader_prorab::on_create() {
    set_sprite(spr_prorab);
    scale = {-foreman_scale, foreman_scale};
    skeleton().play("idle");
}

void obj_Loader_prorab::set_anim_true() {
    play_true = true;
}

void obj_Loader_prorab::set_anim_wrong() {
    if (celebrating)
        return;
    snd_stp();
    play_true = false;
    curr_snd = snd_play(game(), snd_loader_prorab_evil);
    skeleton().play("action_wrong");
}

void obj_Loader_prorab::snd_stp() {
    snd_stop(game(), curr_snd);
    curr_snd = {};
}

bool obj_Loader_prorab::story_won() const {
    if (state().endless)
        return false;
    if (state().loaded_car_num >= goal_car_count)
        return true;
    const obj_goalCar* car = world().first<obj_goalCar>();
    return car && car->finish && car->index == goal_car_count - 1;
}

void obj_Loader_prorab::celebrate() {
    if (!celebrating) {
        celebrating = true;
        snd_stp();
        curr_snd = snd_play(game(), snd_loader_prorab_right);
        skeleton().play("action_true");
        const Rect him = box();
        const Emitter hands{.region = {him.left, him.top, him.right, him.top + 40}};
        for (const ParticleType& kind : popped_confetti)
            confetti.burst(kind, hands, popped_of_each);
        if (obj_loaderCar* loader = world().first<obj_loaderCar>())
            loader->cheer();
    }
    if (celebrated % falling_every == 0 && confetti.count() < most_confetti) {
        const Rect view = world().camera.view();
        const Emitter roof{.region = {view.left, view.top - 20, view.right, view.top - 10}};
        confetti.burst(falling_confetti[celebrated / falling_every % std::size(falling_confetti)], roof,
                       falling_at_once);
    }
    if (celebrated++ % stars_every != 0)
        return;
    const obj_progressBar* bar = world().first<obj_progressBar>();
    if (!bar)
        return;
    // The bar stands on the overlay, which here is the camera's view at one unit a unit.
    const Rect drawn = bar->box().moved(world().camera.corner);
    for (const Colour colour : star_colours)
        stars.burst(bar_star(colour), {.region = {drawn.left, drawn.top, drawn.right, drawn.top + 30}},
                    stars_of_each_colour);
}

void obj_Loader_prorab::on_step() {
    if (celebrating || story_won()) {
        celebrate();
        return;
    }
    if (counter_play_true_sound > praise_after) {
        play_true = false;
        snd_stp();
        curr_snd = snd_play(game(), snd_loader_prorab_right);
        skeleton().play("action_true");
    }
    if (!play_true)
        counter_play_true_sound = 0;
    ++counter_play_true_sound;
}

// He stands on his lookout, which is drawn with him.
void obj_Loader_prorab::Picture::on_draw(Painter& painter) {
    if (!foreman.visible)
        return;
    painter.sprite(spr_loaderLookout, {0, 0});
    foreman.draw_self(painter);
}

void obj_Loader_prorab::on_animation_end() {
    if (celebrating)
        skeleton().play("action_true");
    else if (skeleton().animation() != "idle")
        skeleton().play("idle");
}

// The lamps.

void obj_loader_lamp::on_create() {
    set_sprite(spr_loader_lamp);
    curv_pos = random().real();
}

void obj_loader_lamp::on_step() {
    if (position.x < gone_left_of)
        remove();
}

void obj_loader_lamp::on_draw(Painter& painter) {
    draw_self(painter);
    curv_pos += curve_speed;
    if (curv_pos >= 1)
        curv_pos -= 1;
    angle = swing * std::sin(2 * std::numbers::pi * curv_pos);
}

// The hall.

obj_bg_LC::obj_bg_LC(const Birth& birth) : Backdrop(birth, spr_LoaderBG_png, full_scene_origin) {}

// The dust.

void obj_loader_dust::burst(const Rect& area, int count) {
    const int room = std::max(0, most_puffs - dust.count() - on_the_table.count());
    dust.burst(puff, {.region = area}, std::min(count, room));
}

void obj_loader_dust::burst_on_the_table(const Rect& area, int count) {
    const int room = std::max(0, most_puffs - dust.count() - on_the_table.count() - beside_the_stack.count());
    const int behind = std::min(count / 2, room);
    on_the_table.burst(puff, {.region = area}, behind);
    const bool on_the_right = area.centre().x >= stack_x;
    const Rect beside = on_the_right ? Rect::between({stack_x + stack_clear, area.top},
                                                     {stack_table_top.right + 8, stack_table_top.bottom})
                                     : Rect::between({stack_table_top.left - 8, area.top},
                                                     {stack_x - stack_clear, stack_table_top.bottom});
    ParticleType away = puff;
    away.direction = on_the_right ? Varying{-10, 60} : Varying{120, 190};
    beside_the_stack.burst(away, {.region = beside}, std::min(count - count / 2, room - behind));
}
