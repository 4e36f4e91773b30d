#include "stages/assembly/slider_part.h"

#include "assets/frame/audio.h"
#include "assets/frame/motion.h"
#include "assets/vehicles.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/outlines.h"
#include "frame/help/help_hand.h"
#include "frame/touch/blocker.h"
#include "frame/touch/drag_limits.h"
#include "stages/assembly/mount.h"
#include "stages/assembly/slider.h"

namespace {

// How far in front of the slider.
constexpr double resting_lead = 10;
constexpr double lifted_lead = 50;

constexpr double glide_speed = 0.1;
/// The drag's `cnt` counts frames since the touch-down; the part follows once it is above 2.
constexpr Frames frames_before_following = 3;
constexpr double drop_radius = 80;
constexpr double arrival_radius = 1;
constexpr double outline_width = 3;
constexpr double thin_outline_width = 1;
constexpr double android_banner_margin = 20;
constexpr double fly_in_share = 0.5; ///< of the way that is left, each frame

/// As analytics know it. One sprite's name lacks the usual prefix, and is reported whole.
std::string_view part_name(Sprite part) {
    constexpr std::string_view prefix = "spr_";
    return part.name.substr(part.name.starts_with(prefix) ? prefix.size() : 0);
}

} // namespace

obj_itemAss::obj_itemAss(const Birth& birth, Sprite part, obj_sliderAssRm& slider, double slider_scale,
                         double vehicle_scale)
    : mtObj(birth), scalestart(slider_scale), slider(slider), scl(vehicle_scale),
      drag(crv_return, glide_speed,
           {snd_assembly_tap_part, frames_before_following, [this](Actor&) { keep_in_limits(); }}) {
    set_sprite(part);
    frame_speed = 0;
    scale = uniform(scalestart);
    depth = slider.depth - resting_lead;
}

bool obj_itemAss::any_may_be_taken(const World& world) {
    return !world.exists<FixingTool>() &&
           !world.first<obj_itemAss>([](auto& part) { return !part.in_slider(); });
}

bool obj_itemAss::fits(const obj_assamblePrt& mount) const {
    return mount.outlined() && mount.sprite() == sprite();
}

obj_assamblePrt* obj_itemAss::last_open_mount() const {
    obj_assamblePrt* last = nullptr;
    for (obj_assamblePrt& mount : world().all<obj_assamblePrt>())
        last = fits(mount) ? &mount : last;
    return last;
}

// `calculate`: the way home, `deltax` and `deltay`, is measured here from where the part stands.
void obj_itemAss::glide_home() {
    drag.let_go();
    scale = uniform(scalestart);
    drag.glide_home(position, {slider->parts_x(), pos});
}

void obj_itemAss::on_touch_down() {
    on_handled();
    if (!any_may_be_taken(world()))
        return;
    drag.take(game()); // plays the tap sound, `tap_snd`
    depth = slider->depth - lifted_lead;
    taken_at = position;
}

void obj_itemAss::on_global_touch_up() {
    on_handled();
    if (drag.held())
        drop();
}

void obj_itemAss::on_step() {
    if (is_blocked(*this))
        return;
    if (lerp_dist_inst)
        fly_in();
    else if (drag.held())
        follow_finger();
    else if (drag.step(position))
        depth = slider->depth - resting_lead;
}

void obj_itemAss::follow_finger() {
    if (!held() || game().device().paused)
        return drop();
    on_handled();
    remove_help(game());
    if (drag.follow(*this, touch()))
        grow_towards_mount();
}

// The camera's edges include `room_right_border` and `room_bottom_border`.
void obj_itemAss::keep_in_limits() {
    position += push_into(view(), box());
    if (const auto* home = world().first<obj_home_btn>())
        move_rectangle_limit(home->box(), home->position.y);
    keep_off_banner();
}

void obj_itemAss::keep_off_banner() {
    if (!state().ad_enable || state().banner_height <= 0)
        return;
    Rect banner = measured_banner_corner(game());
    if (game().device().is_android())
        banner.left -= android_banner_margin;
    move_rectangle_limit(banner, banner.centre().y);
}

/// Steps above or below: to the side of `divider` that it is on, unless only the other is in view.
void obj_itemAss::move_rectangle_limit(const Rect& obstacle, double divider) {
    if (!overlaps(obstacle))
        return;
    const double up = obstacle.top - box().bottom;
    const double down = obstacle.bottom - box().top;
    const auto [first, second] = position.y < divider ? std::pair(up, down) : std::pair(down, up);
    // `check_detail_pos_in_screen`: whether the first side leaves the part wholly in view.
    position.y += view().grown(tolerance).contains(box().moved({0, first})) ? first : second;
}

void obj_itemAss::grow_towards_mount() {
    // `move_to_inst`: the mount it grows toward.
    const auto* mount = world().first<obj_assamblePrt>([this](auto& candidate) { return fits(candidate); });
    if (!mount)
        return;
    const double way = std::max(1.0, distance(taken_at, mount->position));
    const double nearness = 1 - distance(position, mount->position) / way;
    scale = uniform(nearness < scalestart ? scalestart : std::min(nearness, scl));
}

void obj_itemAss::drop() {
    drag.let_go();
    // A large part is held back by the camera's edges, so the finger's own place counts as well.
    lerp_dist_inst = world().first<obj_assamblePrt>([this](auto& mount) {
        return fits(mount) &&
               std::min(distance(position, mount.position), distance(touch(), mount.position)) < drop_radius;
    });
    if (lerp_dist_inst) {
        lerp_dist_inst->await_part();
        return;
    }
    glide_home();
    answer_wrong_drop();
}

void obj_itemAss::answer_wrong_drop() {
    snd_stop(game(), wrong_snd);
    if (!is_voice_play(game()))
        wrong_snd = snd_play(game(), snd_all_wrong);
    dismorale = dism_voice(game());
    const std::string mistake = joined("mistake_detail_", part_name(sprite()));
    send_event(game(), "other", {"racing_script", vehicle(), "assamble", mistake, ++wrongCount});
}

void obj_itemAss::fly_in() {
    position = mix(position, lerp_dist_inst->position, fly_in_share);
    scale = mix(scale, uniform(scl), fly_in_share);
    if (distance(position, lerp_dist_inst->position) >= arrival_radius)
        return;

    snd_stop(game(), wrong_snd);
    if (file_is_playing(game(), dismorale))
        off_voice(game());
    insp(game());
    if (world().count<obj_itemAss>() == 1 && !is_voice_play(game()))
        insp_voice(game());
    remove_help(game());
    remove();
    on_mounted(*lerp_dist_inst);
}

void obj_itemAss::on_draw(Painter& painter) {
    if (lerp_dist_inst)
        return draw_self(painter);
    draw_outline(painter, *this,
                 sprite() == spr_airPlArrow_2 && in_slider() ? thin_outline_width : outline_width);
}
