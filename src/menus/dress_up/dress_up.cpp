/*
 * Runs the dress-up level from its set-up to the change of scene. The controller creates the
 * worker and the garments, and `put_on` counts what he wears. `phase` steers the rest: the last
 * garment moves it from playing to praising, and `on_step` leaves once the praise has been heard,
 * while `skip` goes straight to leaving. Both ways out draw the difficulty before they change the
 * scene. The worker plays his own animations and tells where a worn garment belongs as his bones
 * move.
 */
#include "menus/dress_up/dress_up.h"

#include "frame/analytics/events.h"
#include "frame/audio/voice.h"
#include "frame/debug_output.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "menus/dress_up/item.h"
#include "menus/dress_up/skip_button.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "text/label.h"
#include "text/tables.h"

#include <cmath>
#include <numbers>

#include "assets/frame/effects.h"
#include "assets/voice/dress_up.h"
#include "assets/voice/welcome.h"

namespace {

constexpr double backdrop_depth = 20;
constexpr Vec2 worker_place{200, 256};
constexpr double warning_drop = 30;
// The card that hangs from the top edge behind them, as drawn: its top above the edge and its foot.
constexpr double note_card_top = -44;
constexpr double note_card_foot = 37;
constexpr double note_card_margin = 14; ///< beside the words
constexpr double music_gain = 0.5;

constexpr std::string_view guy_waiting = "idle";
constexpr std::string_view guy_cheering = "cheer";
constexpr std::string_view guy_dressed = "hooray";
constexpr double guy_cheer_blend = 6; ///< frames

/// Where his moving parts turn, at rest, as drawn before he is scaled.
Vec2 rest_pivot(std::string_view part) {
    // Every part other than the head shares the second pivot.
    return part == "head" ? Vec2{0, -150} : Vec2{0, -140};
}

// Beside him on the floor, in the backdrop's units from the scene's centre.
constexpr Vec2 sunflower_stand{370 - 512, 452 - 287.5};
constexpr Vec2 sunflower_rise{0, -34}; ///< from the pot's foot to the stem's
constexpr Vec2 cat_bed{560 - 512, 534 - 287.5};
constexpr double sunflower_sway = 3; ///< degrees
constexpr double sunflower_sway_time = 110;
constexpr double cat_breath = 0.035;
constexpr double cat_breath_time = 80;

constexpr Frames time_before_skip = seconds(30);
constexpr Vec2 skip_inset{27, 55};
constexpr double skip_depth = -100;

double warning_height(std::string_view lang) {
    if (lang == "ar" || lang == "fa")
        return 40;
    return lang == "en" || lang == "ru" ? 39 : 45;
}

} // namespace

void set_up_dress_up(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    create_dress_up_instances(game);
}

void create_dress_up_instances(Game& game) {
    game.world().create<obj_dress_up_controller>(controller_place, backdrop_depth);
}

void obj_dress_up_controller::on_create() {
    warn_parents();
    skip_offer.start(time_before_skip);
    create<obj_dress_up_guy>(worker_place);
    for (int item = 0; item < garment_count; ++item)
        create<obj_dress_up_item>(garments[item].start, 0, *this, item);
    if (state().show_presentation)
        play_file(game(), voice::dress_up::ai_learn_intro);
}

// Undoes the gain that `on_step` keeps setting; otherwise the music would stay at half volume
// after the level.
void obj_dress_up_controller::on_destroy() {
    game().audio().set_gain(state().bg_sound, 1);
}

void obj_dress_up_controller::warn_parents() {
    obj_text_only& label = create<obj_text_only>({view().centre().x, view().top + warning_drop});
    label.string_name = "is_dressup";
    label.self_set_text = with_line_breaks(t_dress_up_warning(game(), state().local));
    label.not_create_bbox = true;
    label.separation = 20;
    label.color_text = colours::black;
    label.need_width = 950;
    label.need_height = warning_height(state().local);
    label.set_text(40, notice_style, 800);
    // Read after `set_text`, since the card is as wide as the drawn words. Words 400 wide at x 512
    // give a half width of 214, so the card runs from 298 to 726.
    const double half_width = label.drawn_size().x / 2 + note_card_margin;
    note_card = {label.position.x - half_width, label.position.y + note_card_top,
                 label.position.x + half_width, label.position.y + note_card_foot};
}

