/*
 * Takes the mulcher through its repair as a chain in which the end of one step starts the next.
 * route brings it in, then the tools call loosen_blades, fit_new_blades and spin_blades in turn.
 * Screwdrivers and thrown parts report back through callbacks, which unlock the next tool or, at
 * the last, send the mulcher out again. on_step works out the values for saws and face, and a hook
 * puts them on the bones after each pose.
 */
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

#include <cmath>
#include <numbers>

namespace {

// A saw is emptied or tinted by its slot, but turned and located by its bone. screw_point is an
// offset from the mulcher's position.
struct Blade {
    std::string_view slot;
    std::string_view bone;
    Sprite broken;
    Vec2 screw_point;
    double turn; ///< the two run against each other
};

// saw_centre picks a row by its index, so the big saw has to stay first.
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

// The face. A blink closes in 2 frames, stays shut for 1 and opens in 3, as the rigs' own blinks do.
constexpr Frames blink_gaps[] = {97, 64, 121, 83, 72, 109};
constexpr Frames lid_closing = 2, lid_shut = 1, lid_opening = 3;
constexpr double lid_shut_squash = 0.92;
constexpr double gaze_reach = 4.5;   ///< of the pupils, in the rig's units
constexpr double gaze_easing = 0.15; ///< of the way, a frame
constexpr double brows_raised = -5;  ///< while a tool comes
constexpr double sprout_sway = 5;    ///< degrees either way
constexpr double sprout_period = 64;
constexpr Vec2 eyes_in_rig{-206, -85};

/// How far the lids are down, 0 open to 1 shut, `frame` frames after the blink began.
double lid(Frames frame) {
    // Frames 0 to 6 give 0, 1/2, 1, 1, 2/3, 1/3 and 0; after that the eye stays open.
    if (frame < lid_closing)
        return double(frame) / lid_closing;
    if (frame < lid_closing + lid_shut)
        return 1;
    const Frames opening = frame - lid_closing - lid_shut;
    return opening < lid_opening ? 1 - double(opening) / lid_opening : 0;
}

} // namespace

obj_service_mulcher::obj_service_mulcher(const Birth& birth)
    : Actor(birth), route(crv_ease, drive_speed),
      engine(game(),
             {.idle_sound_file = snd_all_caterpillars_idle, .move_sound_file = snd_all_caterpillars_move}) {}

void obj_service_mulcher::on_create() {
    set_sprite(spr_mulcherAnim);
    scale = mulcher_scale;
    skeleton().play("action_0");
    skeleton().after_posing = [this] {
        turn_blades();
        move_face();
    };
    fit_saws(*this, spr_saw_big_broken, spr_saw_small_broken);
    route.start(position.x, view().centre().x);
}

void obj_service_mulcher::on_step() {
    if (route.moving())
        drive();
    if (rotate_blades)
        spin();
    keep_face_alive();
}

void obj_service_mulcher::keep_face_alive() {
    ++age;
    // A gap runs from the start of one blink to the start of the next, and after the sixth gap the
    // first comes round again. since_blink begins at 0, so the mulcher also blinks as it appears.
    if (++since_blink >= blink_gaps[blinks % std::size(blink_gaps)]) {
        since_blink = 0;
        ++blinks;
    }
    const Vec2 eyes = position + scaled(eyes_in_rig, scale);
    const Vec2 watched = what_it_watches() - eyes;
    // The pupils go gaze_reach towards the watched point however far it is: for (300, 400), far is
    // 500 and the mirrored result (-2.7, 3.6). The test for more than 1 also keeps zero out of the
    // division.
    const double far = length(watched);
    // Mirrored, the rig's x runs the other way.
    const Vec2 wanted =
        far > 1 ? Vec2{watched.x * (scale.x < 0 ? -1 : 1), watched.y} * (gaze_reach / far) : Vec2{};
    gaze = mix(gaze, wanted, gaze_easing);
    brows = mix(brows, highlight.active_blink ? brows_raised : 0, gaze_easing);
    // A skeleton that stands still makes no new pose by itself.
    if (same(frame_speed, 0))
        set_frame(skeleton().frame());
}

