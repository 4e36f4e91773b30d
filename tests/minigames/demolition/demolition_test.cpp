#include "assets/minigames/demolition.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/help/progress_bar.h"
#include "frame/touch/blocker.h"
#include "minigames/demolition/demolition_game.h"
#include "minigames/demolition/houses.h"
#include "minigames/demolition/machine.h"
#include "minigames/demolition/wall.h"
#include "pilot/pilot.h"
#include "platform/audio/audio.h"
#include "platform/device/window_events.h"
#include "platform/graphics/image.h"

#include <SDL2/SDL_events.h>

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>
#include <tuple>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

class Demolition : public testing::Test {
protected:
    explicit Demolition(RuntimeOptions options = {.services_file = example_services()}) : pilot(options) {}

    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    template <class T>
    T& the() {
        return *pilot.world().first<T>();
    }
    RunState& state() { return pilot.game().state(); }
    int sent(std::string_view text) const { return pilot.count_logged(analytics, text); }

    /// Once the remote prediction of the difficulty has come, which would override it.
    void set_difficulty(Difficulty difficulty) {
        pilot.go_to(rm_new_menu);
        pilot.step(seconds(12));
        pilot.set("dif_lvl", int(difficulty));
    }

    void start(Difficulty difficulty, bool endless = false, int house = 0) {
        set_difficulty(difficulty);
        state().cur_house = house;
        pilot.go_to(rm_destroy, Vehicle::destroyer, endless);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_ball>(); }, seconds(5)));
        pilot.step(seconds(1));
    }

    obj_ball& ball() { return the<obj_ball>(); }
    Vec2 anchor() { return ball().anchor_point(); }

    /// Draws the ball out to `offset` from the anchor, and lets go after a moment.
    void swing_from(Vec2 offset, int hold = 10) { pilot.drag(ball().position, anchor() + offset, hold); }

    /// Waits until the ball hangs nearly still on its rope, under the anchor: at the end of a slow swing it
    /// moves as little for a moment. The hint's hand, which would swing it again, waits meanwhile.
    bool settle() {
        const Handle<obj_ball> held = ball();
        const Frames hint = std::exchange(held->help_counter, -1);
        Vec2 last = held->position;
        int still = 0;
        pilot.step_until(
            [&] {
                if (!held)
                    return true;
                const bool slow = distance(std::exchange(last, held->position), held->position) < 1;
                const bool below = std::abs(held->position.x - held->anchor_point().x) < 60;
                still = slow && below && held->ancordist < obj_ball::taut ? still + 1 : 0;
                return still > 10;
            },
            seconds(30));
        if (held)
            held->help_counter = hint;
        return held && still > 10;
    }

    Pilot pilot;
};

TEST(DemolitionHouses, TheTablesHoldTheirBlocksPiecesAndStoreys) {
    HouseTables tables;
    scr_build1(tables);
    scr_demolition_floor(tables);
    const HouseBlocks* houses[] = {&tables.build1, &tables.build2, &tables.build3, &tables.build4,
                                   &tables.build5};
    const std::vector<std::vector<int>> counts = {
        {14, 14}, {5, 8, 9, 11}, {6, 14, 9, 9, 12, 12}, {10, 10, 8, 10, 11, 9}, {8, 13, 10, 9, 13, 12}};
    const StoreyHeights storeys[] = {
        {200, 0, 0}, {170, 130, 0}, {155, 120, 130}, {145, 105, 120}, {155, 120, 130}};
    const StoreyHeights heights[] = {tables.floor_h_1, tables.floor_h_2, tables.floor_h_3, tables.floor_h_4,
                                     tables.floor_h_5};
    int entries = 0;
    std::set<std::string> sprites;
    Rect reach = Rect::around({tables.build1[0][0].x, tables.build1[0][0].y}, {});
    std::vector<Sprite> highest;
    for (int house = 0; house < 5; ++house) {
        EXPECT_EQ(heights[house], storeys[house]);
        ASSERT_EQ(houses[house]->size(), counts[house].size());
        for (std::size_t block = 0; block < counts[house].size(); ++block) {
            EXPECT_EQ(int((*houses[house])[block].size()), counts[house][block]) << house << " " << block;
            for (const DebrisEntry& entry : (*houses[house])[block]) {
                ++entries;
                sprites.insert(std::string(entry.sprite.name));
                reach = reach.joined(Rect::around({entry.x, entry.y}, {}));
                if (entry.y == 22.5)
                    highest.push_back(entry.sprite);
                // Front pieces lie right of the back ones: but for the one piece of the back wall that
                // falls with house 3's front ground floor.
                const bool front = block % 2 == 0;
                if (entry.sprite == spr_three_41)
                    continue;
                EXPECT_GE(entry.x, front ? 240 : 109) << entry.sprite.name;
                EXPECT_LE(entry.x, front ? 459 : 310) << entry.sprite.name;
            }
        }
    }
    EXPECT_EQ(entries, 246);
    EXPECT_EQ(sprites.size(), 245);
    EXPECT_EQ(reach.left, 109);
    EXPECT_EQ(reach.right, 459);
    EXPECT_EQ(reach.top, 22.5);
    EXPECT_EQ(reach.bottom, 484);
    EXPECT_EQ(highest, std::vector<Sprite>{spr_three_1});

    const auto first = [](const HouseBlocks& house, int block, int index) { return house[block][index]; };
    EXPECT_EQ(first(tables.build1, 0, 0).sprite, spr_one_1);
    EXPECT_EQ(first(tables.build1, 0, 2).y, 484);
    EXPECT_EQ(first(tables.build1, 1, 0).sprite, spr_one_10);
    const auto holds = [](const std::vector<DebrisEntry>& block, Sprite sprite, double x, double y) {
        return std::ranges::any_of(block, [&](const DebrisEntry& entry) {
            return entry.sprite == sprite && entry.x == x && entry.y == y;
        });
    };
    EXPECT_TRUE(holds(tables.build2[2], spr_two_21, 283.5, 230));
    EXPECT_TRUE(holds(tables.build3[4], spr_three_1, 243, 22.5));
    EXPECT_TRUE(holds(tables.build4[0], spr_four_58_door, 375, 416));
    EXPECT_TRUE(
        std::ranges::any_of(tables.build4[5], [](const DebrisEntry& e) { return e.sprite == spr_four_11; }));
    EXPECT_TRUE(
        std::ranges::any_of(tables.build4[4], [](const DebrisEntry& e) { return e.sprite == spr_four_11; }));
}

// With advertising on, piece heights are squeezed and the pictures are not: pieces at different heights
// slide over each other. Side by side neighbours must therefore share their height in the table, or the
// squeeze shifts one against the other and the window or box they share is drawn twice.
TEST_F(Demolition, PiecesSideBySideMoveAsOneUnderTheSqueeze) {
    HouseTables tables;
    scr_build1(tables);
    const Sprites& sprites = pilot.game().sprites();
    const HouseBlocks* houses[] = {&tables.build1, &tables.build2, &tables.build3, &tables.build4,
                                   &tables.build5};
    for (int house = 0; house < 5; ++house) {
        std::vector<std::pair<Rect, DebrisEntry>> placed;
        for (const auto& block : *houses[house])
            for (const DebrisEntry& entry : block) {
                const Vec2 corner = Vec2{entry.x, entry.y} - sprites.origin(entry.sprite);
                placed.emplace_back(Rect::at(corner, sprites.size(entry.sprite)), entry);
            }
        for (std::size_t a = 0; a < placed.size(); ++a)
            for (std::size_t b = a + 1; b < placed.size(); ++b) {
                const auto& [one, first] = placed[a];
                const auto& [other, second] = placed[b];
                const double across = std::min(one.bottom, other.bottom) - std::max(one.top, other.top);
                const double apart = std::max(one.left, other.left) - std::min(one.right, other.right);
                const double lower = std::min(one.bottom - one.top, other.bottom - other.top);
                // House 1's door is one piece over three rows of wall, drawn over its neighbours where they
                // meet it on plain wall.
                const bool door = first.sprite == spr_one_15 || second.sprite == spr_one_15;
                if (across > 0.6 * lower && apart < 0 && !door) {
                    EXPECT_NEAR(first.y, second.y, 1) << "house " << house + 1 << " " << first.sprite.name
                                                      << " beside " << second.sprite.name;
                }
            }
    }
}

