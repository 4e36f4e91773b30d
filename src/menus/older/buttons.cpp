/*
 * Runs the older menu's buttons and the picture behind them. The buttons look the controller up
 * anew at a tap, through `older_menu` or `still_menu`, and read `butn_num` for the centred entry.
 * Some then write the choice into the run state and change the scene themselves, while the play
 * button hands its tap to the centred figure. The play button and the arrows fall back on a
 * callback when no controller exists. The backdrop is picked once, at creation, from the stored
 * story progress.
 */
#include "menus/older/buttons.h"

#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/drawing/outlines.h"
#include "frame/scenes/scene_change.h"
#include "frame/touch/blocker.h"
#include "menus/older/entry.h"
#include "menus/older/older_menu.h"
#include "platform/skeleton/skeleton.h"

#include "assets/frame/effects.h"
#include "assets/frame/hints.h"
#include "assets/menus/map.h"
#include "assets/menus/older.h"

#include <algorithm>

namespace {

constexpr double pulse_floor = 0.8;
constexpr double pulse_share = 0.2; ///< of the curve's value
constexpr double corner_inset = 13;
constexpr double arrow_inset = 0.6; ///< of the arrow's width, in from the scene's side
constexpr double hand_angle = -90;

struct Town {
    std::string_view file;
    std::optional<Vec2> origin; ///< none for a skeleton, which keeps its own
    std::optional<Sound> ambience;
    /// Hills, meadow and street drawn over a backdrop that is only sky.
    std::optional<Sprite> land = {};
};

/// By stored story progress; any other value gets the plain sky, with the finished town standing on it.
constexpr Town towns[] = {
    {menu_main_menu_1_png, Vec2{718, 400}, {}}, {menu_main_menu_2_png, Vec2{718, 400}, {}},
    {menu_main_menu_3_png, Vec2{718, 400}, {}}, {menu_main_menu_4_json, {}, snd_menu_3},
    {menu_main_menu_5_json, {}, snd_menu_4},    {menu_main_menu_6_json, {}, snd_menu_5},
};
constexpr Town no_town{spr_sky_png, Vec2{718, 400}, {}, spr_older_grown_town};

/// Just in front of the backdrop, behind the meadow's animals.
constexpr double land_in_front = 0.25;

/// The town that the story has built, on the backdrop's sky.
class GrownTown final : public Actor {
public:
    GrownTown(const Birth& birth, Sprite town) : Actor(birth), town(town) {}

private:
    void on_create() override {
        set_sprite(town);
        skeleton().play("idle");
    }

    Sprite town;
};

/// The carousel exists and stands still.
obj_menu_ctrl* still_menu(const World& world) {
    obj_menu_ctrl* menu = older_menu(world);
    return menu && menu->ready ? menu : nullptr;
}

} // namespace

obj_menu_ctrl* older_menu(const World& world) {
    return world.first<obj_menu_ctrl>();
}

void obj_play_menu::on_create() {
    set_sprite(spr_play_2);
}

void obj_play_menu::on_step() {
    obj_button::on_step();
    // Two phases take turns: `timer` counts down the wait, then `curv_pos` runs from 0 to 1 along
    // the pulse curve. At 0.02 a step, a pulse takes about 50 steps.
    if (!go_help) {
        if (--timer <= 0) {
            go_help = true;
            timer = wait_between_pulses;
        }
        return;
    }
    curv_pos += curve_speed;
    // A curve value of 1 gives full size, 0.8 + 0.2 * 1 = 1, and a value of 0 gives 0.8. The two
    // neighbours get the same size, so the three beat together.
    const Vec2 size = uniform(pulse_floor + pulse_share * crv_menu_play_pulse(curv_pos));
    scale = size;
    for (obj_direct_race& button : world().all<obj_direct_race>())
        button.scale = size;
    for (obj_minigame_btn& button : world().all<obj_minigame_btn>())
        button.scale = size;
    if (at_least(curv_pos, 1)) {
        curv_pos = 0;
        go_help = false;
    }
}

void obj_play_menu::on_tap() {
    // The callback is for a menu without the controller. With a controller that is still moving,
    // the tap does nothing.
    if (!older_menu(world())) {
        if (start_other)
            start_other();
    } else if (obj_menu_ctrl* menu = still_menu(world())) {
        menu->centred().lock_check(true);
    }
}

void obj_direct_race::on_create() {
    set_sprite(spr_dir_race);
}

void obj_direct_race::on_tap() {
    // Calls off an entry that is waiting to open by itself, since `obj_menu_slk::open_when_clear`
    // gives up once this is false. It comes before the check below, so even a tap that starts
    // nothing calls it off.
    state().next_tran = false;
    obj_menu_ctrl* menu = still_menu(world());
    if (!visible || !menu)
        return;
    state().endless = true;
    state().selectAssCar = older_entry_vehicle(menu->butn_num);
    progress().set(saved::last_play, menu->butn_num);
    room_goto_f(game(), rm_game);
}

