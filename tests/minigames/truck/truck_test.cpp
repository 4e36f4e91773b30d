#include "assets/minigames/truck.h"
#include "frame/ads/ad_curtain.h"
#include "frame/ads/mediation.h"
#include "frame/dialogs/home_button.h"
#include "frame/scenes/scene_change.h"
#include "minigames/truck/cargo.h"
#include "minigames/truck/controls.h"
#include "minigames/truck/course.h"
#include "minigames/truck/frames.h"
#include "minigames/truck/moving.h"
#include "minigames/truck/truck.h"
#include "minigames/truck/truck_game.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"
#include "platform/storage/package.h"
#include "platform/storage/storage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

constexpr int truck_icon = 3; ///< the truck's entry on the map's road

struct TruckVisit {
    Difficulty difficulty;
    std::uint64_t seed;
    Vec2 display;
};

class Truck : public testing::Test {
protected:
    explicit Truck(RuntimeOptions options = {.services_file = example_services()}) : pilot(options) {}

    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    World& world() { return pilot.world(); }
    RunState& state() { return pilot.game().state(); }
    obj_truck_pltf_car& truck() { return *world().first<obj_truck_pltf_car>(); }
    obj_truck_pltf_controller& controller() { return *world().first<obj_truck_pltf_controller>(); }
    int sent(std::string_view text) const { return pilot.count_logged(analytics, text); }

    /// Once the remote prediction of the difficulty has come, which would override it.
    void set_difficulty(Difficulty difficulty) {
        pilot.go_to(rm_new_menu);
        pilot.step(seconds(12));
        pilot.set("dif_lvl", int(difficulty));
    }

    void start(Difficulty difficulty, bool endless = false) {
        set_difficulty(difficulty);
        state().start_pressed_menu_btn_index = truck_icon;
        pilot.go_to(rm_truck_minigame, Vehicle::truck, endless);
        ASSERT_TRUE(pilot.step_until([&] { return world().exists<obj_truck_pltf_car>(); }, seconds(5)));
    }

    /// Lets the truck settle where it stands.
    void settle() { pilot.step(seconds(2)); }

    Pilot pilot;
};

class TruckRun : public testing::TestWithParam<TruckVisit> {};

/// Enters the course on a level, once the remote prediction of the difficulty has come, which would
/// override it; true once the truck stands in it.
[[nodiscard]] bool enter_course(Pilot& pilot, Difficulty difficulty, bool endless = false) {
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(difficulty));
    pilot.go_to(rm_truck_minigame, Vehicle::truck, endless);
    return pilot.step_until([&] { return pilot.world().exists<obj_truck_pltf_car>(); }, seconds(5));
}

/// The frames of a course in the order they are built.
std::vector<std::string> kinds_of(const Course& course) {
    static const std::map<std::string, std::string, std::less<>> letters{
        {"obj_truck_platdorm_static", "B"},         {"obj_truck_platform_static_angle", "A"},
        {"obj_truck_platform_up_down_static", "U"}, {"obj_truck_platform_left_right_static", "L"},
        {"obj_truck_platform_rotated_static", "R"}, {"obj_truck_platform_diagonal_static", "D"}};
    std::vector<std::string> kinds;
    for (const Value& record : course.records) {
        std::string kind = letters.at(record[0].text());
        if (kind == "A" && record[4].whole() > 0)
            kind += std::to_string(record[4].whole());
        if (kind == "B" && record[3].text() == "spr_platform_full_static_2")
            kind = "B2";
        kinds.push_back(kind);
    }
    return kinds;
}

std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char letter : text) {
        if (letter == ' ') {
            words.push_back(std::exchange(word, {}));
        } else {
            word += letter;
        }
    }
    words.push_back(word);
    return words;
}

} // namespace

TEST_F(Truck, TheCatalogueHoldsTheTwelveCoursesInTheirOrderAndShape) {
    const CourseCatalogue catalogue = read_catalogue(pilot.game().package().read_json(courses_table));
    ASSERT_EQ(catalogue.size(), 12);
    const std::string_view orders[] = {
        "B U D A A A A1 A2 A R A L D A D A R A D D A L D L A R R A A A1 A2 A L U B",
        "B D U A L R A A A A A1 A2 A U D R A A R L D L L A R U B",
        "B U D U L L D A A A A U L D D D A A A A A A R R R U A A A A A A U B",
        "B L L L A A A A A A B2 D L L D A A A A A L A L A A A A L U A A D L U U U L B",
        "B D L D L D U L L A A L D A R U R U R U L D A A A A A U L B",
        "B A A A D D D L U A A D A R L R L D R A D D D D A A A A B",
        "B D A U L R A R A U D U D A A A A U L D U D A R A D D R A A U B",
        "B D A A A A A U A A A L L U A A A A R D R L D D U A R R D U A R U B",
        "B A A U A R R A R A R L D D A R A A A A U U D D A L U A A A B",
        "B U D A A A R A L D A D A R A D D A L D R A A B",
        "B D U A A A U A D R A L D L D A A U B",
        "B A U A R R A U D D A R A A U U D A L D U B"};
    const double closing[] = {21944.5, 16558.5, 18148.5, 18720.5, 17405.5, 17960,
                              17472.5, 17820.5, 17755,   13889,   10668.5, 11505};
    const int decorations[] = {68, 47, 55, 52, 54, 52, 49, 52, 61, 42, 33, 33};
    int records = 0;
    int decor = 0;
    for (int c = 0; c < 12; ++c) {
        const Course& course = catalogue.platforms_patterns[c];
        EXPECT_EQ(kinds_of(course), split(orders[c])) << c;
        records += int(course.records.size());
        decor += int(course.decorations.size());
        EXPECT_EQ(int(course.decorations.size()), decorations[c]);
        EXPECT_EQ(course.records.front()[1].number(), 324.5);
        EXPECT_EQ(course.records.front()[2].number(), 393);
        EXPECT_EQ(course.records.back()[1].number(), closing[c]);
        EXPECT_EQ(course.records.back()[2].number(), 393);
        for (const CourseDecoration& d : course.decorations) {
            EXPECT_EQ(std::fmod(d.x, 10), 0);
            EXPECT_EQ(std::fmod(d.y, 10), 0);
            EXPECT_TRUE(d.y >= 960 && d.y <= 1120) << d.y;
        }
        double previous_x = 0;
        for (std::size_t r = 0; r < course.records.size(); ++r) {
            const Value& record = course.records[r];
            const std::string type = record[0].text();
            const double x = record[1].number();
            // Course 0's fixed rail (11) and diagonal lift (14) leave the climb between them standing 2027
            // past the rail's start; the final stretch then follows the nearest frame ahead.
            if (c != 0 || r != 12) {
                EXPECT_LT(x - previous_x, 2000) << c << " " << r;
            }
            previous_x = x;
            if (type == "obj_truck_platform_up_down_static" || type == "obj_truck_platform_rotated_static") {
                EXPECT_EQ(record[2].number(), 1000);
            }
            if (type == "obj_truck_platform_left_right_static") {
                EXPECT_NEAR(record[3].number(), x + 190, 0.02);
            }
            if (type == "obj_truck_platform_diagonal_static") {
                const double d = record[5].number();
                EXPECT_NEAR(record[3][0].number(), x - 230 * d, 0.02);
                EXPECT_NEAR(record[3][1].number(), record[2].number() + 7, 0.02);
                EXPECT_NEAR(record[4][0].number(), x - 474 * d, 0.02);
                EXPECT_NEAR(record[4][1].number(), record[2].number() + 118, 0.02);
            }
            // The chasm: a ramp at 14.32 degrees, a gap of 549 and a drop of 153 to the block after it.
            if (type == "obj_truck_platform_static_angle" && record[4].whole() == 1) {
                EXPECT_EQ(record[3].number(), -14.32);
                const Value& after = course.records[r + 1];
                const double a = 14.32 * std::numbers::pi / 180;
                EXPECT_NEAR(after[1].number() - (x + 458 * std::cos(a)), 549, 1);
                EXPECT_NEAR(after[2].number() - (record[2].number() - 458 * std::sin(a)), 153, 1);
                EXPECT_EQ(after[4].whole(), 2);
            }
        }
    }
    EXPECT_EQ(records, 355);
    EXPECT_EQ(decor, 598);

    // The rows that the courses hold as they stand.
    const Course& first = catalogue.platforms_patterns[0];
    const std::tuple<int, std::size_t, Value> rows[] = {
        {0, 1, Value::List{"obj_truck_platform_up_down_static", 823.5, 1000, -607, -303}},
        {0, 2,
         Value::List{"obj_truck_platform_diagonal_static", 1647, 579, Value::List{1417, 586},
                     Value::List{1173, 697}, 1}},
        {0, 3, Value::List{"obj_truck_platform_static_angle", 1696, 579, -5.13, 0}},
        {0, 6, Value::List{"obj_truck_platform_static_angle", 3197.48, 608.08, -14.32, 1}},
        {0, 7, Value::List{"obj_truck_platform_static_angle", 4190, 648, -353.58, 2}},
        {0, 9, Value::List{"obj_truck_platform_rotated_static", 5381.62, 1000, -299.76, 179.94, 61.15, 0.59}},
        {0, 11, Value::List{"obj_truck_platform_left_right_static", 6056.02, 595.13, 6246.02, 7241, 2.19}},
        {0, 14,
         Value::List{"obj_truck_platform_diagonal_static", 8640, 477.13, Value::List{8870, 484.13},
                     Value::List{9114, 595.13}, -1}},
        {3, 10, Value::List{"obj_truck_platdorm_static", 4575, 539, "spr_platform_full_static_2"}},
        {0, 34, Value::List{"obj_truck_platdorm_static", 21944.5, 393, "spr_platform_full_static_1"}}};
    for (const auto& [c, index, row] : rows)
        EXPECT_EQ(catalogue.platforms_patterns[c].records[index].json(), row.json()) << c << " " << index;
    const auto shelf = [](const CourseDecoration& d) { return std::tuple{d.x, d.y, d.sprite, d.depth}; };
    std::vector<std::tuple<double, double, std::string, double>> shelves;
    for (const CourseDecoration& d : first.decorations)
        shelves.push_back(shelf(d));
    EXPECT_THAT(shelves,
                testing::IsSupersetOf({std::tuple{640.0, 1110.0, std::string("spr_shelves_0"), -10.0},
                                       std::tuple{1210.0, 970.0, std::string("spr_shelves_3"), 10.0},
                                       std::tuple{1130.0, 1000.0, std::string("spr_shelves_box_1"), 8.0}}));

    // Behind the platforms, between them, in front of the truck, and a few at depths of their own.
    std::map<int, int> depths;
    for (const Course& course : catalogue.platforms_patterns)
        for (const CourseDecoration& d : course.decorations)
            ++depths[d.depth == 10 || d.depth == 8 || d.depth == -10 ? int(d.depth) : 0];
    EXPECT_EQ(depths, (std::map<int, int>{{-10, 141}, {0, 21}, {8, 111}, {10, 325}}));
}

