/*
 * Lets a tool be dragged from the column to the mulcher and sets off the repair step that belongs
 * to it. Once unlocked and touched, a tool follows the finger until it is let go or comes close
 * enough to snap. drop then judges the distance: a miss sends it back to the column, the wrench
 * acts at once and fades, and the other two glide into place and act on arrival. The mulcher
 * unlocks the next tool when its own part is done.
 */
#include "minigames/mulcher/repair/tool.h"

#include "assets/frame/audio.h"
#include "assets/minigames/mulcher.h"
#include "assets/vehicles.h"
#include "frame/ads/banner.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/outlines.h"
#include "frame/help/help_hand.h"
#include "frame/touch/drag_limits.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/repair/service_mulcher.h"
#include "minigames/mulcher/repair/tool_column.h"
#include "platform/graphics/painter.h"

namespace {

// A row is found by the number of the tool's role, so the rows must keep the order of RepairTool.
struct ToolRow {
    Sprite picture;
    double reach; ///< within which a drop counts
};

// Each tool's row gives its picture, item_number, by its role.
constexpr ToolRow tools[] = {{spr_wrench, 150}, {spr_item_service_mulcher, 140}, {spr_mulcher_oil, 140}};

// Smaller than each tool's reach, so a tool that snaps into place cannot count as a miss.
constexpr double snap_reach = 110;
constexpr double return_rate = 0.1;
constexpr double glide_rate = 0.2;
constexpr double arrives_within = 2;
constexpr double fade_step = 0.25;
constexpr double pouring_angle = 60;

// Where a tool is kept clear of the home button and the banner at the top.
constexpr double home_button_margin = 20;
constexpr double home_button_reach = 200; ///< above it and to its right
constexpr Vec2 banner_margin{60, 10};
constexpr double banner_top = -20;

constexpr double outline_width = 4;
constexpr Vec2 neighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

} // namespace

void unlock_tool(World& world, RepairTool role) {
    for (obj_service_mulcher_item& tool : world.all<obj_service_mulcher_item>())
        if (tool.role == role)
            tool.is_lock = false;
}

obj_service_mulcher_item::obj_service_mulcher_item(const Birth& birth, RepairTool role)
    : mtObj(birth), role(role), is_lock(role != RepairTool::wrench),
      drag(snd_assembly_tap_part, [this](Actor&) { keep_in_limits(); }) {
    set_sprite(tools[int(role)].picture);
}

Vec2 obj_service_mulcher_item::drop_point() const {
    const auto& mulcher = the<obj_service_mulcher>(*this);
    return role == RepairTool::wrench ? mulcher.wrench_point() : mulcher.fitting_point();
}

Vec2 obj_service_mulcher_item::resting_point() const {
    return role == RepairTool::oil ? the<obj_service_mulcher>(*this).pouring_point() : drop_point();
}

void obj_service_mulcher_item::on_step() {
    // Comes before the phase, since a held tool is still waiting and would otherwise be drawn back
    // to the column.
    if (drag.held())
        return follow_finger();
    switch (phase) {
    case Phase::waiting: return wait_in_column();
    case Phase::gliding:
    case Phase::pouring: return glide();
    case Phase::fading:
        alpha -= fade_step;
        if (at_most(alpha, 0))
            remove();
    }
}

void obj_service_mulcher_item::wait_in_column() {
    // Counts the earlier tools still in the column, so the later ones move up when one is taken
    // and make room if it comes back. With the wrench in hand, the blades have 0 ahead and the oil
    // 1.
    int tools_ahead = 0;
    for (const obj_service_mulcher_item& other : world().all<obj_service_mulcher_item>())
        tools_ahead += other.role < role && other.phase == Phase::waiting && !other.drag.held();
    position = mix(position, the<obj_mulcher_menu_selector>(*this).waiting_place(tools_ahead), return_rate);

    if (!is_lock && hint.due())
        help_hand = set_help(game(), std::vector{position, the<obj_service_mulcher>(*this).help_point()},
                             {.replace = true, .target = this, .draw = true});
}

void obj_service_mulcher_item::on_touch_down() {
    if (!on_offer())
        return;
    drag.take(game());
    hint.restart();
    help_hand.remove();
    the<obj_service_mulcher>(*this).highlight.active_blink = true;
}

