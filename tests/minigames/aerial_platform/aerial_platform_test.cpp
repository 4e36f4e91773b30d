#include "assets/minigames/aerial_platform.h"
#include "frame/ads/ad_curtain.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/balloon.h"
#include "frame/help/help_hand.h"
#include "minigames/aerial_platform/aerial_game.h"
#include "minigames/aerial_platform/controls.h"
#include "minigames/aerial_platform/editor.h"
#include "minigames/aerial_platform/goals.h"
#include "minigames/aerial_platform/platform.h"
#include "minigames/aerial_platform/scenery.h"
#include "minigames/aerial_platform/street_map.h"
#include "minigames/aerial_platform/worker.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"
#include "platform/skeleton/skeleton.h"
#include "platform/world/type_name.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

class AerialPlatform : public testing::Test {
protected:
    explicit AerialPlatform(RuntimeOptions options = {.services_file = example_services()})
        : pilot(options) {}

    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    template <class T>
    T& the() {
        return *pilot.world().first<T>();
    }
    RunState& state() { return pilot.game().state(); }
    /// Goals done in this visit; while an advertisement shows, the worker is out of sight.
    int goals_done() const {
        const auto* worker = pilot.world().first<obj_worker>();
        return worker ? worker->cur_goal : -1;
    }
    int sent(std::string_view text) const { return pilot.count_logged(analytics, text); }

    /// Once the remote prediction of the difficulty has come, which would override it.
    void set_difficulty(Difficulty difficulty) {
        pilot.go_to(rm_new_menu);
        pilot.step(seconds(12));
        pilot.set("dif_lvl", int(difficulty));
    }

    void start(Difficulty difficulty, bool endless = false) {
        set_difficulty(difficulty);
        pilot.go_to(rm_airPlatform, Vehicle::air_platform, endless);
        ASSERT_TRUE(pilot.settle_in(rm_airPlatform));
        pilot.log.clear();
    }

    /// Holds a control with a second finger, where it is drawn, for some frames.
    void hold(const mtObj& control, int frames, Vec2 at = {}) {
        const Vec2 point = at == Vec2{} ? control.box().centre() : at;
        pilot.down(1, pilot.on_display(point));
        pilot.step(frames);
        pilot.up(1);
        pilot.step(2);
    }

    Pilot pilot;
};

TEST(AerialPlatformStreet, HoldsItsScenerysAndGoalsCountsAndFixedEntries) {
    StreetMap street;
    scr_platformMap(street);
    ASSERT_EQ(street.decor.size(), 191);
    ASSERT_EQ(street.goal.size(), 37);

    // Per kind: how many, and the lowest and highest y that the kind's entries take.
    struct Kind {
        int entries = 0;
        double top = 1e9, bottom = -1e9;
        bool operator==(const Kind&) const = default;
    };
    const auto count = [](Kind& kind, double y) {
        ++kind.entries;
        kind.top = std::min(kind.top, y);
        kind.bottom = std::max(kind.bottom, y);
    };
    std::map<std::string_view, Kind> goals, decor;
    int decor_at_ten = 0, goals_at_ten = 0;
    for (const DecorEntry& entry : street.decor) {
        ASSERT_TRUE(entry.sprite);
        count(decor[entry.sprite.name], entry.cord.y);
        decor_at_ten += entry.dep == 10;
        EXPECT_GE(entry.cord.x, -22);
        EXPECT_LE(entry.cord.x, 17841);
        EXPECT_GE(entry.dep, 1);
        EXPECT_LE(entry.dep, 17);
    }
    for (const GoalEntry& entry : street.goal) {
        ASSERT_NE(entry.obj, nullptr);
        count(goals[entry.obj->name], entry.cord.y);
        goals_at_ten += entry.dep == 10;
        EXPECT_GT(entry.dep, -20); // behind the platform
        // The endless clean-up could take a goal here while it is on screen, or mid-job.
        EXPECT_FALSE(entry.cord.x > 17200 && entry.cord.x < 17450) << entry.cord.x;
    }
    EXPECT_EQ(decor_at_ten, 110);
    EXPECT_EQ(goals_at_ten, 17);
    const std::map<std::string_view, Kind> decor_kinds{
        {"spr_decorBar", {5, 341, 391}},    {"spr_decorBuild0", {5, 443, 481}},
        {"spr_decorBuild1", {6, 441, 477}}, {"spr_decorBuild2", {10, 442, 562}},
        {"spr_decorBuild3", {6, 438, 477}}, {"spr_decorBuild4", {6, 445, 478}},
        {"spr_decorBuild5", {6, 439, 562}}, {"spr_decorBuild6", {7, 443, 476}},
        {"spr_decorBuild7", {4, 439, 476}}, {"spr_decorBush0", {51, 380, 626}},
        {"spr_decorFinish", {4, 460, 474}}, {"spr_decorStair", {5, 451, 456}},
        {"spr_decorStolb", {4, 468, 480}},  {"spr_decorTree0", {21, 439, 684}},
        {"spr_decorTree1", {19, 380, 682}}, {"spr_decorTree2", {24, 438, 677}},
        {"spr_townLamp", {3, 474, 476}},    {"spr_virevka_1", {3, 492, 511}},
        {"spr_virevka_2", {2, 492, 496}}};
    const std::map<std::string_view, Kind> goal_kinds{
        {"obj_bridge", {6, 723, 921}},          {"obj_lampfix", {4, 248, 253}},
        {"obj_whireFix", {2, 474, 476}},        {"obj_saveAir", {3, 238.28, 331}},
        {"obj_saveAirPig", {2, 337.2, 337.82}}, {"obj_saveAirSnake", {2, 285, 376}},
        {"obj_saveBall", {2, 355, 367}},        {"obj_saveCat", {1, 361, 361}},
        {"obj_saveExtrim", {2, 564, 565}},      {"obj_saveExtrimPig", {3, 559, 581}},
        {"obj_saveIdiot", {4, 259, 334}},       {"obj_saveMan", {2, 287, 357}},
        {"obj_saveSport", {4, 331, 367}}};
    for (const auto& [name, kind] : decor_kinds) {
        EXPECT_EQ(decor[name].entries, kind.entries) << name;
        EXPECT_DOUBLE_EQ(decor[name].top, kind.top) << name;
        EXPECT_DOUBLE_EQ(decor[name].bottom, kind.bottom) << name;
    }
    EXPECT_EQ(decor.size(), decor_kinds.size());
    for (const auto& [name, kind] : goal_kinds) {
        EXPECT_EQ(goals[name].entries, kind.entries) << name;
        EXPECT_DOUBLE_EQ(goals[name].top, kind.top) << name;
        EXPECT_DOUBLE_EQ(goals[name].bottom, kind.bottom) << name;
    }
    EXPECT_EQ(goals.size(), goal_kinds.size());

    struct Fixed {
        std::size_t index;
        std::string_view name;
        Vec2 cord;
        double dep;
    };
    for (const Fixed& row :
         {Fixed{0, "spr_decorBuild0", {800, 481}, 10}, Fixed{3, "spr_virevka_2", {1390, 492}, 6},
          Fixed{4, "spr_virevka_1", {4274, 492}, 9}, Fixed{7, "spr_decorTree1", {-22, 461}, 9},
          Fixed{190, "spr_decorBar", {17841, 369}, 10}}) {
        EXPECT_EQ(street.decor[row.index].sprite.name, row.name) << row.index;
        EXPECT_EQ(street.decor[row.index].cord, row.cord) << row.index;
        EXPECT_EQ(street.decor[row.index].dep, row.dep) << row.index;
    }
    for (const Fixed& row :
         {Fixed{0, "obj_bridge", {1377, 723}, 10}, Fixed{4, "obj_saveSport", {930, 339}, 0},
          Fixed{10, "obj_saveAir", {5792.28, 238.28}, 10}, Fixed{18, "obj_saveCat", {9996, 361}, -3},
          Fixed{26, "obj_bridge", {14138, 921}, 10}, Fixed{27, "obj_bridge", {14115, 725}, 11},
          Fixed{36, "obj_saveAir", {17526, 331}, 10}}) {
        EXPECT_EQ(street.goal[row.index].obj->name, row.name) << row.index;
        EXPECT_EQ(street.goal[row.index].cord, row.cord) << row.index;
        EXPECT_EQ(street.goal[row.index].dep, row.dep) << row.index;
    }
    // The first goal that the platform meets, and the last.
    const auto by_x = [](const GoalEntry& a, const GoalEntry& b) { return a.cord.x < b.cord.x; };
    EXPECT_EQ(std::ranges::min_element(street.goal, by_x) - street.goal.begin(), 4);
    EXPECT_EQ(std::ranges::max_element(street.goal, by_x) - street.goal.begin(), 36);

    StreetMap again = street;
    scr_platformMap(again);
    EXPECT_EQ(write_street(again), write_street(street));
}

