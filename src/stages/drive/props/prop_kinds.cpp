/*
 * Sorts the road's props by vehicle, by use and by material, in constant tables. The lookups hand
 * out views of these tables, so callers hold no copies and the spans stay valid for the whole run.
 * A prop belongs to a vehicle through its list in itemArray, and gets its breaking sound and chips
 * from the first material group that names it.
 */
#include "stages/drive/props/prop_kinds.h"

#include "frame/helpers.h"

#include "assets/vehicles/props.h"

namespace {

constexpr Sprite for_mulcher[] = {spr_box1,     spr_b2,       spr_b3,    spr_b4,    spr_b5,    spr_dry_tree_4,
                                  spr_toilet_1, spr_toilet_2, spr_car_1, spr_car_2, spr_car_3, spr_garbage_1};
constexpr Sprite for_destroyer[] = {spr_box1,       spr_b2,        spr_b3,       spr_b4,
                                    spr_b5,         spr_stone_1,   spr_stone_2,  spr_stone_3,
                                    spr_dry_tree_4, spr_garbage_1, spr_toilet_1, spr_toilet_2,
                                    spr_wall_1,     spr_car_1,     spr_car_2,    spr_car_3};
constexpr Sprite for_rams[] = {spr_toilet_1, spr_toilet_2, spr_box1, spr_b2,
                               spr_b3,       spr_b4,       spr_b5,   spr_garbage_1};
constexpr Sprite for_platform[] = {spr_toilet_1, spr_toilet_2, spr_box1,      spr_b2,        spr_b3,
                                   spr_b4,       spr_b5,       spr_garbage_1, spr_dry_tree_4};
constexpr Sprite for_tossers[] = {spr_box1,     spr_b2,       spr_b3,      spr_b4,         spr_b5,
                                  spr_stone_1,  spr_stone_2,  spr_stone_3, spr_dry_tree_4, spr_garbage_1,
                                  spr_toilet_1, spr_toilet_2, spr_car_1,   spr_car_2,      spr_car_3};
constexpr Sprite for_others[] = {spr_b5};
// Filled by position, so its order must follow the order in which ByVehicle counts the vehicles.
// Several vehicles share a list: a change to for_tossers reaches two entries, one to for_others
// three.
constexpr ByVehicle<std::span<const Sprite>> itemArray{{for_mulcher, for_destroyer, for_rams, for_platform,
                                                        for_tossers, for_tossers, for_rams, for_others,
                                                        for_others, for_others}};

constexpr Sprite itemsForGenerateDownhill[] = {spr_box1, spr_b2,     spr_b3,     spr_b4,
                                               spr_b5,   spr_baryer, spr_konus_0};
constexpr Sprite landmarks[] = {spr_litehouse, spr_container, spr_helicopter, spr_house, spr_antenna};

// The two toilets part here: spr_toilet_2 breaks as wood, while spr_toilet_1 has the china group
// to itself, with its own sound but the chips of stone.
constexpr Sprite wood[] = {spr_box1, spr_b2, spr_b3, spr_b4, spr_b5, spr_dry_tree_4, spr_toilet_2};
constexpr Sprite stone[] = {spr_stone_1, spr_stone_2, spr_stone_3, spr_wall_1};
constexpr Sprite china[] = {spr_toilet_1};
constexpr Sprite red_metal[] = {spr_car_1};
constexpr Sprite green_metal[] = {spr_car_2};
constexpr Sprite blue_metal[] = {spr_car_3, spr_garbage_1};

struct MaterialGroup {
    std::span<const Sprite> props;
    Material material;
};

// The chips of each material say which spray it owes: woodDust, stoneDust, carDust1 to carDust3.
constexpr MaterialGroup material_groups[] = {
    {wood, {snd_race_wood_destroy, Chips::wood}},
    {stone, {snd_race_rock_destroy, Chips::stone}},
    {china, {snd_race_breaking_toilet, Chips::stone}},
    {red_metal, {snd_race_gnashing_metal, Chips::red_metal}},
    {green_metal, {snd_race_gnashing_metal, Chips::green_metal}},
    {blue_metal, {snd_race_gnashing_metal, Chips::blue_metal}},
    {landmarks, {snd_explosion}},
};

} // namespace

// Searches the groups in order and stops at the first hit, so a sprite listed in two groups would
// take the earlier one's material. Landmarks give the explosion's sound and, by the default,
// Chips::none.
Material material_of(Sprite prop) {
    for (const MaterialGroup& group : material_groups)
        if (is_among(prop, group.props))
            return group.material;
    // A prop in no group, such as spr_baryer or spr_konus_0, breaks without a sound and without
    // chips.
    return {};
}

std::span<const Sprite> props_of(Vehicle vehicle) {
    return itemArray[vehicle];
}

std::span<const Sprite> tunnel_props() {
    return itemsForGenerateDownhill;
}

std::span<const Sprite> big_props() {
    return landmarks;
}