class DemolitionOnEveryDisplay : public Demolition, public testing::WithParamInterface<Vec2> {
protected:
    DemolitionOnEveryDisplay() : Demolition({.display = GetParam(), .services_file = example_services()}) {}
};

// The model child plays the story from the service's hand-over to the menu, and the menu goes on.
TEST_P(DemolitionOnEveryDisplay, TheStoryEndsAfterOneTwoOrFourHousesWithTheBarFull) {
    struct Row {
        Difficulty difficulty;
        int houses;
    };
    for (const Row row : {Row{Difficulty::low, 1}, Row{Difficulty::medium, 2}, Row{Difficulty::hard, 4}}) {
        set_difficulty(row.difficulty);
        pilot.go_to(rm_Service, Vehicle::destroyer);
        pilot.game().progress().set(saved::tran_progress, 1);
        pilot.log.clear();
        ASSERT_TRUE(pilot.play(seconds(30), rm_destroy));
        double bar = 0;
        ASSERT_TRUE(pilot.play_until(
            [&] {
                if (const auto* shown = pilot.world().first<obj_progressBar>())
                    bar = shown->progress;
                return pilot.scene() == rm_new_menu;
            },
            seconds(600)));
        EXPECT_NEAR(bar, 1, 0.01);
        EXPECT_EQ(sent("hit_last"), 2 * row.houses); // each with its twin in the first session
        for (int house = 1; house <= 5; ++house) {
            EXPECT_EQ(sent(R"("home_)" + std::to_string(house) + R"(":"enter")"),
                      house <= row.houses ? 2 : 0);
        }
        EXPECT_EQ(sent(R"({"rm_destroy":"finish"})"), 1);
        EXPECT_EQ(sent("hit_first"), row.difficulty == Difficulty::low ? 0 : 2 * row.houses);
        EXPECT_EQ(pilot.count_logged(voice, "mini_game_destroyer_task"), row.houses);
        EXPECT_EQ(state().cur_house, 0);
        EXPECT_TRUE(state().next_tran);
    }
    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 2);
}

// Each house stands clear of the progress bar at the left of the site, with room between.
TEST_P(DemolitionOnEveryDisplay, EveryHouseStandsClearOfTheProgressBar) {
    for (int house = 0; house < obj_demolMain::house_count; ++house) {
        start(Difficulty::hard, false, house);
        const double bar = the<obj_progressBar>().box().right;
        double left = pilot.world().first<obj_buildBG>()->box().left;
        for (const obj_demPart& piece : pilot.world().all<obj_demPart>())
            left = std::min(left, piece.box().left);
        EXPECT_GT(left, bar + 8) << "house " << house + 1;
    }
}

// Each house stands on its stone base, with or without the banner: its foot lies on the slab, whose lower
// part shows under it all along, and no piece of the wall reaches down over the slab's lower edge.
TEST_P(DemolitionOnEveryDisplay, EveryHouseStandsOnItsBaseInBothLayouts) {
    constexpr double slab_half_height = 12; // the stone slab drawn about the house backdrop's place
    for (const bool banner : {true, false})
        for (int house = 0; house < obj_demolMain::house_count; ++house) {
            set_difficulty(Difficulty::hard);
            state().ad_enable = banner;
            state().cur_house = house;
            pilot.go_to(rm_destroy, Vehicle::destroyer);
            pilot.step(2);
            const obj_buildBG& base = *pilot.world().first<obj_buildBG>();
            const double top = base.position.y - slab_half_height;
            const double bottom = base.position.y + slab_half_height;
            double foot = top - 100;
            for (const obj_demPart& piece : pilot.world().all<obj_demPart>()) {
                foot = std::max(foot, piece.box().bottom);
                EXPECT_LT(piece.box().bottom, bottom - 4)
                    << "house " << house + 1 << (banner ? " with" : " without") << " the banner "
                    << piece.sprite().name;
            }
            EXPECT_GT(foot, top) << "house " << house + 1 << (banner ? " with" : " without") << " the banner";
        }
}

// What bursts out of the tall houses' upper storeys, pieces and chips, turns back under the top of the
// screen rather than leaving it for a while.
TEST_P(DemolitionOnEveryDisplay, NothingThatBurstsOutLeavesTheTopOfTheScreen) {
    for (const int house : {2, 3, 4}) {
        start(Difficulty::low, false, house);
        const double top = pilot.world().camera.view().top;
        double highest = pilot.world().camera.view().bottom;
        ASSERT_TRUE(pilot.play_until(
            [&] {
                for (const obj_demPart& piece : pilot.world().all<obj_demPart>())
                    if (piece.awake())
                        highest = std::min(highest, piece.box().top);
                for (const obj_demChip& chip : pilot.world().all<obj_demChip>())
                    highest = std::min(highest, chip.position.y);
                return !pilot.world().exists<obj_actWall>();
            },
            seconds(120)))
            << "house " << house + 1;
        EXPECT_GT(highest, top) << "house " << house + 1;
    }
}

// Without the banner the camera's fit shows each house whole under the top of the screen, and the
// machine's tracks and the ground line under them clear of the bottom edge; the home button stands at the
// camera's top right.
TEST_P(DemolitionOnEveryDisplay, WithoutTheBannerTheWholeSiteIsInView) {
    for (int house = 0; house < obj_demolMain::house_count; ++house) {
        set_difficulty(Difficulty::hard);
        state().ad_enable = false;
        state().cur_house = house;
        pilot.go_to(rm_destroy, Vehicle::destroyer);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_ball>(); }, seconds(5)));
        const Rect view = pilot.world().camera.view();
        double top = view.bottom;
        for (const obj_demPart& piece : pilot.world().all<obj_demPart>())
            top = std::min(top, piece.box().top);
        EXPECT_GT(top, view.top + 10) << "house " << house + 1;
        const double tracks = the<obj_destrMG>().box().bottom;
        EXPECT_GT(view.bottom - tracks, 40) << "house " << house + 1;
        EXPECT_GT(view.bottom - pilot.world().first<obj_floorDem>()->position.y, 40) << "house " << house + 1;
        EXPECT_EQ(pilot.world().first<obj_home_btn>()->position, (Vec2{view.right - 64, view.top + 64}));
    }
}

// Without the banner the ground in sight under the house is narrow: the chips of a broken house come to
// rest whole above the bottom edge, not cut by it.
TEST_P(DemolitionOnEveryDisplay, WithoutTheBannerTheChipsLieWholeInView) {
    set_difficulty(Difficulty::low);
    state().ad_enable = false;
    state().cur_house = 2;
    pilot.go_to(rm_destroy, Vehicle::destroyer);
    const Rect view = pilot.world().camera.view();
    double lowest = view.top;
    int chips = 0;
    ASSERT_TRUE(pilot.play_until(
        [&] {
            for (const obj_demChip& chip : pilot.world().all<obj_demChip>()) {
                lowest = std::max(lowest, chip.position.y + chip.reach());
                ++chips;
            }
            return pilot.scene() != rm_destroy;
        },
        seconds(120)));
    EXPECT_GT(chips, 0);
    EXPECT_LT(lowest, view.bottom);
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, DemolitionOnEveryDisplay,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}));

