/*
 * Builds the text of a layout table from the packaged layouts, reads it back, and checks exact
 * fragments, round trips and refusals of damaged text. The fixture makes a fresh pilot and text
 * for each of its tests. The last test takes another path: it saves an edited table in the game's
 * storage and asks the game for layouts again, once as a desktop and once as an Android device.
 */
#include "pilot/pilot.h"
#include "platform/graphics/sprites.h"
#include "platform/storage/storage.h"
#include "vehicles/layout_table.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// Goes through the game's own lookup, which on a desktop prefers a readable saved table. Call it
// before writing that file if the packaged layouts are wanted.
LayoutTable packaged_table(const Game& game) {
    LayoutTable table;
    for (int index = 0; index < vehicle_count; ++index)
        table[vehicle_at(index)] = scr_returnStruct(game, vehicle_at(index));
    return table;
}

// Changes the first occurrence, in its own copy. If `what` is absent, the expectation fails and
// std::string::replace then throws, so a stale search text can't pass for a refusal.
std::string replaced(std::string text, std::string_view what, std::string_view with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return text.replace(at, what.size(), with);
}

class LayoutTableText : public testing::Test {
protected:
    // Must stay first: members are initialised in order of declaration, and the two below read
    // from the pilot.
    Pilot pilot;
    const Sprites& sprites = pilot.game().sprites();
    const std::string text = layout_table_text(packaged_table(pilot.game()));
};

TEST_F(LayoutTableText, BuildsTheSameRecordsAgain) {
    const auto read = read_layout_table(text, sprites);
    ASSERT_TRUE(read);
    // Writing the read table out again compares all that the text holds; the picks below show that
    // values also landed in the right fields, such as the three screw pairs of the first part.
    EXPECT_EQ(layout_table_text(*read), text);
    const PartLayout& destroyer = (*read)[Vehicle::destroyer];
    ASSERT_EQ(destroyer.partall.size(), 10u);
    EXPECT_EQ(destroyer.partall.front().sprite, sprites.named("spr_destrBaranka"));
    EXPECT_EQ(destroyer.partall.front().offset, (Vec2{-27, 9}));
    EXPECT_EQ(destroyer.partall.front().screw.size(), 3u);
    EXPECT_EQ(destroyer.xShift, 105);
}

TEST_F(LayoutTableText, HasOneRowOfEachToolForEveryPartThatHasIt) {
    EXPECT_THAT(text, testing::StartsWith("function scr_returnStruct(){\n"
                                          " // partall [ sprite , x , y , depth , group]\n"
                                          "\n   car [0] = {\n      name : \"mulcher\",\n      partall : [["));
    EXPECT_THAT(text, testing::EndsWith("      xShift : 70\n   }\n}\n"));
    EXPECT_THAT(text, HasSubstr("   car [1] = {\n      name : \"destroyer\",\n      partall : "
                                "[[spr_destrBaranka,-27,9,-2,0],"));
    EXPECT_THAT(text, HasSubstr("      drops : [[130,-124]],\n"));
    // The destroyer's tool rows stand as they were loaded, the rope's screws too, which belong to no part of
    // this record; each of the aerial platform's three wheels brings its own row.
    EXPECT_THAT(text, HasSubstr("      screw : [[spr_destrBall_rope,[[0,-94],[0,198]]],"
                                "[spr_destrBaranka,[[39,-46],[5,-44],[-12,7]]],"
                                "[spr_destrChear,[[9,-59],[-36,-58],[-44,-13]]],"
                                "[spr_destrFuelT,[[47,-35],[47,39],[-44,38],[-44,-35]]],"
                                "[spr_destrGlass,[[-84,80],[48,79],[81,-73],[-85,-41]]],"
                                "[spr_destrRope,[[2,148],[1,-144]]]],\n"
                                "      weld : [[spr_destrBodey,[[66,-65],[-75,-64]]],"
                                "[spr_destrCabin,[[93,-100],[31,-67],[-77,-64]]],"
                                "[spr_destrCrane,[[-69,-178],[-152,-177]]],"
                                "[spr_destrEngine,[[36,-43],[-22,-42]]],"
                                "[spr_destrTrack,[[66,45],[-74,47]]]],\n"));
    const std::size_t platform = text.find("car [3]");
    // Cut from this record's "screw : " up to its "weld : ", so that rows of the same sprite under
    // other tools or vehicles aren't counted.
    const std::string platform_screws = text.substr(
        text.find("screw : ", platform), text.find("weld : ", platform) - text.find("screw : ", platform));
    int wheels = 0;
    // The step by one moves past the match just found; without it the search would find the same
    // row forever.
    for (std::size_t at = 0; (at = platform_screws.find("[spr_airPlWheel,", at)) != std::string::npos; ++at)
        ++wheels;
    EXPECT_EQ(wheels, 3);
}

