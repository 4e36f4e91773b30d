/*
 * One class services three muddy vehicles, and a constant row of data for each holds what differs
 * between them. On creation it spreads branches and mud blobs over the body and carries them along
 * as riders. Taps take the branches off; when that debris has gone, the slider brings in the
 * blower that was put on it at arrival. Branches report back to the vehicle, which counts them,
 * and begin_washing lays the mask that the row names.
 */
#include "stages/service/muddy_scenario.h"

#include "assets/stages/service.h"
#include "frame/touch/blocker.h"
#include "platform/graphics/painter.h"
#include "stages/service/bucket.h"
#include "stages/service/cleaning_mask.h"
#include "stages/service/dirt.h"
#include "stages/service/service_stage.h"
#include "stages/service/wash_tools.h"

#include <cmath>

struct MuddyVehicle {
    Vehicle kind;
    ServiceScenario::Traits traits;
    std::string_view follow_bone;
    std::array<Smear, 3> branches;
    std::array<Smear, 4> blobs;
    // A plain function pointer lets a constant row choose a mask type, which is a template
    // argument of `lay`.
    void (*lay_mask)(WashedScenario& car, Vec2 at, double depth);
    Vec2 mask_offset{};
};

namespace {

constexpr double branches_in_front = 2; ///< of the mud too, since they are taken off first

template <class Mask>
void lay(WashedScenario& car, Vec2 at, double depth) {
    car.create<Mask>(at, depth, car);
}

// For the roller, engine_like names its own kind, so it changes the sound of the tractor alone.
constexpr ServiceScenario::Traits playground_vehicle(Scene mini_game) {
    return {.mini_game = mini_game,
            .engine_like = Vehicle::roller,
            .driving_animation = "action",
            .standing_animation = "idle",
            .skin = "glass",
            .scale = 0.72};
}

// clang-format off
constexpr MuddyVehicle mulcher{
    Vehicle::mulcher,
    {.mini_game = rm_mulcher_minigame},
    "bone2",
    {{{spr_servBranch, {-245, -82}}, {spr_servBranch2, {-10, -205}, -15}, {spr_servBranch3, {100, -100}}}},
    {{{spr_bigDirt1, {-200, 75}}, {spr_bigDirt2, {140, -35}}, {spr_bigDirt3, {-83, -20}}, {spr_bigDirt4, {-20, -167}}}},
    lay<obj_srvMul>, {0, -23},
};

constexpr MuddyVehicle roller{
    Vehicle::roller,
    playground_vehicle(rm_minigame_road_roller),
    "bone2",
    {{{spr_servBranch, {-150, -40}}, {spr_servBranch2, {62, -110}, -15}, {spr_servBranch3, {160, -55}}}},
    {{{spr_bigDirt1, {-160, -25}}, {spr_bigDirt2, {155, -95}}, {spr_bigDirt3, {52, -80}}, {spr_bigDirt4, {-28, -13}}}},
    lay<obj_srvRollerMask>,
};

constexpr MuddyVehicle tractor{
    Vehicle::tractor,
    playground_vehicle(rm_tractor_minigame),
    "loader_part_2",
    {{{spr_servBranch, {-198, 80}}, {spr_servBranch2, {-20, 52}, -15}, {spr_servBranch3, {131, -26}}}},
    {{{spr_bigDirt1, {-185, 120}}, {spr_bigDirt4, {135, -135}}, {spr_bigDirt3, {52, 84}}, {spr_bigDirt4, {-28, -11}}}},
    lay<obj_srvTractorMask>,
};
// clang-format on

template <class T>
T* any_one(const World& world, Random& random) {
    // The max keeps the bound from falling below zero when there is no T; `first` then finds
    // nothing and the result is null. With skip at 1, the first object lowers it to 0 and the
    // second is taken.
    int skip = random.whole(std::max(0, world.count<T>() - 1));
    return world.first<T>([&](const T&) { return skip-- == 0; });
}

} // namespace