void obj_minigame_btn::on_create() {
    set_sprite(spr_button_game);
}

void obj_minigame_btn::on_tap() {
    state().next_tran = false;
    obj_menu_ctrl* menu = still_menu(world());
    if (!visible || !menu)
        return;
    const OlderEntry& row = older_entries[menu->butn_num];
    state().endless = true;
    // For a car the threshold equals the vehicle's number: road index 5 has threshold 3, and
    // `older_entry_vehicle(5)` is 3 too.
    state().selectAssCar = vehicle_at(row.threshold);
    send_event(game(), "other", {"menu_minigames", "enter", row.scene});
    progress().set(saved::last_play, menu->butn_num);
    room_goto_f(game(), row.scene);
}

void obj_racing_btn::on_create() {
    set_sprite(spr_racing_btn);
    // Uses the button's size, so the sprite has to be set first.
    position = {view().right - size().x / 2 - corner_inset, view().top + size().y / 2 + corner_inset};
    visible = progress()[saved::tran_progress] != 0;
}

void obj_racing_btn::on_scene_start() {
    visible = progress()[saved::tran_progress] != 0;
}

void obj_racing_btn::on_step() {
    double size = scale.x;
    if (pulse) {
        // The pulse climbs to 1.05 and turns, then sinks to 0.95 and turns again. The lower test
        // allows half a step, up to 0.955, so that rounding in the repeated subtraction cannot
        // delay the turn.
        if (toUp ? at_least(size, most) : size <= least + swing / 2)
            toUp = !toUp;
        size += toUp ? swing : -swing;
    } else {
        // Without the pulse the button shrinks to 0.95 while pressed and grows back to 1
        // afterwards. If the pulse stops above 1, the size drops to 1 at the next unpressed step.
        size += pressed ? -swing : swing;
        size = std::min(size, 1.0);
    }
    scale = uniform(std::clamp(size, least, most));
}

void obj_racing_btn::on_tap() {
    obj_menu_ctrl* menu = still_menu(world());
    if (!visible || !menu || menu->centred().locked)
        return;
    const int centred = menu->butn_num;
    // A quest has no car of its own, so the wallpaper pass decides which vehicle stands in for it.
    state().selectAssCar = older_entries[centred].car          ? older_entry_vehicle(centred)
                           : progress()[saved::wallpaper_pass] ? Vehicle::loader
                                                               : Vehicle::air_platform;
}

obj_menu_btn::obj_menu_btn(const Birth& birth, bool right) : obj_button(birth), right(right) {}

void obj_menu_btn::on_create() {
    set_sprite(spr_menu_btn);
    // The two frames are the two arrows, 0 for left and 1 for right, so the animation must stand
    // still.
    frame_speed = 0;
    set_frame(right ? 1 : 0);
    const double reach = state().game_w / 2 - arrow_inset * size().x;
    position = world().scene_centre() + Vec2{right ? reach : -reach, obj_menu_ctrl::arrows_drop};
}

void obj_menu_btn::on_step() {
    obj_button::on_step();
    // Each arrow hides at its own end of the carousel, the left one at entry 0 and the right one
    // at entry 7. Without a controller `visible` is left as it was.
    if (const obj_menu_ctrl* menu = older_menu(world()))
        visible = right ? menu->butn_num < older_entry_count - 1 : menu->butn_num > 0;
}

void obj_menu_btn::on_tap() {
    if (!visible)
        return;
    state().next_tran = false;
    if (obj_menu_ctrl* menu = older_menu(world()))
        menu->set_move_step(right);
    else if (step_other)
        step_other(right);
}

void obj_menu_help::on_create() {
    set_sprite(spr_help_hand);
    angle = hand_angle;
    position.x -= reach;
}

void obj_menu_help::on_step() {
    // The hand swings between 20 left of `start_position.x` and that point, 2 a step, so one way
    // takes about ten steps. The sound plays at the right end, just as it turns back.
    position.x += left ? -speed : speed;
    if (!left && at_least(position.x, start_position.x)) {
        snd_play(game(), snd_mg_truck_take_box);
        left = true;
    } else if (left && position.x <= start_position.x - reach) {
        left = false;
    }
}

void obj_menu_bg::on_create() {
    const int stories = progress()[saved::tran_progress];
    // Progress 3 takes the fourth town, the first with a skeleton and a sound. Progress 6 and
    // above, or a negative value, falls outside the table and takes `no_town`.
    const Town& town = stories >= 0 && stories < int(std::size(towns)) ? towns[stories] : no_town;
    spr = town.origin ? loadSprite(game(), town.file, *town.origin) : loadSprite(game(), town.file);
    set_sprite(spr);
    if (town.land)
        world().create<GrownTown>(position, depth - land_in_front, *town.land);
    // The sound setting is read here once; switching it on later does not start the ambience from
    // this object.
    if (town.ambience && progress()[saved::sound])
        snd_b = snd_loop(game(), *town.ambience);
}

void obj_menu_bg::on_scene_end() {
    snd_stop(game(), snd_b);
}
