/*
 * Runs one figure of the older carousel, from its size and padlock to the scene it leads to. A
 * tap, on the figure itself or on the play button, goes through `lock_check`, which wiggles the
 * padlock, moves the carousel or calls `start`. Opening without a tap takes another path:
 * `lock_fall` or `simpleGoto` drives `step_fall`, which sets `open_due`, and `open_when_clear`
 * then changes the scene. The controller supplies what the figures share, such as `butn_num`,
 * `press_x` and `ready`.
 */
#include "menus/older/entry.h"

#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/drawing/outlines.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "menus/older/older_menu.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

#include "assets/frame/audio.h"
#include "assets/menus/map.h"
#include "assets/menus/older.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

constexpr double tap_reach = 30;
constexpr double shrink_per_quarter_scene = 0.15; ///< of the scale, away from the centre
constexpr double side_margin = 80;                ///< no figure shows closer to the camera's sides
constexpr double wiggle_turn = 60;
constexpr double wiggle_swell = 1.9; ///< times the curve's "scale", frame upon frame
constexpr double fall_turn = 60;
constexpr Vec2 fall_reach{60, 300};
constexpr double short_fall = 0.4; ///< of the fall, before an entry that opens by itself
constexpr double windows_frame_speed = 0.3;
/// One bone of a figure bent, in the carousel only, to keep clear of the buttons above it.
struct BoneBend {
    std::string_view bone;
    double angle = 0;
    Vec2 scale{1, 1};
    Vec2 shift; ///< in the figure's own units, before its scale
};

/// The destroyer's neck folds down and the dinosaur bows its head, its chain still hanging nearly plumb;
/// the roller's cab crouches with its awning tipped down at the front; the crane lowers its boom and the
/// giraffe bows, its hook still hanging plumb.
struct FigureBend {
    Vehicle vehicle;
    std::array<BoneBend, 3> bones;
};

// The last angle of a row makes up for the ones before it: 4 + 5 - 9 = 0 for the crane's rope, and
// 58 + 30 - 73 = 15 for the destroyer's chain.
constexpr std::array figure_bends{
    FigureBend{Vehicle::destroyer, {{{"jib", 58}, {"head", 30}, {"chain", -73}}}},
    FigureBend{Vehicle::roller,
               {{{"cab", 0, {1, 0.74}}, {"canopy", 6, {1, 1}, {0, 28}}, {"beacon", -6, {1, 1}, {0, 20}}}}},
    FigureBend{Vehicle::crane, {{{"boom", 4}, {"head", 5}, {"rope", -9}}}},
};

} // namespace

void draw_waiting_padlock(Painter& painter, Vec2 place, double scale, double angle, double alpha) {
    painter.sprite(spr_menu_lock, place, {.scale = uniform(scale), .angle = angle, .alpha = alpha});
}

void keep_jib_under_play(Actor& vehicle) {
    for (const FigureBend& bend : figure_bends) {
        // The vehicle is recognised by its sprite, so call this after `set_sprite`; a figure that
        // matches no row gets no hook.
        if (vehicle.sprite() != carArrayAnim[bend.vehicle])
            continue;
        // The hook adds the bend to the pose that the animation has just set, so the figure keeps
        // moving while bent. It holds a reference to the vehicle and must not outlive it.
        vehicle.skeleton().after_posing = [&vehicle, &bend] {
            for (const BoneBend& bone : bend.bones) {
                BoneLocal local = vehicle.skeleton().local(bone.bone);
                local.position += bone.shift;
                local.angle += bone.angle;
                local.scale = {local.scale.x * bone.scale.x, local.scale.y * bone.scale.y};
                vehicle.skeleton().set_local(bone.bone, local);
            }
        };
        return;
    }
}

// `select` indexes `older_entries` unchecked, so it has to be from 0 to 7.
obj_menu_slk::obj_menu_slk(const Birth& birth, obj_menu_ctrl& menu, int select)
    : mtObj(birth), select(select), rms(older_entries[select].scene), car(older_entries[select].car),
      menu(menu) {}

void obj_menu_slk::on_create() {
    set_sprite(older_entries[select].figure);
    scale = uniform(obj_menu_ctrl::min_scale);
    skeleton().play("idle_0");
    keep_jib_under_play(*this);
    start_x = position.x;
    img_pos_x = position.x;
}

void obj_menu_slk::play_everywhere(std::string_view animation) {
    skeleton().keep_playing(animation);
    // Figure 2, the windows quest, plays anything but its idle at 0.3 of the normal speed.
    frame_speed = animation != "idle_0" && select == 2 ? windows_frame_speed : 1;
}

void obj_menu_slk::on_step() {
    const Vec2 centre = world().scene_centre();
    const double quarter = world().scene_size().x / 4;
    // Full size at the centre, 0.15 less a quarter of the scene away, 0.3 less at half.
    scale = uniform(obj_menu_ctrl::max_scale -
                    shrink_per_quarter_scene * std::abs(position.x - centre.x) / quarter);
    // Puts a car's bottom back on the floor line after the scale has changed its box, so this has
    // to follow the scaling. Rounding both sides moves it by whole units.
    if (car)
        position.y += std::floor(centre.y + obj_menu_ctrl::floor_drop) - std::floor(box().bottom);

    const Rect seen = view();
    visible = position.x >= seen.left + side_margin && position.x <= seen.right - side_margin &&
              std::abs(select - menu->butn_num) <= 1;
    mt_enable = visible;

    if (lock_wiggle)
        step_wiggle();
    // `simpleGoto` borrows the fall as a timer: no padlock is drawn falling unless `lock_fall` is
    // set as well.
    if (lock_fall || simpleGoto)
        step_fall();
    else
        img_pos_x = position.x;
    // Comes after the fall, so that an `open_due` set in this step is acted on at once.
    if (open_due)
        open_when_clear();
}