TEST(AerialPlatformStreet, ItsTextReadsBackAsItWasWritten) {
    StreetMap street;
    scr_platformMap(street);
    const std::string text = write_street(street);
    StreetMap read;
    read_street(text, read);
    EXPECT_EQ(write_street(read), text);
    EXPECT_NE(text.find("   goal [10] = {\n      obj : obj_saveAir,\n      cord : [5792.28, 238.28],\n      "
                        "dep : 10\n  }"),
              std::string::npos);
    EXPECT_EQ(write_street({}),
              "function scr_platformMap(){\n // ----------------------\n// ----------------------\n}");

    // What it cannot read, it leaves out.
    StreetMap broken;
    read_street("decor [2] = {\n sprite : spr_none,\n cord : [1, x],\n dep : 3\n}\ngoal [x] = {\n obj : "
                "obj_bridge\n}",
                broken);
    ASSERT_EQ(broken.decor.size(), 3);
    EXPECT_FALSE(broken.decor[2].sprite);
    EXPECT_EQ(broken.decor[2].cord, Vec2{});
    EXPECT_EQ(broken.decor[2].dep, 3);
    EXPECT_THAT(broken.goal, IsEmpty());
}

// The model child plays the story from the service's hand-over to the menu, on each difficulty.
class AerialPlatformStory : public AerialPlatform,
                            public testing::WithParamInterface<std::tuple<Vec2, Difficulty>> {
protected:
    AerialPlatformStory()
        : AerialPlatform({.display = std::get<0>(GetParam()), .services_file = example_services()}) {}
};

TEST_P(AerialPlatformStory, EndsOnceAfterItsGoalsWithTheBarFull) {
    const Difficulty difficulty = std::get<1>(GetParam());
    set_difficulty(difficulty);
    pilot.go_to(rm_Service, Vehicle::air_platform);
    pilot.game().progress().set(saved::tran_progress, 3);
    ASSERT_TRUE(pilot.play(seconds(60), rm_airPlatform));
    pilot.log.clear();
    // What has happened when each of the story end's events goes out.
    struct Told {
        std::string event;
        bool leaving;
        bool recorded;
    };
    std::vector<Told> told;
    Log& log = pilot.game().log();
    log.listener = [&, heard = log.listener](Log::Kind kind, std::string_view name, std::string_view value) {
        const std::string event = std::string(name) + " " + std::string(value);
        if (kind == analytics && (event.find("man_last") != std::string::npos ||
                                  event.find(R"({"rm_airPlatform":"finish"})") != std::string::npos))
            told.push_back({event, pilot.world().exists<Curtain>(),
                            state().next_tran || state().tran_progress[Vehicle::air_platform] == 0});
        heard(kind, name, value);
    };

    double bar = 0;
    std::set<std::string> done;
    bool pedal_touched = false;
    ASSERT_TRUE(pilot.play_until(
        [&] {
            if (const auto* shown = pilot.world().first<obj_platform_progressBar>())
                bar = shown->progress;
            for (const obj_goalAP& goal : pilot.world().all<obj_goalAP>())
                if (goal.complited)
                    done.insert(type_name(goal));
            for (const obj_pedal& pedal : pilot.world().all<obj_pedal>())
                pedal_touched |= pedal.held();
            return pilot.scene() == rm_new_menu;
        },
        seconds(600)));
    EXPECT_NEAR(bar, 1, 0.01);
    EXPECT_EQ(int(done.size()), difficulty == Difficulty::low      ? 6
                                : difficulty == Difficulty::medium ? 9
                                                                   : 12);
    if (difficulty == Difficulty::hard) {
        // Every kind of goal.
        EXPECT_EQ(done, (std::set<std::string>{"obj_lampfix", "obj_whireFix", "obj_saveAir", "obj_saveAirPig",
                                               "obj_saveAirSnake", "obj_saveBall", "obj_saveCat",
                                               "obj_saveExtrim", "obj_saveExtrimPig", "obj_saveIdiot",
                                               "obj_saveMan", "obj_saveSport"}));
    }
    EXPECT_EQ(pedal_touched, difficulty != Difficulty::low);
    EXPECT_EQ(sent(R"({"rm_airPlatform":"finish"})"), 1);
    EXPECT_EQ(sent("man_last"), 2); // with its first session's twin
    EXPECT_EQ(sent("man_first"), 2);
    // The funnel's finish, then the last task with its twin first, all before the menu is asked for and
    // the story recorded.
    ASSERT_EQ(told.size(), 3);
    EXPECT_THAT(told[0].event, testing::HasSubstr("finish"));
    EXPECT_THAT(told[1].event, testing::HasSubstr("first_sesion_racing_script"));
    EXPECT_THAT(told[2].event, testing::AllOf(testing::HasSubstr("racing_script"),
                                              testing::Not(testing::HasSubstr("first_sesion"))));
    for (const Told& each : told)
        EXPECT_FALSE(each.leaving || each.recorded) << each.event;
    EXPECT_EQ(pilot.count_logged(voice, "mini_game_aerial_platform_task"), 1);
    EXPECT_TRUE(state().next_tran);

    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 4);
}

INSTANTIATE_TEST_SUITE_P(EveryDisplayAndLevel, AerialPlatformStory,
                         testing::Combine(testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}),
                                          testing::Values(Difficulty::low, Difficulty::medium,
                                                          Difficulty::hard)));

// On the low level the pedals are hidden and dead; the platform drives to every goal of the street by
// itself, and the arrows alone must reach each of them.
TEST_F(AerialPlatform, OnTheLowLevelTheArrowsAloneReachEveryGoalOfTheStreet) {
    start(Difficulty::low, true);
    for (const obj_pedal& pedal : pilot.world().all<obj_pedal>())
        EXPECT_FALSE(pedal.visible);
    bool pedal_touched = false;
    pilot.after_frame = [&] {
        for (const obj_pedal& pedal : pilot.world().all<obj_pedal>())
            pedal_touched |= pedal.held();
    };
    ASSERT_TRUE(pilot.play_until([&] { return goals_done() >= 31; }, seconds(1500)))
        << goals_done() << " goals";
    EXPECT_FALSE(pedal_touched);
}

// A child who raced to the street's end with its goals left behind backs up to them; the story's player
// does so too, and still finishes.
TEST_F(AerialPlatform, GoalsLeftBehindAtTheStreetsEndAreBackedUpToAndTheStoryEnds) {
    start(Difficulty::hard);
    pilot.game().progress().set(saved::tran_progress, 3);
    hold(the<obj_Up>(), 40); // over everything along the way
    const obj_airPlatform& lift = the<obj_airPlatform>();
    for (int press = 0; press < 400 && lift.position.x < 17650; ++press)
        hold(the<obj_btn_accInc>(), 15, the<obj_btn_accInc>().position + Vec2{50, 80});
    ASSERT_GE(lift.position.x, 17650);
    ASSERT_LT(goals_done(), 17);
    EXPECT_TRUE(pilot.play(seconds(300), rm_new_menu)) << goals_done() << " goals";
}

/// Watches the street's scenery frame by frame: no piece that the camera shows goes away, and none comes
/// into sight that was not there the frame before.
class SceneryWatch {
public:
    explicit SceneryWatch(Pilot& pilot) : pilot(pilot) {}

    void check() {
        // A break's curtain hides the street, which sleeps behind it.
        if (pilot.world().exists<obj_scr_transition_inter>()) {
            shown_before.clear();
            return;
        }
        const Rect seen = pilot.world().camera.view();
        std::set<std::uint64_t> standing, shown;
        std::uint64_t newest = 0;
        for (const obj_platformDec& piece : pilot.world().all<obj_platformDec>()) {
            standing.insert(piece.id());
            if (piece.overlaps(seen)) {
                shown.insert(piece.id());
                newest = std::max(newest, piece.id());
            }
        }
        for (const std::uint64_t piece : shown_before)
            vanished += !standing.contains(piece);
        popped_in += last_id > 0 && newest > last_id;
        shown_before = std::move(shown);
        for (const Entity& entity : pilot.world().all<Entity>())
            last_id = std::max(last_id, entity.id());
    }