TEST_F(Demolition, EndlessModeCyclesTheFiveHousesWithNothingPilingUp) {
    start(Difficulty::hard, true);
    std::vector<int> houses;
    std::vector<int> bodies;
    std::vector<int> entities;
    for (int visit = 0; visit < 10; ++visit) {
        ASSERT_TRUE(pilot.play_until([&] { return pilot.world().exists<obj_ball>(); }, seconds(60))) << visit;
        houses.push_back(state().cur_house);
        bodies.push_back(pilot.world().physics().body_count());
        entities.push_back(pilot.world().count<Entity>() - pilot.world().count<obj_demPart>());
        EXPECT_FALSE(pilot.world().exists<obj_progressBar>());
        ASSERT_TRUE(pilot.play(seconds(300), rm_destroy)) << visit;
    }
    EXPECT_EQ(houses, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
    for (int visit = 5; visit < 10; ++visit) {
        EXPECT_EQ(bodies[visit], bodies[visit - 5]);
        EXPECT_EQ(entities[visit], entities[visit - 5]);
    }
    EXPECT_EQ(sent("hit_last"), 0);
    EXPECT_EQ(sent("finish"), 0);
}

TEST_F(Demolition, ABlockTremblesTwiceAndBreaksAtTheThirdHitOnlyOnceASwing) {
    start(Difficulty::medium);
    const auto& front = *pilot.world().first<obj_actWall>([](const obj_actWall& b) { return b.colum == 0; });
    const auto pieces = [&] {
        std::vector<Vec2> places;
        for (const obj_demPart& piece : pilot.world().all<obj_demPart>())
            if (piece.part == 0)
                places.push_back(piece.position);
        return places;
    };
    for (int hit = 1; hit <= 2; ++hit) {
        swing_from({330, -150});
        const std::vector<Vec2> before = pieces();
        ASSERT_TRUE(pilot.step_until([&] { return front.dem == hit; }, seconds(5)));
        // Each of its pieces is knocked its own way, by whole pixels, at most 2 either way and down.
        const std::vector<Vec2> after = pieces();
        ASSERT_EQ(after.size(), before.size());
        std::set<std::pair<double, double>> ways;
        for (std::size_t piece = 0; piece < after.size(); ++piece) {
            const Vec2 moved = after[piece] - before[piece];
            EXPECT_LE(std::abs(moved.x), 2) << piece;
            EXPECT_LE(std::abs(moved.y), 2) << piece;
            EXPECT_NEAR(moved.x, std::round(moved.x), 1e-6) << piece;
            EXPECT_NEAR(moved.y, std::round(moved.y), 1e-6) << piece;
            ways.emplace(moved.x, moved.y);
        }
        EXPECT_GT(ways.size(), 3u) << hit;
        // The ball passes on into the house: every block lets it through, and it strikes no more until
        // it is touched again.
        for (const obj_actWall& block : pilot.world().all<obj_actWall>())
            EXPECT_FALSE(block.is_active()) << hit;
        double deepest = ball().position.x;
        for (int frame = 0; frame < seconds(4); ++frame) {
            pilot.step();
            deepest = std::min(deepest, ball().position.x);
        }
        EXPECT_LT(deepest, front.position.x) << hit;
        EXPECT_EQ(after, pieces()) << hit;
        EXPECT_EQ(front.dem, hit);
        EXPECT_EQ(the<obj_demolMain>().hit, hit);
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(sent("hit_first"), 2);
    EXPECT_EQ(sent(R"("home_1_hits":"2")"), 1);

    swing_from({330, -150});
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().count<obj_actWall>() == 1; }, seconds(5)));
    EXPECT_EQ(the<obj_destrMG>().move_to, obj_destrMG::column_move);
    pilot.step(seconds(3));
    for (const obj_demPart& piece : pilot.world().all<obj_demPart>()) {
        if (piece.part == 0) {
            EXPECT_TRUE(piece.colided);
        }
    }
    EXPECT_NEAR(the<obj_progressBar>().progress, 0.25, 0.01);
}

// A broken house bursts: its pieces scatter and tumble, and lie as rubble on the ground in sight, not as a
// row of panels standing where the wall stood: a slab, shaped to lie down, falls over onto a long side.
TEST_F(Demolition, TheBrokenHouseLiesAsTumbledRubbleOnTheSite) {
    for (const int house : {0, 2, 3}) {
        start(Difficulty::low, false, house);
        const Rect view = pilot.world().camera.view();
        std::vector<std::pair<Handle<obj_demPart>, Vec2>> pieces;
        for (obj_demPart& piece : pilot.world().all<obj_demPart>())
            pieces.emplace_back(piece, piece.position);
        // Each piece flies off away from the ball as its block breaks: its middle, a few frames
        // after it woke, from where it stood then, and where the ball was.
        const auto middle = [&](const obj_demPart& piece) {
            const Sprites& sprites = pilot.game().sprites();
            const Vec2 off = (sprites.size(piece.sprite()) / 2 - sprites.origin(piece.sprite())) *
                             obj_demPart::drawn_scale;
            return piece.position + rotated(off, piece.angle);
        };
        struct Flight {
            int frames = -1;
            Vec2 from, away, to;
        };
        std::vector<Flight> flights(pieces.size());
        const auto follow = [&] {
            for (std::size_t at = 0; at < pieces.size(); ++at) {
                Flight& flight = flights[at];
                if (!pieces[at].first || !pieces[at].first->awake() || flight.frames >= 3)
                    continue;
                if (flight.frames < 0) {
                    pieces[at].second = pieces[at].first->position;
                    flight.from = middle(*pieces[at].first);
                    flight.away = pieces[at].first->position - ball().position;
                }
                flight.to = middle(*pieces[at].first);
                ++flight.frames;
            }
        };
        ASSERT_TRUE(pilot.play_until(
            [&] {
                follow();
                return !pilot.world().exists<obj_actWall>();
            },
            seconds(120)));
        for (int frame = 0; frame < seconds(2.2); ++frame) {
            pilot.step();
            follow();
        }
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            const Flight& flight = flights[at];
            ASSERT_EQ(flight.frames, 3);
            // Those level with the ball or under it are pushed against the ground they stand on.
            if (std::abs(flight.away.x) > 60 && flight.away.y < 0) {
                EXPECT_GT((flight.to.x - flight.from.x) * flight.away.x, 0)
                    << house << " " << pieces[at].first->sprite().name;
            }
        }
        ASSERT_EQ(pilot.scene(), rm_destroy);
        const double ground = pilot.world().first<obj_floorDem>()->position.y;
        int tall = 0;
        int turned = 0;
        int on_end = 0;
        double thrown = 0;
        for (const auto& [piece, stood] : pieces) {
            ASSERT_TRUE(piece);
            EXPECT_TRUE(piece->colided) << house << " " << piece->sprite().name << " " << piece->position.x
                                        << "," << piece->position.y;
            EXPECT_GT(piece->position.x, view.left) << house;
            EXPECT_LT(piece->position.x, view.right) << house;
            // A piece's origin may lie a little outside its picture, below the ground it rests on.
            EXPECT_LT(piece->position.y, ground + 40)
                << house << " " << piece->sprite().name << " " << stood.x << "," << stood.y << " now "
                << piece->position.x;
            EXPECT_GT(piece->position.y, ground - 150) << house;
            thrown += std::abs(piece->position.x - stood.x);
            const Vec2 size = pilot.game().sprites().size(piece->sprite());
            if (size.y > 1.3 * size.x) {
                ++tall;
                const double lean = std::fmod(std::abs(piece->angle), 180);
                turned += lean > 30 && lean < 150 ? 1 : 0;
                on_end += lean < 20 || lean > 160 ? 1 : 0;
            }
        }
        EXPECT_GT(turned * 2, tall) << house;
        EXPECT_LE(on_end, 1) << house; // as it may come to rest wedged in the heap
        EXPECT_GT(thrown / double(pieces.size()), 15) << house;
    }
}

