/*
 * Plays the service stage with a single finger, planning from what the world holds at each call
 * and keeping nothing in between. While the finger is down it either slides the tool in hand to
 * remaining dirt or, with no tool in hand, lifts. With the finger up and the vehicle at rest, a
 * thing to tap comes first, and after that a spare part is dragged to its place or a tool is
 * picked up.
 */
#include "assets/vehicles.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"
#include "stages/service/aerial_platform_scenario.h"
#include "stages/service/cleaning_mask.h"
#include "stages/service/destroyer_scenario.h"
#include "stages/service/dirt.h"
#include "stages/service/loader_scenario.h"
#include "stages/service/muddy_scenario.h"
#include "stages/service/tool_item.h"
#include "stages/service/truck_scenario.h"

namespace {

constexpr int hand = 0;

/// Where a tap takes something off the vehicle.
std::optional<Vec2> thing_to_tap(const World& world) {
    // The first match wins: an untaken branch goes before broken glass, and that before broken
    // hubs.
    if (const auto* branch = world.first<Branch>([](const Branch& other) { return !other.taken; }))
        return branch->position;
    if (const auto* destroyer = world.first<obj_servDestr>(); destroyer && destroyer->glass_broken())
        return destroyer->position + obj_servDestr::glass_point;
    // A sinking truck is passed over even if a hub is broken.
    if (const auto* truck = world.first<obj_servTruck>(); truck && !truck->sinking())
        for (const Hub& hub : truck->wheel_hubs())
            if (hub.broken())
                return truck->position + hub.centre;
    if (const auto* loader = world.first<obj_servLoader>())
        for (const Hub& hub : loader->wheel_hubs())
            if (hub.broken())
                return loader->position + hub.centre;
    return {};
}

/// From the vehicle's origin.
Vec2 place_of(const SparePart& part, const World& world) {
    if (const auto* truck = world.first<obj_servTruck>()) {
        const auto& hubs = truck->wheel_hubs();
        if (part.sprite() == spr_truckWheel_back)
            return mix(hubs[0].centre, hubs[1].centre, 0.5);
        // Searches from the last hub back: with hubs 0 and 2 empty, the wheel goes to hub 2.
        return std::find_if(hubs.rbegin(), hubs.rend(), std::mem_fn(&Hub::empty))->centre;
    }
    if (const auto* loader = world.first<obj_servLoader>()) {
        const auto& [left, right] = loader->wheel_hubs();
        // The right hub needs both a matching sprite and an empty place. If both hubs take the
        // same sprite, the left one gets its wheel once the right is filled.
        return part.sprite() == right.new_wheel && right.empty() ? right.centre : left.centre;
    }
    return world.exists<obj_servDestr>() ? obj_servDestr::glass_point : obj_servAirPlat::joint;
}

/// Where the washing tool in the hand has work to do.
Vec2 next_to_clean(Child& child, const obj_srvItem& tool) {
    const World& world = child.world();
    // Blobs of dirt come before the mask, and the nearest one to the tool is taken.
    if (const auto* blob = world.nearest<obj_servDirt>(tool.position))
        return blob->blowing_place();
    const auto* mask = world.first<CleaningMask>();
    const std::vector<Vec2> work = mask ? mask->work_left() : std::vector<Vec2>{};
    // With no work left the tool is brought to the middle of the scene.
    return work.empty() ? world.scene_centre() : child.random().pick(work);
}

} // namespace

void play_service_stage(Child& child) {
    const World& world = child.world();
    obj_srvItem* held = world.first<obj_srvItem>([](const obj_srvItem& item) { return item.in_hand(); });
    // This comes before the checks on the vehicle, so a finger that is down is dealt with even
    // while the vehicle moves.
    if (child.is_holding(hand))
        return held ? child.slide(hand, next_to_clean(child, *held)) : child.lift(hand);

    const auto* car = world.first<ServiceScenario>();
    if (!car || !car->stands_still())
        return;
    if (const auto point = thing_to_tap(world))
        return child.tap(*point);

    const obj_srvItem* item = world.first<obj_srvItem>();
    if (!item || !item->can_be_picked_up() || !tool_slider(world).stands_in())
        return;
    child.wait(seconds(0.5));
    if (const auto* part = dynamic_cast<const SparePart*>(item))
        return child.drag({part->position, car->position + place_of(*part, world)});
    // The finger stays down after this, so later calls take the branch at the top until it is
    // lifted.
    child.hold(hand, item->position);
    child.wait(2);
}
