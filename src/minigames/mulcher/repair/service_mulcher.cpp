#include "minigames/mulcher/repair/service_mulcher.h"

#include "assets/frame/motion.h"
#include "assets/minigames/mulcher.h"
#include "assets/vehicles.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/scenes/scene_change.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/repair/tool.h"
#include "minigames/mulcher/repair/tool_column.h"
#include "minigames/mulcher/repair/trash.h"
#include "minigames/mulcher/saws.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/fixing_tools.h"

namespace {

struct Blade {
    std::string_view slot;
    std::string_view bone;
    Sprite broken;
    Vec2 screw_point;
    double turn; ///< the two run against each other
};

constexpr Blade blades[] = {
    {big_saw_slot, "bone14", spr_saw_big_broken, {213, 115}, -1},
    {small_saw_slot, "bone10", spr_saw_small_broken, {230, 43}, 1},
};

constexpr double drive_speed = 0.02;
constexpr double screwdriver_depth = -20;
constexpr Frames screwdriver_gap = 20;
constexpr double spin_speed = 0.007;
constexpr double fastest_turn = 30;
constexpr double oily_grey = 152;
constexpr Vec2 mulcher_scale{-0.75, 0.75}; ///< facing left
constexpr double highlight_strength = 0.95;

} // namespace

obj_service_mulcher::obj_service_mulcher(const Birth& birth)
    : Actor(birth), route(crv_ease, drive_speed),
      engine(game(),
             {.idle_sound_file = snd_all_caterpillars_idle, .move_sound_file = snd_all_caterpillars_move}) {}

void obj_service_mulcher::on_create() {
    set_sprite(spr_mulcherAnim);
    scale = mulcher_scale;
    skeleton().play("action_0");
    skeleton().after_posing = [this] { turn_blades(); };
    fit_saws(*this, spr_saw_big_broken, spr_saw_small_broken);
    route.start(position.x, view().centre().x);
}

void obj_service_mulcher::on_step() {
    if (route.moving())
        drive();
    if (rotate_blades)
        spin();
}

void obj_service_mulcher::drive() {
    skeleton().keep_playing("action_0");
    engine.play_move_sound();
    if (!route.step(position.x))
        return;
    if (!repaired) {
        engine.stop_destroy_engine_sounds();
        skeleton().play("idle_0");
        frame_speed = 0;
        the<obj_mulcher_menu_selector>(*this).show_up();
    } else if (!scene_is_changing(game())) {
        send_event(game(), "funnel", {rm_mulcher_service, "finish"});
        room_goto_f(game(), rm_mulcher_minigame);
    }
}

void obj_service_mulcher::start_screwdrivers(const std::function<void()>& afterwards) {
    Frames queue = 0;
    for (const Blade& blade : blades) {
        create<obj_screwDrive>(position + blade.screw_point, screwdriver_depth, queue, afterwards);
        queue += screwdriver_gap;
    }
}

void obj_service_mulcher::loosen_blades() {
    start_screwdrivers([this] { throw_old_blades(); });
}

void obj_service_mulcher::throw_old_blades() {
    for (const Blade& blade : blades) {
        skeleton().empty_slot(blade.slot);
        auto& old = create<obj_mulcher_fly_object>(bone_position(blade.bone), depth + 1, blade.broken);
        old.scale = scale * saw_scale;
        old.on_landed = [this] { unlock_tool(world(), RepairTool::blades); };
    }
}

void obj_service_mulcher::fit_new_blades() {
    fit_saws(*this, spr_saw_big_new, spr_saw_small_new);
    start_screwdrivers([this] { unlock_tool(world(), RepairTool::oil); });
}

void obj_service_mulcher::spin_blades() {
    rotate_blades = true;
    mulcher_shnek_snd = snd_loop(game(), snd_race_mulcher_shnek);
}

void obj_service_mulcher::spin() {
    blade_turn += fastest_turn * crv_mulcher_spin(curv_pos_rotating);
    curv_pos_rotating += spin_speed;
    // Asks for a new pose, which a skeleton that stands still would not make.
    set_frame(0);

    const double from_the_middle = std::abs(2 * curv_pos_rotating - 1);
    const auto grey = std::uint8_t(std::min(oily_grey + 255 * from_the_middle, 255.0));
    for (const Blade& blade : blades)
        skeleton().tint_slot(blade.slot, {grey, grey, grey});

    if (at_least(curv_pos_rotating, 1)) {
        rotate_blades = false;
        snd_stop(game(), mulcher_shnek_snd);
        throw_oil_can();
    }
}

void obj_service_mulcher::turn_blades() {
    for (const Blade& blade : blades) {
        BoneLocal bone = skeleton().local(blade.bone);
        bone.angle += blade.turn * blade_turn;
        skeleton().set_local(blade.bone, bone);
    }
}

void obj_service_mulcher::throw_oil_can() {
    auto& tool = the<obj_service_mulcher_item>(*this);
    auto& can = create<obj_mulcher_fly_object>(tool.position, tool.depth, tool.sprite());
    can.angle = tool.angle;
    can.on_landed = [this] {
        repaired = true;
        route.start(position.x, start_position.x);
    };
    tool.remove();
}

void obj_service_mulcher::on_draw(Painter& painter) {
    draw_self(painter);
    highlight.scr_draw_blinck(painter, spr_item_service_mulcher, highlight_strength, fitting_point());
}