TEST_F(Demolition, TheLowestBackBlockTakesTheBlocksAboveItWithIt) {
    start(Difficulty::hard, false, 2);
    const double pr_add = the<obj_demolMain>().pr_add;
    EXPECT_NEAR(pr_add, 0.25 / 6, 1e-9);
    for (int block = 0; block < 6; block += 2)
        pilot.world().first<obj_actWall>([&](const obj_actWall& b) { return b.nmb == block; })->remove();
    the<obj_destrMG>().move_by(obj_destrMG::column_move);
    ASSERT_TRUE(pilot.step_until([&] { return the<obj_destrMG>().move_to == 0; }));
    ASSERT_TRUE(settle());
    wake_blocks(pilot.world());
    for (const obj_actWall& block : pilot.world().all<obj_actWall>()) {
        EXPECT_TRUE(block.is_active());
    }
    pilot.world().first<obj_actWall>([&](const obj_actWall& b) { return b.nmb == 1; })->dem = 2;
    // Low and to the right, so that it swings into the ground floor.
    swing_from({220, 160});
    ASSERT_TRUE(pilot.step_until([&] { return !pilot.world().exists<obj_actWall>(); }, seconds(5)));
    EXPECT_EQ(the<obj_destrMG>().move_to, -pilot.world().scene_size().x);
    for (const obj_demPart& piece : pilot.world().all<obj_demPart>()) {
        EXPECT_TRUE(piece.awake());
    }
    pilot.step(seconds(1));
    EXPECT_NEAR(the<obj_progressBar>().progress, 0.5 + 6 * pr_add, 1e-9);
    EXPECT_TRUE(pilot.play(seconds(10), rm_destroy));
    EXPECT_EQ(state().cur_house, 3);
}

// The storeys over a broken ground floor stay standing where they are, as their blocks do: no piece of a
// block that has not broken moves, and nothing creaks, however long they are left.
TEST_F(Demolition, StoreysOverABrokenFloorStayWhereTheyStood) {
    start(Difficulty::hard, false, 2);
    std::vector<std::pair<Handle<obj_actWall>, Vec2>> blocks;
    for (obj_actWall& block : pilot.world().all<obj_actWall>())
        blocks.emplace_back(block, block.position);
    std::vector<std::tuple<Handle<obj_demPart>, Vec2, double>> pieces;
    for (obj_demPart& piece : pilot.world().all<obj_demPart>())
        if (piece.part != 0)
            pieces.emplace_back(piece, piece.position, piece.angle);
    pilot.world().first<obj_actWall>([](const obj_actWall& b) { return b.nmb == 0; })->remove();
    for (const Frames wait : {seconds(4), seconds(60)}) {
        pilot.step(wait);
        for (const auto& [block, stood] : blocks)
            if (block) {
                EXPECT_EQ(block->position, stood) << block->nmb;
            }
        for (const auto& [piece, stood, angle] : pieces) {
            EXPECT_FALSE(piece->awake()) << piece->sprite().name;
            EXPECT_EQ(piece->position, stood) << piece->sprite().name;
            EXPECT_EQ(piece->angle, angle) << piece->sprite().name;
        }
    }
    EXPECT_EQ(pilot.count_logged(sound, "creak"), 0);
}

// The bricks that a hit knocks off a wall that holds are seen as they fall and lie, before any piece of
// the house is loose.
TEST_F(Demolition, BricksKnockedOffByAHitTheWallHoldsAreSeenAtOnce) {
    start(Difficulty::medium);
    const auto& front = *pilot.world().first<obj_actWall>([](const obj_actWall& b) { return b.colum == 0; });
    swing_from({330, -150});
    ASSERT_TRUE(pilot.step_until([&] { return front.dem == 1; }, seconds(5)));
    ball().help_counter = -1;
    pilot.step(seconds(2));
    ASSERT_TRUE(pilot.world().exists<obj_demChip>());
    ASSERT_FALSE(pilot.world().first<obj_demPart>([](const obj_demPart& piece) { return piece.awake(); }));
    const Image shown = pilot.shot();
    for (obj_demChip& chip : pilot.world().all<obj_demChip>())
        chip.visible = false;
    const Image hidden = pilot.shot();
    int seen = 0;
    for (const obj_demChip& chip : pilot.world().all<obj_demChip>()) {
        const Vec2 at = pilot.on_display(chip.position);
        seen += shown.at(int(at.x), int(at.y)) == hidden.at(int(at.x), int(at.y)) ? 0 : 1;
    }
    EXPECT_GT(seen, 0);
}

// A piece fallen from the front column stays in front of the back column's standing wall.
TEST_F(Demolition, ALoosePieceInFrontOfAStandingWallIsSeen) {
    start(Difficulty::hard, false, 2);
    ball().help_counter = -1;
    pilot.world().first<obj_actWall>([](const obj_actWall& b) { return b.nmb == 0; })->remove();
    pilot.step(seconds(2));
    std::vector<obj_demPart*> loose, standing;
    for (obj_demPart& piece : pilot.world().all<obj_demPart>()) {
        const obj_actWall* block = piece.master.get();
        if (piece.awake())
            loose.push_back(&piece);
        else if (block && block->colum == 1 && piece.box().width() > 36 && piece.box().height() > 36)
            standing.push_back(&piece);
    }
    ASSERT_GE(loose.size(), 4u);
    ASSERT_GE(standing.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        loose[k]->physics().teleport(standing[k]->box().centre());
        loose[k]->physics().set_velocity({});
    }
    pilot.step();
    const Image shown = pilot.shot();
    for (std::size_t k = 0; k < 4; ++k)
        loose[k]->visible = false;
    const Image hidden = pilot.shot();
    int seen = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        // Somewhere over the standing piece, where the loose one lies, the picture shows it.
        const Rect over = standing[k]->box(), lying = loose[k]->box();
        const Rect both{std::max(over.left, lying.left), std::max(over.top, lying.top),
                        std::min(over.right, lying.right), std::min(over.bottom, lying.bottom)};
        bool shows = false;
        for (int i = 1; i < 6; ++i)
            for (int j = 1; j < 6; ++j) {
                const Vec2 at = pilot.on_display(
                    {mix(both.left, both.right, i / 6.0), mix(both.top, both.bottom, j / 6.0)});
                shows = shows || shown.at(int(at.x), int(at.y)) != hidden.at(int(at.x), int(at.y));
            }
        seen += shows ? 1 : 0;
    }
    EXPECT_EQ(seen, 4);
}

