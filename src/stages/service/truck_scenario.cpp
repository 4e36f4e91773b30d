/*
 * Leads the truck through a change of wheels and then a wash. Once settled, it sinks on its broken
 * wheels; taps unscrew them, and when that debris has gone the new wheels come in on the slider. A
 * wheel let go at its hub is screwed on while the slider waits outside, and on_screws_done either
 * brings the slider back for the remaining parts or marks the wash as due. on_step starts the wash
 * when the bucket has left.
 */
#include "stages/service/truck_scenario.h"

#include "assets/stages/service.h"
#include "assets/vehicles.h"
#include "platform/graphics/painter.h"
#include "stages/service/bucket.h"
#include "stages/service/cleaning_mask.h"
#include "stages/service/debris.h"
#include "stages/service/service_stage.h"
#include "stages/service/tool_item.h"

namespace {

constexpr ServiceScenario::Traits truck{
    .mini_game = rm_truck_minigame,
    .above_bottom = 80,
    .banner_lift = 40,
    .help_timer = seconds(7),
    .drives_off_animated = true,
};

// The order matters: the first two are the rear hubs, which the pair fills together, and the last
// is the front one.
constexpr std::array<Hub, 3> truck_hubs{{
    {{235, 82}, {{{"truck_11", "truck_11"}, {"blick_10", "blick_5"}, {"blick_8", "blick_6"}}}},
    {{95, 82}, {{{"truck_14", "truck_11"}, {"blick_9", "blick_5"}, {"blick_7", "blick_6"}}}},
    {{-235, 82}, {{{"truck_13", "truck_11"}, {"blick_5", "blick_5"}, {"blick_6", "blick_6"}}}},
}};

constexpr Smear truck_stains[] = {
    {spr_bigDirt1, {100, -80}}, {spr_bigDirt1, {-200, -100}}, {spr_bigDirt2, {-190, 25}},
    {spr_bigDirt3, {-63, -25}}, {spr_bigDirt3, {250, -100}},  {spr_bigDirt4, {-230, -215}},
};

constexpr int sink_depth = 30;
constexpr Frames unscrewing_time = 60;
// Midway between the rear hubs: (235 + 95) / 2 = 165.
constexpr Vec2 pair_centre{165, 82};
constexpr Vec2 mask_offset{5, -63};
constexpr double wheel_spacing = 180;
constexpr double wheel_scale_on_slider = 0.8;
constexpr double pair_width_on_slider = 110;
constexpr double fitting_screw_depth = -27;

/// It is small on the slider, and grows as it nears its place.
// It scales by its distance from its start_position, which is startx_2 and starty_2.
class RearPair final : public SparePart {
public:
    explicit RearPair(const Birth& birth) : SparePart(birth, spr_truckWheel_back) {}

private:
    void on_late_step() override {
        if (!car())
            return;
        // Nearness is 0 at the start and 1 at the hubs: with a way of 800, a pair that is 200
        // short of its place has 1 - 200 / 800 = 0.75. This runs in the late step and replaces the
        // scale that on_step has set.
        const Vec2 place = car()->position + pair_centre;
        // Capped at 1, because clamp needs a lower bound that is not above the upper one, even for
        // a picture narrower than 110.
        const double scalestart = std::min(1.0, pair_width_on_slider / game().sprites().size(sprite()).x);
        const double nearness = 1 - distance(position, place) / distance(start_position, place);
        scale = uniform(std::clamp(nearness, scalestart, 1.0));
    }
};

} // namespace

obj_servTruck::obj_servTruck(const Birth& birth)
    : WheelChange(truck_hubs, birth, Vehicle::truck, truck, "truck_5", truck_stains) {}

void obj_servTruck::on_settled() {
    break_wheels();
    sink_left = sink_depth;
}

void obj_servTruck::on_step() {
    WashedScenario::on_step();
    if (sinking()) {
        ++position.y;
        if (--sink_left == 0 && difficulty() == Difficulty::low)
            hint.restart(1);
    }
    // The flag is cleared first, so the wash begins once.
    if (wash_due && !world().exists<obj_servBuscket>()) {
        wash_due = false;
        begin_washing();
        tool_slider(world()).slide_in();
    }
}