// Wherever a rope lift stands along the hall, its gantry's rods hang clear of the nearest ceiling lamp,
// beside its shade rather than behind it, and on the gantry's bar.
TEST_F(Truck, ARopeLiftsRodsHangClearOfTheCeilingLamps) {
    start(Difficulty::medium);
    auto& lift = world().create<obj_truck_platform_up_down_static>({0, 0}, 3);
    constexpr double shade_and_rod = 50 + 12 + 8; // half the shade, half a rod, and a gap between
    constexpr double bar_end = 194 - 12;
    const double lamp = nearest_lamp_x(5000);
    EXPECT_EQ(std::fmod(lamp + 1700, 680), 0);
    for (double offset = -300; offset <= 300; offset += 3) {
        lift.position.x = lamp + offset;
        const double reach = lift.rod_reach();
        ASSERT_LE(reach, bar_end) << "at " << offset;
        ASSERT_GT(reach, 0) << "at " << offset;
        for (const double rod : {lift.position.x - reach, lift.position.x + reach})
            ASSERT_GE(std::abs(rod - lamp), shade_and_rod) << "a rod at " << rod - lamp << " from the lamp";
    }
    lift.position.x = lamp + 340; // halfway between two lamps
    EXPECT_EQ(lift.rod_reach(), obj_truck_platform_up_down_static::hanger_reach);
}

TEST_F(Truck, FramesPrintTheirRecordsAndChainTheNextFrameToTheirEnd) {
    start(Difficulty::medium);
    const double last_x = controller().last_x;
    auto& block = world().create<obj_truck_platdorm_static>({324.5, 393}, 3);
    block.init_object(Value::List{"obj_truck_platdorm_static", 324.5, 393, "spr_platform_full_static_1"}, 0);
    EXPECT_EQ(block.get_object_data(), "[obj_truck_platdorm_static,324.5,393,spr_platform_full_static_1],");
    EXPECT_NEAR(block.get_right_top_position().x, 649, 0.01);
    EXPECT_NEAR(block.get_right_top_position().y, 393, 0.01);

    auto& ramp = world().create<obj_truck_platform_static_angle>({0, 0}, 3);
    ramp.init_object(Value::List{"obj_truck_platform_static_angle", 3197.48, 608.08, -14.32, 1}, 100);
    EXPECT_EQ(ramp.type_chasm, 1);
    // The printed slanted block has no chasm field.
    EXPECT_THAT(ramp.get_object_data(),
                testing::StartsWith("[obj_truck_platform_static_angle,3297.48,608.08,"));
    const std::string printed = ramp.get_object_data();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), ','), 4);
    EXPECT_NEAR(ramp.get_right_top_position().x, 3297.48 + 443.77, 0.1);
    EXPECT_NEAR(ramp.get_right_top_position().y, 608.08 - 113.29, 0.1);

    auto& lift = world().create<obj_truck_platform_up_down_static>({0, 0}, 3);
    lift.init_object(Value::List{"obj_truck_platform_up_down_static", 823.5, 1000, -607, -303}, 0);
    EXPECT_EQ(lift.get_right_top_position(), (Vec2{823.5 + 174.5, 697}));

    auto& diagonal = world().create<obj_truck_platform_diagonal_static>({0, 0}, 3);
    const Value record = Value::List{"obj_truck_platform_diagonal_static",
                                     8640,
                                     477.13,
                                     Value::List{8870, 484.13},
                                     Value::List{9114, 595.13},
                                     -1};
    diagonal.init_object(record, 1000);
    EXPECT_NEAR(diagonal.min_pos.x, 10114, 0.01);
    EXPECT_NEAR(diagonal.get_right_top_position().x, 9640 + 649, 0.01);
    EXPECT_NEAR(diagonal.get_right_top_position().y, 477.13 + 118, 0.01);
    // The catalogue's own numbers stay unshifted.
    EXPECT_EQ(record[4][0].number(), 9114);
    EXPECT_EQ(controller().last_x, last_x);
}

TEST_F(Truck, ADiagonalPartSentBackStandsWhereItsTravelStarts) {
    start(Difficulty::medium);
    // Sent back at a respawn, it must not jump there a step later and carry the truck off at that speed.
    for (const int way : {1, -1}) {
        auto& diagonal = world().create<obj_truck_platform_diagonal_static>({0, 0}, 3);
        diagonal.init_object(Value::List{"obj_truck_platform_diagonal_static", 8640, 477.13,
                                         Value::List{8870, 484.13}, Value::List{9114, 595.13}, way},
                             0);
        diagonal.move_pos = 0.5;
        diagonal.set_start_position();
        const double travel = distance(diagonal.max_pos, diagonal.min_pos);
        EXPECT_LT(distance(diagonal.platform->body.position(), diagonal.start_of_travel()), 0.02 * travel)
            << way;
    }
}

TEST_F(Truck, TheHallsLampsHangBehindTheHomeButtonAsTheyScrollPastIt) {
    start(Difficulty::medium);
    auto* controller = world().first<obj_truck_pltf_controller>();
    ASSERT_NE(controller, nullptr);
    for (int strip = 0; strip < 4; ++strip)
        controller->lay_background_strip();
    const auto* home = world().first<obj_home_btn>();
    ASSERT_NE(home, nullptr);
    // They hang every 680 from -1700, one for every step of the hall that has been laid.
    std::vector<double> lamps;
    for (const auto& lamp : world().all<obj_truck_hall_lamp>()) {
        EXPECT_GT(lamp.depth, home->depth);
        EXPECT_DOUBLE_EQ(lamp.position.y, 17);
        lamps.push_back(lamp.position.x);
    }
    std::ranges::sort(lamps);
    ASSERT_GT(lamps.size(), 4u);
    for (std::size_t i = 0; i < lamps.size(); ++i)
        EXPECT_DOUBLE_EQ(lamps[i], -1700 + 680.0 * double(i));
    EXPECT_GE(lamps.back(), controller->last_x_create_bg - 680);
    EXPECT_LT(lamps.back(), controller->last_x_create_bg);
}

TEST_F(Truck, CoursesFollowOneAnotherByDifficultyAndNeverRepeatOnMedium) {
    start(Difficulty::medium);
    for (int i = 0; i < 20; ++i)
        controller().create_game_platforms();
    const auto& built = controller().built_courses;
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_TRUE(built[i] >= 0 && built[i] <= 8);
        if (i > 0) {
            EXPECT_NE(built[i], built[i - 1]);
        }
    }
}

// The first truck course ever entered reports every event of it, its entry included, as the first task,
// and the next one as any task; in the first session each also goes out as its first-session twin.
TEST_F(Truck, TheFirstEntryReportsEveryEventAsTheFirstTaskAndTheNextEntryAsAnyTask) {
    const auto course_events = [&] {
        std::vector<std::string> events;
        for (const LogEntry& entry : pilot.log)
            if (entry.kind == analytics &&
                entry.value.find("racing_script\":{\"Truck\"") != std::string::npos)
                events.push_back(entry.value);
        return events;
    };
    for (const std::string_view prefix : {"1st_task", "all_task"}) {
        SCOPED_TRACE(prefix);
        pilot.log.clear();
        start(Difficulty::medium);
        pilot.step(seconds(2));
        const std::string mine = "\"" + std::string(prefix) + "\":";
        const std::vector<std::string> events = course_events();
        EXPECT_GT(events.size(), 2u);
        for (const std::string& event : events)
            EXPECT_NE(event.find(mine), std::string::npos) << event;
        EXPECT_THAT(events, testing::Contains("{\"racing_script\":{\"Truck\":{" + mine + "\"enter\"}}}"));
        EXPECT_THAT(events, testing::Contains("{\"first_sesion_racing_script\":{\"Truck\":{" + mine +
                                              "\"enter\"}}}"));
    }
}

TEST_F(Truck, TheLowLevelBuildsOnlyTheLastTwoCoursesAndItsEndlessModeTheLastThree) {
    for (const bool endless : {false, true}) {
        start(Difficulty::low, endless);
        for (int i = 0; i < 30; ++i)
            controller().create_game_platforms();
        for (const int course : controller().built_courses)
            EXPECT_TRUE(course >= (endless ? 9 : 10) && course <= 11) << course;
    }
}

// On the low level the unseen brake still takes touches, beside the big pedal and never under it: a touch
// on the big pedal drives on, one where the brake lies brakes.
TEST_F(Truck, OnTheLowLevelTheUnseenBrakeLiesBesideTheBigPedalAndEachTakesItsOwnTouches) {
    start(Difficulty::low);
    settle();
    const Rect brake = world().first<obj_truck_left_btn>()->box();
    const Rect pedal = world().first<obj_truck_right_btn>()->box();
    const bool overlap = std::max(brake.left, pedal.left) < std::min(brake.right, pedal.right) &&
                         std::max(brake.top, pedal.top) < std::min(brake.bottom, pedal.bottom);
    EXPECT_FALSE(overlap);
    EXPECT_TRUE(world().camera.view().contains(pedal));

    pilot.down(2, pilot.on_display(brake.centre()));
    pilot.step(2);
    EXPECT_TRUE(world().first<obj_truck_left_btn>()->held());
    EXPECT_FALSE(world().first<obj_truck_right_btn>()->held());
    EXPECT_TRUE(truck().dec_pressed);
    EXPECT_FALSE(truck().acc_pressed);
    pilot.up(2);
    pilot.step(2);

    const double from = truck().gear.hull.position().x;
    bool braked = false;
    pilot.down(1, pilot.on_display(pedal.centre()));
    pilot.step(1);
    EXPECT_TRUE(world().first<obj_truck_right_btn>()->held());
    EXPECT_FALSE(world().first<obj_truck_left_btn>()->held());
    for (int frame = 0; frame < seconds(3); ++frame) {
        pilot.step(1);
        braked = braked || truck().dec_pressed;
    }
    pilot.up(1);
    EXPECT_FALSE(braked);
    EXPECT_GT(truck().gear.hull.position().x - from, 300);
}

// The brake backs the truck up slowly, off the back of the first block if it is held long enough; let go,
// the accelerator still takes it on along the course.
TEST_F(Truck, TheBrakeHeldAtTheStartBacksTheTruckUpAndTheGasTakesItOnAfterwards) {
    start(Difficulty::medium);
    settle();
    const double from = truck().gear.hull.position().x;
    pilot.down(1, pilot.on_display(world().first<obj_truck_left_btn>()->box().centre()));
    pilot.step(seconds(60));
    EXPECT_LT(truck().gear.hull.position().x, from - 10) << "the brake backs the truck up";
    pilot.up(1);
    pilot.step(2);
    const double backed = truck().gear.hull.position().x;
    pilot.down(1, pilot.on_display(world().first<obj_truck_right_btn>()->box().centre()));
    pilot.step(seconds(5));
    pilot.up(1);
    EXPECT_GT(truck().gear.hull.position().x, std::max(backed, from) + 300);
}