/// The tool that is held or on offer, a screwdriver at work, or else the child.
Vec2 obj_service_mulcher::what_it_watches() const {
    // The order of the loops is the order of interest: a visible screwdriver wins over a tool, and
    // a tool over a thrown part. Failing these, it looks half a screen below the view's lower
    // edge.
    for (const obj_screwDrive& screwdriver : world().all<obj_screwDrive>())
        if (screwdriver.visible)
            return screwdriver.position;
    for (const obj_service_mulcher_item& tool : world().all<obj_service_mulcher_item>())
        if (tool.on_offer() || tool.is_held() || tool.is_pouring())
            return tool.position;
    for (const obj_mulcher_fly_object& thrown : world().all<obj_mulcher_fly_object>())
        if (thrown.flying())
            return thrown.position;
    return view().centre() + Vec2{0, view().height()};
}

void obj_service_mulcher::move_face() {
    BoneLocal pupils = skeleton().local("pupils");
    pupils.position = pupils.position + gaze;
    skeleton().set_local("pupils", pupils);
    if (since_blink < lid_closing + lid_shut + lid_opening) {
        BoneLocal eyes = skeleton().local("eyes");
        eyes.scale.y *= 1 - lid_shut_squash * lid(since_blink);
        skeleton().set_local("eyes", eyes);
    }
    BoneLocal brow = skeleton().local("brows");
    brow.position.y += brows;
    skeleton().set_local("brows", brow);
    BoneLocal sprout = skeleton().local("sprout");
    sprout.angle += sprout_sway * std::sin(2 * std::numbers::pi * double(age) / sprout_period);
    skeleton().set_local("sprout", sprout);
}

void obj_service_mulcher::drive() {
    skeleton().keep_playing("action_0");
    engine.play_move_sound();
    // True at the end of the way, which comes once on arrival and once on leaving; repaired tells
    // the two apart.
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

Vec2 obj_service_mulcher::saw_centre(int saw) const {
    return bone_position(blades[saw].bone);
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
        // The picture has to leave the slot, or the saw would be seen twice. The thrown one starts
        // where the bone is now, one deeper than the mulcher, and so flies behind it.
        skeleton().empty_slot(blade.slot);
        auto& old = create<obj_mulcher_fly_object>(bone_position(blade.bone), depth + 1, blade.broken);
        old.scale = scale * saw_scale;
        // Both saws do this on landing; the second finds the tool unlocked and changes nothing.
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

    // 0 halfway through the spin and 1 at either end. The tint is darkest, 152, at the middle; the
    // cap holds it at 255 until about 0.3 and again from about 0.7, so the saws end in their full
    // colours.
    const double from_the_middle = std::abs(2 * curv_pos_rotating - 1);
    const auto grey = std::uint8_t(std::min(oily_grey + 255 * from_the_middle, 255.0));
    for (const Blade& blade : blades)
        skeleton().tint_slot(blade.slot, {grey, grey, grey});

    // Reached on the 143rd step, at 0.007 a step. Clearing rotate_blades ends the calls from
    // on_step, so the can is thrown once.
    if (at_least(curv_pos_rotating, 1)) {
        rotate_blades = false;
        snd_stop(game(), mulcher_shnek_snd);
        throw_oil_can();
    }
}

void obj_service_mulcher::turn_blades() {
    for (const Blade& blade : blades) {
        BoneLocal bone = skeleton().local(blade.bone);
        // blade_turn is the whole turn so far, not one step's share, so this counts on each pose
        // giving the bone its own angle afresh. It is kept after the spin, and the saws stay as
        // they stopped.
        bone.angle += blade.turn * blade_turn;
        skeleton().set_local(blade.bone, bone);
    }
}

void obj_service_mulcher::throw_oil_can() {
    // Counts on the oil can being the one tool left: the wrench has faded out and the blades tool
    // removed itself on fitting. The tool goes last, as the flying can copies its place, depth,
    // picture and angle.
    auto& tool = the<obj_service_mulcher_item>(*this);
    auto& can = create<obj_mulcher_fly_object>(tool.position, tool.depth, tool.sprite());
    can.angle = tool.angle;
    can.on_landed = [this] {
        repaired = true;
        // It gathers speed on the way out, and so leaves the garage only as the scene changes.
        route.curve = crv_ease_in.channels.front();
        route.start(position.x, start_position.x);
    };
    tool.remove();
}

void obj_service_mulcher::on_draw(Painter& painter) {
    draw_self(painter);
    highlight.scr_draw_blinck(painter, spr_item_service_mulcher, highlight_strength, fitting_point());
}