TEST_F(LayoutTableText, RefusesAnythingDamaged) {
    // About 97 prefixes, from the empty one upwards. The margin of 2 leaves out the prefix that
    // lacks nothing but the last line break; those tried all lack the closing brace.
    for (std::size_t length = 0; length + 2 < text.size(); length += text.size() / 97)
        EXPECT_FALSE(read_layout_table(text.substr(0, length), sprites)) << length;
    const std::string first_row = "[spr_destrBaranka,-27,9,-2,0]";
    // Each entry spoils one rule: an index out of range or used twice, an unknown sprite, a group
    // that is negative or fractional, a row of four or six fields, a number that isn't finite. The
    // quoted row hides a comma, leaving four fields, and the 100,000 brackets must be refused
    // without exhausting the stack.
    const struct {
        std::string_view what;
        std::string with;
    } damages[] = {
        {"car [9]", "car [10]"},
        {"car [9]", "car [0]"},
        {"car [9]", "car [-1]"},
        {"spr_destrBaranka", "spr_noSuchPart"},
        {first_row, "[spr_destrBaranka,-27,9,-2,-1]"},
        {first_row, "[spr_destrBaranka,-27,9,-2,0.5]"},
        {first_row, "[spr_destrBaranka,-27,9,-2]"},
        {first_row, "[spr_destrBaranka,-27,9,-2,0,0]"},
        {first_row, "[spr_destrBaranka,-inf,9,-2,0]"},
        {first_row, "[\"spr_destrBaranka,-27\",9,-2,0]"},
        {"xShift : 105", "xShift : spr_destrBaranka"},
        {"drops : [[130,-124]]", "drops : [[130]]"},
        {"drops : [[130,-124]]", "drops : [[130,-124]], drops : []"},
        {"drops : [[130,-124]]", "drops : " + std::string(100'000, '[')},
        {"      name : \"destroyer\",\n", ""},
        {"function", "procedure"},
    };
    for (const auto& damage : damages)
        EXPECT_FALSE(read_layout_table(replaced(text, damage.what, damage.with), sprites)) << damage.with;
    // The counterpart to the damages: wording inside a comment may change and the table is still
    // read.
    EXPECT_TRUE(read_layout_table(replaced(text, "// partall", "//"), sprites));
}

TEST(LayoutTable, AKeptTableIsTheOneLevelLayoutOnADesktopAndTheLevelsKeepTheirOwn) {
    for (const DeviceKind device : {DeviceKind::desktop, DeviceKind::android}) {
        Pilot pilot({.device = device});
        Game& game = pilot.game();
        LayoutTable table = packaged_table(game);
        const Vec2 packaged = table[Vehicle::truck].partall.front().offset;
        const auto level_first = [&](Difficulty level) {
            return scr_returnDifStruct(game, Vehicle::truck, level).partall.front().offset;
        };
        const Vec2 low = level_first(Difficulty::low);
        const Vec2 hard = level_first(Difficulty::hard);
        // Moves one part by (12, -7), so the saved table differs from the packaged one in a single
        // offset that the checks below can tell apart.
        table[Vehicle::truck].partall.front().offset += Vec2{12, -7};
        Storage& storage = game.storage();
        ASSERT_TRUE(storage.make_folder(layout_table_folder));
        ASSERT_TRUE(storage.write(layout_table_file, layout_table_text(table)));

        const bool desktop = device == DeviceKind::desktop;
        const PartLayout kept = scr_returnStruct(game, Vehicle::truck);
        // Compares two truths: the moved offset must come back on the desktop and must not on
        // Android.
        EXPECT_EQ(kept.partall.front().offset == table[Vehicle::truck].partall.front().offset, desktop);
        EXPECT_TRUE(kept.silhouette);
        EXPECT_EQ(level_first(Difficulty::low), low);
        EXPECT_EQ(level_first(Difficulty::hard), hard);

        // With the file cut off after its header, the desktop falls back to the packaged offset
        // and logs once, for the one lookup that follows. Android logs nothing.
        storage.write(layout_table_file, "function scr_returnStruct(){");
        EXPECT_EQ(scr_returnStruct(game, Vehicle::truck).partall.front().offset, packaged);
        EXPECT_EQ(pilot.count_logged(Log::Kind::debug, "cannot be read"), desktop ? 1 : 0);
    }
}

} // namespace