void obj_servTruck::on_global_touch_up() {
    // The tap is ended before the check for a block, so a blocked touch leaves nothing behind for
    // the next one.
    const bool tapped = tap.release(touch()).has_value();
    if (touches_blocked())
        return;
    hint.restart();
    if (tapped && !sinking() && any_broken())
        take_wheels_off();
}

void obj_servTruck::take_wheels_off() {
    bring_bucket(world());
    unscrew_tapped([this](const Hub& hub) {
        auto& wheel = create<obj_servGarbige>(position + hub.centre, depth - 1, *this, spr_brTruckWheel);
        // The delay gives the unscrewing its 60 frames before the wheel flies off.
        wheel.delay = unscrewing_time;
        wheel.throw_away();
    });
}

void obj_servTruck::on_debris_cleared() {
    // Wheels may come off in several rounds, and new ones are offered after the last.
    if (any_broken())
        return;
    const auto offer_wheel = [this](double below_middle) {
        put_on_slider<SparePart>(world(), below_middle, spr_truckWheel, wheel_scale_on_slider);
    };
    offer_wheel(-wheel_spacing);
    // On the hard level three single wheels lie at -180, 0 and 180; otherwise one lies at -180 and
    // the rear pair in the middle.
    if (difficulty() == Difficulty::hard) {
        offer_wheel(0);
        offer_wheel(wheel_spacing);
    } else {
        put_on_slider<RearPair>(world());
    }
    tool_slider(world()).slide_in();
    send_bucket_away(world());
}

bool obj_servTruck::fit(const SparePart& part) {
    if (!(part.sprite() == spr_truckWheel ? fit_single_wheel(part.position) : fit_rear_pair(part.position)))
        return false;
    praise(game());
    // The parts still on the slider leave with it, out of reach until the screws are done.
    tool_slider(world()).slide_out();
    report_fitting();
    return true;
}

bool obj_servTruck::fit_rear_pair(Vec2 at) {
    if (!is_near(at, pair_centre, Hub::reach))
        return false;
    screw_on(hubs[0]);
    screw_on(hubs[1]);
    return true;
}

bool obj_servTruck::fit_single_wheel(Vec2 at) {
    for (Hub& hub : hubs) {
        // Below the hard level the rear hubs are kept for the pair, so a single wheel fits the
        // front hub alone.
        const bool takes_single = difficulty() == Difficulty::hard || &hub == &hubs.back();
        if (hub.empty() && takes_single && is_near(at, hub.centre, Hub::reach)) {
            screw_on(hub);
            return true;
        }
    }
    return false;
}

void obj_servTruck::screw_on(Hub& hub) {
    mount(hub, hub.centre + Hub::screw_start, fitting_screw_depth);
}

void obj_servTruck::on_screws_done() {
    // The part just fitted has removed itself by now, so this finds those still to be fitted.
    if (world().exists<SparePart>())
        tool_slider(world()).slide_in();
    else
        wash_due = all_fitted();
}

void obj_servTruck::begin_washing() {
    create<obj_srvTruckMask>(position + mask_offset, depth - 1, *this);
}

void obj_servTruck::show_hint() {
    obj_srvItem* item = world().first<obj_srvItem>();
    if (!item) {
        if (const auto hub = std::ranges::find_if(hubs, &Hub::broken); hub != hubs.end())
            hint_tap(position + hub->centre);
    } else if (item->sprite() == spr_truckWheel_back) {
        hint_drag(*item, {position + pair_centre});
    } else if (item->sprite() == spr_truckWheel) {
        // Searched from the back, so the front hub comes first, the one that takes a single wheel
        // on every level. A single wheel still on offer means that some hub is empty, so the
        // search finds one.
        const auto hub = std::find_if(hubs.rbegin(), hubs.rend(), std::mem_fn(&Hub::empty));
        hint_drag(*item, {position + hub->centre});
    } else {
        hint_scrub(*item);
    }
}

void obj_servTruck::on_draw(Painter& painter) {
    WashedScenario::on_draw(painter);
    for (const Hub& hub : hubs) {
        // A broken wheel is painted here until it is taken off; from then on the hub shows its
        // empty place until a new wheel is mounted.
        if (hub.broken())
            painter.sprite(spr_brTruckWheel, position + hub.centre);
        if (hub.empty())
            draw_empty_place(painter, spr_truckWheel, hub.centre);
    }
}
