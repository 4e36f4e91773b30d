/*
 * Turns a difficulty and a level into the list of planks for the conveyor. row_for picks the table
 * row that sets the limits, and plan_level draws kind, width class and scrap plank by plank within
 * them. The limits on short planks and scrap are used up along the way, so each plank depends on
 * those before it.
 */
#include "minigames/mulcher/levels.h"

#include "assets/minigames/mulcher.h"
#include "platform/math/random.h"

#include <limits>

namespace {

// The width columns of the level tables hold these numbers, from 1 for the shortest to 4 for the
// longest.
enum WidthClass { short_class = 1, middle_class, half_class, long_class };

struct PictureSet {
    Sprite shorts[2];
    // Birch lists one picture twice, so that pick_picture needs no special case for it.
    Sprite middles[2];
    Sprite half;
    Sprite whole;
};

/// In the order of `Wood`.
// The sets are brich_sprites, standard_tree_sprites and mix_sprites, in that order.
constexpr PictureSet picture_sets[] = {
    {{spr_birch_short_1, spr_birch_short_2},
     {spr_birch_middle, spr_birch_middle},
     spr_birch_half,
     spr_birch_long},
    {{spr_tree_short_1, spr_tree_short_2},
     {spr_tree_middle, spr_branches_brown},
     spr_tree_half,
     spr_tree_long},
    {{spr_mix_tree_short_1, spr_mix_tree_short_2},
     {spr_mix_tree_middle, spr_branches_mix_birch},
     spr_mix_tree_half,
     spr_mix_tree_long},
};

struct LevelRow {
    int up_to_level;
    int min_width_color; ///< the width classes drawn
    int max_width_color;
    int max_colors;            ///< the last `Wood` used
    int width_lvl;             ///< planks
    int additional_complexity; ///< short planks at most
    int least_metal;           ///< the limit on scrap is drawn from these two
    int most_metal;
    bool shorter_in_story = false;
};

// The last row of each table carries this, so the search in row_for finds a row however high the
// level is.
constexpr int any_other = std::numeric_limits<int>::max();

// clang-format off
constexpr LevelRow low_levels[] = {
    {2,         3, 4, 1,  5, 0, 0,  0},
    {3,         2, 4, 2, 12, 0, 0,  0},
    {4,         1, 4, 2, 16, 0, 0,  0, true},
    {9,         1, 4, 2, 21, 0, 0,  0, true},
    {11,        1, 3, 2, 28, 3, 3,  6},
    {any_other, 1, 3, 2, 28, 6, 6, 10},
};
constexpr LevelRow medium_levels[] = {
    {3,         3, 4, 1,  5, 0, 0,  0},
    {5,         2, 4, 2, 12, 0, 0,  0},
    {6,         1, 4, 2, 16, 4, 0,  0, true},
    {8,         1, 4, 2, 21, 6, 7,  7, true},
    {any_other, 1, 3, 2, 28, 6, 6, 10},
};
constexpr LevelRow hard_levels[] = {
    {2,         3, 4, 1,  5, 0, 0,  0},
    {3,         2, 4, 2, 12, 0, 0,  0},
    {4,         1, 4, 2, 16, 4, 0,  0, true},
    {6,         1, 4, 2, 21, 6, 7,  7, true},
    {any_other, 1, 3, 2, 28, 6, 6, 10},
};
// clang-format on

constexpr ByDifficulty<std::span<const LevelRow>> levels{low_levels, medium_levels, hard_levels};

constexpr int story_planks = 6;
// metal_chance is metal_probability.
constexpr double metal_chance = 5.0 / 16;

// Takes the first row whose up_to_level is not below the level, so the rows must stay in rising
// order: level 5 in low_levels gets the row up to 9. In the story that row shrinks from 21 planks
// to 6, without mix planks or scrap.
LevelRow row_for(Difficulty difficulty, int level, bool endless) {
    LevelRow row = *std::ranges::lower_bound(levels[difficulty], level, {}, &LevelRow::up_to_level);
    if (row.shorter_in_story && !endless) {
        row.max_colors = int(Wood::brown);
        row.width_lvl = story_planks;
        row.least_metal = row.most_metal = 0;
    }
    return row;
}

Sprite pick_picture(Random& random, Wood kind, int width_class) {
    const PictureSet& set = picture_sets[int(kind)];
    switch (width_class) {
    case short_class: return random.pick(set.shorts);
    case middle_class: return random.pick(set.middles);
    case half_class: return set.half;
    default: return set.whole;
    }
}

} // namespace

std::vector<PlankOrder> plan_level(Random& random, Difficulty difficulty, int level, bool endless) {
    const LevelRow row = row_for(difficulty, level, endless);
    int metal_left = random.whole(row.least_metal, row.most_metal);
    int shorts_left = row.additional_complexity;
    bool after_short = false;
    int kind_index = random.whole(row.max_colors);

    std::vector<PlankOrder> planks;
    for (int made = 0; made < row.width_lvl; ++made) {
        const Wood kind = Wood(kind_index);
        // The chance is drawn first, so a plank uses up one draw even when no scrap is left or the
        // kind rules it out.
        const bool with_metal = random.chance(metal_chance) && metal_left > 0 && kind != Wood::mix;
        metal_left -= with_metal;

        int width_class = random.whole(row.min_width_color, row.max_width_color);
        // A short plank stays only if the last one was not short and the allowance lasts;
        // otherwise it is drawn again as middle or half. A row that allows 0 thus never yields
        // one, though its width classes start at 1.
        if (width_class != short_class) {
            after_short = false;
        } else if (after_short || shorts_left == 0) {
            width_class = random.whole(middle_class, half_class);
        } else {
            after_short = true;
            --shorts_left;
        }

        planks.push_back({kind, pick_picture(random, kind, width_class), with_metal});
        // The step is at least 1 and less than the number of kinds, so it cannot land on the same
        // kind: with max_colors 2, kind 2 goes to 0 or 1. It needs max_colors to be at least 1.
        kind_index = (kind_index + random.whole(1, row.max_colors)) % (row.max_colors + 1);
    }
    return planks;
}

// The kind is used as an index, so it must be one that has a row in picture_sets.
Sprite long_plank(Wood kind) {
    return picture_sets[int(kind)].whole;
}