    int vanished = 0, popped_in = 0;

private:
    Pilot& pilot;
    std::set<std::uint64_t> shown_before;
    std::uint64_t last_id = 0;
};

TEST_F(AerialPlatform, EndlessModeLaysTheStreetAgainAndAgainWithABreakAfterEveryFourthGoal) {
    start(Difficulty::medium, true);
    EXPECT_FALSE(pilot.world().exists<obj_platform_progressBar>());
    std::vector<int> breaks_at;
    bool curtain = false;
    SceneryWatch scenery(pilot);
    pilot.after_frame = [&] {
        const bool now = pilot.world().exists<obj_scr_transition_inter>();
        if (now && !curtain)
            breaks_at.push_back(goals_done());
        curtain = now;
        scenery.check();
    };
    // By street, at its last goal: the goals, the pieces of scenery and every entity.
    std::vector<int> goals, decor, entities;
    for (int street = 1; street <= 4; ++street) {
        ASSERT_TRUE(pilot.play_until([&] { return goals_done() >= 31 * street; }, seconds(1500))) << street;
        goals.push_back(pilot.world().count<obj_goalAP>());
        decor.push_back(pilot.world().count<obj_platformDec>());
        entities.push_back(pilot.world().count<Entity>());
    }
    EXPECT_EQ(the<obj_mainAirPlatform>().sprites_coordinates_offset, 4 * obj_mainAirPlatform::copy_spacing);
    // The goals behind are cleared away, and the scenery that the camera has left far behind: at the same
    // place of every street the scene holds as much, the street being played and the one laid ahead; only
    // a spark or a help hand comes and goes.
    EXPECT_LE(goals[0], 2 * 37);
    EXPECT_EQ(decor[0], 2 * 191);
    for (std::size_t street = 2; street < decor.size(); ++street) {
        EXPECT_EQ(goals[street], goals[1]) << street;
        EXPECT_EQ(decor[street], decor[0]) << street;
        EXPECT_NEAR(entities[street], entities[1], 3) << street;
    }
    EXPECT_EQ(scenery.vanished, 0);
    EXPECT_EQ(scenery.popped_in, 0);
    ASSERT_FALSE(breaks_at.empty());
    for (const int goal : breaks_at)
        EXPECT_EQ(goal % 4, 0) << goal;
    EXPECT_EQ(sent("finish"), 0);
    EXPECT_FALSE(pilot.world().exists<obj_popit>());
}

// Before the platform reaches a newly laid street it may back as far as it likes, into streets whose
// scenery was taken down: their scenery is there again before the camera shows it.
TEST_F(AerialPlatform, BackingIntoAnEndlessStreetLongPassedFindsItsSceneryStanding) {
    start(Difficulty::medium, true);
    const obj_mainAirPlatform& street = the<obj_mainAirPlatform>();
    ASSERT_TRUE(pilot.play_until(
        [&] { return street.sprites_coordinates_offset >= 2 * obj_mainAirPlatform::copy_spacing; },
        seconds(1500)));
    const auto first_street_pieces = [&] {
        int pieces = 0;
        for (const obj_platformDec& piece : pilot.world().all<obj_platformDec>())
            pieces += piece.street == 0;
        return pieces;
    };
    ASSERT_EQ(first_street_pieces(), 0);
    SceneryWatch scenery(pilot);
    pilot.after_frame = [&] { scenery.check(); };
    const obj_airPlatform& lift = the<obj_airPlatform>();
    obj_btn_accDec& back = the<obj_btn_accDec>();
    for (int press = 0; press < 100 && lift.position.x > obj_mainAirPlatform::copy_spacing - 2000; ++press)
        hold(back, 60, back.position + Vec2{-50, 80});
    EXPECT_LT(lift.position.x, obj_mainAirPlatform::copy_spacing - 2000);
    EXPECT_EQ(first_street_pieces(), 191);
    EXPECT_EQ(scenery.vanished, 0);
    EXPECT_EQ(scenery.popped_in, 0);
}

// The controls test the finger where they are drawn, from their first frame on; a finger that slides off
// lets go, and the pedals push no more once the street's last goal is passed.
TEST_F(AerialPlatform, TheControlsHoldWhereTheyAreDrawnAndLetGoOffThem) {
    start(Difficulty::medium);
    obj_airPlatform& lift = the<obj_airPlatform>();
    obj_worker& worker = the<obj_worker>();

    // Backing does nothing before the platform has moved right of its start.
    hold(the<obj_btn_accDec>(), 10, the<obj_btn_accDec>().position + Vec2{-50, 80});
    EXPECT_EQ(lift.position.x, lift.start_position.x);

    const double from = lift.position.x;
    hold(the<obj_btn_accInc>(), 12, the<obj_btn_accInc>().position + Vec2{50, 80});
    pilot.step(seconds(1));
    EXPECT_GT(lift.position.x - from, 150);

    const double yy = worker.yy;
    hold(the<obj_Up>(), 5);
    EXPECT_EQ(worker.yy, yy - 50); // a step a frame

    // Sliding off lets go; sliding back does not press again.
    const obj_Down& down = the<obj_Down>();
    pilot.down(1, pilot.on_display(down.box().centre()));
    pilot.step(3);
    pilot.move(1, pilot.on_display(down.box().centre() + Vec2{0, -200}));
    pilot.step(2);
    const double left_at = worker.yy;
    pilot.move(1, pilot.on_display(down.box().centre()));
    pilot.step(5);
    EXPECT_EQ(worker.yy, left_at);
    EXPECT_FALSE(down.push);
    pilot.up(1);
    pilot.step(2);

    // Past the street's last goal the forward pedal adds nothing.
    the<obj_mainAirPlatform>().block = true;
    lift.position.x = 17600;
    pilot.step(2);
    const double past = lift.position.x;
    hold(the<obj_btn_accInc>(), 10, the<obj_btn_accInc>().position + Vec2{50, 80});
    EXPECT_EQ(lift.position.x, past);
}

// A finger that lands on a control in the scene's first frame holds it, on a tall screen too.
TEST(AerialPlatformControls, StandWhereTheyAreDrawnFromTheirFirstFrame) {
    Pilot tall({.display = {1024, 768}});
    tall.go_to(rm_airPlatform, Vehicle::air_platform);
    ASSERT_TRUE(tall.step_until([&] { return tall.world().exists<obj_Up>(); }, seconds(10)));
    const Rect seen = tall.world().camera.view();
    for (const obj_lift_arrow& arrow : tall.world().all<obj_lift_arrow>())
        EXPECT_EQ(arrow.position.y, seen.bottom - 130);
    for (const obj_pedal& pedal : tall.world().all<obj_pedal>())
        EXPECT_EQ(pedal.position, (Vec2{seen.right - 100, seen.bottom - 160}));
    const obj_Up& up = *tall.world().first<obj_Up>();
    const obj_worker& worker = *tall.world().first<obj_worker>();
    const double yy = worker.yy;
    tall.down(1, tall.on_display(up.box().centre()));
    tall.step(4);
    EXPECT_EQ(worker.yy, yy - 40);
}

// On the low level the down arrow stands where the hidden pedals are, which still take touches.
TEST_F(AerialPlatform, OnTheLowLevelTheDownArrowIsInFrontOfTheHiddenPedals) {
    start(Difficulty::low);
    obj_worker& worker = the<obj_worker>();
    const obj_Down& down = the<obj_Down>();
    // Its centre, and its left half, which lies over the pedals' box. The street rolls on meanwhile.
    for (const double across : {0.5, 0.25}) {
        const Rect arrow = down.box();
        const double yy = worker.yy;
        hold(down, 5, {arrow.left + across * arrow.width(), arrow.centre().y});
        EXPECT_EQ(worker.yy, yy + 50) << across;
    }
    // A hidden pedal, touched, clicks and drives nothing.
    const obj_btn_accDec& back = the<obj_btn_accDec>();
    pilot.log.clear();
    hold(back, 10, back.position + Vec2{-150, 20});
    EXPECT_EQ(pilot.count_logged(sound, "snd_system_click_button"), 1);
}