// The crack up a storey left hanging is drawn under the ball that swings in front of it, not over it.
TEST_F(Demolition, AHangingStoreysCrackIsDrawnUnderTheBall) {
    start(Difficulty::hard, false, 2);
    ball().help_counter = -1;
    pilot.world().first<obj_actWall>([](const obj_actWall& b) { return b.nmb == 0; })->remove();
    pilot.step(seconds(2));
    const obj_actWall& lowest =
        *pilot.world().first<obj_actWall>([](const obj_actWall& b) { return b.nmb == 2; });
    ASSERT_TRUE(lowest.hangs_lowest());
    double back_end = 1e9, foot = -1e9;
    for (const obj_demPart& piece : pilot.world().all<obj_demPart>())
        if (piece.master.get() == &lowest) {
            back_end = std::min(back_end, piece.box().left);
            foot = std::max(foot, piece.box().bottom);
        }
    // Held there, as the hint's hand holds it, with the crack across its middle.
    const Vec2 crack{back_end + 10, foot - 30};
    static_cast<Actor&>(ball()).carry_to(crack);
    const Image picture = pilot.shot();
    ASSERT_LT(std::abs(ball().position.x - crack.x), 12);
    // The crack's dark brown, laid over the ball's dark steel, would show as a brown streak across it.
    const Vec2 centre = pilot.on_display(ball().position);
    const double scale = pilot.on_display({1, 0}).x - pilot.on_display({0, 0}).x;
    int brown = 0;
    for (int dy = -18; dy <= 18; ++dy)
        for (int dx = -18; dx <= 18; ++dx) {
            if (dx * dx + dy * dy > 18 * 18)
                continue;
            const Colour c = picture.at(int(centre.x + dx * scale), int(centre.y + dy * scale));
            brown += c.red < 140 && c.red > c.blue + 12 && c.green < c.red * 0.85 ? 1 : 0;
        }
    EXPECT_LT(brown, 30);
}

TEST_F(Demolition, TheDragIsHeldWithinReachWaitsOutPopupsAndOnlyALongOneGivesAPush) {
    start(Difficulty::medium);
    struct Row {
        Vec2 finger; ///< from the anchor
        double reach;
    };
    const Row rows[] = {
        {{-600, 0}, 250},   // left
        {{800, -100}, 400}, // right
        {{500, 500}, 250},  // down and right
        {{0, 900}, 250},    // straight down
        {{0, -900}, 400},   // straight up, though the top of the screen holds the finger first
        {{50, 20}, 1.1 * length(Vec2{50, 20})},
    };
    for (const Row& row : rows)
        EXPECT_LE(length(ball().drag_offset(anchor() + row.finger)), row.reach + 1e-6) << row.finger.x;

    // Under a popup the ball does not take the finger; a drag already begun runs on through a lift.
    auto& popup = pilot.world().create<obj_block>({}, -100);
    pilot.drag(ball().position, anchor() + Vec2{300, -100});
    EXPECT_FALSE(ball().drag);
    EXPECT_FALSE(ball().wind);
    popup.remove();
    pilot.down(0, pilot.on_display(ball().position));
    pilot.step(2);
    ASSERT_TRUE(ball().drag);
    auto& second = pilot.world().create<obj_block>({}, -100);
    pilot.up(0);
    pilot.step(2);
    EXPECT_TRUE(ball().drag);
    second.remove();
    pilot.down(1, {10, 10});
    pilot.step();
    pilot.up(1);
    pilot.step(2);
    EXPECT_FALSE(ball().drag);
    ASSERT_TRUE(settle());
    swing_from({150, -120});
    EXPECT_FALSE(ball().wind && (ball().forcex != 0 || ball().forcey != 0));
    EXPECT_EQ(ball().forcex, 0);
    EXPECT_EQ(ball().forcey, 0);
    // A long drag pushes: toward the house at 21 to 44 px a frame, the faster the longer the drag.
    const auto speed_after_push = [&](Vec2 offset) {
        EXPECT_TRUE(settle());
        swing_from(offset);
        EXPECT_GT(ball().forcex, 190) << offset.x;
        EXPECT_EQ(ball().forcey, 0) << offset.x;
        pilot.step(4);
        EXPECT_LT(ball().physics().velocity().x, 0) << offset.x;
        return ball().physics().speed();
    };
    const double shortest = speed_after_push({180, -10});
    const double longer = speed_after_push({220, -10});
    const double longest = speed_after_push({380, -50});
    EXPECT_GT(shortest, 18);
    EXPECT_GT(longer, shortest + 2);
    EXPECT_GT(longest, longer + 8);
    EXPECT_LT(longest, 46);
}

// However the ball is handled, it ends up hanging on its rope: it never sticks, tunnels or strands.
TEST_P(DemolitionOnEveryDisplay, TheBallNeverSticksTunnelsOrStrands) {
    start(Difficulty::hard);
    const Rect view = pilot.world().camera.view();
    const auto& front = *pilot.world().first<obj_actWall>([](const obj_actWall& b) { return b.colum == 0; });

    // Held against the wall: the contact ends the drag, and the ball swings free.
    pilot.down(0, pilot.on_display(ball().position));
    for (int frame = 0; frame < 40; ++frame) {
        pilot.move(0, pilot.on_display(ball().position + Vec2{-8.0 * frame, 0}));
        pilot.step();
    }
    EXPECT_FALSE(ball().drag);
    EXPECT_EQ(front.dem, 1);
    pilot.step(10);
    pilot.up(0);
    pilot.step();
    EXPECT_FALSE(ball().wind);
    EXPECT_NEAR(ball().help_counter, obj_ball::hint_again, 2); // the hint comes back all the same
    ASSERT_TRUE(settle());

    // As hard as a finger can: it strikes the wall, passes on through the house and never leaves the
    // screen, and its chain catches it and swings it back. The chain gives a little as it comes taut, but
    // is never drawn out far past its length, nor lets the ball dip far below the ground.
    const double ground = pilot.world().first<obj_floorDem>()->position.y;
    const auto swings_on_its_chain = [&](int frames) {
        Rect reached = Rect::around(ball().position, uniform(2 * ball().radius()));
        bool caught = false;
        double farthest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            pilot.step();
            reached = reached.joined(Rect::around(ball().position, uniform(2 * ball().radius())));
            caught = caught || ball().ancordist < obj_ball::taut;
            if (caught)
                farthest = std::max(farthest, ball().ancordist);
        }
        EXPECT_TRUE(caught);
        EXPECT_LT(farthest, 250);
        EXPECT_GT(reached.left, view.left);
        EXPECT_LT(reached.right, view.right);
        EXPECT_GT(reached.top, view.top);
        EXPECT_LT(reached.bottom, ground + 45);
        return reached;
    };
    swing_from({400, -10}, 2);
    // The push sends it off toward the house, as a push that slows under 10 stops.
    EXPECT_GT(ball().physics().speed(), 30);
    EXPECT_LT(ball().physics().speed(), 46);
    EXPECT_LT(ball().physics().velocity().x, 0);
    const Rect reached = swings_on_its_chain(seconds(6));
    EXPECT_EQ(front.dem, 2);
    EXPECT_LT(reached.left, front.position.x - obj_actWall::width / 2);
    ASSERT_TRUE(settle());

    // Flung out in a single frame as far as the finger reaches, likewise.
    pilot.down(0, pilot.on_display(ball().position));
    pilot.step();
    pilot.move(0, pilot.on_display(anchor() + Vec2{450, -10}));
    pilot.step();
    pilot.up(0);
    swings_on_its_chain(seconds(4));
    ASSERT_TRUE(settle());

    // Off the screen: it stays within reach, and comes back under the anchor.
    pilot.drag(ball().position, {view.right + 300, view.bottom + 300}, 20);
    ASSERT_TRUE(settle());
    EXPECT_LT(distance(ball().position, anchor()), 190);
    for (const obj_rope& link : pilot.world().all<obj_rope>()) {
        EXPECT_LT(distance(link.position, anchor()), 200);
    }

    // Let go a little above the boom's tip, it drops beside it onto its chain: the chain does not whip it
    // back into the machine's face.
    swing_from({120, -110});
    double closest = ball().ancordist;
    for (int frame = 0; frame < seconds(3); ++frame) {
        pilot.step();
        closest = std::min(closest, ball().ancordist);
    }
    EXPECT_GT(closest, 70);
    ASSERT_TRUE(settle());

    // Held high, it stays whole on the screen, though it reaches past the finger.
    pilot.down(0, pilot.on_display(ball().position));
    for (int frame = 1; frame <= 20; ++frame) {
        pilot.move(0, pilot.on_display(mix(ball().position, Vec2{anchor().x + 300, view.top}, frame / 20.0)));
        pilot.step();
    }
    EXPECT_GT(ball().position.y - ball().radius(), view.top);
    EXPECT_LT(ball().position.y, anchor().y - 100);
    pilot.up(0);
}

