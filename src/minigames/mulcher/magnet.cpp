/*
 * Rolls a magnet on a cart in over the conveyor and runs its pull for a limited time. It either
 * starts in place or waits past the right edge until show_up sends it along its arrival slide.
 * activate starts a countdown and a sound loop; on_step counts down, sends out waves and stops the
 * loop at zero. While the countdown runs, reaches tells whether a point is within the pull.
 */
#include "minigames/mulcher/magnet.h"

#include "assets/frame/motion.h"
#include "assets/minigames/mulcher.h"
#include "frame/audio/sound_manager.h"
#include "frame/helpers.h"
#include "minigames/mulcher/controls.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/mulcher/levels.h"
#include "minigames/mulcher/lookup.h"
#include "platform/graphics/painter.h"

namespace {

constexpr double drive_speed = 0.02;
constexpr double to_x = obj_mulcher_magnet::hanging_point.x;
// wheel_offsets is pos_whells.
constexpr double wheel_offsets[] = {-63, 0, 63};
constexpr double wheel_turn = 800; ///< over the whole way in
constexpr Vec2 pull_offset{0, 95};
constexpr Vec2 magnet_below_cart{0, 93};
constexpr double reach = 280;
constexpr Frames active_time = 60;

// wave_gap times the next wave, as spawn_part_counter did.
constexpr Frames wave_gap = 13;
constexpr double spawn_part_y = 300;
constexpr ParticleType pt_mulcher_magnet{
    .sprite = spr_mulcher_magnet_part,
    .frames = ParticleFrames::animated,
    .size = {0.6, 0.6, -0.01},
    .alpha = {0, 1, 0},
    .speed = {4},
    .direction = {90},
    .life = {40},
};

} // namespace

obj_mulcher_magnet::obj_mulcher_magnet(const Birth& birth)
    : Actor(birth), arrival(crv_ease_out, drive_speed) {}

void obj_mulcher_magnet::on_create() {
    set_sprite(spr_mulcher_magnet);
    // Reads the controller's level, so the controller must exist and know its level before the
    // magnet is created.
    if (has_magnet(difficulty(), the<obj_mulcher_controller>(*this).mulcher_lvl))
        position.x = to_x;
    else
        waits_beyond_view = position.x - view().right;
}

void obj_mulcher_magnet::show_up() {
    // Without this reset on_step would put the magnet back at the right edge in every frame and
    // undo the slide.
    waits_beyond_view.reset();
    // A call during the slide does not restart it, and one after the arrival does not move the
    // cart; the button is shown in either case.
    if (!arrival.moving() && position.x != to_x)
        arrival.start(position.x, to_x);
    the<obj_mulcher_magnet_btn>(*this).show_btn = true;
}

void obj_mulcher_magnet::activate() {
    if (is_active())
        return;
    active_counter = active_time;
    // The loop is stopped by its file, so no instance is kept (magnet_sound_play).
    game().sound_manager().play_file_snd(snd_mulcher_magnet_ogg, {.loop = true});
}

// The pull is centred 95 below the cart, and it catches nothing while the magnet is off.
bool obj_mulcher_magnet::reaches(Vec2 point) const {
    return is_active() && distance(position + pull_offset, point) < reach;
}

void obj_mulcher_magnet::on_step() {
    // Out of sight until it is called, however much more a window resized since shows at the right.
    if (waits_beyond_view)
        position.x = shown_area().right + *waits_beyond_view;
    arrival.step(position.x);
    if (!is_active())
        return;
    // Counts the frames since activate, so the first wave comes at once and others after 13, 26,
    // 39 and 52 frames: five in a run of 60. The countdown must drop after this test, or the first
    // wave would be lost.
    if ((active_time - active_counter) % wave_gap == 0)
        ps_magnet.emit(pt_mulcher_magnet, {position.x, spawn_part_y});
    if (--active_counter == 0)
        game().sound_manager()._stop(snd_mulcher_magnet_ogg);
}

void obj_mulcher_magnet::on_draw(Painter& painter) {
    // Drawn before the cart, which covers it where the two overlap.
    painter.sprite(spr_magnet, position + magnet_below_cart);
    draw_self(painter);
    // The wheels' angle follows from the cart's place instead of being added up, and taking off
    // wheel_turn brings it to 0 on arrival.
    const double rot_val = wheel_turn * lecf(start_position.x, to_x, position.x);
    for (const double offset : wheel_offsets)
        painter.sprite(spr_magnet_wheel, position + Vec2{offset, 0}, {.angle = rot_val - wheel_turn});
}

void obj_mulcher_magnet::on_key_down(Key key) {
    if (key == Key::keypad_8)
        show_up();
}