// A level that the predictor sends while the street is played takes over the controls at once: the pedals
// show and the down arrow goes back beside the up arrow, so that the child can drive on; and back again.
TEST_F(AerialPlatform, ALevelThatArrivesDuringTheStreetMovesTheControlsToIt) {
    start(Difficulty::low, true);
    ASSERT_TRUE(pilot.play_until([&] { return goals_done() >= 1; }, seconds(120)));
    const auto controls_are_for = [&](Difficulty difficulty) {
        const bool low = difficulty == Difficulty::low;
        const Rect seen = pilot.world().camera.view();
        EXPECT_EQ(the<obj_Down>().position.x, low ? seen.right - 100 : seen.left + 180) << int(difficulty);
        for (const obj_pedal& pedal : pilot.world().all<obj_pedal>())
            EXPECT_EQ(pedal.visible, !low) << int(difficulty);
    };
    pilot.set("dif_lvl", int(Difficulty::medium));
    pilot.set("random_generated_diff", int(Difficulty::medium));
    pilot.step(1);
    controls_are_for(Difficulty::medium);
    EXPECT_TRUE(pilot.play_until([&] { return goals_done() >= 4; }, seconds(300))) << goals_done();
    pilot.set("dif_lvl", int(Difficulty::low));
    pilot.step(1);
    controls_are_for(Difficulty::low);
}

// Whatever the job, the worker works in his "action_1", for as long as it lasts: then he stands at rest.
TEST_F(AerialPlatform, TheWorkerDoesEachKindOfJobInHisWorkTime) {
    start(Difficulty::hard);
    const obj_worker& worker = the<obj_worker>();
    const double work_time = worker.skeleton().frame_count("action_1");
    std::map<std::string, std::set<std::string>> played; // by goal type
    std::map<std::string, Frames> longest;
    std::set<std::string> done;
    std::string doing;
    Frames working = 0;
    pilot.after_frame = [&] {
        const obj_worker* worker = pilot.world().first<obj_worker>();
        if (!worker || worker->act != obj_worker::work || !worker->obj) {
            if (std::exchange(working, 0) > 0)
                done.insert(doing);
            return;
        }
        doing = type_name(*worker->obj);
        played[doing].insert(std::string(worker->skeleton().animation()));
        longest[doing] = std::max(longest[doing], ++working);
    };
    ASSERT_TRUE(pilot.play_until(
        [&] { return done.contains("obj_lampfix") && done.contains("obj_whireFix") && done.size() >= 4; },
        seconds(300)));
    pilot.after_frame = nullptr;
    for (const auto& [kind, animations] : played) {
        SCOPED_TRACE(kind);
        // The frame that the job ends on already shows him at rest.
        EXPECT_THAT(animations, testing::IsSubsetOf({"action_1", "idle_0"}));
        EXPECT_TRUE(animations.contains("action_1"));
        EXPECT_NEAR(longest[kind], work_time, 2);
    }
}

// Whatever the job, he works from inside his basket: his feet, his middle, his head and his hat stay
// over it, and only his arms reach out.
TEST_F(AerialPlatform, TheWorkerStaysInHisBasketThroughEveryJob) {
    start(Difficulty::hard);
    const obj_airPlatform& lift = the<obj_airPlatform>();
    std::map<std::string, double> furthest_out; // by goal type, px beyond the basket's sides
    pilot.after_frame = [&] {
        const obj_worker* hands = pilot.world().first<obj_worker>();
        if (!hands || hands->act != obj_worker::work || !hands->obj)
            return;
        const Rect basket = lift.basket_box();
        double& out =
            furthest_out.try_emplace(std::string(type_name(*hands->obj)), -basket.width()).first->second;
        for (const char* bone : {"worker/hips", "worker/body", "worker/head", "worker/hat"}) {
            const double x = hands->bone_position(bone).x;
            out = std::max({out, basket.left - x, x - basket.right});
        }
    };
    ASSERT_TRUE(pilot.play_until(
        [&] {
            return furthest_out.contains("obj_lampfix") && furthest_out.contains("obj_whireFix") &&
                   furthest_out.size() >= 4 && pilot.world().first<obj_worker>()->act != obj_worker::work;
        },
        seconds(300)));
    pilot.after_frame = nullptr;
    for (const auto& [kind, out] : furthest_out)
        EXPECT_LE(out, 0) << kind;
}

TEST_F(AerialPlatform, TheHelpHandPointsUpToABrokenWire) {
    start(Difficulty::medium);
    obj_airPlatform& lift = the<obj_airPlatform>();
    const obj_whireFix& wire = the<obj_whireFix>();
    lift.position.x = wire.position.x - 230;
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_help_hand>(); }, seconds(8)));
    const Rect seen = pilot.world().camera.view();
    EXPECT_NEAR(the<obj_help_hand>().position.x, seen.left + 100, 1);
    EXPECT_NEAR(the<obj_help_hand>().position.y, seen.bottom - 100, 1);
    pilot.step(seconds(1));
    EXPECT_NEAR(the<obj_help_hand>().position.x - pilot.world().camera.view().left, 100, 1);
}

// A control let go before its finger went up, by the take-over that the hold itself brought about or by
// the finger sliding off a pedal, still starts the help again 7 s after its finger goes up: the help is
// never lost for good.
TEST_F(AerialPlatform, TheHelpComesBackAfterAHoldLetGoOfByATakeOverOrASlide) {
    const auto hand_comes_in = [&](Frames wait) {
        return pilot.step_until([&] { return pilot.world().exists<obj_help_hand>(); }, wait);
    };
    const auto hand_comes_after_the_finger_goes_up = [&] {
        const Frames period = the<obj_mainAirPlatform>().help_timer;
        EXPECT_FALSE(hand_comes_in(period - 10));
        EXPECT_TRUE(hand_comes_in(20));
    };
    {
        SCOPED_TRACE("a take-over in the middle of holding the up arrow");
        start(Difficulty::low);
        const obj_airPlatform& lift = the<obj_airPlatform>();
        ASSERT_TRUE(pilot.step_until(
            [&] { return lift.position.x > lift.start_position.x && lift.curSpeed == 0; }, seconds(20)));
        const obj_Up& up = the<obj_Up>();
        pilot.down(1, pilot.on_display(up.box().centre()));
        ASSERT_TRUE(pilot.step_until([&] { return lift.auto_on; }, seconds(3)));
        pilot.step(seconds(1));
        EXPECT_FALSE(up.push);
        ASSERT_TRUE(pilot.step_until([&] { return !lift.auto_on; }, seconds(20)));
        pilot.up(1);
        hand_comes_after_the_finger_goes_up();
    }
    {
        SCOPED_TRACE("a finger that slid off the forward pedal");
        start(Difficulty::medium);
        const obj_btn_accInc& forward = the<obj_btn_accInc>();
        pilot.down(1, pilot.on_display(forward.position + Vec2{50, 80}));
        pilot.step(3);
        pilot.move(1, pilot.on_display(forward.position + Vec2{50, -150}));
        pilot.step(seconds(2));
        EXPECT_FALSE(forward.push);
        pilot.up(1);
        hand_comes_after_the_finger_goes_up();
    }
}

// Its passenger carried down, the balloon stays over the street, bobbing where it was.
TEST_F(AerialPlatform, AnEmptiedBalloonGoesOnBobbingWhereItWas) {
    start(Difficulty::medium);
    const obj_saveAir& balloon = the<obj_saveAir>();
    const Vec2 place = balloon.balloon_at(); // before the basket comes up to it
    ASSERT_TRUE(pilot.play_until([&] { return balloon.complited; }, seconds(300)));
    pilot.step(seconds(2)); // the basket gone, it floats back
    double farthest = 0;
    pilot.after_frame = [&] { farthest = std::max(farthest, length(balloon.balloon_at() - place)); };
    pilot.play_until([&] { return the<obj_airPlatform>().position.x > balloon.start_position.x + 900; },
                     seconds(60));
    pilot.after_frame = nullptr;
    EXPECT_GT(farthest, 0.5); // it bobs
    EXPECT_LT(farthest, 8);
}

