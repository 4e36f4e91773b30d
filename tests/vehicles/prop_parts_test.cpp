/*
 * Pins down the parts that props break into, by numbers and by pictures. One table holds selected
 * rows in full, another the counts for each prop, and the latter also drives the picture test.
 * That test paints a prop whole, then with its parts on top, then the parts alone, and compares
 * the shots over a backdrop that no prop contains.
 */
#include "pilot/pilot.h"
#include "platform/graphics/graphics.h"
#include "vehicles/easel.h"
#include "vehicles/prop_parts.h"

#include "assets/vehicles/props.h"

#include <gmock/gmock.h>

namespace {

constexpr Scene easel{"easel"};
constexpr Vec2 easel_size{800, 600};
/// In no prop.
constexpr Colour backdrop = rgb(0xff00ff);

// One expected part, found by its index in the prop's list. Width and height of 0 stand for a part
// without a fixture size.
struct Row {
    Sprite prop;
    std::size_t index;
    Sprite part;
    double x, y, width, height, angle;
};

TEST(PropParts, TellingRowsAreKeptAsTheyStand) {
    constexpr Row rows[] = {
        {spr_box1, 0, spr_box_1_1, 0, -13, 0, 0, 0},      {spr_box1, 1, spr_box_1_1, 0, 2, 0, 0, 0},
        {spr_box1, 2, spr_box_1_1, 0, 17, 0, 0, 0},       {spr_box1, 3, spr_box_1_2, 24, 0, 0, 0, 0},
        {spr_box1, 4, spr_box_1_2, -24, 0, 0, 0, 0},      {spr_box1, 5, spr_box_1_3, 0, 24, 0, 0, 0},
        {spr_box1, 6, spr_box_1_3, 0, -24, 0, 0, 0},      {spr_stone_1, 0, stone_1_1, -42, 17, 51, 22, 0},
        {spr_stone_1, 3, stone_1_4, 44, -6, 11, 5, 0},    {spr_stone_1, 4, stone_1_6, -55, 30, 20, 8, 0},
        {spr_stone_1, 5, stone_1_5, -4, 28, 15, 10, 0},   {spr_toilet_1, 0, toilet_1_1, 15, -12, 10, 22, 0},
        {spr_toilet_1, 1, toilet_1_4, 15, -28, 12, 6, 0}, {spr_box_11, 1, spr_box_11_2, 1, 10.5, 0, 0, 180},
    };
    for (const Row& row : rows) {
        const std::vector<PropPart> parts = get_prop_parts(row.prop);
        // Stops the test before the indexing below could run past the end of a shorter list.
        ASSERT_LT(row.index, parts.size()) << row.prop.name;
        const PropPart& part = parts[row.index];
        EXPECT_EQ(part.sprite.name, row.part.name) << row.prop.name << " " << row.index;
        EXPECT_EQ(part.offset, (Vec2{row.x, row.y})) << row.part.name;
        EXPECT_EQ(part.fixture_size, (Vec2{row.width, row.height})) << row.part.name;
        EXPECT_EQ(part.angle, row.angle) << row.part.name;
    }
    // Rows 0 and 1 above are thus the whole list for this prop.
    EXPECT_EQ(get_prop_parts(spr_toilet_1).size(), 2u);
}

// `entries` is the length of a prop's list, and `sized` is how many of those have a fixture size
// other than (0, 0).
struct Shape {
    Sprite prop;
    int entries;
    int sized;
};

constexpr Shape shapes[] = {
    {spr_box1, 7, 0},       {spr_b2, 7, 0},          {spr_b3, 7, 3},         {spr_b4, 7, 0},
    {spr_b5, 6, 0},         {spr_baryer, 3, 0},      {spr_konus_0, 4, 0},    {spr_stone_1, 6, 6},
    {spr_stone_2, 5, 5},    {spr_stone_3, 7, 7},     {spr_dry_tree_4, 6, 6}, {spr_garbage_1, 9, 8},
    {spr_toilet_1, 2, 2},   {spr_toilet_2, 6, 5},    {spr_wall_1, 9, 7},     {spr_car_1, 11, 11},
    {spr_car_2, 12, 11},    {spr_car_3, 17, 16},     {spr_antenna, 11, 0},   {spr_container, 20, 0},
    {spr_litehouse, 24, 0}, {spr_helicopter, 35, 0}, {spr_house, 94, 0},     {spr_box_6, 6, 0},
    {spr_box_7, 5, 0},      {spr_box_8, 4, 0},       {spr_box_9, 6, 0},      {spr_box_10, 5, 0},
    {spr_box_11, 4, 0},
};

// Checks the lists against the table and then the totals, so a row dropped from the table shows up
// too. The one turned part is the second of spr_box_11, at 180 degrees.
TEST(PropParts, EveryPropHasItsCountOfPartsAndOnlyOneIsTurned) {
    int entries = 0, turned = 0;
    for (const auto& [prop, count, sized] : shapes) {
        const std::vector<PropPart> parts = get_prop_parts(prop);
        EXPECT_EQ(std::ssize(parts), count) << prop.name;
        EXPECT_EQ(
            std::ranges::count_if(parts, [](const PropPart& part) { return part.fixture_size != Vec2{}; }),
            sized)
            << prop.name;
        entries += count;
        turned += int(std::ranges::count_if(parts, [](const PropPart& part) { return part.angle != 0; }));
    }
    EXPECT_EQ(entries, 345);
    EXPECT_EQ(turned, 1);
    // A sprite that is itself a part, and no prop, yields an empty list rather than an error.
    EXPECT_THAT(get_prop_parts(spr_box_1_1), testing::IsEmpty());
}

TEST(PropParts, TheHeapIsMadeOfWhatTheOtherPropsBreakInto) {
    constexpr Sprite lenders[] = {spr_b4, spr_stone_1, spr_car_1, spr_car_3};
    const auto lends = [](Sprite prop, Sprite part) {
        const std::vector<PropPart> parts = get_prop_parts(prop);
        return std::ranges::find(parts, part, &PropPart::sprite) != parts.end();
    };
    std::set<std::string_view> lent_by;
    for (const PropPart& part : get_prop_parts(spr_garbage_1)) {
        // Takes the first lender that has the part. To reach four names in the set, each lender
        // must therefore supply a part that no lender before it has.
        const auto* lender =
            std::ranges::find_if(lenders, [&](Sprite prop) { return lends(prop, part.sprite); });
        ASSERT_NE(lender, std::end(lenders)) << part.sprite.name;
        // Repeated lenders collapse in the set, so its size counts lenders and not parts.
        lent_by.insert(lender->name);
    }
    EXPECT_EQ(lent_by.size(), 4u);
}

TEST(PropParts, PartsAtTheirPlacesMakeThePropsPictureAgain) {
    Pilot pilot({.display = easel_size});
    pilot.world().define_scene(easel, easel_size, [] {});
    pilot.go_to(easel);
    Picture& picture = pilot.world().create<Picture>();
    // Must match the backdrop passed to share_that_differs, or empty pixels would count as covered
    // and dilute the share.
    picture.backdrop = backdrop;
    const Vec2 middle = easel_size / 2;
    for (const auto& [prop, count, sized] : shapes) {
        const std::vector<PropPart> parts = get_prop_parts(prop);
        // As the debris is made: the first on top.
        const auto paint_parts = [&](Painter& painter) {
            // Walks backwards because what is painted last lies on top, which makes the first
            // entry the uppermost.
            for (auto part = parts.rbegin(); part != parts.rend(); ++part)
                painter.sprite(part->sprite, part->position_in({middle}), {.angle = part->angle});
        };
        picture.paint = [&](Painter& painter) { painter.sprite(prop, middle); };
        const Image whole = pilot.shot();
        // Each part shows what the prop shows where it lies.
        picture.paint = [&](Painter& painter) {
            painter.sprite(prop, middle);
            paint_parts(painter);
        };
        // Painted over the whole prop, a part in the right place changes next to nothing. This
        // catches shifted or turned parts, including any that stick out, but not gaps.
        EXPECT_LT(share_that_differs(whole, pilot.shot(), backdrop), 0.01) << prop.name;
        // And all of them, all of it; but a toilet's bowl shatters into nothing.
        picture.paint = paint_parts;
        // Without the prop beneath, gaps show as well. The toilet is the exception: its two parts
        // leave more than half of the covered pixels different, and the test insists on that so
        // that the exemption can't outlive its reason.
        if (prop != spr_toilet_1)
            EXPECT_LT(share_that_differs(whole, pilot.shot(), backdrop), 0.01) << prop.name;
        else
            EXPECT_GT(share_that_differs(whole, pilot.shot(), backdrop), 0.5);
    }
}

} // namespace