obj_servMulch::obj_servMulch(const Birth& birth) : obj_servMulch(birth, mulcher) {}
obj_servTractor::obj_servTractor(const Birth& birth) : obj_servMulch(birth, tractor) {}
obj_servRoller::obj_servRoller(const Birth& birth) : obj_servMulch(birth, roller) {}

// Just a reference to the row is kept, so a row must outlive its vehicle, as the constants above
// do.
obj_servMulch::obj_servMulch(const Birth& birth, const MuddyVehicle& row)
    : WashedScenario(birth, row.kind, row.traits, row.follow_bone, row.blobs), row(row) {}

void obj_servMulch::on_create() {
    // With the vehicle at depth -2, branches lie at -4 and blobs at -3, so a branch covers the mud
    // it overlaps.
    for (const Smear& twig : row.branches) {
        Branch& branch =
            create<Branch>(anchor() + twig.offset, depth - branches_in_front, *this, twig.sprite);
        branch.angle = twig.angle;
        riders.push_back({branch, twig.offset});
    }
    for (const Smear& blob : row.blobs)
        riders.push_back(
            {create<obj_servDirt>(anchor() + blob.offset, depth - 1, *this, blob.sprite), blob.offset});
}

void obj_servMulch::on_late_step() {
    for (const Rider& rider : riders) {
        // A branch that has left the vehicle is skipped, or it would be pulled back from its
        // flight in every frame. For a blob the cast gives null, so it rides for as long as it
        // exists.
        const auto* branch = dynamic_cast<const Branch*>(rider.entity.get());
        if (rider.entity && (!branch || branch->on_vehicle()))
            rider.entity->position = anchor() + rider.offset;
    }
}

void obj_servMulch::on_arrived() {
    put_on_slider<AirBlower>(world());
}

void obj_servMulch::on_branch_taken() {
    hint.restart();
    if (++branch_del == 1)
        send_service_step(game(), "branch_tap_first");
    if (branch_del == std::ssize(row.branches))
        send_service_step(game(), "branch_tap_last");
}

void obj_servMulch::on_debris_cleared() {
    tool_slider(world()).slide_in();
    send_bucket_away(world());
}

void obj_servMulch::on_blob_blown_off() {
    if (++dirt_del == 1)
        send_service_step(game(), "blowoff_first");
    if (dirt_del == std::ssize(row.blobs))
        send_service_step(game(), "blowoff_last");
}

void obj_servMulch::begin_washing() {
    // The slider is made at depth -5, which puts the mask at -6, in front of it.
    row.lay_mask(*this, position + row.mask_offset, tool_slider(world()).depth - 1);
}

void obj_servMulch::show_hint() {
    if (const Branch* branch = any_one<Branch>(world(), random()))
        return hint_tap(branch->position);
    obj_srvItem* tool = world().first<obj_srvItem>();
    if (!tool)
        return;
    if (const obj_servDirt* blob = any_one<obj_servDirt>(world(), random()))
        hint_drag(*tool, {blob->blowing_place()});
    else
        hint_scrub(*tool);
}

void Branch::on_touch_down() {
    obj_servMulch* muddy = world().first<obj_servMulch>();
    // `taken` makes a branch count once, however many touches reach it; a second count would send
    // the last-branch report too early.
    if (taken || !muddy || world().exists<obj_block>())
        return;
    taken = true;
    throw_away();
    muddy->on_branch_taken();
}

void Branch::on_draw(Painter& painter) {
    if (!on_vehicle())
        return draw_self(painter);
    // Its leaves rustle while it is stuck on the vehicle.
    Look rustling = look();
    // Swings 2.5 either way in 1.8 seconds, so a branch at -15 moves between -17.5 and -12.5. The
    // height shifts the phase, a full turn per 131 units, so branches at different heights don't
    // sway as one. The swing goes into a copy of the look and leaves the branch's own angle alone.
    rustling.angle += 2.5 * std::sin(2 * pi * (++rustle / double(seconds(1.8)) + position.y / 131));
    painter.sprite(sprite(), position, rustling);
}
