/*
 * Draws a map icon, animates its size and turns a tap on it into a scene change or a call to the
 * menu. Each step updates `drawn_scale` and the lock's wiggle, from which drawing places the
 * picture, badges and lock. A touch on an open icon is only noted; `act()` runs when the finger
 * lifts, and a scene change that is accepted locks every icon. `up_scale_eff` is shared with the
 * hint wave, which sets it and waits until `step_scale()` clears it.
 */
#include "menus/map/icon.h"

#include "frame/audio/sounds.h"
#include "frame/dialogs/gate.h"
#include "frame/drawing/outlines.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "frame/word.h"
#include "menus/map/map_menu.h"
#include "menus/map/story_road.h"
#include "text/label.h"
#include "vehicles/race_progress.h"

#include "assets/frame/audio.h"
#include "assets/menus/map.h"

namespace {

constexpr int first_race_flag = 5; ///< in "visited_room"

constexpr int level_text_size = 15;
constexpr double level_text_room = 80;

constexpr double press_shrink = 0.05;
constexpr double press_easing = 0.2;
constexpr double swell_growth = 0.08;
constexpr double swell_easing = 0.3;
constexpr double swell_reach = 0.01;
constexpr double pulse_speed = 0.01;
constexpr double pulse_least = 0.95;
constexpr double pulse_most = 1.05;

constexpr double wiggle_speed = 0.08; ///< `cur_speed`
constexpr double wiggle_turn = 30;
constexpr double wiggle_hop = 20;

constexpr Vec2 badge_offset{22, -22};
constexpr Vec2 level_offset{21, -23};
constexpr Vec2 new_sign_offset{30, -40};
constexpr double red_badge_scale = 0.35;
constexpr double yellow_badge_scale = 0.48;
constexpr double lock_scale = 0.4;
constexpr double small_lock_scale = 0.2;
constexpr double coming_soon_scale = 0.8;

} // namespace

void lock_map_icons(World& world, bool locked) {
    for (obj_new_menu_car_icon& icon : world.all<obj_new_menu_car_icon>())
        icon.tap_lock = locked;
}

// Only the layout's x scale is drawn, and on both axes; its y scale lives on in `scale` alone.
obj_new_menu_car_icon::obj_new_menu_car_icon(const Birth& birth, obj_new_menu_controller& menu,
                                             Sprite picture, Vec2 layout_scale, IconRole role)
    : mtObj(birth), role(role), menu(menu), start_scale(layout_scale.x), drawn_scale(layout_scale.x) {
    set_sprite(picture);
    scale = layout_scale;
}

bool any_map_icon(const World& world, const std::function<bool(const obj_new_menu_car_icon&)>& test) {
    return world.first<obj_new_menu_car_icon>(test) != nullptr;
}

const RoadEntry& obj_new_menu_car_icon::entry() const {
    return btn_new_menu[std::clamp(role.index_button, 0, int(std::size(btn_new_menu)) - 1)];
}

void obj_new_menu_car_icon::on_create() {
    // Read once, here: the badges show what was played before this map was built.
    if (role.is_free_play())
        is_opened = progress().flag(saved::visited_room, visited_flag());
    if (role.kind == IconKind::endless_race)
        // The race level shown, `transport_lvl`.
        spr_endless_rece_lvl = _text_to_sprite(game(), joined(race_level(game(), entry().vehicle)),
                                               level_text_size, notice_style, level_text_room);
    if (role.kind == IconKind::coming_soon)
        add_coming_soon_label();
}

void obj_new_menu_car_icon::add_coming_soon_label() {
    obj_text_only& label = create<obj_text_only>(position, depth - 1);
    label.string_name = "comming_soon_text";
    label.mt_enable = false;
    label.control_width_need = 0.7 * game().sprites().size(spr_comming_soon_icon).x;
    label.need_height = 16.5;
    label.separation = 0;
    label.color_text = rgb(0xfff6f1);
    label.set_text(40);
    comming_soon_text_id = label;
}

// Mini-games and races share one set of flags: the vehicle with index 2 has flag 2 for its
// mini-game and flag 7 for its race. The offset must stay above the highest vehicle index, or the
// two would overlap.
int obj_new_menu_car_icon::visited_flag() const {
    return index_of(entry().vehicle) + (role.kind == IconKind::endless_race ? first_race_flag : 0);
}

// `captcha_exists`, asked each frame.
bool obj_new_menu_car_icon::behind_popup() const {
    return world().exists<GrownUpGate>() || world().exists<obj_block>();
}

void obj_new_menu_car_icon::LockWiggle::step() {
    if (!running)
        return;
    // The curves are read before `cur_pos` moves on, so a wiggle starts at 0 and ends after 13
    // steps (13 * 0.08 = 1.04).
    plus_rot = wiggle_turn * crv_lock_wiggle.channel("rotation")(cur_pos);
    plus_y = wiggle_hop * crv_lock_wiggle.channel("y")(cur_pos);
    cur_pos += wiggle_speed;
    // Resets the offsets along with `running`, so the lock comes to rest in place and a new tap
    // can start it again.
    if (at_least(cur_pos, 1))
        *this = {};
}