// Left standing, the truck shows the retry button after two still seconds. A tap while it still grows does
// nothing; a tap once it has grown lifts the truck back onto its wheels, once. Shown again, it goes as soon
// as the truck drives off.
TEST_F(Truck, TheRetryButtonComesAfterTwoStillSecondsAndGoesWhenTheTruckDrivesOff) {
    using enum obj_btn_truck_retry::State;
    start(Difficulty::medium);
    auto& retry = *world().first<obj_btn_truck_retry>();
    int still = 0;
    pilot.after_frame = [&] { still = truck().gear.hull.speed() < 2 ? still + 1 : 0; };
    ASSERT_TRUE(pilot.step_until([&] { return retry.state == showing; }, seconds(10)));
    EXPECT_NEAR(still, 120, 1);
    EXPECT_EQ(retry.move_pos, 0);

    ASSERT_TRUE(pilot.step_until([&] { return retry.move_pos >= 0.3; }, 10));
    const double standing = truck().gear.hull.position().y;
    pilot.tap(retry);
    EXPECT_NEAR(truck().gear.hull.position().y, standing, 2)
        << "a tap on the growing button lifted the truck";
    ASSERT_TRUE(pilot.step_until([&] { return retry.state == nothing; }, 20));
    EXPECT_EQ(retry.move_pos, 1);
    pilot.tap(retry);
    EXPECT_LT(truck().gear.hull.position().y, standing - 100);
    EXPECT_EQ(retry.state, hiding);
    ASSERT_TRUE(pilot.step_until([&] { return retry.move_pos == 0 && retry.state == nothing; }, 20));
    EXPECT_EQ(retry.alpha, 0);

    ASSERT_TRUE(pilot.step_until([&] { return retry.state == nothing && retry.move_pos == 1; }, seconds(10)));
    pilot.step(30);
    EXPECT_EQ(retry.move_pos, 1) << "shown for as long as the truck stands";
    pilot.down(1, pilot.on_display(world().first<obj_truck_right_btn>()->box().centre()));
    ASSERT_TRUE(pilot.step_until([&] { return truck().gear.hull.speed() > 4; }, seconds(2)));
    pilot.step(1);
    EXPECT_EQ(retry.state, hiding);
    pilot.up(1);
    pilot.after_frame = {};
}

// The engine has two loops, the drive's and the idle one: each starts as the pedals change from free to
// pressed or back, and plays on for as long as they stay so, however long a finger rests.
TEST_F(Truck, EachEngineLoopStartsOnceForEveryChangeOfThePedals) {
    start(Difficulty::medium);
    settle();
    const auto starts = [&] {
        return std::pair{pilot.count_logged(sound, "snd_all_caterpillars_move"),
                         pilot.count_logged(sound, "snd_all_wheels_idle_minigame")};
    };
    const auto [driving, idling] = starts();
    EXPECT_GE(idling, 1) << "the idle loop plays from the start";
    const Vec2 gas = pilot.on_display(world().first<obj_truck_right_btn>()->box().centre());
    const Vec2 brake = pilot.on_display(world().first<obj_truck_left_btn>()->box().centre());
    pilot.down(0, gas);
    pilot.step(seconds(2));
    EXPECT_EQ(starts(), std::pair(driving + 1, idling));
    pilot.up(0);
    pilot.step(seconds(2));
    EXPECT_EQ(starts(), std::pair(driving + 1, idling + 1));
    for (const Vec2 pedal : {gas, brake, gas}) {
        pilot.down(0, pedal);
        pilot.step(8);
        pilot.up(0);
        pilot.step(8);
    }
    EXPECT_EQ(starts(), std::pair(driving + 4, idling + 4));
}

TEST_F(Truck, TheBarCutsAnAmountAtOneAndDropsTheRestOfAnEaseThatIsOvertaken) {
    start(Difficulty::medium);
    auto& bar = *world().first<obj_progressBar_truck_game>();
    bar.progressAdd = 0.09;
    pilot.step(10);
    bar.progressAdd = 0.09;
    pilot.step(25);
    // The second box started from the value reached, and the rest of the first was lost.
    EXPECT_GT(bar.progress, 0.09);
    EXPECT_LT(bar.progress, 0.18 - 0.01);
    bar.progressAdd = 2;
    pilot.step(25);
    EXPECT_DOUBLE_EQ(bar.progress, 1);
    bar.progressAdd = -5;
    pilot.step(25);
    EXPECT_DOUBLE_EQ(bar.progress, 0);
}

TEST_F(Truck, TheWaitingTruckBringsTheTruckToRestFourHundredShortOfIt) {
    // A slowing approach never quite reaches 0: the last half unit counts as arrived.
    EXPECT_EQ(obj_truck_final_platforms::speed_towards(10000, 5000), 13);
    EXPECT_EQ(obj_truck_final_platforms::speed_towards(10000, 9595), 5);
    EXPECT_EQ(obj_truck_final_platforms::speed_towards(10000, 9599.7), 0);
    EXPECT_EQ(obj_truck_final_platforms::speed_towards(20000, 19700), 0);
}

TEST_F(Truck, AStandingStartOnTheRampBeforeAChasmClearsItAndTheChasmIsReportedOnce) {
    start(Difficulty::medium);
    settle();
    // The ramp, the gap and the block after it, as the catalogue lays them, ahead of the first block.
    const double x = -4000;
    auto& ramp = world().create<obj_truck_platform_static_angle>({x, 600}, 3);
    ramp.init_object(Value::List{"obj_truck_platform_static_angle", x, 600, -14.32, 1}, 0);
    const Vec2 top = ramp.get_right_top_position();
    auto& after = world().create<obj_truck_platform_static_angle>({0, 0}, 3);
    after.init_object(Value::List{"obj_truck_platform_static_angle", top.x + 549, top.y + 153, -353.58, 2},
                      0);
    auto& beyond = world().create<obj_truck_platdorm_static>({0, 0}, 3);
    beyond.init_object(Value::List{"obj_truck_platdorm_static", after.get_right_top_position().x + 324.5,
                                   std::round(after.get_right_top_position().y),
                                   "spr_platform_full_static_1"},
                       0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The truck stands on the ramp, so that a fall brings it back there.
        truck().carry_to(ramp.middle() - Vec2{0, 60});
        pilot.step(seconds(1));
        ASSERT_EQ(truck().saved_platform_for_respawn.get(), &ramp);
        truck().restore_car = true;
        pilot.step(1);
        ASSERT_NEAR(truck().gear.hull.position().x, ramp.middle().x, 1);
        pilot.down(1, pilot.on_display(world().first<obj_truck_right_btn>()->box().centre()));
        const int respawns = truck().respawns;
        const bool landed = pilot.step_until(
            [&] { return truck().all_wheels_on(after.body) || truck().all_wheels_on(beyond.body); },
            seconds(6));
        EXPECT_EQ(truck().respawns, respawns);
        pilot.up(1);
        pilot.step(2);
        EXPECT_TRUE(landed) << attempt;
        EXPECT_FALSE(truck().start_couter_restore);
    }
    // The chasm is reported as it comes in sight and once jumped, once each however often it is jumped.
    EXPECT_EQ(sent("{\"racing_script\":{\"Truck\":{\"1st_task\":{\"chasm\":\"appeared\"}}}}"), 1);
    EXPECT_EQ(sent("{\"racing_script\":{\"Truck\":{\"1st_task\":{\"chasm\":\"success\"}}}}"), 1);
}

TEST_F(Truck, AFallRespawnsStillAboveTheLastPlatformWithEveryPartBackAtItsStart) {
    start(Difficulty::hard);
    settle();
    auto* block = world().first<obj_truck_platdorm_static>();
    ASSERT_EQ(truck().saved_platform_for_respawn.get(), block);
    auto* lift = world().first<obj_truck_moving_frame>();
    ASSERT_NE(lift, nullptr);
    lift->move_speed = lift->start_speed();
    pilot.step(20);
    auto& bar = *world().first<obj_progressBar_truck_game>();
    bar.progress = 0.3;
    controller().count_boxes = 3;
    // Three boxes on the bed, then a drop to the floor.
    for (int i = 0; i < 3; ++i) {
        auto& box = world().create<obj_truck_box>(truck().position, 2);
        box.pick_up();
    }
    pilot.step(1);
    truck().carry_to({block->body.position().x + 2000, 800});
    const int before = truck().respawns;
    ASSERT_TRUE(pilot.step_until([&] { return truck().respawns > before; }, seconds(5)));
    EXPECT_NEAR(truck().gear.hull.position().y, block->body.position().y - 100, 1);
    EXPECT_EQ(lift->move_speed, 0);
    EXPECT_EQ(lift->move_pos, 0);
    EXPECT_EQ(controller().fall_counter, 1);
    EXPECT_EQ(truck().list_progress.size(), 3u - 2); // the two oldest boxes are taken
    EXPECT_EQ(controller().count_boxes, 6 - 2);
    pilot.step(30);
    EXPECT_NEAR(bar.progress, 0.3 + 3 * 0.09 - 0.1, 0.001);
    // No fling follows: the truck stands on the block.
    pilot.step(seconds(2));
    EXPECT_EQ(truck().respawns, before + 1);
    EXPECT_TRUE(truck().all_wheels_on(block->body));
}

TEST_F(Truck, ARespawnAboveAMovingPartLandsOnItsStartNotWhereItHasGone) {
    start(Difficulty::medium);
    settle();
    auto* lift = world().first<obj_truck_platform_up_down_static>();
    if (!lift)
        GTEST_SKIP() << "the first course opens with another part";
    truck().carry_to(lift->start_of_travel() + Vec2{20, -45});
    pilot.step(6);
    ASSERT_EQ(truck().saved_platform_for_respawn.get(), lift);
    ASSERT_NE(lift->move_speed, 0); // the truck's back antiwheel started it
    pilot.step(40);
    truck().restore_car = true;
    pilot.step(1);
    EXPECT_NEAR(truck().gear.hull.position().y, lift->start_of_travel().y - 100, 1);
    EXPECT_TRUE(pilot.step_until([&] { return truck().all_wheels_on(lift->platform->body); }, seconds(2)));
    EXPECT_FALSE(truck().start_couter_restore);
}

// A lift that starts down just as the truck's back wheels come onto it eases out faster than the truck
// would fall: the truck must ride down on it, every wheel that is over the part kept on it.
TEST(TruckRide, TheTruckRidesDownOnALiftThatDropsAwayUnderIt) {
    Pilot pilot(RuntimeOptions{.display = {1280, 720}, .services_file = example_services(), .seed = 5});
    pilot.go_to(rm_new_menu);
    pilot.step(720);
    pilot.set("dif_lvl", int(Difficulty::medium));
    pilot.go_to(rm_truck_minigame, Vehicle::truck);
    pilot.step(30);
    auto* lift = pilot.world().first<obj_truck_platform_up_down_static>();
    ASSERT_NE(lift, nullptr);
    ASSERT_GT(lift->move_y_bottom, lift->move_y_top) << "the first lift does not go down with this seed";
    // The child drives onto the lift, and it starts down as the back wheels have just come onto it.
    pilot.play(104);
    auto& truck = *pilot.world().first<obj_truck_pltf_car>();
    // A wheel that rides level on the part stands this far above its y.
    constexpr double riding_height = 18;
    double widest = 0;
    bool started = false;
    for (int frame = 0; frame < 90; ++frame) {
        pilot.play(1);
        started = started || lift->move_speed != 0;
        const Rect top = lift->platform->box();
        for (const obj_truck_wheel* wheel : {truck.gear.frontWheel.get(), truck.gear.backWheel.get()})
            if (wheel && wheel->position.x > top.left + 10 && wheel->position.x < top.right - 10)
                widest = std::max(widest, lift->platform->position.y - wheel->position.y - riding_height);
    }
    EXPECT_TRUE(started);
    EXPECT_LT(widest, 10);
}

