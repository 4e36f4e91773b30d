/*
 * Draws the level board and runs the pulse that leads from one endless level to the next.
 * Announcing a level stores its number and starts the swelling; the steps then ease the text up,
 * renew its picture at the peak and ease it back. The scrap truck is called at the peak and the
 * next planks only at the end, so both wait for the animation.
 */
#include "minigames/mulcher/scoreboard.h"

#include "assets/minigames/mulcher.h"
#include "assets/voice/mini_game.h"
#include "frame/audio/voice.h"
#include "frame/word.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/mulcher/levels.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/machine.h"
#include "minigames/mulcher/magnet.h"
#include "minigames/mulcher/scrap.h"
#include "minigames/mulcher/scrap_truck.h"
#include "minigames/mulcher/wood_drawer.h"
#include "platform/graphics/painter.h"
#include "text/drawing.h"
#include "text/rendering.h"

#include <utility>

namespace {

// swollen_scale is scale_to; the pulse's swelling and shrinking are scale_up and scale_down.
constexpr double swollen_scale = 1.4;
constexpr double pulse_rate = 0.3;
// The easing closes 0.3 of the remaining gap a frame and would only creep towards its target. From
// 1 to 1.4 the gap of 0.4 is down to about 0.047 after six frames, which counts as there.
constexpr double near_enough = 0.05;
constexpr int first_level_with_truck = 4;
constexpr double leg_offset = 93;
constexpr double leg_stretch = 1.46;
constexpr double leg_overlap = 2; ///< of the legs, into the board
constexpr double caption_size = 27;
constexpr double caption_width = 400;
constexpr Vec2 caption_offset{0, -1};
constexpr double truck_start_left_of_view = 200;
constexpr double truck_y = 318;
constexpr double truck_depth = 10;

} // namespace

obj_mulcher_scoreboard::obj_mulcher_scoreboard(const Birth& birth, int level)
    : Actor(birth), mulch_lvl(level) {
    set_sprite(spr_mulcher_scoreboard);
    sprite_lvl_refresh();
}

void obj_mulcher_scoreboard::announce(int level) {
    mulch_lvl = level;
    pulse = Pulse::swelling;
}

void obj_mulcher_scoreboard::sprite_lvl_refresh() {
    spr_lvl =
        _text_to_sprite(game(), joined("LEVEL ", mulch_lvl), caption_size, caption_style, caption_width);
}

bool obj_mulcher_scoreboard::ease_text_to(double target) {
    text_scale = mix(text_scale, target, pulse_rate);
    return std::abs(text_scale - target) < near_enough;
}

void obj_mulcher_scoreboard::on_step() {
    if (pulse == Pulse::swelling && ease_text_to(swollen_scale)) {
        pulse = Pulse::shrinking;
        sprite_lvl_refresh();
        call_scrap_truck();
    }
    // Not an else: the frame that ends the swelling also takes the first step of the shrinking.
    if (pulse == Pulse::shrinking && ease_text_to(1)) {
        pulse = Pulse::none;
        text_scale = 1;
        bring_next_level();
    }
}

void obj_mulcher_scoreboard::call_scrap_truck() {
    const auto is_caught = [](const obj_mulcher_metal& piece) { return piece.magnet; };
    // One caught piece is enough to call the truck. Without any, or before level 4, the pulse
    // simply goes on.
    if (mulch_lvl < first_level_with_truck || !world().first<obj_mulcher_metal>(is_caught))
        return;
    create<obj_truck_final_mulcher>({view().left - truck_start_left_of_view, truck_y}, truck_depth);
    the<obj_mulcher_minigame>(*this).set_animation(mulcher_animation::waiting);
}

void obj_mulcher_scoreboard::bring_next_level() {
    auto& row = the<obj_wood_drawer>(*this);
    // A pulse may end while the row is not waiting for a level; adding planks then would lengthen
    // a row still in use.
    if (!row.awaits_level())
        return;
    auto& controller = the<obj_mulcher_controller>(*this);
    row.bring_level(controller.mulcher_lvl);
    if (!has_magnet(difficulty(), controller.mulcher_lvl))
        return;
    the<obj_mulcher_magnet>(*this).show_up();
    // The exchange sets the flag and answers what it was, so the voice is heard once while the
    // controller keeps it. The wood drawer puts the flag back after a repair break.
    if (!std::exchange(controller.magnet_voice_played, true))
        play_file(game(), voice::mini_game::mulcher_game_magnet);
}

void obj_mulcher_scoreboard::on_draw(Painter& painter) {
    for (const double offset : {-leg_offset, leg_offset})
        painter.sprite(spr_mulcher_scoreboard_leg_1, {position.x + offset, box().top + leg_overlap},
                       {.scale = {1, leg_stretch}});
    draw_self(painter);
    painter.sprite(spr_lvl, position + caption_offset,
                   {.scale = uniform(text_scale), .tint = caption_colour});
}
