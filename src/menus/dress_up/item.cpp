/*
 * Lets the child drag a garment from its start to the worker and decides what the drop was worth.
 * A touch turns it from loose to held, the steps then keep it under the finger, and the release
 * either fixes it as worn or makes it loose again, after which the steps ease it home. Departures,
 * misses and successes go to the level and its play record. While the level is locked, no drag
 * begins and no drop is judged.
 */
#include "menus/dress_up/item.h"

#include <cmath>
#include <numbers>

#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "menus/dress_up/dress_up.h"
#include "menus/dress_up/skip_button.h"
#include "platform/graphics/painter.h"

#include "assets/frame/audio.h"

namespace {

constexpr double resting_depth = -1;
constexpr double held_depth = -2;
constexpr double away_distance = 10;
constexpr double snap_distance = 50;
constexpr double return_easing = 0.4;
constexpr double zone_right = 400;
constexpr double zone_margin = 30;
constexpr double skip_button_reach = 200; ///< to the right of it and below
// A garment on its peg swings a little, each at its own pace, about the top of its picture.
constexpr double hanging_swing = 2;        ///< degrees
constexpr double hanging_swing_time = 140; ///< frames, for the first; each next one a little slower
constexpr double hanging_swing_spread = 9; ///< frames

} // namespace

obj_dress_up_item::obj_dress_up_item(const Birth& birth, obj_dress_up_controller& level, int ind)
    : mtObj(birth), ind(ind), level(level) {
    set_sprite(garments[ind].sprite);
    scale = uniform(dress_up_scale);
    frame_speed = 0;
    depth = resting_depth;
}

void obj_dress_up_item::on_touch_down() {
    const auto is_held = [](const obj_dress_up_item& item) { return item.is(State::held); };
    // The search through the world keeps a second finger from taking another garment while one is
    // held.
    if (!is(State::loose) || level->lock_all_elements() || world().first<obj_dress_up_item>(is_held))
        return;
    now = State::held;
    put_corr_cnt = 0;
    grip = position - touch();
    depth = held_depth;
}

void obj_dress_up_item::on_step() {
    if (is(State::worn))
        return;
    // bbusy keeps this to one report per trip. The release clears it, so a garment let go 200 from
    // its start is reported a second time on its next step, as it sets off home.
    if (distance(position, start_position) > away_distance && !std::exchange(bbusy, true))
        level->record.carried_off(ind);
    if (is(State::held)) {
        follow_finger();
        ++put_corr_cnt;
    } else {
        position = mix(position, start_position, return_easing);
    }
}

void obj_dress_up_item::follow_finger() {
    position = touch() + grip;
    // These limits are for the corner of the picture, hence the width and height taken off; the
    // correction found for the corner then moves position by as much.
    const Rect room{view().left, view().top, view().right - box().width(), view().bottom - box().height()};
    position += room.nearest_to(box().corner()) - box().corner();
    if (const obj_dress_up_next_btn* skip = world().first<obj_dress_up_next_btn>()) {
        const Rect corner = Rect::at(skip->box().corner(), skip->size() + uniform(skip_button_reach));
        if (corner.contains(Vec2{box().right, box().bottom}))
            position.y -= box().bottom - corner.top;
    }
}

Miss obj_dress_up_item::judge_drop() const {
    const auto is_near = [this](const Garment& garment) {
        return is_below(distance(position, garment.place), snap_distance);
    };
    // Its own place is tested first because some places nearly coincide: those of the vest and the
    // pullover are less than 3 apart, so a pullover dropped there is near both and counts as on
    // its own.
    if (is_near(garments[ind]))
        return {.on_own_place = true};
    const Rect zone{-zone_margin, -zone_margin, zone_right, world().scene_size().y + zone_margin};
    return {.on_other_place = std::ranges::any_of(garments, is_near),
            .out_of_zone = !zone.contains(position)};
}

void obj_dress_up_item::on_global_touch_up() {
    if (!is(State::held))
        return;
    // The garment is let go before the lock is looked at, so a drag that ends under the lock still
    // goes home, with no miss and no voice.
    now = State::loose;
    bbusy = false;
    depth = resting_depth;
    if (level->lock_all_elements())
        return;
    const Miss drop = judge_drop();
    // A garment outside the kit fails here even on its own place, and that miss is recorded with
    // on_own_place set.
    if (drop.on_own_place && is_safety_kit(ind)) {
        now = State::worn;
        position = garments[ind].place;
        insp(game());
        level->put_on(ind, put_corr_cnt);
    } else {
        level->record.missed(ind, drop);
        dism_voice(game());
        snd_play(game(), snd_all_wrong);
    }
}

void obj_dress_up_item::on_draw(Painter& painter) {
    const Garment& garment = garments[ind];
    Look seen = look();
    if (!is(State::worn)) {
        seen.frame = hanging_frame;
        const Vec2 peg{position.x, box().top};
        if (!is(State::held)) {
            const double period = hanging_swing_time + ind * hanging_swing_spread;
            seen.angle += hanging_swing *
                          std::sin(2 * std::numbers::pi * (level->record.main_counter() + ind * 17) / period);
        }
        // Turns a point about the peg by the swing alone, since the garment's own angle is taken
        // off again.
        const auto swung = [&](Vec2 at) { return peg + rotated(at - peg, seen.angle - angle); };
        if (garment.back)
            painter.sprite(garment.back, swung(position + garment.back_offset), seen);
        painter.sprite(garment.sprite, swung(position), seen);
        return;
    }
    // Worn, it stays on the hand or the head that it went on.
    const obj_dress_up_guy* guy = world().first<obj_dress_up_guy>();
    const Placement on_him = guy ? guy->wearing(position, worn_on(ind)) : placement();
    seen.frame = worn_frame;
    seen.angle = on_him.angle;
    painter.sprite(garment.sprite, on_him.position, seen);
}