// The child drives onto the rail, falls off its tray with the gas held, and lets go as the respawn puts the
// truck back on it. The tray brings the standing truck to the arm at the rail's end, its middle on the
// arm's bar and its tail over the tray, and the arm swings down and up with it. With no finger down the
// truck must be carried, on medium and hard, not left behind on the tray to tip off the bar.
TEST(TruckRide, AnUntouchedTruckAcrossARailAndAnArmIsCarriedByTheArm) {
    for (const Difficulty difficulty : {Difficulty::medium, Difficulty::hard}) {
        Pilot pilot(RuntimeOptions{.display = {1280, 720}, .seed = 3});
        pilot.step_until([&] { return start_up_is_over(pilot.game()); });
        pilot.game().state().ad_enable = false;
        pilot.set("dif_lvl", int(difficulty));
        pilot.set("random_generated_diff", 1);
        pilot.go_to(rm_truck_minigame, Vehicle::truck);
        pilot.step(20);
        ASSERT_NE(pilot.world().first<obj_truck_platform_rotated_static>(), nullptr);
        pilot.down(0, {1222, 660});
        pilot.step(204);
        pilot.up(0);
        const int falls = pilot.count_logged(Log::Kind::sound, "snd_track_foll");
        pilot.step(900);
        EXPECT_EQ(pilot.count_logged(Log::Kind::sound, "snd_track_foll"), falls) << int(difficulty);
    }
}

// The child drives on with the gas held and lets go, or never touches a pedal at all; the truck is then
// left to the course for two minutes, long past a third trip of every part near it. Each row once dropped
// the untouched truck: across the seam at a rail's far end, its front wheel caught as the tray set off, so
// it lagged the tray and was pulled off its end; rocking on a tray slowing at the arm beyond it, handed to
// the arm and back, so that it took the tray's speed twice and ran on across the gap; respawned on a
// gentle ramp, it crept back down it into the lift's shaft, and again after every respawn.
TEST(TruckRide, AnUntouchedTruckRidesThePartsItRestsOnAndNeverFalls) {
    struct Case {
        std::uint64_t seed;
        int held; ///< frames of gas before it is let go
    };
    constexpr Case cases[] = {{1, 205}, {7, 490}, {3, 205}, {3, 100}, {5, 220}, {3, 0}, {5, 0}};
    for (const Difficulty difficulty : {Difficulty::medium, Difficulty::hard})
        for (const Case& each : cases) {
            Pilot pilot(RuntimeOptions{.display = {1280, 720}, .seed = each.seed});
            pilot.step_until([&] { return start_up_is_over(pilot.game()); });
            pilot.game().state().ad_enable = false;
            pilot.set("dif_lvl", int(difficulty));
            pilot.set("random_generated_diff", int(difficulty));
            pilot.go_to(rm_truck_minigame, Vehicle::truck);
            pilot.step(20);
            if (each.held > 0) {
                pilot.down(0, {1222, 660});
                pilot.step(each.held);
                pilot.up(0);
            }
            // What the truck still has of the gas takes it on a little way.
            pilot.step(150);
            const int falls = pilot.count_logged(Log::Kind::sound, "snd_track_foll");
            pilot.step(seconds(120));
            EXPECT_EQ(pilot.count_logged(Log::Kind::sound, "snd_track_foll"), falls)
                << int(difficulty) << " seed " << each.seed << " held " << each.held;
            EXPECT_THAT(pilot.missing(), IsEmpty());
        }
}

// The model child plays and keeps its finger on the gas, so the truck drives off a shuttling part and
// falls. Once it has respawned onto the part (a rail's tray, a rope lift) every finger comes up: the
// truck, left to itself for over three minutes, must ride the part where it landed and never fall again.
// Each row was a place where a truck still driven falls again and again.
TEST(TruckRide, AnUntouchedTruckRespawnedOnAPartNeverFallsAgain) {
    struct Case {
        std::uint64_t seed;
        int played; ///< frames of the model child before the gas stays down
        bool endless;
    };
    constexpr Case cases[] = {{5, 250, false}, {11, 300, false}, {14, 300, false}, {16, 300, false},
                              {1, 300, false}, {3, 300, false},  {3, 300, true},   {3, 1800, true}};
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}})
        for (const Difficulty difficulty : {Difficulty::medium, Difficulty::hard})
            for (const Case& each : cases) {
                const auto row = testing::Message() << display.x << "x" << display.y << " level "
                                                    << int(difficulty) << " seed " << each.seed << " played "
                                                    << each.played << (each.endless ? " endless" : "");
                Pilot pilot(RuntimeOptions{.display = display, .seed = each.seed});
                pilot.step_until([&] { return start_up_is_over(pilot.game()); });
                pilot.game().state().ad_enable = each.endless;
                pilot.set("dif_lvl", int(difficulty));
                pilot.set("random_generated_diff", int(difficulty));
                pilot.go_to(rm_truck_minigame, Vehicle::truck, each.endless);
                pilot.play(each.played);
                const auto* truck = pilot.world().first<obj_truck_pltf_car>();
                ASSERT_NE(truck, nullptr) << row;
                const int respawns = truck->respawns;
                ASSERT_TRUE(pilot.step_until([&] { return truck->respawns > respawns; }, seconds(60))) << row;
                for (int finger = 0; finger < 5; ++finger)
                    pilot.up(finger);
                const int falls = pilot.count_logged(Log::Kind::sound, "snd_track_foll");
                pilot.step(6000);
                EXPECT_EQ(truck->respawns, respawns + 1) << row;
                EXPECT_EQ(pilot.count_logged(Log::Kind::sound, "snd_track_foll"), falls) << row;
                EXPECT_THAT(pilot.missing(), IsEmpty()) << row;
            }
}

// Dropped onto the start of a rail, the truck bounces clear of the part as it starts: standing with no
// pedal touched, it must still ride the part to and fro where it landed on it, and never fall off its end.
TEST(TruckRide, AStandingTruckRespawnedOnARailRidesItWhereItLanded) {
    Pilot pilot(RuntimeOptions{.services_file = example_services(), .seed = 5});
    ASSERT_TRUE(enter_course(pilot, Difficulty::medium));
    obj_truck_platform_left_right_static* rail = nullptr;
    for (auto& each : pilot.world().all<obj_truck_platform_left_right_static>())
        if (!rail || each.distance > rail->distance)
            rail = &each; // the longest rail in sight, whose part runs fastest
    ASSERT_NE(rail, nullptr) << "the first course has no rail with this seed";
    auto& truck = *pilot.world().first<obj_truck_pltf_car>();
    pilot.step(seconds(2));
    truck.carry_to(rail->start_of_travel() - Vec2{0, 45});
    pilot.step(1);
    truck.saved_platform_for_respawn = *rail;
    truck.restore_car = true;
    pilot.step(1);
    const int respawns = truck.respawns;
    ASSERT_NEAR(truck.gear.hull.position().x, rail->platform->position.x, 1);
    double furthest = 0;
    for (int frame = 0; frame < seconds(60) && truck.respawns == respawns; ++frame) {
        pilot.step(1);
        furthest = std::max(furthest, std::abs(truck.gear.hull.position().x - rail->platform->position.x));
    }
    EXPECT_EQ(truck.respawns, respawns);
    EXPECT_LT(furthest, 40);
    EXPECT_TRUE(truck.all_wheels_on(rail->platform->body));
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

// The child lets go of the gas as the truck crosses from an arm's far end to the ramp beyond it, the
// rear wheels on the arm and the front ones on the ramp. On medium the arm swings back after its pause all
// the same: the truck, dragged into the gap, comes back at the respawn, and drives on.
class TruckOnCourse0 : public Truck {
protected:
    TruckOnCourse0() : Truck({.services_file = example_services(), .seed = 5}) {}
};

TEST_F(TruckOnCourse0, AnArmSwingsBackAfterItsPauseWhileTheTruckStandsHalfOnIt) {
    start(Difficulty::medium);
    settle();
    auto* arm = world().first<obj_truck_platform_rotated_static>();
    ASSERT_NE(arm, nullptr);
    ASSERT_TRUE(arm->next_platform);
    const Body& part = arm->platform->body;
    truck().carry_to(arm->start_of_travel() - Vec2{0, 45});
    ASSERT_TRUE(pilot.step_until([&] { return arm->move_pos > 0.9 && arm->sleep_counter > 0; }, seconds(10)));
    // The pause runs from the frame the end is reached in: 59 frames are left after it.
    EXPECT_EQ(arm->sleep_counter, 59);
    ASSERT_TRUE(truck().all_wheels_on(part));
    pilot.down(1, pilot.on_display(world().first<obj_truck_right_btn>()->box().centre()));
    ASSERT_TRUE(pilot.step_until([&] { return truck().gear.hull.position().x > part.position().x + 20; },
                                 seconds(3)));
    pilot.up(1);
    ASSERT_TRUE(pilot.step_until([&] { return truck().straddles(part); }, 30));
    EXPECT_TRUE(pilot.step_until([&] { return arm->move_pos < 0.9; }, 60));
    const int respawns = truck().respawns;
    pilot.step(seconds(10));
    // At most one fall, and the truck stands on the course again.
    EXPECT_LE(truck().respawns, respawns + 1);
    EXPECT_LT(truck().gear.hull.position().y, 1000);
}

// The truck rides an arm out, and a respawn then puts it above the arm's start, where the arm is put back.
// The arm's jump back is no speed of the arm's: the truck drops in still and lands on it.
TEST_F(TruckOnCourse0, ARespawnAboveAPartThatWasPutBackDropsTheTruckInStill) {
    start(Difficulty::medium);
    settle();
    auto* arm = world().first<obj_truck_platform_rotated_static>();
    ASSERT_NE(arm, nullptr);
    truck().carry_to(arm->start_of_travel() - Vec2{0, 45});
    ASSERT_TRUE(pilot.step_until([&] { return arm->move_pos > 0.5; }, seconds(10)));
    ASSERT_EQ(truck().speed_addeded_inst.get(), arm->platform.get()) << "the arm does not carry the truck";
    truck().saved_platform_for_respawn = *arm;
    truck().restore_car = true;
    const int respawns = truck().respawns + 1;
    double fastest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        pilot.step(1);
        fastest = std::max(fastest, std::abs(truck().speed_x()));
    }
    EXPECT_EQ(truck().respawns, respawns);
    EXPECT_LT(fastest, 2);
}

// The low level holds the truck on a moving part only while it is on that part. A truck that came off a part
// that still moves, onto pieces none of which has all its wheels, such as the seam between two of them, kept
// the part as the one it last stood wholly on: both pedals stayed locked, and the child pressed on and on.
TEST_F(Truck, OnTheLowLevelAPartThatTheTruckHasLeftNoLongerLocksThePedals) {
    start(Difficulty::low);
    settle();
    const auto* arm = world().first<obj_truck_platform_rotated_static>();
    if (!arm)
        GTEST_SKIP() << "the course has no swinging arm";
    const auto& gas = *world().first<obj_truck_right_btn>();
    truck().carry_to(arm->start_of_travel() - Vec2{0, 45});
    ASSERT_TRUE(pilot.step_until([&] { return arm->move_speed != 0 && gas.lock_btn; }, seconds(3)));
    const auto& block = *world().first<obj_truck_platdorm_static>();
    truck().carry_to(block.get_right_top_position() + Vec2{10, -45});
    pilot.step(30);
    ASSERT_FALSE(truck().all_wheels_on(block.body));
    ASSERT_NE(arm->move_speed, 0);
    const double from = truck().gear.hull.position().x;
    pilot.down(1, pilot.on_display(gas.box().centre()));
    EXPECT_TRUE(pilot.step_until([&] { return truck().gear.hull.position().x > from + 100; }, seconds(3)));
    pilot.up(1);
}