// A balloon and its basket stay bobbing at their place while the worker comes up to them and works.
TEST_F(AerialPlatform, ABalloonStaysAtItsPlaceWhileTheWorkerFetchesItsPassenger) {
    start(Difficulty::hard);                // with a woman's balloon and a pig's
    std::map<std::string, double> farthest; // by goal type, from the place with no bob
    pilot.after_frame = [&] {
        const obj_worker* worker = pilot.world().first<obj_worker>();
        const auto* balloon = worker ? dynamic_cast<const obj_rescue*>(worker->obj.get()) : nullptr;
        if (!balloon || worker->act < obj_worker::settle || worker->act == obj_worker::back ||
            !(dynamic_cast<const obj_saveAir*>(balloon) || dynamic_cast<const obj_saveAirPig*>(balloon)))
            return;
        const double drop = dynamic_cast<const obj_saveAirPig*>(balloon) ? 30 : 45;
        double& most = farthest[std::string(type_name(*balloon))];
        most = std::max(most, length(balloon->balloon_at() - balloon->start_position - Vec2{0, drop}));
    };
    ASSERT_TRUE(pilot.play_until([&] { return farthest.size() >= 2 && goals_done() >= 17; }, seconds(600)));
    pilot.after_frame = nullptr;
    for (const auto& [kind, most] : farthest)
        EXPECT_LE(most, 2 * std::sqrt(2.0) + 0.01) << kind;
}

// Everyone carried down stands on the pavement: the street sets no rescue down while the vehicle stands
// raised on a bridge's ramp, so each kind is set down at one height above the street all along it.
TEST_F(AerialPlatform, EveryoneCarriedDownStandsOnTheStreet) {
    start(Difficulty::medium, true);
    const double street = the<obj_airPlatform>().start_position.y;
    std::map<std::string, std::pair<double, double>> set_down; // by goal type: the lowest and highest y
    std::set<const obj_goalAP*> seen;
    pilot.after_frame = [&] {
        const obj_airPlatform* lift = pilot.world().first<obj_airPlatform>();
        for (const obj_goalAP& goal : pilot.world().all<obj_goalAP>()) {
            if (!goal.dChange || !seen.insert(&goal).second)
                continue;
            EXPECT_EQ(lift ? lift->yy : -1, 0) << type_name(goal) << " at " << goal.start_position.x;
            const double y = goal.position.y - street;
            auto [at, fresh] = set_down.try_emplace(std::string(type_name(goal)), y, y);
            at->second = {std::min(at->second.first, y), std::max(at->second.second, y)};
        }
    };
    ASSERT_TRUE(pilot.play_until([&] { return goals_done() >= 31; }, seconds(1500))) << goals_done();
    pilot.after_frame = nullptr;
    EXPECT_EQ(seen.size(), 25u); // every rescue of the street
    for (const auto& [kind, heights] : set_down)
        EXPECT_NEAR(heights.first, heights.second, 1) << kind;
}

TEST_F(AerialPlatform, GoingHomeDuringTheBalloonsStillEndsTheStoryOnce) {
    start(Difficulty::medium);
    obj_worker& worker = the<obj_worker>();
    worker.ending = 1;
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_popit>(); }, seconds(3)));
    for (const obj_GUIbtn& control : pilot.world().all<obj_GUIbtn>())
        EXPECT_FALSE(control.mt_enable);
    pilot.step(10);
    pilot.press(Key::back);
    ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    EXPECT_EQ(sent(R"({"rm_airPlatform":"finish"})"), 1);
    EXPECT_EQ(sent("man_last"), 2);
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 4);
}

// A medium street, entered once the remote guess of the difficulty has come and gone.
void enter_medium_street(Pilot& pilot) {
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(12));
    pilot.set("dif_lvl", int(Difficulty::medium));
    pilot.go_to(rm_airPlatform, Vehicle::air_platform);
    ASSERT_TRUE(pilot.settle_in(rm_airPlatform));
}

TEST_F(AerialPlatform, TheRoadCoversTheWidestCameraAsThePlatformDrivesBothWays) {
    Pilot wide({.display = {2400, 1080}});
    ASSERT_NO_FATAL_FAILURE(enter_medium_street(wide));
    obj_airPlatform& lift = *wide.world().first<obj_airPlatform>();
    const auto covered = [&] {
        const Rect seen = wide.world().camera.view();
        std::vector<Rect> pieces;
        for (const obj_platformRoad& road : wide.world().all<obj_platformRoad>())
            pieces.push_back(road.box());
        std::ranges::sort(pieces, {}, &Rect::left);
        return pieces.size() == 2 && pieces[0].left <= seen.left && pieces[1].right >= seen.right &&
               pieces[0].right + 2 >= pieces[1].left;
    };
    for (const double speed : {20.0, -20.0})
        for (int frame = 0; frame < seconds(20); ++frame) {
            lift.curSpeed = speed;
            wide.step();
            ASSERT_TRUE(covered()) << lift.position.x;
        }
}

/// Frames in which the standing platform's engine shakes it once on its springs, and its boom with it:
/// pictures taken this far apart show it alike.
constexpr int engine_shake = 4;

/// How many of these scene points show the same colour in both pictures.
int alike_at(const Pilot& pilot, const Image& one, const Image& other, const std::vector<Vec2>& points) {
    int alike = 0;
    for (const Vec2 point : points) {
        const Vec2 pixel = pilot.on_display(point);
        const Colour a = one.at(int(pixel.x), int(pixel.y)), b = other.at(int(pixel.x), int(pixel.y));
        alike += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) < 30;
    }
    return alike;
}

