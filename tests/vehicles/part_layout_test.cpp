/*
 * Checks that the parts of a vehicle, painted at their offsets, look like its skeleton at rest,
 * and that a damaged table leaves the game playable. The first test puts one Picture in an empty
 * scene and swaps its paint function between shots: first the skeleton, then the parts for each
 * difficulty. The second starts the game on a package with a spoilt truck table.
 */
#include "damaged_package.h"
#include "pilot/pilot.h"
#include "platform/device/window.h"
#include "platform/graphics/graphics.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/easel.h"
#include "vehicles/part_layout.h"

#include <gtest/gtest.h>

namespace {

constexpr Scene easel{"easel"};
constexpr Vec2 easel_size{1000, 800};
constexpr std::string_view driver_slots[] = {"Arm_1", "Arm_2", "Body", "Head"};

// Takes the layout by value because it sorts the rows. Greater depths are painted first and so end
// up underneath; the stable sort keeps rows of equal depth in table order. A row at (-27, 9) lands
// at (473, 409) on this easel.
void paint_parts(Painter& painter, const Sprites& sprites, PartLayout layout) {
    constexpr int wheel_shine_frame = 3;
    std::ranges::stable_sort(layout.partall, std::greater{}, &PartRow::depth);
    // Frame 3 goes over frame 0, but just for sprites with at least four frames.
    for (const PartRow& row : layout.partall)
        for (const double frame : {0, wheel_shine_frame})
            if (frame < sprites.frame_count(row.sprite))
                painter.sprite(row.sprite, easel_size / 2 + row.offset, {.frame = frame});
}

TEST(PartLayouts, TheAssembledPartsCoincideWithTheSkeletonsFirstFrame) {
    Pilot pilot({.display = easel_size});
    pilot.world().define_scene(easel, easel_size, [] {});
    pilot.go_to(easel);
    Picture& picture = pilot.world().create<Picture>();
    for (int index = 0; index < vehicle_count; ++index) {
        const Vehicle vehicle = vehicle_at(index);
        Skeleton skeleton(pilot.game().sprites().skeleton_data(carArrayAnim[vehicle]), pilot.game().log());
        skeleton.play("idle_0");
        // The shadow is no part, and the driver gets in when all is done.
        for (const std::string_view slot : skeleton.slot_names())
            if (slot == "shadow" || std::ranges::count(driver_slots, slot) > 0)
                skeleton.empty_slot(slot);
        // Holds the skeleton by reference, so the shot must be taken before this round of the loop
        // ends.
        picture.paint = [&](Painter& painter) { painter.skeleton(skeleton, easel_size / 2); };
        const Image whole = pilot.shot();

        for (const Difficulty level : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
            picture.paint = [&](Painter& painter) {
                paint_parts(painter, pilot.game().sprites(),
                            scr_returnDifStruct(pilot.game(), vehicle, level));
            };
            // The share is of covered pixels, not of the whole easel: with 200,000 covered, fewer
            // than 600 may differ.
            EXPECT_LT(share_that_differs(whole, pilot.shot(), colours::white), 0.003)
                << event[vehicle] << ", level " << int(level);
        }
    }
}

TEST(PartLayouts, ADamagedTableGivesAVehicleOfNoPartsThatTheStoryPassesOver) {
    // The first text is well-formed JSON with values of the wrong types; the second breaks off in
    // the middle.
    for (const char* bytes : {"{\"levels\": [1, \"x\", {\"partall\": 3}]}", "{\"levels\""}) {
        const DamagedPackage package(executable_folder() + "/package",
                                     {{"tables/vehicles/truck.json", bytes}});
        Pilot pilot({.package_folder = package.folder()});
        pilot.go_to(rm_assamble, Vehicle::truck);
        EXPECT_TRUE(scr_returnStruct(pilot.game(), Vehicle::truck).partall.empty());
        EXPECT_GE(pilot.count_logged(Log::Kind::debug, "truck.json has no parts"), 1);
        // An empty layout must not hold up the game: it has to get from the assembly to the gas
        // station within the time given.
        EXPECT_TRUE(pilot.play(seconds(60), rm_gasStation)) << bytes;
    }
}

} // namespace