// A level that the predictor sends while a part carries the truck on the low level: the part's hold lets
// go, and the child drives on, off the part that no longer stops at its far end.
TEST_F(Truck, ALevelThatArrivesWhileAPartCarriesTheTruckLetsItDriveOn) {
    start(Difficulty::low, true);
    const auto& gas = *world().first<obj_truck_right_btn>();
    ASSERT_TRUE(pilot.play_until([&] { return gas.lock_btn; }, seconds(60)));
    const obj_platform_moving_parent* part = truck().current_all_whell_collide_platform_id.get();
    ASSERT_TRUE(part);
    const double beyond = part->box().right + 300;
    pilot.set("dif_lvl", int(Difficulty::medium));
    pilot.set("random_generated_diff", int(Difficulty::medium));
    pilot.step(1);
    EXPECT_FALSE(gas.lock_btn);
    EXPECT_TRUE(pilot.play_until([&] { return truck().gear.hull.position().x > beyond; }, seconds(60)));
}

// A level predicted in mid-course: the pedals stand where the truck places them for the new level, so they
// take its look there too. The big pedal of the low level, left at the shared anchor, would swallow every
// touch on the brake, and the child could never stop on a rail.
TEST_F(Truck, APredictedLevelDressesThePedalsAsAFreshCourseOfItWould) {
    struct Look {
        Sprite sprite;
        double depth;
        double scale;
        bool operator==(const Look&) const = default;
    };
    const auto look = [&](const obj_truck_btn& pedal) {
        return Look{pedal.sprite(), pedal.depth, pedal.normal_scale};
    };
    for (const auto& [from, to] :
         {std::pair{Difficulty::low, Difficulty::medium}, std::pair{Difficulty::medium, Difficulty::low}}) {
        start(to);
        const Look gas = look(*world().first<obj_truck_right_btn>());
        const Look brake = look(*world().first<obj_truck_left_btn>());
        start(from);
        settle();
        pilot.set("dif_lvl", int(to));
        pilot.step(2);
        EXPECT_TRUE(look(*world().first<obj_truck_right_btn>()) == gas) << int(from) << " to " << int(to);
        EXPECT_TRUE(look(*world().first<obj_truck_left_btn>()) == brake) << int(from) << " to " << int(to);
        if (to == Difficulty::low)
            continue;
        pilot.down(2, pilot.on_display(world().first<obj_truck_left_btn>()->box().centre()));
        pilot.step(2);
        EXPECT_TRUE(truck().dec_pressed);
        EXPECT_FALSE(truck().acc_pressed);
        pilot.up(2);
    }
}

TEST_F(Truck, TheFinalStretchHoldsWhenNoFrameLiesWithinReachAhead) {
    start(Difficulty::medium);
    settle();
    // Everything ahead lies far off: the stretch follows the nearest frame ahead.
    for (obj_platforms_parent& frame : world().all<obj_platforms_parent>())
        if (frame.reference_x() > 700 && frame.reference_x() < 2700)
            frame.remove();
    pilot.step(1);
    controller().is_final = true;
    controller().create_final_platform();
    pilot.step(1);
    EXPECT_TRUE(world().exists<obj_truck_final_platforms>());
    int blocks = 0;
    for (const obj_truck_platdorm_static& block : world().all<obj_truck_platdorm_static>())
        blocks += block.for_final_id > 0;
    EXPECT_EQ(blocks, 4);
}

TEST_F(Truck, EndlessModeLevelsUpEveryTwentyBoxesAndOpensABreakEveryFifth) {
    start(Difficulty::medium, true);
    settle();
    EXPECT_FALSE(world().exists<obj_progressBar_truck_game>());
    ASSERT_TRUE(pilot.step_until([&] {
        const auto* ads = world().first<mediation>();
        return ads && ads->int_load && ads->interTimer == 0;
    }));
    // The boxes on the bed whenever a break begins.
    std::vector<std::size_t> breaks_at;
    bool curtain = false;
    pilot.after_frame = [&] {
        const bool now = world().exists<obj_scr_transition_inter>();
        if (now && !curtain)
            breaks_at.push_back(truck().list_progress.size());
        curtain = now;
    };
    for (int i = 0; i < 20; ++i) {
        auto& box = world().create<obj_truck_box>(truck().position, 2);
        box.pick_up();
        pilot.step(2);
        if (state().is_inter_visible || world().exists<obj_scr_transition_inter>()) {
            ASSERT_TRUE(pilot.step_until([&] { return state().is_inter_visible; }, seconds(10)));
            const Vec2 display = pilot.game().device().display;
            pilot.tap(world().camera.to_scene({display.x - 50, 50}, display));
            ASSERT_TRUE(pilot.step_until([&] { return !world().exists<obj_scr_transition_inter>(); }));
        }
    }
    pilot.step(40);
    pilot.after_frame = {};
    EXPECT_EQ(breaks_at, std::vector<std::size_t>{5});
    EXPECT_EQ(truck().truck_level_n, 2);
    EXPECT_TRUE(truck().list_progress.empty());
    EXPECT_EQ(sent("\"rm_truck_minigame\":{\"lvl\""), 1);
}

// The story's end saves the store when it opens the next entry on the menu, and only then: a change that
// nothing has saved yet stays out of the file when the entry was open already.
TEST_F(Truck, TheStoryEndSavesOnlyWhenItOpensTheNextEntry) {
    for (const bool open_already : {true, false}) {
        SCOPED_TRACE(open_already);
        start(Difficulty::medium);
        settle();
        pilot.set("tran_progress", open_already ? 99 : 0);
        pilot.game().progress().set_value("unsaved_mark", 1);
        truck().finish_go = true;
        ASSERT_TRUE(pilot.step_until([&] { return pilot.scene() != rm_truck_minigame; }, seconds(5)));
        const Value::Map stored = pilot.game().storage().load_map("game.data").value_or(Value::Map{});
        EXPECT_EQ(stored.contains("unsaved_mark"), !open_already);
        EXPECT_EQ(pilot.game().progress().values().map().at("tran_progress").number() > 90, open_already);
    }
}

// A box on the bed lies on its seat's point at its own size, and at the hand-over on its drop point on the
// waiting truck.
TEST_F(Truck, BoxesLieOnTheirSeatsOnTheBedAndOnTheirDropPointsAtTheWaitingTruck) {
    start(Difficulty::medium);
    settle();
    for (int i = 0; i < 6; ++i) {
        auto& box = world().create<obj_truck_box>(truck().position + Vec2{0, -200}, 2);
        box.pick_up();
    }
    pilot.step(40);
    const double drawn = -truck().gear.hull.rotation();
    const Vec2 seats[] = {truck().gear.hull.position() + polar(37, drawn - 225),
                          truck().gear.hull.position() + polar(60, drawn - 203)};
    for (const BoxFlight& entry : truck().list_progress) {
        ASSERT_TRUE(entry.box);
        EXPECT_NEAR(distance(entry.box->position, seats[entry.slot]), 0, 1) << entry.slot;
        EXPECT_EQ(entry.box->scale, uniform(1));
    }

    controller().is_final = true;
    controller().create_final_platform();
    ASSERT_TRUE(pilot.play_until([&] { return truck().finish_go; }, seconds(120)));
    pilot.step(1); // the last box is put down where its flight ended
    const auto& waiting = *world().first<obj_truck_final_platforms>();
    for (const BoxFlight& entry : truck().list_progress) {
        ASSERT_TRUE(entry.box);
        EXPECT_NEAR(distance(entry.box->position, entry.slot == 0 ? waiting.point_1 : waiting.point_2), 0,
                    0.01);
        EXPECT_EQ(entry.box->scale, uniform(1));
    }
}

// With nothing on the bed when it meets the waiting truck, the story still ends.
TEST_F(Truck, AnEmptyBedAtTheHandOverStillEndsTheStory) {
    start(Difficulty::medium);
    settle();
    // The truck picks up nothing on its way.
    pilot.after_frame = [&] {
        std::vector<obj_truck_box*> loose;
        for (obj_truck_box& box : world().all<obj_truck_box>())
            if (!box.collision)
                loose.push_back(&box);
        for (obj_truck_box* box : loose)
            box->remove();
    };
    controller().is_final = true;
    controller().create_final_platform();
    ASSERT_TRUE(pilot.play_until([&] { return truck().move_boxes_to_other_car; }, seconds(120)));
    EXPECT_TRUE(truck().list_progress.empty());
    ASSERT_TRUE(pilot.play(seconds(60), rm_new_menu));
    pilot.after_frame = {};
    EXPECT_EQ(sent("{\"rm_truck_minigame\":\"finish\"}"), 1);
}

// A first story on hard, played by the model child: its first press of the accelerator reports the start,
// though it presses again and again; each new highest count of boxes is reported once, a count won back
// after a respawn's penalty not again; the end reports the falls and then the finish. The next story's end
// reports only the finish.
TEST(TruckStory, AFirstStoryReportsItsStartItsHighestCountsItsFallsAndItsFinishOnceAndTheNextNoFalls) {
    Pilot pilot(RuntimeOptions{.services_file = example_services(), .seed = 7});
    ASSERT_TRUE(enter_course(pilot, Difficulty::hard));
    int falls = -1;
    int presses = 0;
    bool pressed = false;
    bool behind_its_best = false;
    pilot.after_frame = [&] {
        if (const auto* controller = pilot.world().first<obj_truck_pltf_controller>()) {
            falls = controller->fall_counter;
            behind_its_best = behind_its_best || controller->count_boxes < controller->max_count_boxes;
        }
        const auto* gas = pilot.world().first<obj_truck_right_btn>();
        const bool now = gas && gas->held();
        presses += now && !pressed;
        pressed = now;
    };
    // Some boxes on the bed, then a finger that never lets go of the accelerator, which cannot ride a rail.
    auto& truck = *pilot.world().first<obj_truck_pltf_car>();
    ASSERT_TRUE(pilot.play_until([&] { return truck.list_progress.size() >= 2; }, seconds(60)));
    pilot.down(1, pilot.on_display(pilot.world().first<obj_truck_right_btn>()->box().centre()));
    ASSERT_TRUE(pilot.step_until([&] { return falls > 0; }, seconds(60)));
    pilot.up(1);
    ASSERT_TRUE(pilot.play(seconds(600), rm_new_menu));
    pilot.after_frame = {};
    EXPECT_TRUE(behind_its_best);
    // Each event of the course, as its steps after the prefix: "progress_3", "up_down:appeared".
    const std::string root = "{\"racing_script\":{\"Truck\":{\"1st_task\":";
    std::vector<std::string> steps;
    int twins = 0;
    for (const LogEntry& entry : pilot.log) {
        if (entry.kind != analytics)
            continue;
        twins += entry.value.starts_with("{\"first_sesion_racing_script\":{\"Truck\":{\"1st_task\":");
        if (!entry.value.starts_with(root))
            continue;
        std::string step;
        for (const char letter : std::string_view(entry.value).substr(root.size()))
            if (letter != '"' && letter != '{' && letter != '}')
                step += letter;
        steps.push_back(step);
    }
    EXPECT_EQ(twins, int(steps.size()));
    EXPECT_GT(presses, 1);
    EXPECT_EQ(std::ranges::count(steps, "start"), 1);
    std::vector<std::string> counts;
    for (const std::string& step : steps)
        if (step.starts_with("progress_"))
            counts.push_back(step);
    ASSERT_FALSE(counts.empty());
    for (std::size_t n = 0; n < counts.size(); ++n)
        EXPECT_EQ(counts[n], "progress_" + std::to_string(n + 1));
    ASSERT_GE(falls, 0);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[steps.size() - 2], "fails:" + std::to_string(falls));
    EXPECT_EQ(steps.back(), "finish");
    EXPECT_EQ(std::ranges::count(steps, "finish"), 1);

    // The next story is any task's, and its end reports no falls.
    pilot.log.clear();
    pilot.go_to(rm_truck_minigame, Vehicle::truck);
    ASSERT_TRUE(pilot.play(seconds(600), rm_new_menu));
    EXPECT_EQ(pilot.count_logged(analytics, "{\"racing_script\":{\"Truck\":{\"all_task\":\"finish\"}}}"), 1);
    EXPECT_EQ(pilot.count_logged(analytics, "\"fails\""), 0);
    EXPECT_EQ(pilot.count_logged(analytics, "1st_task"), 0);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryLevelAndDisplay, TruckRun,
                         testing::Values(TruckVisit{Difficulty::low, 1, {1024, 768}},
                                         TruckVisit{Difficulty::low, 2, {1280, 720}},
                                         TruckVisit{Difficulty::low, 3, {2400, 1080}},
                                         TruckVisit{Difficulty::medium, 4, {1024, 768}},
                                         TruckVisit{Difficulty::medium, 5, {1280, 720}},
                                         TruckVisit{Difficulty::medium, 6, {2400, 1080}},
                                         TruckVisit{Difficulty::hard, 7, {1024, 768}},
                                         TruckVisit{Difficulty::hard, 8, {1280, 720}},
                                         TruckVisit{Difficulty::hard, 9, {2400, 1080}}));