void obj_menu_slk::step_wiggle() {
    curv_pos_2 += 1.0 / seconds(1);
    img_an = wiggle_turn * crv_menu_lock_wiggle.channel("rot")(curv_pos_2);
    // Multiplies the size it had a frame ago, so the curve's effect builds up: a curve value of
    // 0.5 shrinks the padlock to 0.95 of itself per frame. The reset at the end keeps the next
    // wiggle from starting at a leftover size.
    img_sc *= wiggle_swell * crv_menu_lock_wiggle.channel("scale")(curv_pos_2);
    if (at_least(curv_pos_2, 1)) {
        img_an = angle;
        img_sc = resting_lock_scale;
        curv_pos_2 = 0;
        lock_wiggle = false;
    }
}

void obj_menu_slk::start_fall() {
    img_pos_x = position.x;
    // The height is taken once. `lock_y` follows the figure's box, which can change during the
    // fall.
    img_start_pos_y = lock_y();
    img_pos_y = img_start_pos_y;
    lock_fall = true;
}

void obj_menu_slk::step_fall() {
    curv_pos_3 += 1.0 / seconds(2);
    img_an_2 = fall_turn * crv_menu_lock_fall.channel("rot")(curv_pos_3);
    img_pos_x = position.x + fall_reach.x * crv_menu_lock_fall.channel("pos_x")(curv_pos_3);
    img_pos_y = img_start_pos_y + fall_reach.y * crv_menu_lock_fall.channel("pos_y")(curv_pos_3);
    // A full fall lasts two seconds, and the short pause 0.4 of that, 0.8 seconds. `simpleGoto` is
    // read here and must be cleared only afterwards.
    if (at_least(curv_pos_3, simpleGoto ? short_fall : 1)) {
        img_an_2 = angle;
        curv_pos_3 = 0;
        lock_fall = to_unlock = simpleGoto = false;
        // The entry opens by itself only if `next_tran` still holds when the fall ends.
        open_due = state().next_tran;
    }
}

void obj_menu_slk::open_when_clear() {
    // The curtain that brought the child back may still be opening, and would refuse a second change.
    if (!state().next_tran) {
        // While a scene change runs, neither branch is taken and `open_due` stays set, so the next
        // step tries again.
        open_due = false;
    } else if (!scene_is_changing(game())) {
        open_due = false;
        state().selectAssCar = older_entry_vehicle(select);
        room_goto_f(game(), car ? rm_assamble : rms);
    }
}

void obj_menu_slk::on_touch_up() {
    if (world().exists<obj_block>() || scene_is_changing(game()))
        return;
    // A release 30 or more to the side of where the press began counts as a drag, not a tap.
    if (std::abs(menu->press_x - touch().x) < tap_reach && menu->ready)
        lock_check(false);
}

void obj_menu_slk::lock_check(bool by_play) {
    obj_menu_ctrl& controller = *menu;
    if (locked) {
        if (lock_wiggle)
            return;
        snd_play(game(), snd_all_wrong);
        lock_wiggle = true;
        // If the carousel has come to rest on a closed entry, it goes back to the last active one.
        if (controller.centred().locked)
            controller.set_move_to(controller.last_active);
        send_with_twin(game(),
                       {"main_menu", "racing_script", event_quests[controller.butn_num], "close_tap"});
    } else if (select != controller.butn_num) {
        // An open entry at the side is only brought to the middle; starting it takes another tap.
        controller.set_move_to(select);
    } else {
        start(by_play);
    }
}

void obj_menu_slk::start(bool by_play) {
    Scene scene = rms;
    if (car) {
        const Vehicle vehicle = older_entry_vehicle(select);
        state().selectAssCar = vehicle;
        const int stage = state().tran_progress[vehicle];
        // A stage inside `room_order` resumes the story there. A stage equal to its size, the
        // story's end, keeps `rms`, the vehicle's job, and sends no event.
        if (stage >= 0 && stage < int(room_order.size())) {
            scene = room_order[stage];
            send_with_twin(game(), {"main_menu", "racing_script", event[vehicle], "open_tap"});
        }
    }
    progress().set(saved::last_play, select);
    progress().save_setting();
    if (scene == rm_electric) {
        // This one twin's root is spelt out in full.
        const std::string_view how = by_play ? "tap_play" : "tap_icon";
        if (progress().in_first_session())
            send_event(game(), "other", {"first_session_racing_script", "electricity", "enter", how});
        send_event(game(), "other", {"racing_script", "electricity", "enter", how});
    }
    room_goto_f(game(), scene);
}

double obj_menu_slk::lock_y() const {
    // At the resting scale of 0.5 this is 60 * 0.5 * 2 = 60 above the figure's bottom. A padlock
    // that swells is hung higher.
    return box().bottom - lock_lift * img_sc * 2;
}

void obj_menu_slk::on_draw(Painter& painter) {
    // `to_unlock` keeps the figure grey until `step_fall` clears it, so the colour returns when
    // the padlock has finished falling.
    const bool grey = locked || to_unlock;
    Look look = this->look();
    look.paint = grey ? shd_desaturate : Paint::normal;
    if (grey)
        look.tint = waiting_tint;
    painter.skeleton(skeleton(), position, look);
    // The fall is tested first, because the figure is usually still grey then and would get a
    // second, hanging padlock.
    if (lock_fall)
        draw_waiting_padlock(painter, {img_pos_x, img_pos_y}, img_sc, img_an_2, 1);
    else if (grey)
        draw_waiting_padlock(painter, {position.x, lock_y()}, img_sc, img_an, 1);
}