void obj_dress_up_controller::draw_note_card(Painter& painter) const {
    // Taking the negative `note_card_top` away again gives back the label's own y, the height at
    // which both end pieces are placed.
    const Vec2 left{note_card.left, note_card.top - note_card_top};
    const Vec2 right{note_card.right, left.y};
    painter.sprite_stretched(spr_dress_up_note_middle, note_card);
    painter.sprite(spr_dress_up_note_end, left);
    painter.sprite(spr_dress_up_note_end, right, {.scale = {-1, 1}});
}

void obj_dress_up_controller::offer_skip() {
    create<obj_dress_up_next_btn>(Vec2{view().right, view().bottom} - skip_inset, skip_depth, *this);
}

void obj_dress_up_controller::on_step() {
    record.step();
    // In every frame, since the intro starts the music only some time after it has started this level.
    game().audio().set_gain(state().bg_sound, music_gain);
    // `leave` changes the phase, so this asks for the next scene once, not in each frame until the
    // scene changes.
    if (phase == Phase::praising && !file_is_playing(game(), snd_yes))
        leave();
}

void obj_dress_up_controller::put_on(int item, Frames drag_time) {
    record.put_on(item, drag_time);
    // The garment going on is counted first, so the one that completes the kit already brings the
    // hooray instead of a cheer.
    const bool dressed = ++busy_cnt >= safety_kit_size;
    if (obj_dress_up_guy* guy = world().first<obj_dress_up_guy>())
        dressed ? guy->hooray() : guy->cheer();
    if (!dressed)
        return;
    record.completed();
    // Done now rather than in `leave`, so the level is already saved while the praise plays.
    draw_lots_for_difficulty();
    phase = Phase::praising;
    snd_yes = play_file(game(), voice::welcome::inspiration_yes_1);
}

void obj_dress_up_controller::skip() {
    if (progress()[saved::send_metrika_AI])
        send_event(game(), "ai_learn",
                   {state().seed, progress()[saved::sess_cnt], "cor_next_btn", record.seconds_played()});
    record.skipped();
    draw_lots_for_difficulty();
    leave();
}

// `ud_flag` is saved together with the level, so playing again or skipping later keeps the first
// draw. A level of 1 is reported as "dif_lvl_1", once under "ai_learn" with the seed and once as
// an event of its own.
void obj_dress_up_controller::draw_lots_for_difficulty() {
    if (progress()[saved::ud_flag])
        return;
    random().reseed();
    const int level = random().whole(int(Difficulty::hard));
    progress().set(saved::dif_lvl, level);
    progress().set(saved::random_generated_diff, level);
    progress().set(saved::ud_flag, true);
    progress().save_setting();
    if (progress()[saved::send_metrika_AI]) {
        const std::string name = joined("dif_lvl_", level);
        send_event(game(), "ai_learn", {state().seed, name});
        send_event(game(), name);
    }
}

void obj_dress_up_controller::leave() {
    phase = Phase::leaving;
    room_goto_f(game(), rm_main);
}

void obj_dress_up_controller::on_key_down(Key key) {
    if (key == Key::f2)
        sd(game(), game().input().pointer());
    if (key == Key::digit_1)
        for (const obj_dress_up_item& item : world().all<obj_dress_up_item>())
            sd(game(), joined(item.position, " ", item.ind));
}

void obj_dress_up_controller::on_key_up(Key key) {
    if (key == Key::back && game().device().is_desktop() && !scene_is_changing(game()))
        room_goto_f(game(), rm_lang);
}

void obj_dress_up_controller::on_draw(Painter& painter) {
    const Vec2 centre = world().scene_centre();
    painter.sprite(spr_dress_up_back, centre);
    draw_note_card(painter);
    // A sine over the record's counter: with a period of 80 it is 1 at a count of 20, 0 at 40 and
    // -1 at 60.
    const auto wave = [&](double period) {
        return std::sin(2 * std::numbers::pi * record.main_counter() / period);
    };
    // Drawn before the pot, so that the pot covers the foot of the swaying stem.
    painter.sprite(spr_dress_up_sunflower, centre + sunflower_stand + sunflower_rise,
                   {.angle = sunflower_sway * wave(sunflower_sway_time)});
    painter.sprite(spr_dress_up_flower_pot, centre + sunflower_stand);
    // Shifted to run from 0 to 0.035, so the cat never gets smaller than drawn. At the peak it is
    // 1.035 times as high but only about 1.012 times as wide.
    const double breath = cat_breath * (wave(cat_breath_time) + 1) / 2;
    painter.sprite(spr_dress_up_cat, centre + cat_bed, {.scale = {1 + breath / 3, 1 + breath}});
}