// Lifting someone out of a manhole or the mud, with the basket at its lowest, his whole face shows over the
// basket's front all through the job, down to his chin.
TEST_F(AerialPlatform, AtALowRescueHisFaceShowsOverTheBasket) {
    start(Difficulty::medium);
    const obj_worker& worker = the<obj_worker>();
    const obj_airPlatform& platform = the<obj_airPlatform>();
    for (const std::string kind : {"obj_saveExtrimPig", "obj_saveMan"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(pilot.play_until(
            [&] {
                return worker.act == obj_worker::work && worker.obj && type_name(*worker.obj) == kind &&
                       worker.skeleton().animation() == "action_1";
            },
            seconds(300)));
        double lowest = -1e9; ///< his neck, from the top of the front; his chin hangs 20 below it
        while (worker.act == obj_worker::work && worker.skeleton().animation() == "action_1") {
            lowest = std::max(lowest, worker.bone_position("worker/head").y - platform.basket_front_top());
            pilot.step();
        }
        EXPECT_LT(lowest, -20);
    }
}

// While he mends a lamp or a wire, the child sees what he mends: the lamp's head and the pole's crossarms
// show over him and his basket, from when he has reached up to it until it is done, and the wire's loose
// ends on the far side of the pole hang on, swinging, where the wire itself is drawn.
TEST_F(AerialPlatform, WhileHeMendsALampOrAWireItsHeadShowsOverHim) {
    start(Difficulty::hard);
    const obj_worker& worker = the<obj_worker>();
    struct Part {
        const char* goal;
        std::vector<std::pair<Rect, double>> seen; ///< from the goal's position, and the share of it shown
    };
    // The ends are thin, and swing across the box.
    const Part parts[] = {{"obj_lampfix", {{{-15, -30, 15, -8}, 0.8}}},
                          {"obj_whireFix", {{{-42, -222, 42, -199}, 0.8}, {{-52, -195, -28, -160}, 0.15}}}};
    for (const auto& [kind, seen] : parts) {
        SCOPED_TRACE(kind);
        const auto working_at = [&] {
            return worker.act == obj_worker::work && worker.obj && type_name(*worker.obj) == kind &&
                   worker.skeleton().animation() == "action_1" && worker.skeleton().frame() > 12;
        };
        ASSERT_TRUE(pilot.play_until(working_at, seconds(300)));
        for (const double share : {0.3, 0.9}) {
            while (worker.skeleton().frame() < share * worker.skeleton().frame_count())
                pilot.step();
            obj_goalAP& goal = *worker.obj;
            const Image whole = pilot.shot();
            goal.visible = false;
            const Image without = pilot.shot();
            goal.visible = true;
            for (const auto& [part, shown] : seen) {
                std::vector<Vec2> on_it;
                for (double x = part.left; x <= part.right; x += 3)
                    for (double y = part.top; y <= part.bottom; y += 3)
                        on_it.push_back(goal.position + Vec2{x, y});
                const int alike = alike_at(pilot, whole, without, on_it);
                EXPECT_GE(int(on_it.size()) - alike, shown * int(on_it.size()))
                    << share << " at " << part.left << " " << part.top << ": " << alike << " of "
                    << on_it.size();
            }
        }
    }
}

// The boom stands on the deck: where it crosses the body, as it does from the start with the basket by
// the front bumper, it is seen whole, whether or not the body is drawn under it.
TEST_F(AerialPlatform, TheBoomIsDrawnOverTheBodyItCrosses) {
    start(Difficulty::medium);
    pilot.step(seconds(1));
    obj_airPlatform& platform = the<obj_airPlatform>();
    const Vec2 from = platform.pivot(), to = the<obj_worker>().position + Vec2{-10, -15};
    std::vector<Vec2> across_the_body;
    for (double along = 0.3; along < 0.9; along += 0.02)
        if (const Vec2 point = from + (to - from) * along; platform.box().contains(point))
            across_the_body.push_back(point);
    ASSERT_GE(across_the_body.size(), 10U);
    const Image whole = pilot.shot();
    platform.alpha = 0; // the body, not its boom
    const Image boom_alone = pilot.shot();
    EXPECT_GE(alike_at(pilot, whole, boom_alone, across_the_body), int(across_the_body.size()) - 1);
}

// The face is the platform's own: the boom that crosses the cab at rest, with the basket by the front
// bumper, and with the basket let down as low as it goes, passes below the mouth and leaves it whole.
TEST_F(AerialPlatform, TheBoomLeavesTheFaceWholeAtRestAndWithTheBasketLow) {
    start(Difficulty::medium);
    pilot.step(seconds(1));
    obj_airPlatform& platform = the<obj_airPlatform>();
    obj_worker& worker = the<obj_worker>();
    const auto boom_on_the_mouth = [&] {
        const Vec2 mouth = platform.bone_position("mouth") + obj_airPlatform::rig_from_origin;
        std::vector<Vec2> on_the_mouth;
        for (double x = mouth.x - 10; x <= mouth.x + 10; x += 1.5)
            for (double y = mouth.y - 2; y <= mouth.y + 13; y += 1.5)
                on_the_mouth.push_back({x, y});
        platform.alpha = 0; // the body, not its boom
        const Image boom_alone = pilot.shot();
        platform.alpha = 1;
        platform.visible = false;
        worker.visible = false;
        const Image neither = pilot.shot();
        platform.visible = true;
        worker.visible = true;
        return int(on_the_mouth.size()) - alike_at(pilot, boom_alone, neither, on_the_mouth);
    };
    EXPECT_EQ(boom_on_the_mouth(), 0) << "at rest";
    const obj_Down& down = the<obj_Down>();
    pilot.down(1, pilot.on_display(down.box().centre()));
    pilot.step(seconds(3)); // as low as it goes
    pilot.up(1);
    EXPECT_EQ(boom_on_the_mouth(), 0) << "with the basket low, at " << worker.position.y;
}

// On a squarer display the water under a bridge shows; where the street lays one piece under another,
// the lower one is the same bridge's footing: the river runs on under the one arch, which no second arch
// or road crosses, and the lower piece's stones stand below it.
TEST_F(AerialPlatform, ABridgeLaysItsRiverUnderItAndTheDoubleBridgeShowsOneDeck) {
    Pilot square({.display = {1024, 768}});
    square.go_to(rm_new_menu);
    square.step(seconds(12));
    square.set("dif_lvl", int(Difficulty::medium));
    square.go_to(rm_airPlatform, Vehicle::air_platform, true);
    ASSERT_TRUE(square.settle_in(rm_airPlatform));
    const auto shown_at = [&](Vec2 point) {
        const Vec2 pixel = square.on_display(point);
        EXPECT_TRUE(pixel.x >= 0 && pixel.x < 1024 && pixel.y >= 0 && pixel.y < 768)
            << pixel.x << " " << pixel.y;
        return square.shot().at(int(pixel.x), int(pixel.y));
    };
    const auto bridge_at = [&](double x) -> const obj_bridge& {
        for (const obj_bridge& bridge : square.world().all<obj_bridge>())
            if (bridge.position.x == x)
                return bridge;
        throw std::logic_error("no bridge there");
    };
    const auto in_sight = [&](const obj_bridge& bridge) {
        return [&square, &bridge] {
            // the river in sight, left of the pedals
            return square.on_display(bridge.position).x < 600 &&
                   !square.world().exists<obj_scr_transition_inter>(); // an advertising break
        };
    };

    const obj_bridge& first = bridge_at(1377);
    ASSERT_TRUE(square.play_until(in_sight(first), seconds(60)));
    const Colour river = shown_at(first.position + Vec2{150, 30});
    EXPECT_NEAR(river.red, 98, 3);
    EXPECT_NEAR(river.green, 168, 3);
    EXPECT_NEAR(river.blue, 211, 3);

    const obj_bridge& upper = bridge_at(14115);
    ASSERT_TRUE(square.play_until(in_sight(upper), seconds(300)));
    // Where the lower piece's own arch would rise in front of the upper one's river, the river shows.
    const obj_bridge& lower = bridge_at(14138);
    const Colour under_arch = shown_at(lower.position + Vec2{150, -270});
    EXPECT_GT(under_arch.blue - under_arch.red, 40)
        << int(under_arch.red) << " " << int(under_arch.green) << " " << int(under_arch.blue);
    // Below the upper piece's foot, the lower one's stones.
    const Colour footing = shown_at(lower.position + Vec2{380, -150});
    EXPECT_GT(footing.red - footing.blue, 40)
        << int(footing.red) << " " << int(footing.green) << " " << int(footing.blue);
}

// The bridge's road lies level with the street's at either end and runs on into it, and its stones end
// on the road's foot, so that the grass begins below the road as it does beside the bridge: no end of the
// bridge shows as an edge from the deck down.
TEST_F(AerialPlatform, ABridgesEndsRunOnIntoTheStreet) {
    start(Difficulty::medium);
    obj_airPlatform& lift = the<obj_airPlatform>();
    const obj_platformRoad& road = the<obj_platformRoad>();
    const obj_bridge* first = pilot.world().first<obj_bridge>();
    ASSERT_NE(first, nullptr);
    for (const bool right_end : {false, true}) {
        const double end = right_end ? first->box().right : first->box().left;
        ASSERT_TRUE(pilot.play_until(
            [&] {
                const double x = pilot.on_display({end, 0}).x;
                return x > 150 && x < 700;
            },
            seconds(60)));
        pilot.mash(0); // the child lets go of the pedal
        for (double was = 0; std::exchange(was, lift.position.x) != lift.position.x;)
            pilot.step();
        // Everything in front of the bridge stands aside: only the bridge, the road and the lawn are left.
        std::vector<Entity*> aside;
        for (Entity& standing : pilot.world().all<Entity>())
            if (standing.visible && standing.depth < first->depth)
                aside.push_back(&standing);
        for (Entity* standing : aside)
            standing->visible = false;
        const Image seen = pilot.shot();
        for (Entity* standing : aside)
            standing->visible = true;
        // From the top of the pavement to the road's foot, and in the grass below it, just on the bridge and
        // just beside it; beside it a little further as well, for the pavement's joints.
        const double inwards = right_end ? -1 : 1;
        int rows = 0, alike = 0;
        for (double y = road.box().top + 2; y < road.box().bottom + 30; y += 2) {
            if ((y > road.box().bottom - 16 && y < road.box().bottom - 4) ||
                (y > road.box().bottom - 4 && y < road.box().bottom + 10))
                continue; // the dashes down the road's middle, and where the stones sweep down to the grass
            ++rows;
            const auto at = [&](double x) {
                const Vec2 pixel = pilot.on_display({x, y});
                return seen.at(int(pixel.x), int(pixel.y));
            };
            const Colour on = at(end + 5 * inwards);
            bool same = false;
            // A line may fall a pixel higher or lower on the other side.
            for (const double beside : {5.0, 11.0})
                for (const double higher : {-1.0, 0.0, 1.0}) {
                    const Colour off = [&] {
                        const Vec2 pixel = pilot.on_display({end - beside * inwards, y + higher});
                        return seen.at(int(pixel.x), int(pixel.y));
                    }();
                    same |= std::abs(on.red - off.red) + std::abs(on.green - off.green) +
                                std::abs(on.blue - off.blue) <
                            30;
                }
            alike += same;
        }
        EXPECT_GE(alike, rows - 2) << (right_end ? "right" : "left") << " end: " << alike << " of " << rows;
    }
}

// The shop and the flats that stand below the road's foot stand down in a river's valley, behind a bridge
// that covers the road before them: the road never shows cut by a building in front of it, and the
// building's top, or the shop's sign, still shows over the bridge.
TEST_F(AerialPlatform, AShopAndFlatsBelowTheRoadStandBehindABridge) {
    start(Difficulty::medium, true);
    obj_airPlatform& lift = the<obj_airPlatform>();
    int checked = 0;
    for (obj_platformDec& house : pilot.world().all<obj_platformDec>()) {
        if ((house.sprite() != spr_decorBuild2 && house.sprite() != spr_decorBuild5) ||
            house.position.y <= 500)
            continue;
        const obj_bridge* before = pilot.world().first<obj_bridge>([&](const obj_bridge& bridge) {
            return bridge.depth < house.depth && bridge.box().left <= house.box().left &&
                   bridge.box().right >= house.box().right;
        });
        EXPECT_NE(before, nullptr) << house.sprite().name << " at " << house.position.x;
        lift.position.x = house.position.x - 600;
        lift.curSpeed = 0;
        pilot.step(12);
        const Image whole = pilot.shot();
        house.visible = false;
        const Image without = pilot.shot();
        house.visible = true;
        std::vector<Vec2> over_it;
        for (double x = house.box().left; x < house.box().right; x += 6)
            for (double y = house.box().top; y < house.box().bottom; y += 6)
                over_it.push_back({x, y});
        EXPECT_LT(alike_at(pilot, whole, without, over_it), int(over_it.size()) - 20) << house.position.x;
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

// With the vehicle on a bridge, a basket let down below the deck hangs beside the bridge, in front of its
// stones, with the worker in it; the boom reaches down to it over the near edge of the road, in front of
// it, rather than into the stones.
TEST_F(AerialPlatform, ABasketLetDownOnABridgeHangsInFrontOfItsStones) {
    start(Difficulty::medium, true);
    obj_airPlatform& lift = the<obj_airPlatform>();
    obj_worker& worker = the<obj_worker>();
    const auto on_a_bridge = [&] { return lift.bridge && lift.yy > 40; };
    ASSERT_TRUE(pilot.play_until(on_a_bridge, seconds(60)));
    pilot.mash(0); // the child lets go of the pedal
    obj_bridge& bridge = *lift.bridge;
    const auto step_until = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < seconds(10) && !done(); ++frame)
            pilot.step();
        return done();
    };
    const obj_Down& down = the<obj_Down>();
    pilot.down(1, pilot.on_display(down.box().centre()));
    ASSERT_TRUE(step_until([&] { return worker.position.y > bridge.edge_y(worker.position.x) + 60; }));
    pilot.up(1);
    double was = 0;
    ASSERT_TRUE(step_until([&] { return std::exchange(was, lift.position.x) == lift.position.x; }));
    pilot.step(seconds(1)); // its drawing settles from driving to standing
    ASSERT_TRUE(on_a_bridge());

    const Rect basket = lift.basket_box();
    ASSERT_GT(basket.top, bridge.edge_y(basket.centre().x));
    std::vector<Vec2> in_the_basket, boom_over_the_edge;
    for (double x = basket.left + 8; x < basket.right - 8; x += 6)
        for (double y = basket.top + 8; y < basket.bottom - 8; y += 6)
            in_the_basket.push_back({x, y});
    // Along the boom, from the turntable to the basket, where it crosses the road's edge.
    const Vec2 from = lift.pivot(), to = worker.position + Vec2{-10, -15};
    for (double along = 0; along < 1; along += 0.005)
        if (const Vec2 point = from + (to - from) * along;
            point.y > bridge.edge_y(point.x) + 3 && point.y < bridge.edge_y(point.x) + 17)
            boom_over_the_edge.push_back(point);
    ASSERT_GE(in_the_basket.size(), 40U);
    ASSERT_GE(boom_over_the_edge.size(), 3U);
    const Image whole = pilot.shot();
    bridge.visible = false;
    pilot.step(engine_shake - 1); // the boom bobbing with the engine as it was
    const Image no_bridge = pilot.shot();
    bridge.visible = true;
    EXPECT_EQ(alike_at(pilot, whole, no_bridge, boom_over_the_edge), int(boom_over_the_edge.size()));
    lift.visible = false;
    worker.visible = false;
    pilot.step(engine_shake - 1);
    const Image without = pilot.shot();
    EXPECT_LT(alike_at(pilot, whole, without, in_the_basket), int(in_the_basket.size()) / 4);
    EXPECT_LT(alike_at(pilot, whole, without, boom_over_the_edge), int(boom_over_the_edge.size()) / 4);
}

// A goal's "?" shows over it, half size, 30 left of its goal point and 50 above it: over a wire, up by
// the wire rather than at the pole's foot.
TEST_F(AerialPlatform, AGoalsCloudShowsOverItsGoalPoint) {
    start(Difficulty::medium);
    obj_airPlatform& lift = the<obj_airPlatform>();
    const obj_whireFix& wire = the<obj_whireFix>();
    lift.position.x = wire.position.x - 300;
    pilot.step(2);
    const Rect cloud = Placement{wire.goal_point() + Vec2{-30, -50}, uniform(0.5)}.bounds(
        pilot.game().sprites().hit_box(spr_help_cloud));
    std::vector<Vec2> inside, around;
    for (double x = cloud.left; x < cloud.right; x += 2)
        for (double y = cloud.top; y < cloud.bottom; y += 2)
            inside.push_back({x, y});
    for (double x = cloud.left - 40; x < cloud.right + 40; x += 4) {
        around.push_back({x, cloud.top - 12});
        around.push_back({x, cloud.bottom + 12});
    }
    const Image with = pilot.shot();
    pilot.world().first<obj_sight>()->visible = false;
    const Image without = pilot.shot();
    EXPECT_GT(int(inside.size()) - alike_at(pilot, with, without, inside), int(inside.size()) / 6);
    EXPECT_EQ(alike_at(pilot, with, without, around), int(around.size()));
}

class AerialPlatformOnTheDesktop : public AerialPlatform {
protected:
    AerialPlatformOnTheDesktop()
        : AerialPlatform({.device = DeviceKind::desktop, .services_file = example_services()}) {}
};

TEST_F(AerialPlatformOnTheDesktop, TheEditorOpensOnceAndWritesTheStreetAsItStands) {
    start(Difficulty::medium);
    ASSERT_TRUE(pilot.world().exists<obj_platformEdit>());
    pilot.press(Key::space);
    pilot.step(2);
    pilot.press(Key::space);
    pilot.step(2);
    EXPECT_EQ(pilot.world().count<obj_decorChoose>(), 1);
    EXPECT_EQ(pilot.world().count<obj_goalChoose>(), 1);
    EXPECT_EQ(pilot.scene(), rm_airPlatform); // Space no longer ends the story

    // As the street was built; only the balloons have bobbed a little since.
    StreetMap street, written;
    scr_platformMap(street);
    read_street(the<obj_platformEdit>().street_text(), written);
    ASSERT_EQ(written.goal.size(), street.goal.size());
    for (std::size_t goal = 0; goal < street.goal.size(); ++goal) {
        EXPECT_EQ(written.goal[goal].obj, street.goal[goal].obj);
        EXPECT_NEAR(distance(written.goal[goal].cord, street.goal[goal].cord), 0, 3) << goal;
    }
    street.goal.clear();
    written.goal.clear();
    EXPECT_TRUE(write_street(written) == write_street(street));

    // The choosers stop at their ends.
    obj_decorChoose& decor = the<obj_decorChoose>();
    for (int tap = 0; tap < 3; ++tap)
        pilot.tap(decor.box().centre());
    EXPECT_EQ(decor.select, 0);
    obj_goalChoose& goal = the<obj_goalChoose>();
    for (int tap = 0; tap < 16; ++tap)
        pilot.tap(goal.box().centre());
    EXPECT_EQ(goal.select, 13);

    // The worker takes no goal while the editor is open, and what it places is written at its place.
    const double goals = pilot.world().count<obj_goalAP>();
    pilot.press(Key::o);
    pilot.step(2);
    EXPECT_EQ(pilot.world().count<obj_goalAP>(), goals + 1);
    EXPECT_NE(the<obj_platformEdit>().street_text().find("obj : obj_whireFix,\n      cord : [370, 380]"),
              std::string::npos);

    pilot.press(Key::end);
    ASSERT_TRUE(pilot.settle_in(rm_new_menu));
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 4);
}