TEST_P(TruckRun, TheModelChildEndsTheStoryFromTheServiceAndTheMenuGoesOn) {
    const TruckVisit run = GetParam();
    Pilot pilot(
        RuntimeOptions{.display = run.display, .services_file = example_services(), .seed = run.seed});
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(run.difficulty));
    pilot.game().state().start_pressed_menu_btn_index = truck_icon;
    pilot.go_to(rm_Service, Vehicle::truck);
    ASSERT_TRUE(pilot.play(seconds(120), rm_truck_minigame));
    ASSERT_TRUE(pilot.play(seconds(600), rm_new_menu));
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 3);
    EXPECT_EQ(pilot.count_logged(analytics, "{\"rm_truck_minigame\":\"finish\"}"), 1);
    // The map goes on by itself to the entry after the truck's, the wallpapers quest.
    ASSERT_TRUE(pilot.play(seconds(30), rm_wallpapers));
    EXPECT_EQ(pilot.game().state().start_pressed_menu_btn_index, truck_icon + 1);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

/// The courses that a level builds, and whether they come in endless mode.
class TruckFraming : public testing::TestWithParam<Vec2> {};

INSTANTIATE_TEST_SUITE_P(EveryDisplay, TruckFraming,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}));

// The retry button that comes up for a truck standing still is a bigger target than the home button above
// it, lies wholly on the display and clear of that button, and takes a touch anywhere on it.
TEST_P(TruckFraming, TheShownRetryButtonIsAChildsTargetOnTheDisplayBelowTheHomeButton) {
    using enum obj_btn_truck_retry::State;
    const Vec2 display = GetParam();
    Pilot pilot(RuntimeOptions{.display = display, .services_file = example_services(), .seed = 5});
    ASSERT_TRUE(enter_course(pilot, Difficulty::medium));
    World& world = pilot.world();
    auto& retry = *world.first<obj_btn_truck_retry>();
    ASSERT_TRUE(pilot.step_until([&] { return retry.move_pos == 1 && retry.state == nothing; }, seconds(10)));
    const Rect shown = retry.box();
    const Rect home = world.first<obj_home_btn>()->box();
    EXPECT_GT(shown.width(), 1.1 * home.width());
    EXPECT_GT(shown.top, home.bottom) << "the two buttons run into one another";
    const Vec2 top_left = pilot.on_display(shown.corner());
    const Vec2 bottom_right = pilot.on_display({shown.right, shown.bottom});
    EXPECT_TRUE(top_left.x >= 0 && top_left.y >= 0 && bottom_right.x <= display.x &&
                bottom_right.y <= display.y)
        << "off the display";

    auto& truck = *world.first<obj_truck_pltf_car>();
    const double standing = truck.gear.hull.position().y;
    pilot.tap({shown.left + 6, shown.centre().y});
    EXPECT_LT(truck.gear.hull.position().y, standing - 100);
    EXPECT_EQ(retry.state, hiding);
}