void obj_service_mulcher_item::follow_finger() {
    drag.follow(*this, touch());
    if (distance(position, drop_point()) < snap_reach)
        drop();
}

void obj_service_mulcher_item::keep_in_limits() {
    position += push_into(view(), box());
    keep_off_home_button();
    keep_off_banner();
}

void obj_service_mulcher_item::keep_off_home_button() {
    const Rect button = the<obj_home_btn>(*this).box();
    const Rect corner{button.left - home_button_margin, button.top - home_button_reach,
                      button.right + home_button_reach, button.bottom};
    // Tests the tool's upper right corner. The zone runs on above the button and to its right, so
    // a tool dragged past the button is still put below it.
    if (corner.contains(Vec2{box().right, box().top}))
        position.y += button.bottom - box().top;
}

void obj_service_mulcher_item::keep_off_banner() {
    const Vec2 size = banner_size(game(), world().scene_size()) + banner_margin;
    const double middle = world().scene_centre().x;
    const Rect banner{middle - size.x / 2, banner_top, middle + size.x / 2, size.y};
    const Rect shape = box();
    if (!shape.overlaps(banner))
        return;
    // size.y is also the limit for a sideways push. If it is 100, a tool reaching 30 in from the
    // left goes back by 30, while one 150 in from either side goes below.
    if (shape.right - banner.left < size.y)
        position.x -= shape.right - banner.left;
    else if (banner.right - shape.left < size.y)
        position.x += banner.right - shape.left;
    else
        position.y += banner.bottom - shape.top;
}

void obj_service_mulcher_item::on_global_touch_up() {
    // The snap in follow_finger may have dropped the tool already, and it must not be dropped
    // twice.
    if (drag.held())
        drop();
}

void obj_service_mulcher_item::drop() {
    drag.let_go();
    auto& mulcher = the<obj_service_mulcher>(*this);
    mulcher.highlight.active_blink = false;
    distance_to_blades = distance(position, drop_point());
    if (distance_to_blades >= tools[int(role)].reach) {
        phase = Phase::waiting;
        // Ends the sound of an earlier miss, so that quick misses don't pile up; a voice that is
        // speaking keeps the new one from starting.
        snd_stop(game(), wrong_snd);
        if (!is_voice_play(game()))
            wrong_snd = snd_play(game(), snd_all_wrong);
        dism_voice(game());
    } else if (role == RepairTool::wrench) {
        phase = Phase::fading;
        mulcher.loosen_blades();
    } else {
        phase = Phase::gliding;
    }
}

void obj_service_mulcher_item::glide() {
    // Each step covers a fifth of what is left, so from 100 away it takes 18 steps to come within
    // arrives_within.
    position = mix(position, resting_point(), glide_rate);
    if (role == RepairTool::oil)
        angle = mix(angle, pouring_angle, glide_rate);
    // A pouring can goes on gliding and tipping but must not start the spin again; the mulcher
    // removes it when the spin ends.
    if (phase == Phase::pouring || distance(position, resting_point()) >= arrives_within)
        return;

    auto& mulcher = the<obj_service_mulcher>(*this);
    if (role == RepairTool::blades) {
        mulcher.fit_new_blades();
        remove();
    } else {
        phase = Phase::pouring;
        the<obj_mulcher_menu_selector>(*this).hide();
        mulcher.spin_blades();
    }
}

double obj_service_mulcher_item::outline_alpha() const {
    if (phase == Phase::waiting)
        return alpha;
    // A tool dropped exactly on its point has no way to fade over, and would divide by zero below.
    // Otherwise the outline fades with the way left: blades dropped 100 away show 0.25 of it at
    // 25.
    if (phase == Phase::fading || same(distance_to_blades, 0))
        return 0;
    return distance(position, resting_point()) / distance_to_blades;
}

void obj_service_mulcher_item::on_draw(Painter& painter) {
    if (is_lock)
        return painter.sprite(sprite(), position, {.paint = shd_desaturate});
    // The copies are shifted in eight directions and drawn first, so the tool on top leaves just a
    // rim of them.
    for (const Vec2 step : neighbours)
        painter.sprite(sprite(), position + step * outline_width,
                       {.angle = angle, .alpha = outline_alpha(), .paint = shd_colf});
    draw_self(painter);
}
