/*
 * Checks the vehicles' skeletons against what scenes rely on: names that must exist, and bones
 * that must rest at certain places. The names come from a table with one row per vehicle, plus a
 * few that all rigs share. Both tests get their skeletons from the fixture, which builds a new one
 * per call, so poses and skins set on one don't carry over to another.
 */
#include "pilot/pilot.h"
#include "platform/graphics/sprites.h"
#include "platform/skeleton/skeleton.h"

#include <gmock/gmock.h>

namespace {

using Names = std::vector<std::string_view>;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// What scenes ask of a rig by name, besides "idle_0", "action_0" and "skin_1".
struct Demands {
    // The empty defaults let a row of the table name just the lists it needs.
    Names animations = {};
    Names skins = {};
    Names bones = {};
    Names slots = {};
};

// Rows stand in the order of Vehicle, by which they are looked up; moving one would check a rig
// against another's names. The last three are empty, so those rigs answer for the shared names
// alone.
const ByVehicle<Demands> demands{{
    {.animations = {"idle_1", "action_1", "action_2", "action_3"},
     .bones = {"bone2", "exhaust", "bone14", "bone10"},
     .slots = {"curcle_1", "curcle_2"}},
    {.animations = {"idle_1", "action_1", "idle_2"},
     .bones = {"bone3", "exhaust", "bone9"},
     .slots = {"strela_1", "strela_2", "glass", "glass_1", "Arm_1", "Arm_2", "Body", "Head"}},
    {.animations = {"idle_1", "action_1"},
     .bones = {"truck_5", "special_for_you_1", "special_for_you_3"},
     .slots = {"truck_4", "truck_11", "truck_13", "truck_14", "blick_5", "blick_6", "blick_7", "blick_8",
               "blick_9", "blick_10"}},
    {.animations = {"idle_1", "action_1", "idle_2", "action_2"},
     .skins = {"skin_2"},
     .bones = {"aer_7", "exhaust", "aer_11"},
     .slots = {"aer_5"}},
    {.animations = {"idle_1", "action_1", "idle_2", "action_2"},
     .bones = {"bone6", "exhaust", "6_hand"},
     .slots = {"shadow", "2_wheel_1", "2_wheel_2", "blick_1", "blick_2", "blick_3", "blick_4"}},
    {.animations = {"idle_1", "action_1", "idle", "action"}, .skins = {"glass"}, .bones = {"loader_part_2"}},
    {.animations = {"idle_1", "action_1", "idle", "action", "action2"},
     .skins = {"glass"},
     .bones = {"bone", "bone2"}},
    {},
    {},
    {},
}};

class Rigs : public testing::Test {
protected:
    Skeleton rig(Vehicle vehicle) const {
        return {pilot.game().sprites().skeleton_data(carArrayAnim[vehicle]), pilot.game().log()};
    }

    Pilot pilot;
};

TEST_F(Rigs, HaveEveryNameThatScenesAskFor) {
    for (int index = 0; index < vehicle_count; ++index) {
        SCOPED_TRACE(event[vehicle_at(index)]);
        const Demands& asked = demands[vehicle_at(index)];
        Skeleton skeleton = rig(vehicle_at(index));
        for (const Names& animations : {Names{"idle_0", "action_0"}, asked.animations})
            for (const std::string_view animation : animations)
                EXPECT_TRUE(skeleton.has_animation(animation)) << animation;
        for (const Names& skins : {Names{"skin_1"}, asked.skins}) {
            for (const std::string_view skin : skins) {
                // The skin is set and then read back: the name counts as present if the skeleton
                // reports it as its current skin.
                skeleton.set_skin(skin);
                EXPECT_EQ(skeleton.skin(), skin);
            }
        }
        // A rig may have more names than asked for, and an empty list of demands passes for any
        // rig.
        EXPECT_THAT(skeleton.bone_names(), IsSupersetOf(asked.bones));
        EXPECT_THAT(skeleton.slot_names(), IsSupersetOf(asked.slots));
    }
}

TEST_F(Rigs, RestWhereScenesExpectThem) {
    constexpr double slack = 1;
    EXPECT_LT(distance(rig(Vehicle::destroyer).bone_position("bone9", {}), {-212, -250}), slack);
    // Facing right, as it drives, the level truck's nose points straight ahead.
    EXPECT_NEAR(rig(Vehicle::truck).bone_up_angle("special_for_you_1", {.scale = {-1, 1}}), 0, slack);
    // Taken without its sign because 180 and -180 degrees are the same direction; -179.5 passes
    // just as 179.5 does.
    EXPECT_NEAR(std::abs(rig(Vehicle::tractor).local("loader_part_2").angle), 180, slack);
    EXPECT_NEAR(rig(Vehicle::air_platform).local("aer_11").position.y, 102.54, slack);

    Skeleton loader = rig(Vehicle::loader);
    // The hand is measured in the pose of this animation, so playing it has to come before the
    // measurement.
    loader.play("idle_0");
    EXPECT_LT(distance(loader.bone_position("6_hand", {}), {-108, 50}), slack);

    // The repair break turns the saws itself.
    Skeleton mulcher = rig(Vehicle::mulcher);
    mulcher.play("idle_0");
    for (const std::string_view saw : {"bone14", "bone10"}) {
        const double rest = mulcher.local(saw).angle;
        // The angle must stay exactly equal, without slack: if the idle animation moved a saw, it
        // would interfere with the turning done by the scene. The second saw's rest is read after
        // the first advance and compared after the second, at 17 and 34.
        mulcher.advance(17);
        EXPECT_EQ(mulcher.local(saw).angle, rest);
    }
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

} // namespace