// Jumping each chasm, the child sees where the truck will land all through the flight, and the pedals in the
// corner do not cover it.
TEST_P(TruckFraming, TheLandingBlockStaysInSightAndClearOfThePedalsThroughAChasmJump) {
    Pilot pilot(RuntimeOptions{.display = GetParam(), .services_file = example_services(), .seed = 5});
    ASSERT_TRUE(enter_course(pilot, Difficulty::medium));
    World& world = pilot.world();
    auto& truck = *world.first<obj_truck_pltf_car>();
    // Every chasm of the course built so far: the block before the gap, and the block after it.
    std::vector<std::pair<obj_truck_platform_static_angle*, obj_truck_platform_static_angle*>> chasms;
    for (auto& block : world.all<obj_truck_platform_static_angle>()) {
        if (block.type_chasm == 1)
            chasms.emplace_back(&block, nullptr);
        else if (block.type_chasm == 2 && !chasms.empty() && !chasms.back().second)
            chasms.back().second = &block;
    }
    ASSERT_FALSE(chasms.empty()) << "the first course has no chasm with this seed";
    pilot.step(seconds(2));
    for (const auto& [ramp, landing] : chasms) {
        SCOPED_TRACE(testing::Message() << "the chasm after the block at " << ramp->position.x);
        ASSERT_NE(landing, nullptr);
        truck.carry_to(ramp->middle() - Vec2{0, 60});
        pilot.step(seconds(1));
        pilot.down(1, pilot.on_display(world.first<obj_truck_right_btn>()->box().centre()));
        // Along the landing block's top, just under its surface: in each frame of the flight, how far in
        // from the near edge the top is seen whole, in sight and clear of both pedals.
        const Vec2 near_edge = landing->position;
        const Vec2 along =
            (landing->get_right_top_position() - near_edge) / obj_truck_platform_static_angle::width;
        const auto seen_in = [&] {
            double seen = 0;
            for (; seen < obj_truck_platform_static_angle::width; seen += 10) {
                const Vec2 top = near_edge + along * seen + Vec2{0, 10};
                if (!world.camera.view().contains(top) ||
                    world.first<obj_truck_left_btn>()->box().contains(top) ||
                    world.first<obj_truck_right_btn>()->box().contains(top))
                    break;
            }
            return seen;
        };
        const double take_off = ramp->get_right_top_position().x;
        std::vector<double> seen_while_flying;
        const bool landed = pilot.step_until(
            [&] {
                if (truck.gear.hull.position().x > take_off)
                    seen_while_flying.push_back(seen_in());
                return truck.any_wheel_on(landing->body);
            },
            seconds(6));
        // The child sees the block's top from its edge to a little past where the front wheel came down.
        const double touched =
            std::max(truck.gear.frontWheel->body.position().x, truck.gear.backWheel->body.position().x);
        pilot.up(1);
        pilot.step(2);
        ASSERT_TRUE(landed);
        EXPECT_GT(seen_while_flying.size(), 5u);
        const double wanted = std::min(touched - near_edge.x + 100, obj_truck_platform_static_angle::width);
        int short_frames = 0;
        for (const double seen : seen_while_flying)
            short_frames += seen < wanted;
        EXPECT_EQ(short_frames, 0) << "of " << seen_while_flying.size() << " frames in the air, seen "
                                   << testing::PrintToString(seen_while_flying) << ", wanted " << wanted;
    }
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

struct CourseRange {
    Difficulty difficulty;
    int first;
    int last;
};

class TruckCourses : public testing::TestWithParam<CourseRange> {};

INSTANTIATE_TEST_SUITE_P(EveryLevel, TruckCourses,
                         testing::Values(CourseRange{Difficulty::medium, 0, 8},
                                         CourseRange{Difficulty::low, 9, 11}));

// Endless mode builds course after course, so the model child meets every course of its level in one run.
TEST_P(TruckCourses, TheModelChildDrivesThroughEveryCourseOfItsLevel) {
    const CourseRange range = GetParam();
    Pilot pilot(RuntimeOptions{.services_file = example_services(), .seed = 21});
    ASSERT_TRUE(enter_course(pilot, range.difficulty, true));

    std::vector<std::pair<int, double>> built; // each course built, and where it ends
    std::set<int> passed;
    pilot.after_frame = [&] {
        const auto* controller = pilot.world().first<obj_truck_pltf_controller>();
        const auto* truck = pilot.world().first<obj_truck_pltf_car>();
        if (!controller || !truck)
            return;
        if (built.size() < controller->built_courses.size())
            built.emplace_back(controller->built_courses.back(), controller->last_x);
        for (const auto& [course, end] : built)
            if (truck->gear.hull.position().x > end)
                passed.insert(course);
    };
    const int courses = range.last - range.first + 1;
    EXPECT_TRUE(pilot.play_until([&] { return int(passed.size()) == courses; }, seconds(3600)));
    pilot.after_frame = nullptr;
    for (int course = range.first; course <= range.last; ++course)
        EXPECT_TRUE(passed.contains(course)) << "course " << course << " not driven through";
    for (const auto& [course, end] : built) {
        EXPECT_GE(course, range.first);
        EXPECT_LE(course, range.last);
    }
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

/// How a child who has not understood the pedals works them.
enum class Pedalling { gas_held, both_held, none, pumping };

class TruckAbuse : public testing::TestWithParam<std::tuple<Pedalling, Difficulty>> {};

INSTANTIATE_TEST_SUITE_P(EveryWay, TruckAbuse,
                         testing::Combine(testing::Values(Pedalling::gas_held, Pedalling::both_held,
                                                          Pedalling::none, Pedalling::pumping),
                                          testing::Values(Difficulty::low, Difficulty::medium,
                                                          Difficulty::hard)));

TEST_P(TruckAbuse, WhateverThePedalsDoTheCourseStaysPassable) {
    const auto [pedalling, difficulty] = GetParam();
    Pilot pilot(RuntimeOptions{.services_file = example_services(), .seed = 11});
    ASSERT_TRUE(enter_course(pilot, difficulty));
    Random dice(7);
    const auto pedal = [&](auto* entity) { return pilot.on_display(entity->box().centre()); };
    bool gas = false;
    bool brake = false;
    for (int frame = 0; frame < seconds(90); ++frame) {
        const auto* right = pilot.world().first<obj_truck_right_btn>();
        const auto* left = pilot.world().first<obj_truck_left_btn>();
        if (!right || !left)
            break; // the pedalling alone took the truck to the story's end
        bool want_gas = false;
        bool want_brake = false;
        if (pedalling == Pedalling::gas_held)
            want_gas = true;
        if (pedalling == Pedalling::both_held)
            want_gas = want_brake = true;
        if (pedalling == Pedalling::pumping) {
            want_gas = dice.chance(0.6);
            want_brake = dice.chance(0.3);
        }
        if (pedalling == Pedalling::both_held && frame % seconds(10) == 0 && gas) {
            // now and then a finger slips off and comes back
            pilot.up(1);
            pilot.up(2);
            gas = brake = false;
        } else {
            if (want_gas != gas) {
                want_gas ? pilot.down(1, pedal(right)) : pilot.up(1);
                gas = want_gas;
            }
            if (want_brake != brake) {
                want_brake ? pilot.down(2, pedal(left)) : pilot.up(2);
                brake = want_brake;
            }
        }
        pilot.step(pedalling == Pedalling::pumping ? dice.whole(1, 6) : 1);
        if (const auto* truck = pilot.world().first<obj_truck_pltf_car>()) {
            ASSERT_LT(truck->gear.hull.position().y, 1900);
        }
    }
    pilot.up(1);
    pilot.up(2);
    pilot.step(2);
    // The model child takes over and finishes the story from wherever the truck was left.
    if (pilot.scene() == rm_truck_minigame) {
        EXPECT_TRUE(pilot.play(seconds(600), rm_new_menu));
    }
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 3);
}

// The low level's one big pedal, held down and never let go, takes the truck through the story. A truck
// that the motors reared up on its back wheels stayed so for good, never all on a part that was to carry
// it, drove into the part's wall and stood on its tail against it on a diagonal lift, rocking but never
// still, so that the retry button never came.
class TruckHeldPedal : public testing::TestWithParam<std::uint64_t> {};

INSTANTIATE_TEST_SUITE_P(OnTheLowLevel, TruckHeldPedal, testing::Values(11, 51));

TEST_P(TruckHeldPedal, TheBigPedalHeldAloneEndsTheStory) {
    Pilot pilot(
        RuntimeOptions{.display = {1280, 720}, .services_file = example_services(), .seed = GetParam()});
    ASSERT_TRUE(enter_course(pilot, Difficulty::low));
    World& world = pilot.world();
    pilot.step(seconds(1));
    pilot.down(1, pilot.on_display(world.first<obj_truck_right_btn>()->box().centre()));
    double steepest = 0;
    const bool ended = pilot.step_until(
        [&] {
            if (const auto* truck = world.first<obj_truck_pltf_car>())
                steepest = std::max(steepest, std::abs(truck->gear.hull.rotation()));
            return pilot.scene() != rm_truck_minigame;
        },
        seconds(150));
    EXPECT_TRUE(ended);
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 3);
    EXPECT_LT(steepest, 45) << "the truck reared up";
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

// The brake held from the start, alone or pressed together with the accelerator (one new touch a frame
// takes), drives the front wheel backwards: the truck must stay on the first block, on its wheels, and not
// back off its left edge to hang there nose up. On the lowest level the brake is unseen, and the finger
// rests just left of the big pedal, where only the brake takes it.
struct HeldBrake {
    Difficulty difficulty;
    Vec2 display;
    std::uint64_t seed;
};

class TruckHeldBrake : public testing::TestWithParam<HeldBrake> {};

INSTANTIATE_TEST_SUITE_P(WhereItIsSeen, TruckHeldBrake,
                         testing::Values(HeldBrake{Difficulty::low, {1024, 768}, 5},
                                         HeldBrake{Difficulty::medium, {1280, 720}, 11},
                                         HeldBrake{Difficulty::hard, {1280, 720}, 11}));

TEST_P(TruckHeldBrake, TheTruckStaysOnTheFirstBlock) {
    const HeldBrake& where = GetParam();
    Pilot pilot(
        RuntimeOptions{.display = where.display, .services_file = example_services(), .seed = where.seed});
    ASSERT_TRUE(enter_course(pilot, where.difficulty));
    World& world = pilot.world();
    pilot.step(seconds(1));
    const Rect brake = world.first<obj_truck_left_btn>()->box();
    const Rect pedal = world.first<obj_truck_right_btn>()->box();
    const double right = std::min(brake.right, pedal.left);
    ASSERT_GT(right, brake.left);
    pilot.down(1, pilot.on_display(Vec2{(brake.left + right) / 2, brake.centre().y}));
    pilot.step(1);
    ASSERT_TRUE(world.first<obj_truck_left_btn>()->held());
    ASSERT_FALSE(world.first<obj_truck_right_btn>()->held());
    const auto& truck = *world.first<obj_truck_pltf_car>();
    const obj_truck_platdorm_static* start = nullptr;
    for (const obj_truck_platdorm_static& block : world.all<obj_truck_platdorm_static>())
        if (!start || block.position.x < start->position.x)
            start = &block;
    ASSERT_NE(start, nullptr);
    double leftmost = truck.gear.hull.position().x;
    double steepest = 0;
    for (int frame = 0; frame < seconds(150); ++frame) {
        pilot.step(1);
        leftmost = std::min(leftmost, truck.gear.backWheel->body.position().x);
        steepest = std::max(steepest, std::abs(truck.gear.hull.rotation()));
    }
    EXPECT_TRUE(truck.any_wheel_on(start->body));
    EXPECT_GT(leftmost, start->box().left);
    EXPECT_LT(steepest, 10);
    EXPECT_EQ(truck.respawns, 0);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

// The launch option opens the editor straight from the start, on the desktop alone; a phone starts on the
// menu and keeps the game.
TEST(TruckEditor, TheLaunchOptionOpensItOnTheDesktopAlone) {
    for (const DeviceKind device : {DeviceKind::desktop, DeviceKind::android}) {
        SCOPED_TRACE(device == DeviceKind::desktop ? "desktop" : "android");
        Pilot pilot(RuntimeOptions{.device = device});
        pilot.open_truck_editor();
        pilot.restart();
        const bool desktop = device == DeviceKind::desktop;
        pilot.step(seconds(12));
        EXPECT_EQ(pilot.scene() == rm_truck_minigame, desktop);
        EXPECT_EQ(pilot.world().exists<obj_truck_patterns_creator_v2>(), desktop);
        if (desktop) {
            EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::truck);
            EXPECT_EQ(pilot.world().count<obj_truck_pattr_btn>(), 9);
        }
        pilot.go_to(rm_truck_minigame, Vehicle::truck);
        pilot.step(2);
        EXPECT_EQ(pilot.world().exists<obj_truck_patterns_creator_v2>(), desktop);
        EXPECT_EQ(pilot.world().exists<obj_truck_pltf_car>(), !desktop);
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

TEST(TruckEditor, ChainsFramesFromThePointAndPrintsThemAsRecords) {
    Pilot pilot(RuntimeOptions{.device = DeviceKind::desktop});
    pilot.game().state().truck_course_editor = true;
    pilot.go_to(rm_truck_minigame, Vehicle::truck);
    pilot.step(2);
    auto* editor = pilot.world().first<obj_truck_patterns_creator_v2>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(pilot.world().exists<obj_truck_pltf_car>());

    editor->press("delete_prew"); // nothing to remove
    EXPECT_TRUE(editor->list_objects.empty());
    editor->press("static_big");
    editor->press("static_angle");
    editor->press("up_down");
    pilot.step(1);
    ASSERT_EQ(editor->list_objects.size(), 3u);
    const auto lines = editor->printout();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "==================");
    EXPECT_EQ(lines[1], "[obj_truck_platdorm_static,324.5,393,spr_platform_full_static_1],");
    EXPECT_EQ(lines[2], "[obj_truck_platform_static_angle,649,393,0],");
    EXPECT_THAT(lines[3], testing::StartsWith("[obj_truck_platform_up_down_static,"));
    // The lift stands half its frame's width (400) right of the ramp's end.
    const Vec2 ramp_end = editor->list_objects[1]->get_right_top_position();
    EXPECT_NEAR(editor->list_objects[2]->position.x, ramp_end.x + 200, 0.01);
    editor->press("delete_prew");
    EXPECT_EQ(editor->list_objects.size(), 2u);

    // Dragged up with Shift, an arm re-aims at the point it was chained from: its start angle follows the
    // higher pivot, and the arm moves so that its part starts where it did.
    editor->press("rotated");
    pilot.step(1);
    auto& arm = dynamic_cast<obj_truck_platform_rotated_static&>(*editor->list_objects.back());
    const double start_x = arm.start_of_travel().x;
    const double first_angle = arm.min_angle;
    pilot.key(Key::left_shift, true);
    arm.drag = true;
    pilot.down(1, pilot.on_display(Vec2{arm.position.x, arm.pivot().y - 150}));
    pilot.step(1);
    pilot.up(1);
    pilot.key(Key::left_shift, false);
    EXPECT_LT(arm.pivot().y, ramp_end.y - 100);
    EXPECT_NEAR(arm.min_angle, direction(Vec2{ramp_end.x + 1000, arm.pivot().y}, ramp_end), 1e-6);
    EXPECT_GT(std::abs(arm.min_angle - first_angle), 1);
    EXPECT_NEAR(arm.start_of_travel().x, start_x, 1);
    editor->press("delete_prew");

    // The wheel zooms: a notch down widens the camera by a tenth, and however far it is turned up,
    // a camera is left.
    pilot.press(Key::wheel_down);
    EXPECT_DOUBLE_EQ(editor->zoom_level, 1.1);
    for (int turn = 0; turn < 30; ++turn)
        pilot.press(Key::wheel_up);
    EXPECT_DOUBLE_EQ(editor->zoom_level, obj_truck_patterns_creator_v2::least_zoom);
    pilot.step(60);
    EXPECT_GT(pilot.world().camera.size.x, 50);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

// The right button held pans the view the way the pointer went from where it was pressed, and the wheel
// zooms in no further than a tenth of the view, however often it turns.
TEST(TruckEditor, TheRightButtonPansAndTheWheelZoomsInToATenthAtMost) {
    Pilot pilot(RuntimeOptions{.device = DeviceKind::desktop});
    pilot.game().state().truck_course_editor = true;
    pilot.go_to(rm_truck_minigame, Vehicle::truck);
    pilot.step(2);
    auto& editor = *pilot.world().first<obj_truck_patterns_creator_v2>();
    const Camera& camera = pilot.world().camera;
    const Vec2 size = camera.size;
    const Vec2 corner = camera.corner;
    pilot.move(0, {600, 400});
    pilot.key(Key::right_button, true);
    pilot.step(1);
    pilot.move(0, {400, 300});
    pilot.step(3);
    pilot.key(Key::right_button, false);
    pilot.step(1);
    EXPECT_GT(camera.corner.x, corner.x + 100);
    EXPECT_GT(camera.corner.y, corner.y + 50);
    const Vec2 panned = camera.corner;
    pilot.step(10);
    EXPECT_EQ(camera.corner, panned) << "the view stops with the button";

    for (int turn = 0; turn < 40; ++turn)
        pilot.press(Key::wheel_up);
    EXPECT_DOUBLE_EQ(editor.zoom_level, 0.1);
    pilot.step(120);
    EXPECT_NEAR(camera.size.x, size.x / 10, 1);
    EXPECT_NEAR(camera.size.y, size.y / 10, 1);
    pilot.press(Key::wheel_down);
    EXPECT_DOUBLE_EQ(editor.zoom_level, 0.2);
}

// However far the camera zooms, the chain buttons stand where they stood on the display, at their size.
TEST(TruckEditor, TheButtonsKeepTheirPlaceAndSizeOnTheDisplayAtEveryZoom) {
    Pilot pilot(RuntimeOptions{.device = DeviceKind::desktop});
    pilot.game().state().truck_course_editor = true;
    pilot.go_to(rm_truck_minigame, Vehicle::truck);
    pilot.step(2);
    auto on_display = [&] {
        std::vector<Rect> rects;
        for (const obj_truck_pattr_btn& button : pilot.world().all<obj_truck_pattr_btn>()) {
            const Rect box = button.box();
            rects.push_back(
                Rect::between(pilot.on_display(box.corner()), pilot.on_display({box.right, box.bottom})));
        }
        return rects;
    };
    const std::vector<Rect> first = on_display();
    ASSERT_EQ(first.size(), 9u);
    const Vec2 display = pilot.game().device().display;
    for (const int notches : {8, -18, 30}) {
        SCOPED_TRACE(notches);
        for (int turn = 0; turn < std::abs(notches); ++turn)
            pilot.press(notches > 0 ? Key::wheel_down : Key::wheel_up);
        pilot.step(90);
        const std::vector<Rect> now = on_display();
        ASSERT_EQ(now.size(), first.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_NEAR(now[i].left, first[i].left, 1);
            EXPECT_NEAR(now[i].top, first[i].top, 1);
            EXPECT_NEAR(now[i].width(), first[i].width(), 1);
            EXPECT_GE(now[i].left, 0);
            EXPECT_LE(now[i].right, display.x);
        }
    }
}

// Zoomed out with the wheel, far beyond the laid strips, the view is the hall going on: its wall above
// the floor line and its floor below, with no pixel left the bare black that the frame starts from.
TEST(TruckEditor, TheZoomedOutViewIsTheHallToItsEdges) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot(RuntimeOptions{.device = DeviceKind::desktop, .display = display});
        pilot.game().state().truck_course_editor = true;
        pilot.go_to(rm_truck_minigame, Vehicle::truck);
        pilot.step(2);
        pilot.move(0, display / 2);
        for (int turn = 0; turn < 80; ++turn)
            pilot.press(Key::wheel_down);
        pilot.step(150);
        const Rect view = pilot.world().camera.view();
        ASSERT_GT(view.width(), 8 * 1440) << "several strips across, and the hall's ends in view";
        const Image shot = pilot.shot();
        int bare = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (const Colour pixel = shot.at(x, y); pixel.red + pixel.green + pixel.blue < 60)
                    ++bare;
        EXPECT_EQ(bare, 0);
        // Wall above the floor line, floor below it, both across the whole width.
        const auto row_at = [&](double y) {
            return int(std::lround((y - view.top) / view.height() * (shot.height - 1)));
        };
        for (const int x : {2, shot.width / 2, shot.width - 3}) {
            const Colour wall = shot.at(x, row_at(-800));
            const Colour floor = shot.at(x, row_at(1600));
            EXPECT_GT(wall.red + wall.green + wall.blue, floor.red + floor.green + floor.blue + 150) << x;
            EXPECT_GT(floor.red, floor.blue + 40) << x;
        }
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

// A wide display shows one hall, not the same strip twice: the strips take turns with the door, its sign
// and its clock and with the office, so that neither bay is ever in view twice at once, and the drive
// passes both.
TEST(TruckHall, AWideDisplayNeverShowsTheSameBayTwiceAtOnce) {
    Pilot pilot(RuntimeOptions{.display = {2400, 1080}, .services_file = example_services(), .seed = 5});
    ASSERT_TRUE(enter_course(pilot, Difficulty::medium));
    std::map<std::string, int> most_at_once;
    pilot.play_until(
        [&] {
            const Rect view = pilot.world().camera.view();
            std::map<std::string, int, std::less<>> shown{{"spr_truck_hall_door", 0},
                                                          {"spr_truck_hall_office", 0}};
            for (const obj_truck_decor_object& decor : pilot.world().all<obj_truck_decor_object>())
                if (auto bay = shown.find(decor.sprite().name);
                    bay != shown.end() && decor.box().overlaps(view))
                    ++bay->second;
            for (const auto& [bay, count] : shown)
                most_at_once[bay] = std::max(most_at_once[bay], count);
            return false;
        },
        seconds(60));
    EXPECT_GT(pilot.world().first<obj_truck_pltf_car>()->position.x, 4000);
    EXPECT_EQ(most_at_once["spr_truck_hall_door"], 1);
    EXPECT_EQ(most_at_once["spr_truck_hall_office"], 1);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

// The story's bar stands at the screen's left edge, over the hall's runway: a hoist never carries its
// goods in behind it, though the view may pass over a hoist that waits.
TEST(TruckHall, TheHoistsGoodsStayClearOfTheStoryBar) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}}) {
        SCOPED_TRACE(display.x);
        Pilot pilot(RuntimeOptions{.display = display, .services_file = example_services(), .seed = 3});
        ASSERT_TRUE(enter_course(pilot, Difficulty::medium));
        // Where each working hoist stood, and where the bar stood as the hoists took their step.
        std::map<const obj_truck_hall_crane*, double> was;
        std::optional<Rect> seen;
        int met = 0;
        for (int frame = 0; frame < seconds(60); ++frame) {
            pilot.play(1);
            const auto* bar = pilot.world().first<obj_progressBar_truck_game>();
            ASSERT_NE(bar, nullptr);
            std::map<const obj_truck_hall_crane*, double> now;
            for (const obj_truck_hall_crane& crane : pilot.world().all<obj_truck_hall_crane>()) {
                if (!crane.works())
                    continue;
                const double x = crane.goods().centre().x;
                now[&crane] = x;
                const auto before = was.find(&crane);
                if (!seen || before == was.end() || before->second == x || crane.goods_behind(*seen, x) == 0)
                    continue;
                ++met;
                EXPECT_LE(crane.goods_behind(*seen, x), crane.goods_behind(*seen, before->second))
                    << "frame " << frame << ": the hoist drove its goods in behind the bar";
            }
            was = std::move(now);
            seen = bar->covered();
        }
        EXPECT_GT(met, 0) << "no hoist came near the bar";
    }
}