// Pulled down in any direction and let go, the ball is pushed up, and its highest reach stays whole on
// the screen, however low the drag and wherever it points.
TEST_P(DemolitionOnEveryDisplay, AnUpPushKeepsTheBallOnTheScreen) {
    start(Difficulty::hard, true); // the houses it knocks down come on and on
    const Rect view = pilot.world().camera.view();
    for (const int hold : {0, 40})
        for (const Vec2 offset : {Vec2{-300, 400}, Vec2{-150, 400}, Vec2{-30, 400}, Vec2{0, 400},
                                  Vec2{150, 400}, Vec2{300, 400}, Vec2{400, 250}, Vec2{400, 400}}) {
            pilot.step(seconds(4));
            // Between two houses the child may have a promotion card to close.
            ASSERT_TRUE(pilot.play_until([&] { return pilot.world().exists<obj_ball>(); }, seconds(30)));
            ball().help_counter = -1; // the hint's hand would swing it
            const Vec2 from = ball().position;
            pilot.down(0, pilot.on_display(from));
            pilot.step(2);
            for (int frame = 1; frame <= 20; ++frame) {
                pilot.move(0, pilot.on_display(mix(from, anchor() + offset, frame / 20.0)));
                pilot.step();
            }
            pilot.step(hold);
            pilot.up(0);
            double top = view.bottom;
            for (int frame = 0; frame < seconds(4) && pilot.world().exists<obj_ball>(); ++frame) {
                pilot.step();
                if (const obj_ball* flying = pilot.world().first<obj_ball>())
                    top = std::min(top, flying->position.y - flying->radius());
            }
            EXPECT_GT(top, view.top) << offset.x << ", " << offset.y;
        }
}

// The foreman and his cone stand far back up the site, behind the machine's way in: as it drives in it
// passes in front of them, never behind them, and once it stands it leaves them wholly in sight.
TEST_P(DemolitionOnEveryDisplay, TheMachineDrivesInInFrontOfTheForemanAndStandsClearOfHim) {
    for (const bool banner : {true, false}) {
        set_difficulty(Difficulty::medium);
        state().ad_enable = banner;
        pilot.go_to(rm_destroy, Vehicle::destroyer);
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<SiteForeman>(); }, seconds(2)));
        SiteForeman& foreman = the<SiteForeman>();
        obj_destrMG& machine = the<obj_destrMG>();
        ASSERT_TRUE(pilot.step_until([&] { return std::abs(machine.position.x - foreman.position.x) < 40; },
                                     seconds(3)));
        // Passing him, it is nearer: drawn in front, its tracks lower on the ground than his feet.
        EXPECT_LT(machine.depth, foreman.depth) << banner;
        EXPECT_LT(foreman.box().bottom, machine.box().bottom - 10) << banner;
        ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_ball>(); }, seconds(3)));
        foreman.frame_speed = 0; // his wave would change between the pictures
        const Image without_him = [&] {
            foreman.visible = false;
            machine.visible = false;
            const Image shown = pilot.shot();
            foreman.visible = true;
            return shown;
        }();
        const Image alone = pilot.shot();
        machine.visible = true;
        const Image all = pilot.shot();
        const auto apart = [](Colour a, Colour b) {
            return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
        };
        const Rect box = foreman.box();
        const Vec2 from = pilot.on_display({box.left - 60, box.top});
        const Vec2 to = pilot.on_display({box.right, box.bottom});
        int his = 0, covered = 0;
        for (int y = int(from.y); y < int(to.y); ++y)
            for (int x = int(from.x); x < int(to.x); ++x)
                if (apart(alone.at(x, y), without_him.at(x, y)) > 120) {
                    ++his;
                    covered += apart(all.at(x, y), alone.at(x, y)) > 40 ? 1 : 0;
                }
        EXPECT_GT(his, 100) << banner;
        EXPECT_LT(covered, his / 20) << banner;
    }
}

// Pulled quickly down to the bottom edge of the screen and let go, with the banner laid out or not, the
// ball is pushed up round the anchor and comes back: the rope holds it at its length, so it never flies
// off over the top of the screen.
TEST_P(DemolitionOnEveryDisplay, ThePushUpFromTheBottomEdgeIsHeldByTheRope) {
    const Vec2 display = GetParam();
    for (const bool banner : {true, false})
        for (const double aside : {0.0, 4.0, 30.0, -40.0}) {
            set_difficulty(Difficulty::medium);
            state().ad_enable = banner;
            pilot.go_to(rm_destroy, Vehicle::destroyer);
            ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_ball>(); }, seconds(5)));
            pilot.step(seconds(1));
            ball().help_counter = -1; // the hint's hand would swing it
            const Rect view = pilot.world().camera.view();
            const Vec2 from = pilot.on_display(ball().position);
            const Vec2 edge{pilot.on_display(anchor()).x + aside, display.y - 2};
            pilot.down(0, from);
            pilot.step(2);
            for (int frame = 1; frame <= 5; ++frame) {
                pilot.move(0, mix(from, edge, frame / 5.0));
                pilot.step();
            }
            pilot.step(2);
            pilot.up(0);
            bool within = false;
            double farthest = 0, top = view.bottom;
            for (int frame = 0; frame < seconds(4); ++frame) {
                pilot.step();
                within = within || ball().ancordist <= obj_ball::rope_reach;
                if (within)
                    farthest = std::max(farthest, ball().ancordist);
                top = std::min(top, ball().position.y);
            }
            EXPECT_TRUE(within) << banner << " " << aside;
            EXPECT_LT(farthest, obj_ball::rope_reach + 2) << banner << " " << aside;
            EXPECT_GT(top, view.top) << banner << " " << aside;
            EXPECT_LT(ball().position.y, view.bottom) << banner << " " << aside;
        }
}

