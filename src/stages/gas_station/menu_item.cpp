/*
 * Lets a chore be dragged from the side menu to the place where it is used. A touch lights up the
 * goal and takes the item, on_step makes it follow the finger, and the release either uses it up
 * or sends it gliding home. The card goes to the pump, the sponge to the dirt and the freshener to
 * its bone on the vehicle. An item that is used removes itself, and the homes of those below it
 * move up.
 */
#include "stages/gas_station/menu_item.h"

#include "assets/frame/audio.h"
#include "assets/stages/gas_station.h"
#include "assets/vehicles.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/touch/blocker.h"
#include "frame/touch/drag_limits.h"
#include "platform/graphics/painter.h"
#include "stages/gas_station/car.h"
#include "stages/gas_station/fixture.h"
#include "stages/gas_station/pump.h"
#include "stages/gas_station/riders.h"
#include "stages/gas_station/side_menu.h"

namespace {

// Indexed by the chore's number, so the order must match the enum.
constexpr Sprite chore_sprites[] = {spr_card_credit_icon, spr_washGS, spr_flavour_icon};
constexpr double outline_frame = 1;
constexpr double shut_frame = 2; ///< of the freshener, whose tree has a face
constexpr double resting_scale = 0.8;
constexpr double growth = 0.05;
constexpr double glide_speed = 0.05;
constexpr double reach = 100;

} // namespace

// Only the home's height is remembered, in pos; its x is read from the menu whenever the item
// glides back.
obj_GSActionItem::obj_GSActionItem(const Birth& birth, Chore nmb)
    : mtObj(birth), nmb(nmb), pos(position.y), resting_depth(depth), shown_scale(resting_scale),
      drag(crv_gas_menu, glide_speed, {snd_assembly_tap_part, [](Actor& item) {
                                           keep_in_reach(item, reserved_banner_corner(item.game()));
                                       }}) {}

void obj_GSActionItem::on_create() {
    set_sprite(chore_sprites[int(nmb)]);
    // The frames are separate pictures, not an animation; on_draw chooses between them.
    frame_speed = 0;
}

Vec2 obj_GSActionItem::goal() const {
    // The card is shown, and taken, into the pump's card reader; any part of the pump takes it.
    if (nmb == Chore::card)
        return fixture<obj_gasStationBody>(*this).card_slot();
    const auto& car = fixture<obj_gasStationCar>(*this);
    return nmb == Chore::wash ? car.dirt_point() : car.freshener_point();
}

Blink& obj_GSActionItem::goal_highlight() const {
    if (nmb == Chore::card)
        return fixture<obj_gasStationBody>(*this).blink;
    // The dirt outlasts the sponge.
    return nmb == Chore::wash ? world().first<obj_cleaner>()->blink
                              : fixture<obj_gasStationCar>(*this).helpTree;
}

bool obj_GSActionItem::on_goal() const {
    // Measured between the two origins: 60 across and 70 down is about 92 and counts, 80 and 70 is
    // about 106 and does not.
    return nmb == Chore::card ? overlaps(fixture<obj_gasStationBody>(*this))
                              : distance(position, goal()) < reach;
}

void obj_GSActionItem::ride_at(double x) {
    // A glide still under way would go on writing the position and undo the new x.
    drag.stop_gliding();
    position.x = x;
}

void obj_GSActionItem::glide_home() {
    shown_scale = resting_scale;
    drag.glide_home(position, {fixture<obj_gasStationMenu>(*this).position.x, pos});
}

void obj_GSActionItem::on_touch_down() {
    if (is_blocked(*this))
        return;
    // Lit before the checks below, so a touch shows where the item belongs even when it cannot be
    // taken.
    goal_highlight().active_blink = true;
    // Only one item may be held at a time, whichever finger comes second.
    if (!fixture<obj_gasStationMenu>(*this).offering() ||
        world().first<obj_GSActionItem>([](const auto& item) { return item.drag.held(); }))
        return;
    drag.take(game());
    depth = resting_depth - 1;
}

void obj_GSActionItem::on_step() {
    ++lifetime;
    // A pause counts as letting go. The step ends there, since the release may have used and
    // removed the item.
    if (drag.held() && game().device().paused)
        return on_global_touch_up();
    drag.step(position);
    // From 0.8 to full size takes about four steps of 0.05.
    if (drag.follow(*this, touch()))
        shown_scale = approach(shown_scale, 1, growth);
}

void obj_GSActionItem::on_global_touch_up() {
    auto& car = fixture<obj_gasStationCar>(*this);
    // Runs in each item on any release, so the highlights go out even if nothing was held; only
    // the held item gets past let_go.
    car.helpTree.active_blink = car.helpFuel.active_blink = false;
    fixture<obj_gasStationBody>(*this).blink.active_blink = false;
    if (auto* cleaner = world().first<obj_cleaner>())
        cleaner->blink.active_blink = false;

    if (!drag.let_go())
        return;
    depth = resting_depth;
    if (on_goal())
        use();
    else
        refuse();
}

void obj_GSActionItem::use() {
    switch (nmb) {
    case Chore::card:
        send_story_step(game(), {"gas_station", "fuel", "card_match"});
        fixture<obj_gasStationBody>(*this).take_card();
        break;
    case Chore::wash:
        send_story_step(game(), {"gas_station", "wash_use"});
        world().first<obj_cleaner>()->wipe();
        break;
    case Chore::freshener:
        snd_play(game(), snd_fueling_inhale);
        send_story_step(game(), {"gas_station", "tree_use"});
        // From here on the vehicle's on_late_step keeps the freshener at its point.
        create<obj_elka>(goal(), fixture<obj_gasStationCar>(*this).depth);
        break;
    }
    insp(game());
    // Praise does not talk over a voice that is already playing.
    if (!is_voice_play(game()))
        insp_voice(game());
    remove();
}

void obj_GSActionItem::refuse() {
    wrong_snd.play(game(), snd_all_wrong);
    if (!is_voice_play(game()))
        dism_voice(game());
    glide_home();
}

void obj_GSActionItem::on_destroy() {
    // Closes the gap in the menu. With items 100 high at 100, 200 and 300, removing the second
    // gives the third a home at 200. Only pos changes here; the item moves there when it next
    // glides home.
    for (obj_GSActionItem& item : world().all<obj_GSActionItem>())
        if (item.nmb > nmb)
            item.pos -= size().y;
}

void obj_GSActionItem::on_draw(Painter& painter) {
    // The outline goes underneath at the same scale, so that it frames the picture drawn next.
    if (drag.held())
        painter.sprite(sprite(), position, {.frame = outline_frame, .scale = uniform(shown_scale)});
    // Only the freshener has a third frame, so the others must not blink.
    const bool blinking = nmb == Chore::freshener && eyes_shut(lifetime);
    painter.sprite(sprite(), position, {.frame = blinking ? shut_frame : 0, .scale = uniform(shown_scale)});
}