// The plain square that previews the rescues stays inside the goal chooser's plate, on screen, with
// nothing of it above the plate.
TEST_F(AerialPlatformOnTheDesktop, TheGoalChoosersSquarePreviewSitsInItsPlate) {
    start(Difficulty::medium);
    pilot.press(Key::space);
    pilot.step(2);
    obj_goalChoose& goal = the<obj_goalChoose>();
    const Rect plate = goal.box();
    EXPECT_TRUE(pilot.world().camera.view().contains(plate));
    std::vector<Vec2> above;
    for (double x = plate.left; x < plate.right; x += 3)
        for (double y = plate.top - 40; y < plate.top - 2; y += 3)
            above.push_back({x, y});
    for (const int square : {3, 4, 5, 8}) {
        while (goal.select < square)
            pilot.tap(plate.centre());
        ASSERT_EQ(goal.select, square);
        const Image with = pilot.shot();
        goal.visible = false;
        const Image without = pilot.shot();
        goal.visible = true;
        EXPECT_EQ(alike_at(pilot, with, without, above), int(above.size())) << square;
    }
}

TEST_F(AerialPlatformOnTheDesktop, APieceIsChosenDraggedRelayeredAndRemoved) {
    start(Difficulty::medium);
    const auto piece_at = [&](Vec2 point) {
        return pilot.world().first<obj_platformDec>([&](const obj_platformDec& piece) {
            return piece.contains(point) && !pilot.world().first<obj_goalAP>(
                                                [&](const obj_goalAP& goal) { return goal.contains(point); });
        });
    };
    // The house at the street's start, on a bare patch of its wall.
    obj_platformDec* house = piece_at({800, 400});
    ASSERT_NE(house, nullptr);
    const Handle<obj_platformDec> chosen = *house;
    const Vec2 was = house->position;
    const double depth = house->depth;
    pilot.drag({800, 400}, {860, 380});
    EXPECT_TRUE(chosen->select);
    EXPECT_NEAR(chosen->position.x - was.x, 60, 2);
    EXPECT_NEAR(chosen->position.y - was.y, -20, 2);
    int chosen_ones = 0;
    for (const obj_streetPiece& piece : pilot.world().all<obj_streetPiece>())
        chosen_ones += piece.select;
    EXPECT_EQ(chosen_ones, 1);

    pilot.press(Key::wheel_up);
    pilot.press(Key::wheel_up);
    pilot.press(Key::wheel_down);
    EXPECT_EQ(chosen->depth, depth + 1);

    pilot.key(Key::left_control, true);
    pilot.press(Key::space);
    pilot.key(Key::left_control, false);
    pilot.step(2);
    EXPECT_FALSE(chosen);
}

