/*
 * Keeps an arrow's head at `position` and draws the arrow from there back to a fixed source point.
 * The protected helpers are steps for a derived arrow to call, and they share `position`, `root`
 * and the stretch loop in `arrow_sfx`. The two clamps and the snap overwrite `position`, so their
 * order decides where the head ends. `end_step` belongs after them, since it compares the final
 * place with the one it stored last time.
 */
#include "quests/quest_arrow.h"

#include "frame/ads/banner.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/loaded_sprites.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"

#include "assets/quests.h"

namespace {

constexpr Vec2 head_origin{0, 43};
constexpr Vec2 tail_origin{0, 15};
constexpr double tail_gap = 4;
constexpr double home_button_margin = 20;
constexpr double banner_margin = 10;
/// An arrow whose head rests on no target is drawn this faint.
constexpr double loose_alpha = 0.6;
/// The stretching sound starts at this pitch and rises by one for each so many units of the arrow's reach.
constexpr double stretch_pitch = 0.5, reach_per_pitch = 800;

} // namespace

int first_holding(const QuestRects& rects, Vec2 point) {
    const auto found = std::ranges::find_if(rects, [&](const QuestRect& rect) { return rect.holds(point); });
    return found == rects.end() ? -1 : int(found - rects.begin());
}

QuestArrow::QuestArrow(const Birth& birth)
    : mtObj(birth), head(loadSprite(game(), mg_windows_spr_arrow_head_png, head_origin)),
      head_2(loadSprite(game(), mg_windows_spr_arrow_head_2_png, head_origin)),
      tail(loadSprite(game(), mg_windows_spr_arrow_tail_png, tail_origin)),
      tail_end(loadSprite(game(), mg_windows_spr_arrow_tail_end_png, tail_origin)) {
    mt_global = true;
}

Vec2 QuestArrow::pointer() const {
    return game().input().pointer();
}

void QuestArrow::set_root(bool on) {
    root = on;
    col = on ? green : white;
    al = on ? 1 : loose_alpha;
}

void QuestArrow::stop_stretch() {
    snd_stop(game(), std::exchange(arrow_sfx, {}));
}

void QuestArrow::keep_stretching(bool was_on_target) {
    // A loop already playing is not started again. While the head was on a target none starts, or
    // it would sound again right after `snap_to` had stopped it.
    if (!snd_is_playing(game(), arrow_sfx) && !was_on_target)
        arrow_sfx = snd_play(game(), snd_mg_windows_arrow_stretch, {.loop = true});
}

int QuestArrow::snap_to(const QuestRects& targets, double reach) {
    // Where rectangles overlap, the lowest index wins. A miss leaves `root` as it was, so clearing
    // it is up to the caller.
    for (int index = 0; index < std::ssize(targets); ++index) {
        if (!targets[index].holds(position))
            continue;
        set_root(true);
        position = targets[index].centre();
        stop_stretch();
        return index;
    }
    // A reach of 400 gives a pitch of 0.5 + 400 / 800 = 1.
    if (snd_is_playing(game(), arrow_sfx))
        game().audio().set_pitch(arrow_sfx, stretch_pitch + reach / reach_per_pitch);
    return -1;
}

void QuestArrow::keep_clear_of_home_button() {
    const obj_home_btn* button = world().first<obj_home_btn>();
    if (!button)
        return;
    // Only y is changed, so the head slides along under the corner. With the button's left at 1000
    // and its bottom at 80, a head at (990, 50) goes to (990, 100).
    const Rect box = button->box();
    const double bx = box.left - home_button_margin;
    const double by = box.bottom + home_button_margin;
    if (position.x > bx && position.y < by)
        position.y = by;
}

Vec2 QuestArrow::banner_extent() const {
    return {banner_size(game(), view().size()).x, banner_size(game(), world().scene_size()).y};
}

void QuestArrow::keep_clear_of_banner(double left_margin) {
    const Vec2 banner = banner_extent();
    if (!scr_check_ad_enable(game())) {
        if (position.x < banner.x + left_margin && position.y < banner.y)
            position.y = banner.y;
        return;
    }
    const double line = view().bottom - (banner.y + banner_margin);
    if (position.y > line)
        position.y = line;
}

void QuestArrow::send_drag(std::string_view what, int number) {
    send_event(game(), "funnel", {world().scene(), joined("scene_", number), what});
    send_event(game(), "funnel", {world().scene(), what});
}

void QuestArrow::end_step() {
    // A head resting on a target's centre has the same coordinates as last time, so the sound is
    // not repeated each frame.
    if (root && position.x != x_pr && position.y != y_pr)
        snd_play(game(), snd_mg_windows_correct);
    x_pr = position.x;
    y_pr = position.y;
}

void QuestArrow::on_draw(Painter& painter) {
    if (!show)
        return;
    const Vec2 source = source_centre();
    const double length = distance(position, source);
    const double head_length = game().sprites().size(head).x;
    const double tail_length = game().sprites().size(tail).x;
    const double angle = direction(position, source);
    const double scale = head_length > 0 ? length / head_length : 0;
    const Look look{.angle = angle, .tint = col, .alpha = al};
    // Up to the head's own length the whole arrow is one shrunken head sprite, with no tail.
    if (scale <= 1) {
        Look small = look;
        small.scale = {scale, scale};
        painter.sprite(head, position, small);
        return;
    }
    // `length` exceeds a positive `head_length` here, so the division is never by zero.
    const Vec2 along = (source - position) / length;
    // With a head 100 long, a tail 50 long and a length of 400, the tail is stretched by (400 -
    // 100 - 4) / 50 = 5.92.
    const double tail_scale = tail_length > 0 ? (length - head_length - tail_gap) / tail_length : 0;
    painter.sprite(head_2, position, look);
    Look stretched = look;
    stretched.scale = {tail_scale, 1};
    painter.sprite(tail, position + along * head_length, stretched);
    painter.sprite(tail_end, source - along * tail_gap, look);
}
