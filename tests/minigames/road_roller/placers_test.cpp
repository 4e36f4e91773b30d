#include "assets/minigames/road_roller.h"
#include "minigames/road_roller/placers.h"
#include "pilot/pilot.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAreArray;

class Placers : public testing::Test {
protected:
    void SetUp() override {
        pilot.go_to(rm_minigame_road_roller, Vehicle::roller, true);
        pilot.step(seconds(1));
    }

    Vec2 cell(int column, int row) { return town_corner + cell_centre({column + 1, row + 1}); }
    void press(Vec2 at) {
        pilot.down(0, pilot.on_display(at));
        pilot.step();
        pilot.up(0);
        pilot.step();
    }
    void key(Key which) {
        pilot.key(which, true);
        pilot.step();
        pilot.key(which, false);
        pilot.step();
    }

    Pilot pilot{{.device = DeviceKind::desktop}};
};

TEST_F(Placers, TheHousePlacerKeepsTheRoadsClearAndPrintsItsTable) {
    auto& placer = pilot.world().create<obj_debug_house_placer>(town_corner, -7000);
    std::vector<std::string> table{std::string(34, '=')};
    for (const HouseTile& tile : scr_decor_roller_levels(0))
        table.push_back(fmt::format("[{}, {}, {}, {}, {}],", tile.column, tile.row, tile.frame, tile.angle,
                                    tile.sprite.name));
    EXPECT_THAT(placer.table_lines(), ElementsAreArray(table)) << "an unedited level prints as it stands";

    using Piece = obj_debug_house_placer::Piece;
    const auto at = [&](int column, int row) { return placer.start_map[row][column]; };
    // A street's cell takes no piece until the right button has cleared it.
    press(cell(5, 3));
    EXPECT_TRUE(std::holds_alternative<obj_debug_house_placer::Mark>(at(5, 3)));
    key(Key::right_button);
    press(cell(5, 3));
    ASSERT_TRUE(std::holds_alternative<Piece>(at(5, 3)));
    EXPECT_EQ(std::get<Piece>(at(5, 3)).frame, 1);

    // A press on a piece replaces it with the chosen one, turned as chosen.
    key(Key::right);
    key(Key::d);
    EXPECT_EQ(placer.rotating, 270);
    key(Key::w);
    press(cell(6, 4));
    ASSERT_TRUE(std::holds_alternative<Piece>(at(6, 4)));
    EXPECT_EQ(std::get<Piece>(at(6, 4)).sprite, spr_house_parts_lvl_1_1);
    EXPECT_EQ(std::get<Piece>(at(6, 4)).angle, 270);
    EXPECT_EQ(std::get<Piece>(at(6, 4)).frame, 2);
    key(Key::a);
    EXPECT_EQ(placer.rotating, 0);

    // The choice of set stops at both ends, and a press off the grid changes nothing.
    for (int i = 0; i < 12; ++i)
        key(Key::right);
    EXPECT_EQ(placer.selected_sprite_part, 10);
    for (int i = 0; i < 12; ++i)
        key(Key::left);
    EXPECT_EQ(placer.selected_sprite_part, 0);
    const auto before = placer.table_lines();
    press(town_corner - Vec2{20, 20});
    EXPECT_EQ(placer.table_lines(), before);
}

TEST_F(Placers, TheTreePlacerRubsOutTreesByTheirOrigins) {
    auto& placer = pilot.world().create<obj_debug_tree_placer>(town_corner, -7000);
    std::vector<std::string> table{"0 " + std::string(40, '=')};
    table.push_back("\t\t\t[0, 129, 389, 0, 1, 1],");
    EXPECT_EQ(placer.table_lines()[0], table[0]);
    EXPECT_EQ(placer.table_lines()[1], table[1]);

    // Held still over a tree's crown but more than 20 units from its origin, that tree stays; every
    // tree whose origin is within 20 units goes in the same frame.
    placer.list_elements = {
        {.x = 100, .y = 100}, {.x = 130, .y = 100}, {.x = 120, .y = 112}, {.x = 400, .y = 400}};
    pilot.down(0, pilot.on_display({125, 100}));
    pilot.step(3);
    pilot.up(0);
    pilot.step();
    ASSERT_EQ(placer.list_elements.size(), 2u);
    EXPECT_EQ(placer.list_elements[0].x, 100);
    EXPECT_EQ(placer.list_elements[1].x, 400);

    const auto left = placer.list_elements.size();
    key(Key::z);
    EXPECT_EQ(placer.list_elements.size(), left - 1);
    placer.list_elements.clear();
    key(Key::z);
    EXPECT_TRUE(placer.list_elements.empty());

    // A level without trees starts from a random forest.
    pilot.game().state().road_roller_level = 10;
    EXPECT_EQ(pilot.world().create<obj_debug_tree_placer>(town_corner, -7000).list_elements.size(), 350u);
    pilot.game().state().road_roller_level = 0;
}

} // namespace
