/*
 * Collects stars into a level gauge. A landing star only adds its worth to progressAdd; the next
 * step turns the sum into a slide of the shown share and saves the slide's goal at once. When the
 * shown share has reached 1, the following step raises the level and empties the bar.
 */
#include "stages/drive/hud/level_bar.h"

#include "frame/audio/sounds.h"
#include "frame/word.h"
#include "stages/drive/race_events.h"
#include "stages/drive/track/ground.h"
#include "text/rendering.h"
#include "vehicles/race_progress.h"

#include "assets/frame/motion.h"
#include "assets/stages/drive.h"

namespace {

constexpr double first_star_count = 10;
constexpr double star_count_growth = 2.04;
constexpr double curve_speed = 0.05;
constexpr int gate_lead = 6;
constexpr int text_size = 25;
constexpr double tallest_text = 38;
constexpr double text_room = 0.8; ///< of the bar's width
constexpr Vec2 text_offset{-32, -37};
constexpr double fill_inset = 9;
constexpr double fill_rim = 15; ///< of the bar's picture, which the fill leaves out
enum BarFrame { trough, cover, fill };

} // namespace

// The saved number is the level plus the share of it, so 3.25 shows a bar that is a quarter full.
obj_pr_race::obj_pr_race(const Birth& birth)
    : Actor(birth), current_lvl(race_level(game(), vehicle())),
      filled(wrap(load_car_progress(game(), vehicle()), 1)), filling(crv_ease, curve_speed) {
    set_sprite(spr_progress_race);
    frame_speed = 0;
    keep_to_edges({.across = Edges::Across::left, .down = Edges::Down::top});
    render_text();
}

double obj_pr_race::star_count() const {
    // Level 1 takes 10 stars, level 2 20.4 and level 3 about 41.6, so a star is worth less and
    // less.
    return first_star_count * std::pow(star_count_growth, current_lvl - 1);
}

void obj_pr_race::add_star() {
    progressAdd += 1 / star_count();
    // A star that lands during a pulse lets it run on and does not start it over.
    pulse = pulse.value_or(0);
}

void obj_pr_race::on_step() {
    if (at_least(filled, 1))
        level_up();
    if (progressAdd > 0) {
        const double target = filled + std::exchange(progressAdd, 0);
        // Nothing is carried past a full bar: 0.95 and a star worth 0.1 give 1, not 1.05.
        filling.redirect(filled, at_least(target, 1) ? 1 : target);
        save();
    }
    filling.step(filled);
    if (pulse && at_least(*pulse += curve_speed, 1))
        pulse.reset();
}

void obj_pr_race::save() {
    // Saves where the slide is going, so leaving halfway loses nothing. A full bar at level 3
    // saves 4, which is level 4 and empty. The larger value wins, so the saved progress cannot
    // fall.
    save_car_progress(game(), std::max(current_lvl + filling.target(), load_car_progress(game(), vehicle())));
    progress().save_setting();
}

void obj_pr_race::level_up() {
    snd_play(game(), snd_race_lvl_up);
    ++current_lvl;
    filled = progressAdd = 0;
    // A slide still under way would go on moving the share that was just emptied.
    filling.stop();
    render_text();
    send_race_step(game(), "gain");

    const auto* car = world().first<obj_car>();
    const obj_ground* here = car ? world().nearest<obj_ground>(car->position) : nullptr;
    if (!here)
        return;
    const auto is_ahead = [here](const obj_ground& piece) { return piece.numb == here->numb + gate_lead; };
    if (auto* gate = world().first<obj_ground>(is_ahead))
        gate->levelUP = true;
}

void obj_pr_race::render_text() {
    sprite_text = render_to_fit(game(), joined("LEVEL ", current_lvl), text_size, notice_style,
                                text_room * size().x, tallest_text)
                      .sprite;
}

void obj_pr_race::on_draw_overlay(Painter& painter) {
    const Rect inside = box().grown(-fill_inset);
    // The picture's right end stays at the tip of the fill. For a bar 200 wide and half full, the
    // strip is 93.5 long and shows the picture from 0.5 to 1.
    const double right = inside.left + 1 + (size().x - fill_rim) * filled;
    const Vertex strip[] = {{{inside.left, inside.top}, {1 - filled, 0}},
                            {{inside.left, inside.bottom}, {1 - filled, 1}},
                            {{right, inside.top}, {1, 0}},
                            {{right, inside.bottom}, {1, 1}}};

    painter.sprite(spr_pr_race_frame, position);
    painter.sprite(spr_pr_star_big, big_star(), {.scale = uniform(pulse ? crv_star_pulse(*pulse) : 1)});
    painter.sprite(sprite(), position, {.frame = trough});
    painter.strip(strip, sprite(), fill);
    painter.sprite(sprite(), position, {.frame = cover});
    painter.sprite(sprite_text, position + text_offset, {.tint = rgb(0xffdb8f)});
}