// A quick flick down, or a pull down to the bottom edge, pushes the heavy ball up from where it hung, but
// it lifts the slack chain under it, which slows it: it stops well under the boom's head, its top below the
// hook, and no link flies up over the hook. Then it swings on its chain again.
TEST_P(DemolitionOnEveryDisplay, AFlickDownSendsTheBallUpWellUnderTheHook) {
    const Vec2 display = GetParam();
    for (const bool banner : {true, false})
        for (const int hold : {0, 30}) {
            set_difficulty(Difficulty::medium);
            state().ad_enable = banner;
            pilot.go_to(rm_destroy, Vehicle::destroyer);
            ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_ball>(); }, seconds(5)));
            pilot.step(seconds(1));
            ball().help_counter = -1; // the hint's hand would swing it
            const double hung = ball().position.y;
            const Vec2 from = pilot.on_display(ball().position);
            const Vec2 to = hold == 0 ? from + (pilot.on_display(anchor() + Vec2{15, 330}) - from)
                                      : Vec2{pilot.on_display(anchor()).x, display.y - 2};
            pilot.down(0, from);
            for (int frame = 1; frame <= 3; ++frame) {
                pilot.move(0, mix(from, to, frame / 3.0));
                pilot.step();
            }
            pilot.step(hold);
            pilot.up(0);
            double highest = ball().position.y, highest_link = ball().position.y;
            for (int frame = 0; frame < seconds(2); ++frame) {
                pilot.step();
                highest = std::min(highest, ball().position.y);
                for (const obj_rope& link : pilot.world().all<obj_rope>())
                    highest_link = std::min(highest_link, link.position.y - anchor().y);
            }
            EXPECT_LT(highest, hung - 10) << banner << " " << hold; // it was pushed up
            EXPECT_GT(highest - ball().radius(), anchor().y + 2 * obj_rope::link_gap)
                << banner << " " << hold;
            EXPECT_GT(highest_link, -2 * obj_rope::dist) << banner << " " << hold;
            EXPECT_TRUE(settle()) << banner << " " << hold;
        }
}

// As the machine drives off, the heavy ball hangs back on its chain and swings under the boom: it is not
// flung out level behind the machine like a kite.
TEST_P(DemolitionOnEveryDisplay, DrivingOffTheBallHangsUnderTheBoom) {
    for (const bool banner : {true, false}) {
        set_difficulty(Difficulty::low);
        state().ad_enable = banner;
        pilot.go_to(rm_destroy, Vehicle::destroyer);
        ASSERT_TRUE(pilot.play_until([&] { return !pilot.world().exists<obj_actWall>(); }, seconds(60)));
        const Rect view = pilot.world().camera.view();
        double widest = 0;
        int frames = 0;
        for (int frame = 0; frame < seconds(2) && pilot.world().exists<obj_ball>(); ++frame) {
            pilot.step();
            const obj_destrMG& machine = the<obj_destrMG>();
            if (!machine.driving_off() || machine.box().right < view.left)
                continue;
            if (++frames < 10) // the swing that broke the house dies away
                continue;
            const Vec2 hangs = ball().position - anchor();
            widest = std::max(widest, to_degrees(std::atan2(std::abs(hangs.x), hangs.y)));
        }
        EXPECT_GT(frames, 20) << banner;
        EXPECT_LT(widest, 50) << banner;
    }
}

// Held still by a finger, even pulled as far as it goes, the ball stays where the finger puts it, in every
// frame, though the chain pulls at it.
TEST_P(DemolitionOnEveryDisplay, AHeldBallStaysStillUnderAStillFinger) {
    start(Difficulty::medium);
    ball().help_counter = -1;
    for (const Vec2 finger : {Vec2{500, -20}, Vec2{400, -250}, Vec2{120, 60}, Vec2{-50, 160}}) {
        ASSERT_TRUE(settle());
        const Vec2 from = ball().position;
        pilot.down(0, pilot.on_display(from));
        pilot.step(2);
        for (int frame = 1; frame <= 10; ++frame) {
            pilot.move(0, pilot.on_display(mix(from, anchor() + finger, frame / 10.0)));
            pilot.step();
        }
        pilot.step(seconds(1));
        const Vec2 held = ball().position;
        EXPECT_NEAR(distance(held, anchor() + ball().drag_offset(anchor() + finger)), 0, 1) << finger.x;
        double shiver = 0;
        for (int frame = 0; frame < 20; ++frame) {
            pilot.step();
            shiver = std::max(shiver, distance(ball().position, held));
        }
        EXPECT_LT(shiver, 0.5) << finger.x;
        pilot.up(0);
    }
}

// The chain is drawn in front of the machine and behind the hook and the ball, however it lies; flung
// level past the dinosaur's head, the ball leaves its slack chain gathering at the hook in its mouth, and
// few links come to lie over its eyes, for a moment.
TEST_F(Demolition, TheSlackChainHangsInFrontOfTheMachineAndSeldomOverTheDinosaursEyes) {
    start(Difficulty::medium);
    const obj_destrMG& machine = the<obj_destrMG>();
    swing_from({380, -60}, 2);
    int near_eyes = 0;
    for (int frame = 0; frame < seconds(1); ++frame) {
        pilot.step();
        for (const obj_rope& link : pilot.world().all<obj_rope>()) {
            EXPECT_LT(link.depth, machine.depth);
            EXPECT_GT(link.depth, the<obj_ancorDem>().depth);
            if (ball().ancordist < obj_ball::taut &&
                distance(link.position, machine.bone_position("eyes")) < 16)
                ++near_eyes;
        }
    }
    EXPECT_LE(near_eyes, 20);
}

// A hanging ball neither creaks nor draws its chain straight: its weight keeps it clearly short of the
// length at which the rope is taut, from its arrival on and after a swing.
TEST_F(Demolition, AHangingBallIsSilentAndItsChainHangsInLinks) {
    start(Difficulty::medium);
    ball().help_counter = -1; // the hint's hand would swing it
    const auto hangs_quietly = [&](int frames) {
        double farthest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            pilot.step();
            farthest = std::max(farthest, ball().ancordist);
            if (pilot.game().audio().is_playing(snd_mg_destroyer_rope_tension))
                return false;
        }
        return farthest < obj_ball::taut - 1;
    };
    EXPECT_TRUE(hangs_quietly(seconds(3)));
    swing_from({60, 150});
    ball().help_counter = -1;
    ASSERT_TRUE(settle());
    EXPECT_TRUE(hangs_quietly(seconds(3)));
}

// Let go without a push, the heavy ball still sways on its chain seconds later, rather than hanging dead
// after two sways.
TEST_F(Demolition, AFreeSwingRingsOnForAWhile) {
    start(Difficulty::medium);
    // Let go on its chain's circle without a push, it swings through to nearly as far on the other side.
    for (const Vec2 offset : {Vec2{100, 120}, Vec2{-100, 120}}) {
        ASSERT_TRUE(settle());
        swing_from(offset);
        ball().help_counter = -1;
        const double let_go = ball().position.x - anchor().x;
        double far_side = 0;
        for (int frame = 0; frame < seconds(3); ++frame) {
            pilot.step();
            const double sway = ball().position.x - anchor().x;
            far_side = let_go > 0 ? std::min(far_side, sway) : std::max(far_side, sway);
        }
        EXPECT_GT(-far_side / let_go, 0.7) << let_go << " came back to " << far_side;
    }
    ASSERT_TRUE(settle());
    swing_from({170, -20});
    ball().help_counter = -1; // the hint's hand would swing it
    const auto widest_sway = [&](int frames) {
        double widest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            pilot.step();
            widest = std::max(widest, std::abs(ball().position.x - anchor().x));
        }
        return widest;
    };
    widest_sway(seconds(6));
    EXPECT_GT(widest_sway(seconds(3)), 15);
    EXPECT_FALSE(pilot.game().audio().is_playing(snd_mg_destroyer_rope_tension));
}

