/*
 * Runs the figures around the throws: the foreman, the swinging lamps, the hall and the dust.
 * Boxes call the foreman and the dust directly; praise is held back for some steps so that a break
 * can still cancel it, while a scolding starts at once. The dust keeps separate particle systems
 * for separate depths and trims new bursts to a common allowance.
 */
#include "minigames/loader/figures.h"

#include "minigames/loader/loader_car.h"
#include "minigames/loader/loader_game.h"

#include "assets/frame/effects.h"
#include "assets/minigames/loader.h"
#include "frame/audio/sounds.h"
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

} // namespace

// The foreman.

void obj_Loader_prorab::on_create() {
    set_sprite(spr_prorab);
    scale = {-foreman_scale, foreman_scale};
    skeleton().play("idle");
}

// Just arms the praise; on_step plays it after the wait. Calling again during the wait does not
// restart it.
void obj_Loader_prorab::set_anim_true() {
    play_true = true;
}

void obj_Loader_prorab::set_anim_wrong() {
    snd_stp();
    // Drops a praise still waiting, so that he does not cheer for a box that has just broken.
    play_true = false;
    curr_snd = snd_play(game(), snd_loader_prorab_evil);
    skeleton().play("action_wrong");
}

void obj_Loader_prorab::snd_stp() {
    snd_stop(game(), curr_snd);
    curr_snd = {};
}

void obj_Loader_prorab::on_step() {
    // The counter is held at 1 while no praise is armed. Once armed it climbs by one a step, and
    // the praise comes when it has passed 20.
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
    if (skeleton().animation() != "idle")
        skeleton().play("idle");
}

// The lamps.

void obj_loader_lamp::on_create() {
    set_sprite(spr_loader_lamp);
    // A random start within the swing keeps lamps from moving together.
    curv_pos = random().real();
}

void obj_loader_lamp::on_step() {
    if (position.x < gone_left_of)
        remove();
}

void obj_loader_lamp::on_draw(Painter& painter) {
    draw_self(painter);
    // At 0.003 a draw, a full swing takes about 333 draws and reaches 5 degrees to either side.
    curv_pos += curve_speed;
    if (curv_pos >= 1)
        curv_pos -= 1;
    angle = swing * std::sin(2 * std::numbers::pi * curv_pos);
}

// The hall.

obj_bg_LC::obj_bg_LC(const Birth& birth) : Backdrop(birth, spr_LoaderBG_png, full_scene_origin) {}

void obj_bg_LC::EndColumn::on_draw(Painter& painter) {
    painter.sprite(spr_loaderEndColumn, {0, 0});
}

// The dust.

void obj_loader_dust::burst(const Rect& area, int count) {
    // Never negative, so a full allowance gives an empty burst.
    const int room = std::max(0, most_puffs - dust.count() - on_the_table.count());
    dust.burst(puff, {.region = area}, std::min(count, room));
}

void obj_loader_dust::burst_on_the_table(const Rect& area, int count) {
    const int room = std::max(0, most_puffs - dust.count() - on_the_table.count() - beside_the_stack.count());
    // The half behind is served first. Of 16 puffs with room for 10, 8 rise behind and 2 beside;
    // an odd count puts the extra one beside.
    const int behind = std::min(count / 2, room);
    on_the_table.burst(puff, {.region = area}, behind);
    const bool on_the_right = area.centre().x >= stack_x;
    const Rect beside = on_the_right ? Rect::between({stack_x + stack_clear, area.top},
                                                     {stack_table_top.right + 8, stack_table_top.bottom})
                                     : Rect::between({stack_table_top.left - 8, area.top},
                                                     {stack_x - stack_clear, stack_table_top.bottom});
    ParticleType away = puff;
    // The two ranges mirror each other about straight up, each leaning away from the stack.
    away.direction = on_the_right ? Varying{-10, 60} : Varying{120, 190};
    beside_the_stack.burst(away, {.region = beside}, std::min(count - count / 2, room - behind));
}