TEST(AerialPlatformOnAPhone, HasNoEditorAndItsSceneryTakesNoTouches) {
    Pilot phone({.device = DeviceKind::android});
    phone.go_to(rm_airPlatform, Vehicle::air_platform);
    ASSERT_TRUE(phone.settle_in(rm_airPlatform));
    EXPECT_FALSE(phone.world().exists<obj_platformEdit>());
    for (const obj_streetPiece& piece : phone.world().all<obj_streetPiece>())
        EXPECT_FALSE(piece.mt_enable);
    phone.press(Key::space);
    phone.step(2);
    EXPECT_FALSE(phone.world().exists<obj_decorChoose>());
}

} // namespace

// Every piece of scenery is drawn as the street's map gives it, so the map itself keeps the goals in sight:
// no piece stands in front of a goal, or of the figure who waits beside one, over it.
TEST_F(AerialPlatform, NoSceneryStandsInFrontOfAGoalOrOfWhoWaitsBesideIt) {
    start(Difficulty::medium, true);
    std::vector<const Actor*> goals;
    for (const obj_goalAP& goal : pilot.world().all<obj_goalAP>())
        if (!dynamic_cast<const obj_bridge*>(&goal))
            goals.push_back(&goal);
    for (const obj_platfDecor& beside : pilot.world().all<obj_platfDecor>())
        goals.push_back(&beside);
    ASSERT_EQ(goals.size(), 31u + 9u);
    for (const obj_platformDec& piece : pilot.world().all<obj_platformDec>())
        for (const Actor* goal : goals)
            if (goal->depth > piece.depth) {
                EXPECT_FALSE(piece.box().overlaps(goal->box()))
                    << piece.sprite().name << " at " << piece.position.x << ", " << piece.position.y
                    << " before " << type_name(*goal) << " at " << goal->position.x;
            }
}

// On the widest screen the camera shows little of the lawn below the road, and the pedals at the lower
// right stand over it: those who wait there ahead, while the platform stands at its work, are seen above
// the pedals' buttons, and the hub's cap over which the pedals meet hides no more than a little of one.
TEST_F(AerialPlatform, NoGoalOnTheLawnAheadIsHiddenUnderThePedalsOnTheWidestScreen) {
    Pilot wide({.display = {2400, 1080}, .services_file = example_services()});
    ASSERT_NO_FATAL_FAILURE(enter_medium_street(wide));
    obj_airPlatform& lift = *wide.world().first<obj_airPlatform>();
    const auto pedals = [&] {
        const Rect back = wide.world().first<obj_btn_accDec>()->box();
        const Rect forward = wide.world().first<obj_btn_accInc>()->box();
        // and a little above their top edge; what lies past the screen's edge is not seen
        return Rect{back.left, back.top - 16, wide.world().camera.view().right, forward.bottom};
    };
    const auto differ = [&](const Image& one, const Image& other, Vec2 pixel) {
        const Colour a = one.at(int(pixel.x), int(pixel.y)), b = other.at(int(pixel.x), int(pixel.y));
        return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) >= 30;
    };
    int checked = 0;
    for (obj_goalAP& goal : wide.world().all<obj_goalAP>()) {
        if (dynamic_cast<obj_bridge*>(&goal) || goal.box().bottom + 12 < pedals().top)
            continue;
        // The goal under the back pedal, between the two, and under the forward pedal's part on screen.
        for (const double from_right : {180.0, 100.0, 40.0}) {
            const double view_width = wide.world().camera.view().size().x;
            lift.position.x = goal.box().centre().x - view_width + from_right + 250;
            lift.curSpeed = 0;
            wide.step(3);
            // The one who waits, whole, as far as the screen shows it.
            const Rect around = goal.box(), seen = wide.world().camera.view();
            std::vector<Vec2> there;
            for (double x = around.left - 10; x < std::min(around.right + 10, seen.right); x += 3)
                for (double y = around.top - 10; y < std::min(around.bottom, seen.bottom); y += 3)
                    there.push_back({x, y});
            const double stood = lift.position.x;
            std::vector<std::pair<obj_pedal*, double>> depths;
            for (obj_pedal& pedal : wide.world().all<obj_pedal>())
                depths.emplace_back(&pedal, std::exchange(pedal.depth, 1000)); // behind the sky
            const Image bare = wide.shot();
            goal.visible = false;
            const Image empty = wide.shot();
            for (const auto& [pedal, depth] : depths)
                pedal->depth = depth;
            const Image pedals_alone = wide.shot();
            goal.visible = true;
            ASSERT_EQ(lift.position.x, stood);
            int drawn = 0, covered = 0;
            for (const Vec2 point : there)
                if (const Vec2 pixel = wide.on_display(point); differ(bare, empty, pixel)) {
                    ++drawn;
                    covered += differ(empty, pedals_alone, pixel);
                }
            ++checked;
            EXPECT_LT(covered, drawn / 3) << type_name(goal) << " at " << goal.position.x << ", "
                                          << from_right << " from the right: " << covered << " of " << drawn;
        }
    }
    EXPECT_EQ(checked, 15); // the lawn's five, under each
    EXPECT_THAT(wide.missing(), IsEmpty());
}
