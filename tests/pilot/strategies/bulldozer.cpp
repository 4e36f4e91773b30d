#include "minigames/bulldozer/bulldozer.h"
#include "minigames/bulldozer/props.h"
#include "minigames/bulldozer/site.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

#include <span>

namespace {

constexpr int stick_finger = 0;
constexpr double lean = 28; ///< how far the stick is pushed, of its 32
constexpr double arrived = 45;
/// Where the finger first goes down, from the camera's bottom-left corner.
constexpr Vec2 stick_place{170, -150};

/// The ways round the props of each site: to where the blade faces the pile, and on to the truck's side.
struct Way {
    std::vector<Vec2> to_pile;
    std::vector<Vec2> to_truck;
};
const Way ways[] = {
    {{{560, 300}, {683, 240}}, {{690, 150}}},
    {{{540, 380}}, {{800, 340}, {790, 130}}},
};

/// A bulldozer that has hardly moved for this long is caught on something: the child steers aside a while.
constexpr Frames stuck_after = 30;
constexpr double stuck_within = 12;
constexpr Frames detour_length = 40;

struct Memory {
    std::uint64_t site = 0;
    std::size_t leg = 0;
    bool loaded = false;
    Vec2 seen;        ///< where the bulldozer was when it last got anywhere
    double work = 0;  ///< how much of the pile and the load had moved by then
    Frames still = 0; ///< frames since then
    Frames detour = 0;
    double detour_side = 90;
};

} // namespace

void play_bulldozer_site(Child& child) {
    const World& world = child.world();
    const auto* builder = world.first<obj_tractor_creation_controll>();
    const auto* dozer = world.first<obj_tractor>();
    const auto* stick = world.first<obj_traktor_control>();
    const auto* pile = world.first<obj_tractor_target_rocks>();
    const auto* truck = world.first<obj_tractor_truck>();
    if (!builder || !dozer || !stick || !pile || !truck)
        return;
    Memory& memory = child.memory<Memory>();
    if (memory.site != builder->id())
        memory = {builder->id()};

    if (at_least(truck->cargo_alpha, 1)) {
        // The truck drives off by itself.
        child.lift(stick_finger);
        return;
    }
    if (!child.is_holding(stick_finger)) {
        const Rect view = world.camera.view();
        child.hold(stick_finger, Vec2{view.left, view.bottom} + stick_place);
        child.wait(2);
        return;
    }

    // Along the way's legs, then into the pile until it is gone, then on to the truck.
    const Way& way = ways[std::clamp(builder->lvl, 0, 1)];
    if (!memory.loaded && at_most(pile->alpha, 0)) {
        memory.loaded = true;
        memory.leg = 0;
    }
    const std::vector<Vec2>& legs = memory.loaded ? way.to_truck : way.to_pile;
    while (memory.leg < legs.size() && distance(dozer->position, legs[memory.leg]) < arrived)
        ++memory.leg;
    const Vec2 goal =
        memory.leg < legs.size() ? legs[memory.leg] : (memory.loaded ? truck->position : pile->position);
    double heading = direction(dozer->position, goal);

    // Scooping and tipping move the load, not the bulldozer: that is getting somewhere too.
    const double work = pile->alpha + truck->cargo_alpha;
    if (memory.detour > 0) {
        --memory.detour;
        heading += memory.detour_side;
    } else if (distance(dozer->position, memory.seen) > stuck_within || work != memory.work) {
        memory.seen = dozer->position;
        memory.work = work;
        memory.still = 0;
    } else if (++memory.still >= stuck_after) {
        // Caught: off to one side for a while, the other side the next time.
        memory.detour = detour_length;
        memory.detour_side = -memory.detour_side;
        memory.still = 0;
    }
    child.slide(stick_finger, stick->pressed_xy + polar(lean, heading));
}