TEST_F(Demolition, TheMenuAlwaysStartsAtTheFirstHouseAndTheHomeButtonKeepsTheHouse) {
    start(Difficulty::hard, false, 2);
    EXPECT_EQ(pilot.world().count<obj_actWall>(), 6);
    EXPECT_NEAR(the<obj_progressBar>().progress, 0.5, 1e-9);
    pilot.tap(the<obj_home_btn>());
    EXPECT_TRUE(pilot.step_until([&] {
        EXPECT_EQ(state().cur_house, pilot.scene() == rm_destroy ? 2 : 0);
        return pilot.scene() == rm_new_menu;
    }));
    ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    EXPECT_EQ(state().cur_house, 0);
}

// A stored difficulty that names none shares the story in halves, ends it after the second house and
// breaks a block at the third hit.
TEST_F(Demolition, AnUnknownDifficultyPlaysAsTheMiddleOne) {
    for (const int stored : {-1, 3, 7}) {
        start(Difficulty(stored));
        const obj_demolMain& main = the<obj_demolMain>();
        EXPECT_EQ(main.pr_add, 0.5 / 2) << stored;
        EXPECT_EQ(main.last_story_house(), 1) << stored;
        EXPECT_EQ(the<obj_actWall>().hits_to_break(), 3) << stored;
    }
}

// The story's last house is the one of the difficulty when a house ends.
TEST_F(Demolition, ADifficultyChangedBetweenHousesTakesEffectAtTheNextHouse) {
    start(Difficulty::hard);
    ASSERT_TRUE(pilot.play(seconds(300), rm_destroy));
    EXPECT_EQ(state().cur_house, 1);
    pilot.set("dif_lvl", int(Difficulty::low));
    ASSERT_TRUE(pilot.play_until([&] { return pilot.scene() != rm_destroy; }, seconds(300)));
    ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    EXPECT_EQ(state().cur_house, 0);
    EXPECT_EQ(sent(R"({"rm_destroy":"finish"})"), 1);
}

// The first hints show a short drag; from a minute on, while the house stands whole, the long one.
TEST_F(Demolition, TheLongDemonstrationComesAfterAMinuteWhileTheHouseIsWhole) {
    start(Difficulty::medium);
    const auto reach_of_next_hint = [&] {
        pilot.step_until([&] { return ball().help_counter == obj_ball::hint_again; }, seconds(10));
        double reach = 0;
        for (int frame = 0; frame < seconds(2); ++frame) {
            pilot.step();
            reach = std::max(reach, ball().position.x - anchor().x);
        }
        return reach;
    };
    EXPECT_LT(reach_of_next_hint(), 150);
    pilot.step_until([&] { return ball().counter == 0; }, seconds(60));
    ASSERT_EQ(pilot.world().count<obj_actWall>(), the<obj_demolMain>().cnt);
    EXPECT_GT(reach_of_next_hint(), 250);
}

class DemolitionOnDesktop : public Demolition {
protected:
    DemolitionOnDesktop() : Demolition({.device = DeviceKind::desktop}) {}
};

TEST_F(DemolitionOnDesktop, TheDevelopersArrowsStopAtTheFirstAndLastHouse) {
    start(Difficulty::low);
    the<obj_demolMain>().hit = 2;
    pilot.press(Key::left);
    EXPECT_EQ(the<obj_demolMain>().cur_build, 0);
    for (int house = 1; house <= 5; ++house) {
        pilot.press(Key::right);
    }
    EXPECT_EQ(the<obj_demolMain>().cur_build, 4);
    EXPECT_EQ(pilot.world().count<obj_actWall>(), 6);
    EXPECT_EQ(pilot.world().count<obj_demPart>(), 65);
    EXPECT_EQ(the<obj_demolMain>().hit, 2); // the arrows build a house, and count on its hits
}

} // namespace

namespace {

// The window's own mouse: the pointer hovers between drags, and a slow frame takes a whole drag at once.
TEST_F(Demolition, EveryReleaseOfTheMouseLetsGoOfTheBall) {
    start(Difficulty::medium);
    WindowEvents window(pilot.game().input(), pilot.game().device());
    const Vec2 display = pilot.game().device().display;
    const auto point = [&](Vec2 at) {
        window.handle({.motion = {.type = SDL_MOUSEMOTION, .x = int(at.x), .y = int(at.y)}}, display);
    };
    const auto button = [&](bool down, Vec2 at) {
        const Uint32 type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        window.handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = int(at.x), .y = int(at.y)}},
                      display);
    };
    /// From `from` on the display, a short pull to the right of the anchor, which gives no push. True
    /// when the ball was dragged.
    const auto drag = [&](Vec2 from, int frames_apart) {
        const Vec2 to = pilot.on_display(anchor() + Vec2{120, -30});
        bool took = false;
        point(from);
        button(true, from);
        pilot.step(frames_apart);
        for (int move = 1; move <= 4; ++move) {
            took = took || ball().drag;
            point(mix(from, to, move / 4.0));
            pilot.step(frames_apart);
        }
        button(false, to);
        point(to + Vec2{40, -200});
        return took;
    };
    const auto hovers_free = [&](const char* when) {
        pilot.step(3);
        for (int move = 0; move < 10; ++move) {
            point(pilot.on_display(the<obj_destrMG>().position) - Vec2{0, 150.0 + 10 * move});
            pilot.step(2);
        }
        EXPECT_FALSE(ball().drag) << when;
        EXPECT_EQ(ball().mt_devId_p, mtObj::no_finger) << when;
    };

    EXPECT_TRUE(drag(pilot.on_display(ball().position), 1));
    hovers_free("after a drag");
    drag(pilot.on_display(ball().position), 0);
    pilot.step();
    hovers_free("after a drag within one frame");

    // Where the ball was a moment ago, and no longer is.
    ASSERT_TRUE(settle());
    const Vec2 was = pilot.on_display(ball().position);
    EXPECT_TRUE(drag(was, 1));
    pilot.step(3);
    EXPECT_FALSE(drag(was, 1));
    hovers_free("after a press beside the swinging ball");

    // While the hand carries it.
    ASSERT_TRUE(settle());
    ball().help_counter = 1;
    ASSERT_TRUE(pilot.step_until(
        [&] {
            const auto* hand = pilot.world().first<obj_help_hand>();
            return hand && hand->dragging() && distance(ball().position, hand->position) < 1;
        },
        seconds(3)));
    EXPECT_TRUE(drag(pilot.on_display(ball().position), 1));
    EXPECT_FALSE(pilot.world().exists<obj_help_hand>());
    hovers_free("after taking the ball from the hand");

    // While the machine rolls up to the back column.
    ASSERT_TRUE(settle());
    the<obj_destrMG>().move_by(obj_destrMG::column_move);
    pilot.step(10);
    EXPECT_TRUE(drag(pilot.on_display(ball().position), 1));
    hovers_free("after a drag while the machine moves");
}

TEST_F(Demolition, HousesComingDownByTheDozenNeverClip) {
    start(Difficulty::medium);
    Audio& audio = pilot.game().audio();
    audio.start_recording();
    // Every house of the story, to the map.
    ASSERT_TRUE(pilot.play_until([&] { return pilot.scene() == rm_new_menu; }, seconds(300)));
    const std::vector<std::int16_t> samples = audio.stop_recording();
    ASSERT_FALSE(samples.empty());
    // The mixer's limiter may touch full scale for a sample or two; a clipped wave is cut flat there.
    for (std::size_t side = 0; side < 2; ++side) {
        int pinned = 0, longest = 0;
        for (std::size_t at = side; at < samples.size(); at += 2) {
            pinned = samples[at] >= INT16_MAX - 1 || samples[at] <= -INT16_MAX + 1 ? pinned + 1 : 0;
            longest = std::max(longest, pinned);
        }
        EXPECT_LE(longest, 8) << side;
    }
}

} // namespace