void obj_new_menu_car_icon::on_step() {
    // A pulsing icon skips `step_scale()`, and with it the press and swell effects.
    if (pulse)
        step_pulse();
    else
        step_scale();
    // Comes before the label is moved, so that label and lock use the same offsets within a frame.
    lock_wiggle.step();
    if (obj_text_only* label = comming_soon_text_id.get()) {
        label->position = position + Vec2{0, lock_wiggle.plus_y + 1};
        label->angle = lock_wiggle.plus_rot;
    }
}

void obj_new_menu_car_icon::step_scale() {
    // Clearing the flag lets a running hint wave pass on; left set, it would hold the wave at this
    // icon.
    if (role.lock || tap_lock) {
        up_scale_eff = false;
        return;
    }
    if (mt_over && !behind_popup())
        drawn_scale = mix(drawn_scale, start_scale - press_shrink, press_easing);
    else if (!up_scale_eff)
        drawn_scale = mix(drawn_scale, start_scale, press_easing);
    // From rest the gap of 0.08 shrinks to 0.7 of itself each step, and falls below 0.01 at the
    // sixth (about 0.0094). That ends the swell, and the next step starts easing back. Behind a
    // popup the flag stays set, so the swell waits and the wave with it.
    if (up_scale_eff && !behind_popup()) {
        drawn_scale = mix(drawn_scale, start_scale + swell_growth, swell_easing);
        up_scale_eff = std::abs(start_scale + swell_growth - drawn_scale) >= swell_reach;
    }
}

void obj_new_menu_car_icon::step_pulse() {
    // Turns at the limits, which are absolute scales and not shares of `start_scale`.
    if (toUp ? at_least(drawn_scale, pulse_most) : at_most(drawn_scale, pulse_least))
        toUp = !toUp;
    drawn_scale += toUp ? pulse_speed : -pulse_speed;
}

void obj_new_menu_car_icon::on_touch_down() {
    if (tap_lock || behind_popup())
        return;
    if (!role.lock) {
        tap.press(touch());
        snd_play(game(), snd_system_click_button);
    } else if (!std::exchange(lock_wiggle.running, true)) {
        snd_play(game(), snd_all_wrong);
    }
}

void obj_new_menu_car_icon::on_global_touch_up() {
    // `release()` stands first so that it runs even if the map was locked after the finger went
    // down.
    if (tap.release(touch()) && !tap_lock)
        act();
}

void obj_new_menu_car_icon::act() {
    state().next_tran = false;
    if (role.kind == IconKind::to_playground) {
        is_new_btn = false;
        menu->playground_icon_tapped();
    } else if (role.kind == IconKind::finish_flag) {
        // The two finish icons stay on the map, so they leave the icons unlocked.
        menu->finish_flag_tapped();
    } else if (role.is_free_play() ? start_free_play() : resume_entry(game(), role.index_button)) {
        // Reached only if the scene change was accepted; a refused one leaves the icons open for
        // another try.
        lock_map_icons(world(), true);
    }
}

bool obj_new_menu_car_icon::start_free_play() {
    state().endless = true;
    state().selectAssCar = entry().vehicle;
    // Progress is written and saved before the scene is asked for, so the visit counts even if the
    // change is refused.
    progress().set(saved::last_play, role.index_button);
    progress().set_flag(saved::visited_room, visited_flag(), true);
    progress().save_setting();
    return room_goto_f(game(), role.kind == IconKind::endless_race ? rm_game : entry().scene);
}

void obj_new_menu_car_icon::on_draw(Painter& painter) {
    painter.sprite(sprite(), position,
                   {.scale = uniform(drawn_scale), .paint = role.lock ? shd_desaturate : Paint::normal});
    if (role.lock)
        draw_lock(painter);
    else if (role.is_free_play())
        draw_badges(painter);
    if (is_new_btn)
        painter.sprite(spr_new_sign, position + new_sign_offset * drawn_scale,
                       {.scale = uniform(drawn_scale)});
}

void obj_new_menu_car_icon::draw_badges(Painter& painter) const {
    // Badges follow the press and swell in proportion: 1 at rest, and 1.1 for an icon of scale 0.8
    // drawn at 0.88.
    const double zoom = drawn_scale / start_scale;
    const Vec2 at = position + badge_offset * zoom;
    const bool is_race = role.kind == IconKind::endless_race;
    // A mini-game loses its red badge once played. A race keeps it, and once played gets the
    // yellow one and its level drawn on top.
    if (is_race || !is_opened)
        painter.sprite(spr_icon_notification, at, {.scale = uniform(red_badge_scale * zoom)});
    if (is_race && is_opened) {
        painter.sprite(spr_icon_notification_yellow, at, {.scale = uniform(yellow_badge_scale * zoom)});
        painter.sprite(spr_endless_rece_lvl, position + level_offset * zoom,
                       {.scale = uniform(zoom), .tint = colours::black});
    }
}

void obj_new_menu_car_icon::draw_lock(Painter& painter) const {
    const bool coming_soon = role.kind == IconKind::coming_soon;
    // The lock has a fixed size and takes the wiggle itself; the picture beneath stays still.
    const double size = coming_soon ? coming_soon_scale : role.is_free_play() ? small_lock_scale : lock_scale;
    painter.sprite(coming_soon ? spr_comming_soon_icon : spr_menu_lock,
                   position + Vec2{0, lock_wiggle.plus_y},
                   {.scale = uniform(size), .angle = lock_wiggle.plus_rot});
}