void obj_dress_up_guy::on_create() {
    set_sprite(spr_dress_up_guy);
    scale = uniform(dress_up_scale);
    // His box depends on the sprite and the scale, so both are set before its bottom is read. The
    // larger depth puts the feet behind him.
    obj_dress_up_guy_feet& feet = create<obj_dress_up_guy_feet>({position.x, box().bottom}, depth + 2);
    feet.set_sprite(spr_dress_up_fit);
    feet.scale = scale;
    skeleton().set_cross_fade(guy_cheering, guy_waiting, guy_cheer_blend);
    skeleton().set_cross_fade(guy_cheering, guy_dressed, guy_cheer_blend);
}

void obj_dress_up_guy::cheer() {
    skeleton().play(guy_cheering);
}

namespace {

// When the whole kit is on, stars and paper bits burst over his head and flutter down around him.
constexpr double burst_below_top = 15; ///< of his picture: over his helmet
constexpr double burst_spread = 80;    ///< past his sides
constexpr int burst_count = 36;
// A bit thrown straight up at 5 loses 0.1 a frame and turns after about 50 frames, within its life
// of 60 to 90, so it is seen to fall as it fades.
constexpr ParticleType confetti_bit(Sprite sprite, Colour colour, Varying size) {
    return {.sprite = sprite,
            .frames = ParticleFrames::random,
            .size = size,
            .colour = colour,
            .alpha = {1, 1, 0},
            .speed = {2, 5},
            .direction = {30, 150},
            .gravity = 0.1,
            .orientation = {0, 359, 6},
            .life = {60, 90}};
}
constexpr ParticleType confetti_kinds[] = {
    confetti_bit(spr_spark, rgb(0xffdb4d), {1, 1.6}),
    confetti_bit(spr_baloon_prt, rgb(0xf568a6), {1.2, 1.8}),
    confetti_bit(spr_baloon_prt, rgb(0x55b9ff), {1.2, 1.8}),
    confetti_bit(spr_baloon_prt, rgb(0x8be05a), {1.2, 1.8}),
};

} // namespace

void obj_dress_up_guy::hooray() {
    skeleton().play(guy_dressed);
    const Rect body = box();
    // Top and bottom are equal, which makes the region a level line, 160 wider than his box.
    const Emitter above_head{.region = {body.left - burst_spread, body.top + burst_below_top,
                                        body.right + burst_spread, body.top + burst_below_top},
                             .shape = Emitter::Shape::line};
    // The division is whole: four kinds get 9 bits each, 36 in all, but a fifth kind would make it
    // 7 each and 35 in all.
    for (const ParticleType& kind : confetti_kinds)
        confetti.burst(kind, above_head, burst_count / int(std::size(confetti_kinds)));
}

// Keeps the garment's offset from the resting pivot, turns it with the bone and adds it to where
// the bone is now. At scale 1 and position (200, 256) the head rests at (200, 106); a helmet at
// (200, 90) is 16 above that, so if the bone shifts 5 right without turning, it goes to (205, 90).
// A garment with no part stays at `place`, unturned.
Placement obj_dress_up_guy::wearing(Vec2 place, std::string_view part) const {
    if (part.empty())
        return {place, scale};
    const Vec2 rest = position + scaled(rest_pivot(part), scale);
    const double turn = bone_angle(part);
    return {bone_position(part) + rotated(place - rest, turn), scale, turn};
}

// Brings him back to idling after a cheer or the hooray.
void obj_dress_up_guy::on_animation_end() {
    skeleton().keep_playing(guy_waiting);
}

void obj_dress_in_btn::on_touch_down() {
    go_straight_to(game(), rm_dressup);
}
