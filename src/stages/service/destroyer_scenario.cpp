/*
 * Replaces a vehicle's cracked glass: a tap turns it into debris, a new pane is dragged into
 * place, and screws finish the work. Control passes through callbacks. on_touch_up starts the
 * debris, on_debris_cleared brings the pane once the shards are gone, fit() accepts it and queues
 * the screws, and on_screws_done drives off. brGlass marks the first stage, and the existence of a
 * SparePart marks the stage in which the pane is waiting to be fitted.
 */
#include "stages/service/destroyer_scenario.h"

#include "assets/stages/service.h"
#include "assets/vehicles.h"
#include "frame/audio/sounds.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "stages/service/bucket.h"
#include "stages/service/debris.h"
#include "stages/service/service_stage.h"
#include "stages/service/tool_item.h"

namespace {

constexpr ServiceScenario::Traits destroyer{
    .mini_game = rm_destroy,
    .driving_animation = "action_1",
    .scale = 0.85,
};

constexpr double tap_reach = 120;
constexpr double drop_reach = 80;
constexpr double pane_scale_on_slider = 0.4;
constexpr Vec2 screw_starts[] = {{132.2, -67}, {26.6, -66.2}, {0.2, 55.4}, {133, 29.8}};
constexpr Frames screw_gap = 10;
constexpr double screws_in_front = 5;
constexpr Look pane_backing{.frame = 1, .tint = rgb(0x6cc8f5), .alpha = 0.75, .paint = Paint::flat};

/// It is backed with blue, since clear glass can hardly be seen on the slider.
class Pane final : public SparePart {
public:
    explicit Pane(const Birth& birth) : SparePart(birth, spr_destrGlass, pane_scale_on_slider) {
        // In the hand the pane takes the vehicle's own scale, 0.85, so that it matches the
        // opening; on the slider it is 0.4.
        held_scale = destroyer.scale;
    }

private:
    void on_draw(Painter& painter) override {
        Look backing = pane_backing;
        // The backing copies the current scale, since the pane changes size between slider and
        // hand.
        backing.scale = scale;
        painter.sprite(sprite(), position, backing);
        draw_self(painter);
    }
};

} // namespace

obj_servDestr::obj_servDestr(const Birth& birth) : ServiceScenario(birth, Vehicle::destroyer, destroyer) {
    skeleton().empty_slot("glass");
    skeleton().show_attachment("glass_1", "cracked");
}

void obj_servDestr::on_touch_down() {
    // A touch that began while the vehicle was still moving does not count, even if it is released
    // after the stop.
    if (!touches_blocked() && stands_still())
        pressed = true;
}

void obj_servDestr::on_touch_up() {
    const obj_servBuscket* bucket = world().first<obj_servBuscket>();
    // The bucket has to be at rest, because debris thrown while it slides would shrink on the spot
    // instead of flying into it.
    if (brGlass && pressed && !touches_blocked() && bucket && bucket->at_rest() &&
        is_near(touch(), glass_point, tap_reach))
        take_glass_out();
}

void obj_servDestr::take_glass_out() {
    praise(game());
    send_service_step(game(), "glass_tap");
    auto& shards = create<obj_servGarbige>(position + glass_point, depth - 1, *this, spr_brGlass);
    shards.toss_share = 1.0 / 3;
    // The shards enter the due phase, and their own steps do the rest; when they are destroyed,
    // on_debris_cleared() follows.
    shards.throw_away();
    brGlass = false;
    for (const char* slot : {"glass_1", "Arm_1", "Arm_2", "Body", "Head"})
        skeleton().empty_slot(slot);
}

void obj_servDestr::on_debris_cleared() {
    put_on_slider<Pane>(world());
    tool_slider(world()).slide_in();
    send_bucket_away(world());
    hint.restart();
}

// Answers false for a pane dropped 80 or more from the glass point, before anything has been
// changed.
bool obj_servDestr::fit(const SparePart& part) {
    if (!is_near(part.position, glass_point, drop_reach))
        return false;
    insp(game());
    send_service_step(game(), "glass_match");
    skeleton().show_attachment("glass", "glass");
    hint.stop();
    Frames queue = 0;
    // exchange hands over the old queue value and then adds the gap, so the four screws get delays
    // of 0, 10, 20 and 30 frames.
    for (const Vec2 start : screw_starts)
        turn_screw(start, depth - screws_in_front, std::exchange(queue, queue + screw_gap));
    tool_slider(world()).slide_out();
    return true;
}

void obj_servDestr::show_hint() {
    if (SparePart* pane = world().first<SparePart>())
        hint_drag(*pane, {position + glass_point});
    else
        hint_tap(position + glass_point);
}

void obj_servDestr::on_draw(Painter& painter) {
    ServiceScenario::on_draw(painter);
    // The place is given relative to the vehicle, so its position is taken off the bone's.
    if (world().exists<SparePart>())
        draw_empty_place(painter, spr_destrGlass, bone_position("window") - position, scale.x);
}