// The editor's buttons stand at the top right of the view, under the hall's runway: its hoist and hanging
// goods stay out of the editor at every display, as the clock does, while in the game the hoists work.
TEST(TruckEditor, TheHallsCraneLeavesTheButtonsClear) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(display.x);
        Pilot pilot(RuntimeOptions{.device = DeviceKind::desktop, .display = display});
        pilot.open_truck_editor();
        pilot.restart();
        pilot.step(seconds(12));
        ASSERT_TRUE(pilot.world().exists<obj_truck_patterns_creator_v2>());
        pilot.press(Key::wheel_down);
        pilot.step(30);
        ASSERT_GE(pilot.world().count<obj_truck_hall_crane>(), 3);
        for (const obj_truck_hall_crane& crane : pilot.world().all<obj_truck_hall_crane>())
            EXPECT_FALSE(crane.works()) << "at " << crane.position.x;

        pilot.game().state().truck_course_editor = false;
        pilot.go_to(rm_truck_minigame, Vehicle::truck);
        pilot.step(2);
        int working = 0;
        for (const obj_truck_hall_crane& crane : pilot.world().all<obj_truck_hall_crane>())
            working += crane.works();
        EXPECT_GT(working, 0);
    }
}

// A truck that comes onto the final stretch in a bounce, over its first block, must still be taken to the
// waiting truck: otherwise it drives off the stretch's end and respawns there for ever.
TEST(TruckFinal, ATruckThrownOverTheFirstFinalBlockIsStillTakenToTheWaitingTruck) {
    Pilot pilot(RuntimeOptions{.services_file = example_services(), .seed = 5});
    ASSERT_TRUE(enter_course(pilot, Difficulty::medium));
    World& world = pilot.world();
    pilot.play(seconds(10));
    pilot.down(1, pilot.on_display(world.first<obj_truck_right_btn>()->box().centre()));
    ASSERT_TRUE(pilot.step_until(
        [&] {
            world.first<obj_truck_pltf_controller>()->progress_bar->progress = 0.99;
            return world.exists<obj_truck_final_platforms>();
        },
        seconds(2)));
    auto& truck = *world.first<obj_truck_pltf_car>();
    const auto* first = [&]() -> const obj_truck_platdorm_static* {
        for (const obj_truck_platdorm_static& block : world.all<obj_truck_platdorm_static>())
            if (block.for_final_id == 1)
                return &block;
        return nullptr;
    }();
    ASSERT_NE(first, nullptr);
    // Thrown over it, as the step from a lift still rising to the blocks throws a truck that the held
    // accelerator drives onto them: it comes down on the second block, the pedal still held.
    truck.carry_to({first->box().right + 150, first->box().top - 80});
    int frames_on_it = 0;
    int longest = 0;
    const bool taken = pilot.step_until(
        [&] {
            frames_on_it = truck.any_wheel_on(first->body) ? frames_on_it + 1 : 0;
            longest = std::max(longest, frames_on_it);
            return truck.final_prew_collision;
        },
        seconds(30));
    ASSERT_LT(longest, 10) << "the truck stood on the first block: this run no longer shows the bounce";
    EXPECT_TRUE(taken);
    EXPECT_EQ(truck.respawns, 0);
    pilot.up(1);
    EXPECT_TRUE(pilot.step_until([&] { return pilot.scene() != rm_truck_minigame; }, seconds(60)));
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 3);
}

// The held accelerator takes the truck at its top speed onto the final stretch, where the lift still waits
// below the first block. Were the truck faster, it would fly over the lift and come down with its front
// wheels on the block's edge and its back wheel hanging down the block's face: the drive to the waiting
// truck would start there, with the pedals locked, and push it into the face for ever.
TEST(TruckFinal, TheTruckAtItsTopSpeedIsNeverWedgedAgainstTheFirstFinalBlockAsItIsDrivenOn) {
    Pilot pilot(RuntimeOptions{.services_file = example_services(), .seed = 5});
    ASSERT_TRUE(enter_course(pilot, Difficulty::medium));
    World& world = pilot.world();
    pilot.play(seconds(32));
    ASSERT_EQ(pilot.scene(), rm_truck_minigame);
    pilot.down(1, pilot.on_display(world.first<obj_truck_right_btn>()->box().centre()));
    world.first<obj_truck_pltf_controller>()->progress_bar->progress = 0.99;
    auto& truck = *world.first<obj_truck_pltf_car>();
    ASSERT_TRUE(pilot.step_until([&] { return truck.final_prew_collision; }, seconds(60)));
    pilot.up(1);
    const double from = truck.gear.hull.position().x;
    EXPECT_TRUE(pilot.step_until([&] { return truck.move_boxes_to_other_car; }, seconds(20)))
        << "driven on from " << from << ", the truck stands at " << truck.gear.hull.position().x;
    EXPECT_TRUE(pilot.step_until([&] { return pilot.scene() != rm_truck_minigame; }, seconds(60)));
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 3);
}
