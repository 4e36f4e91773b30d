#include "frame/dialogs/home_button.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"
#include "platform/math/numbers.h"
#include "platform/skeleton/skeleton.h"
#include "quests/choice_arrow.h"
#include "quests/electric/electric_quest.h"
#include "quests/quest_entry.h"

#include "assets/quests/electric.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

constexpr QuestEntry electric_quest{rm_electric, Vehicle::air_platform, 6};

void enter_electric(Pilot& pilot, Difficulty difficulty) {
    enter_quest(pilot, electric_quest, difficulty, std::nullopt, 2);
}

/// The whole quest by the model child: every wrong target once, the hammer's detour among them, then on to
/// the loader.
void finish_it(Pilot& pilot) {
    pilot.log.clear();
    ASSERT_TRUE(pilot.play(seconds(600), rm_assamble));
    EXPECT_EQ(pilot.count_logged(voice, "windows/en/quest_wrong"), 6);
    EXPECT_EQ(pilot.count_logged(voice, "windows/en/quest_right"), 3);
    EXPECT_EQ(pilot.count_logged(voice, "windows/en/windows_task_electrics_loutlet"), 1);
    EXPECT_EQ(pilot.count_logged(voice, "windows/en/windows_task_electrics_fan"), 1);
    EXPECT_EQ(pilot.count_logged(scene, "rm_new_menu"), 0);
    EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::loader);
    EXPECT_EQ(pilot.game().state().start_pressed_menu_btn_index, 7);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

class ElectricQuest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    void start(Difficulty difficulty) { enter_electric(pilot, difficulty); }

    obj_electric_controller& quest() { return *pilot.world().first<obj_electric_controller>(); }
    obj_electric_anim& picture() { return *pilot.world().first<obj_electric_anim>(); }
    obj_electric_arrow& arrow() { return *pilot.world().first<obj_electric_arrow>(); }
    std::string_view animation() { return picture().skeleton().animation(); }
    Vec2 source() { return quest().sources()[0].centre(); }
    Vec2 target(int index) { return quest().coord_arr[quest().stage][1][index].centre(); }
    bool at_rest(int stage) {
        return quest().stage == stage && arrow().mt_enable &&
               animation().find("idle") != std::string_view::npos;
    }
    /// The halo slots that show something, red or not.
    std::vector<std::string_view> lit_halos() {
        std::vector<std::string_view> lit;
        for (const std::string_view slot : obj_electric_anim::oreol_bones)
            if (!picture().skeleton().slot_is_empty(slot))
                lit.push_back(slot);
        return lit;
    }
    int red_halos() {
        const auto& pictures = picture().skeleton().pictures();
        return int(std::ranges::count(pictures, spr_electro_red_glow, &PosedPicture::sprite));
    }
    void drag_to(Vec2 to) {
        pilot.drag(source(), to + (to - source()) / distance(to, source()) * 40, 14);
        pilot.step(2);
    }
    void hold(Vec2 point) {
        pilot.down(0, pilot.on_display(point));
        pilot.step(3);
    }
    void let_go() {
        pilot.up(0);
        pilot.step(2);
    }

    Pilot pilot{{.services_file = example_services()}};
};

TEST_F(ElectricQuest, TheModelChildTriesEveryWrongThingAndGoesOnToTheLoadersAssembly) {
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
        SCOPED_TRACE(int(difficulty));
        start(difficulty);
        finish_it(pilot);
    }
    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_TRUE(pilot.game().progress()[saved::electric_pass]);
}

TEST(ElectricQuestDisplays, TheModelChildFinishesItOnEveryLevel) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{2400, 1080}}) {
        Pilot pilot({.display = display});
        for (const Difficulty difficulty : {Difficulty::low, Difficulty::hard}) {
            SCOPED_TRACE(testing::Message() << display.x << " " << int(difficulty));
            enter_electric(pilot, difficulty);
            finish_it(pilot);
        }
    }
}

// The room fills every display to its edges: a wide one still sees the fan's whole cage by the ceiling and
// the rug's near rim under his feet, and a squarer one the whole chair by the left wall, which is a target.
TEST(ElectricQuestDisplays, TheRoomFillsTheScreenWithTheFanAndTheRugWhole) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.display = display});
        enter_electric(pilot, Difficulty::medium);
        pilot.step(seconds(1));
        const obj_electric_anim& picture = *pilot.world().first<obj_electric_anim>();
        const Rect view = pilot.world().camera.view();
        const Vec2 fan = picture.skeleton().bone_position("fan_rotor", picture.placement());
        // The cage reaches 86 round its hub, its line included.
        EXPECT_GT(fan.y - 86 - 14, view.top) << "the cage's top, with room to spare";
        const Vec2 rug = picture.skeleton().bone_position("room", picture.placement()) + Vec2{0, 292};
        EXPECT_LT(rug.y, view.bottom) << "the rug's near rim";
        const Vec2 chair = picture.skeleton().bone_position("chair", picture.placement());
        EXPECT_GT(chair.x - 60, view.left) << "the chair's back, by the left wall";
        const Image shot = pilot.shot();
        int black = 0;
        for (int x = 0; x < shot.width; ++x)
            for (const int y : {0, shot.height - 1})
                black += shot.at(x, y) == rgb(0x000000);
        for (int y = 0; y < shot.height; ++y)
            for (const int x : {0, shot.width - 1})
                black += shot.at(x, y) == rgb(0x000000);
        EXPECT_EQ(black, 0);
    }
}

// A marker that stands above its place bobs up by its own height; on no display may the home button, in the
// camera's top-right corner, hide one. The stepladder by the right wall comes nearest. (The markers that
// point in from the side stand well away from the corner.)
TEST(ElectricQuestDisplays, TheHomeButtonHidesNoMarker) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        Pilot pilot({.display = display});
        enter_electric(pilot, Difficulty::medium);
        const Rect home = pilot.world().first<obj_home_btn>()->box();
        const QuestStages& stages = pilot.world().first<obj_electric_controller>()->coord_arr;
        for (int stage = 0; stage < std::ssize(stages); ++stage)
            for (int list = 0; list < std::ssize(stages[stage]); ++list) {
                const bool turned = list == 0 ? stage == 10 : stage == 0 || stage == 8;
                for (const QuestRect& rect : stages[stage][list]) {
                    const Vec2 point{rect.centre().x, rect.y1 - 30.0};
                    const Rect bobbing = Rect::between(point - Vec2{26, 30 + 66}, point + Vec2{26, 4});
                    EXPECT_TRUE(turned || !bobbing.overlaps(home))
                        << display.x << "x" << display.y << ", stage " << stage << ", list " << list;
                }
            }
    }
}

// He stands beside what the story is about, never in front of it: beside the power box while he waits
// at the back, right of the fan's cage up the ladder with his helmet clear of the top of the widest view,
// and beside the power box as the fan's lever goes up at the end.
TEST(ElectricQuestDisplays, TheElectricianStandsBesideWhatHeWorksOn) {
    Pilot pilot({.display = {2400, 1080}});
    enter_electric(pilot, Difficulty::hard);
    const obj_electric_anim& picture = *pilot.world().first<obj_electric_anim>();
    const obj_electric_controller& quest = *pilot.world().first<obj_electric_controller>();
    const auto bone = [&](std::string_view name) {
        return picture.skeleton().bone_position(name, picture.placement());
    };
    const auto at_rest = [&](int stage) {
        return quest.stage == stage && picture.skeleton().animation().find("idle") != std::string_view::npos;
    };
    for (const auto& [stage, lever] :
         {std::pair{1, "lever_outlet"}, {4, "lever_outlet"}, {9, "lever_outlet"}}) {
        ASSERT_TRUE(pilot.play_until([&] { return at_rest(stage); }, seconds(200))) << stage;
        EXPECT_GT(std::abs(bone("el_body").x - bone(lever).x), 55) << stage;
    }
    ASSERT_TRUE(pilot.play_until([&] { return at_rest(10); }, seconds(200)));
    EXPECT_GT(bone("el_body").x - bone("fan_rotor").x, 95) << "right of the fan's cage";
    EXPECT_GT(bone("el/hat").y - pilot.world().camera.view().top, 95) << "his helmet, below the top";
    ASSERT_TRUE(pilot.play_until([&] { return picture.game_ended; }, seconds(200)));
    EXPECT_GT(std::abs(bone("el_body").x - bone("lever_fan").x), 60) << "the fan's lever, at the end";
}

// Through every right step and every gag, the ones where he is knocked down included, his shoes, and his
// helmet as he swings head-down from the glued boots and as the chair's spring throws him head over heels,
// stay above the bottom of the view, which lies highest on the widest display; the pogo stick he bounces off
// lands inside it, and the bulb he drops turns below its top.
TEST(ElectricQuestDisplays, TheElectricianAndWhatHeDropsNeverLeaveTheView) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.display = display});
        enter_electric(pilot, Difficulty::hard);
        const obj_electric_anim& picture = *pilot.world().first<obj_electric_anim>();
        std::map<std::string, double, std::less<>> lowest;
        double pogo_lowest = -1e9;
        double bulb_highest = 1e9;
        const auto note = [&](std::string_view part, double low) {
            auto [it, added] = lowest.try_emplace(
                std::string(picture.skeleton().animation()) + " " + std::string(part), low);
            it->second = std::max(it->second, low);
        };
        const auto note_the_lowest = [&] {
            const auto at = [&](std::string_view bone) {
                return picture.skeleton().bone_position(bone, picture.placement());
            };
            // A shoe's sole lies some 20 below its bone, the helmet's brim some 30 beyond its own.
            for (const char* foot : {"el/foot_front", "el/foot_back"})
                note("shoe", at(foot).y + 20);
            if (picture.skeleton().animation() == "sc3_5_lest_glue" ||
                picture.skeleton().animation() == "sc3_3_stul") {
                note("helmet", at("el/hat").y + 30);
            }
            if (picture.skeleton().animation() == "sc1_5_pogo") {
                if (picture.skeleton().frame() > 200 && picture.skeleton().frame() < 300)
                    pogo_lowest = std::max(pogo_lowest, at("el_pogo").y);
                if (!picture.skeleton().slot_is_empty("flyer"))
                    bulb_highest = std::min(bulb_highest, at("flyer").y);
            }
            return picture.game_ended;
        };
        ASSERT_TRUE(pilot.play_until(note_the_lowest, seconds(600)));
        const Rect view = pilot.world().camera.view();
        for (const auto& [animation, low] : lowest)
            EXPECT_LT(low, view.bottom - 4) << animation;
        for (const char* gag :
             {"sc2_5_mol shoe", "sc3_5_lest_glue helmet", "sc3_3_stul helmet", "sc1_5_pogo shoe"})
            EXPECT_TRUE(lowest.contains(gag)) << gag;
        // The stick, lying on its side, and the bulb both reach some 40 from their bones.
        EXPECT_LT(pogo_lowest + 40, view.bottom) << "the pogo stick";
        EXPECT_GT(bulb_highest - 40, view.top) << "the bulb";
    }
}

// The source's halo waits on him; pressing him moves the halos onto the targets, and the two tried ones of
// the bulb's last choice show red, until the ladder puts the bulb in and the marks are gone for good.
TEST_F(ElectricQuest, EveryTryAtTheFanTakesItsBladeOnFromWhereTheWaitBeforeAndAfterHoldIt) {
    start(Difficulty::hard);
    Skeleton& skeleton = picture().skeleton();
    const auto blade_at = [&](std::string_view animation, double frame) {
        skeleton.play(animation);
        skeleton.set_frame(frame);
        return skeleton.bone_angle("blade_1", {});
    };
    const auto last = [&](std::string_view animation) { return skeleton.frame_count(animation); };
    const double loose = blade_at("sc3_4_idle_ch", 0);
    const double fixed = blade_at("sc3_6_idle", 0);
    EXPECT_GT(std::abs(angle_between(loose, fixed)), 90);
    for (const std::string_view attempt : {"sc3_5_lest_otv", "sc3_5_lest_glue", "sc3_5_lest_izol"}) {
        SCOPED_TRACE(attempt);
        EXPECT_NEAR(angle_between(loose, blade_at(attempt, 0)), 0, 5);
    }
    EXPECT_NEAR(angle_between(fixed, blade_at("sc3_5_lest_otv", last("sc3_5_lest_otv"))), 0, 5);
    EXPECT_NEAR(angle_between(loose, blade_at("sc3_5_lest_glue", last("sc3_5_lest_glue"))), 0, 5);
    EXPECT_NEAR(angle_between(loose, blade_at("sc3_5_lest_izol", last("sc3_5_lest_izol"))), 0, 5);
}

// Once the glue and the tape have let him down, the gags end quickly at the ladder: the glue is tossed home
// and the tape bowled home, rather than carried across the room on foot.
TEST_F(ElectricQuest, TheFanGagsEndAtTheLadder) {
    start(Difficulty::hard);
    Skeleton& skeleton = picture().skeleton();
    for (const auto& [gag, let_down] : {std::pair{"sc3_5_lest_glue", 600}, {"sc3_5_lest_izol", 480}}) {
        SCOPED_TRACE(gag);
        skeleton.play(gag);
        double furthest = 0;
        for (double frame = let_down; frame < skeleton.frame_count(gag); frame += 2) {
            skeleton.set_frame(frame);
            furthest = std::max(furthest, std::abs(skeleton.bone_position("el_body", {}).x -
                                                   skeleton.bone_position("ladder", {}).x));
        }
        EXPECT_LT(furthest, 120);
        EXPECT_LT(skeleton.frame_count(gag) - let_down, 200) << "frames after the mishap";
    }
}

TEST_F(ElectricQuest, TriedThingsShowRedWhileTheTargetsAreOffered) {
    start(Difficulty::hard);
    EXPECT_EQ(lit_halos(), (std::vector<std::string_view>{"oreol"}));
    EXPECT_TRUE(picture().skeleton().slot_is_empty("button"));
    for (const int wrong : {1, 2}) {
        ASSERT_TRUE(pilot.play_until([&] { return at_rest(2); }, seconds(120)));
        drag_to(target(wrong));
        ASSERT_NE(animation(), "sc1_4_idle");
        // The tries of one step are kept through its failures.
        ASSERT_TRUE(pilot.step_until([&] { return at_rest(2); }, seconds(30)));
    }
    EXPECT_EQ(lit_halos(), (std::vector<std::string_view>{"oreol2"}));
    EXPECT_EQ(red_halos(), 0);
    hold(source());
    EXPECT_EQ(lit_halos(), (std::vector<std::string_view>{"oreol", "oreol3", "oreol4"}));
    EXPECT_EQ(red_halos(), 2);
    // Each red is a line round the tried thing itself, the pogo stick's and the chair's own, at their size,
    // not a blot stretched over the halo's place.
    std::vector<int> outlined;
    for (const PosedPicture& red : picture().skeleton().pictures()) {
        if (red.sprite != spr_electro_red_glow)
            continue;
        outlined.push_back(red.frame);
        const std::string_view thing = red.frame == 0 ? "pogo" : "chair";
        EXPECT_LT(distance(red.origin, picture().skeleton().bone_position(thing, {})), 1) << thing;
        EXPECT_NEAR(length(red.x_axis), 1, 0.01) << thing;
        EXPECT_NEAR(length(red.y_axis), 1, 0.01) << thing;
    }
    std::ranges::sort(outlined);
    EXPECT_EQ(outlined, (std::vector<int>{0, 1}));
    let_go();
    EXPECT_EQ(red_halos(), 0);

    drag_to(target(0));
    EXPECT_EQ(animation(), "sc1_5_lest");
    ASSERT_TRUE(pilot.step_until([&] { return animation() == "sc1_7_on"; }, seconds(30)));
    // Straight on to the light: no touches, no markers, until the lamp is on.
    EXPECT_FALSE(arrow().mt_enable);
    EXPECT_FALSE(quest().tips.tip);
    for (const auto& mark : picture().attachment_red_glow_arr)
        EXPECT_FALSE(mark.marked) << mark.failure;
    ASSERT_TRUE(pilot.step_until([&] { return at_rest(3); }, seconds(30)));
    EXPECT_EQ(animation(), "sc2_0_idle");
    EXPECT_EQ(quest().tallies.first_done_including_right, 0);
}

// The lamp, the first thing to go to, glows from behind: at its halo's brightest the shade still shows its
// own orange, at every display.
TEST(ElectricQuestDisplays, TheLampShowsThroughItsHalo) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.display = display});
        enter_electric(pilot, Difficulty::medium);
        pilot.step(30);
        const obj_electric_anim& picture = *pilot.world().first<obj_electric_anim>();
        const Skeleton& room = picture.skeleton();
        pilot.down(0,
                   pilot.on_display(pilot.world().first<obj_electric_controller>()->sources()[0].centre()));
        ASSERT_TRUE(pilot.step_until([&] { return std::abs(room.frame() - 90) < 1; }, seconds(4)));
        ASSERT_FALSE(room.slot_is_empty("oreol2"));
        // The shade hangs just above the bulb.
        const Vec2 shade = pilot.on_display(room.bone_position("bulb", picture.placement()) +
                                            Vec2{0, -30} * picture.scale.y);
        const Colour c = pilot.shot().at(int(shade.x), int(shade.y));
        EXPECT_GT(int(c.red), c.green + 60) << int(c.red) << "," << int(c.green) << "," << int(c.blue);
        EXPECT_LT(int(c.blue), 120) << int(c.red) << "," << int(c.green) << "," << int(c.blue);
        pilot.up(0);
    }
}

// The room waits in the evening's dusk until the ladder puts the new bulb in; once it shines, the levers of
// the power box cut the outlet and the fan, and never the lamp again.
TEST_F(ElectricQuest, TheDuskyRoomLightsUpWithTheBulbAndStaysLit) {
    start(Difficulty::low);
    const auto brightness_under_the_lamp = [&] {
        const Vec2 bulb = picture().skeleton().bone_position("bulb", picture().placement());
        const Vec2 wall = pilot.on_display(bulb + Vec2{60, 40} * picture().scale.x);
        const Colour colour = pilot.shot().at(int(wall.x), int(wall.y));
        return colour.red + colour.green + colour.blue;
    };
    const auto brightness_at_rest = [&](int stage) {
        EXPECT_TRUE(pilot.play_until([&] { return at_rest(stage); }, seconds(120))) << stage;
        pilot.step(10);
        return brightness_under_the_lamp();
    };
    std::vector<int> dusk;
    for (const int before_the_bulb : {0, 1, 2})
        dusk.push_back(brightness_at_rest(before_the_bulb));
    const int mended = brightness_at_rest(3);
    for (const int dim : dusk)
        EXPECT_LT(dim, mended - 120);
    for (const int power_cut : {4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_GT(brightness_at_rest(power_cut), mended - 25) << power_cut;
    ASSERT_TRUE(pilot.play_until(
        [&] { return animation() == "sc3_7_on" && picture().skeleton().frame() >= 120; }, seconds(60)));
    EXPECT_GT(brightness_under_the_lamp(), mended - 10);
}

// In the dusky room, before the bulb is in, an arrow drawn across the bare wall stands out from it: across
// its tail some of it is much brighter than the wall on either side, though it is see-through until it is on
// a target.
TEST(ElectricQuestDisplays, TheArrowReadsOnTheDuskyWall) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.display = display});
        enter_electric(pilot, Difficulty::medium);
        pilot.step(30);
        const obj_electric_arrow& arrow = *pilot.world().first<obj_electric_arrow>();
        const Vec2 source = pilot.world().first<obj_electric_controller>()->sources()[0].centre();
        // Up and to the left of him, above the chair's back and below the clock, where the wall is bare.
        const Vec2 head{100, 250};
        pilot.down(0, pilot.on_display(source));
        pilot.step(5);
        pilot.move(0, pilot.on_display(head));
        pilot.step(5);
        ASSERT_TRUE(arrow.show);
        ASSERT_FALSE(arrow.root);
        const Image shot = pilot.shot();
        const auto brightness = [&](Vec2 scene_point) {
            const Vec2 pixel = pilot.on_display(scene_point);
            const Colour c = shot.at(int(pixel.x), int(pixel.y));
            return (c.red + c.green + c.blue) / 3;
        };
        const Vec2 on_tail = source + (head - source) * 0.6;
        const Vec2 across = Vec2{-(head - source).y, (head - source).x} / distance(head, source);
        // The tail is 30 across: its outer rim, 10 to 15 from its middle, is what meets the wall.
        for (const double side : {-1, 1})
            EXPECT_GT(brightness(on_tail + across * 12.5 * side),
                      brightness(on_tail + across * 30 * side) + 40)
                << side;
        pilot.up(0);
    }
}

// The hammer leads into its own stage and back to the tool choice with the hammer marked; leaving in the
// middle of the detour reports where the child was, and what it tried.
TEST_F(ElectricQuest, TheHammersDetourEndsBackAtTheToolChoice) {
    start(Difficulty::hard);
    ASSERT_TRUE(pilot.play_until([&] { return at_rest(4); }, seconds(200)));
    drag_to(target(1));
    EXPECT_EQ(animation(), "sc2_3_take_mol");
    EXPECT_EQ(quest().stage, 11);
    EXPECT_EQ(picture().take_otvertka, obj_electric_anim::hammer);
    ASSERT_TRUE(pilot.step_until([&] { return at_rest(12); }, seconds(30)));
    EXPECT_EQ(animation(), "sc2_4_idle_mol");
    drag_to(target(0));
    EXPECT_EQ(animation(), "sc2_5_mol");
    ASSERT_TRUE(pilot.step_until([&] { return at_rest(4); }, seconds(30)));
    EXPECT_EQ(animation(), "sc2_2_idle_ch");
    EXPECT_TRUE(picture().attachment_red_glow_arr[2].marked);
    hold(source());
    EXPECT_EQ(red_halos(), 1);
    let_go();

    // A drop on the hammer's own place, then the home button.
    drag_to(target(1) + Vec2{0, 40});
    ASSERT_TRUE(pilot.step_until([&] { return animation() == "sc2_3_take_mol"; }, 2));
    pilot.log.clear();
    pilot.tap(*pilot.world().first<obj_home_btn>());
    pilot.step(5);
    EXPECT_GE(pilot.count_logged(analytics, "scene_12"), 3);
    EXPECT_GE(pilot.count_logged(analytics, "wrong_0"), 1);
    EXPECT_GE(pilot.count_logged(analytics, "first_done_0"), 1);
}

// The hammer that he takes from the chair is the chair's own red one, as big in his hand as it lay there,
// through the wind-up and the bonk; off his helmet it flies at that size too, and back on the chair it goes.
TEST_F(ElectricQuest, TheHammerKeepsItsSizeInHisHand) {
    const Sprite on_chair{"electro_json/hammer"};
    const Sprite red_one{"spr_worker/tool/red_hammer"};
    // How big a picture is drawn, whichever tool his fist holds for the tool's, or nothing while none shows.
    const auto drawn = [&](std::string_view picture_name) -> std::optional<std::pair<Sprite, Vec2>> {
        for (const PosedPicture& p : picture().skeleton().pictures())
            if (p.sprite.name.starts_with(picture_name) && p.alpha > 0)
                return std::pair{p.sprite, scaled(pilot.game().sprites().size(p.sprite),
                                                  {length(p.x_axis), length(p.y_axis)})};
        return std::nullopt;
    };
    // In his hand it squashes and stretches with the rest of him as he turns and as he slumps: it is measured
    // while he stands at his own size.
    const auto at_his_own_size = [&] {
        const Vec2 him = picture().skeleton().bone_scale("el_body", {});
        return std::abs(std::abs(him.x) - 1) < 0.005 && std::abs(std::abs(him.y) - 1) < 0.005;
    };
    int held = 0;
    int flying = 0;
    const auto keeps_its_size = [&](Vec2 lying) {
        const auto where = [&] {
            return testing::Message() << animation() << " " << picture().skeleton().frame();
        };
        if (const auto hand = drawn("spr_worker/tool/")) {
            EXPECT_EQ(hand->first, red_one) << where();
            held += at_his_own_size();
            if (at_his_own_size()) {
                EXPECT_NEAR(hand->second.x, lying.x, lying.x * 0.04) << where();
                EXPECT_NEAR(hand->second.y, lying.y, lying.y * 0.04) << where();
            }
        } else if (const auto loose = drawn(on_chair.name)) {
            ++flying;
            EXPECT_NEAR(loose->second.x, lying.x, lying.x * 0.01) << where();
            EXPECT_NEAR(loose->second.y, lying.y, lying.y * 0.01) << where();
        }
        pilot.step(1);
    };

    start(Difficulty::hard);
    ASSERT_TRUE(pilot.play_until([&] { return at_rest(4); }, seconds(200)));
    const auto lying = drawn(on_chair.name);
    ASSERT_TRUE(lying);
    drag_to(target(1));
    ASSERT_EQ(animation(), "sc2_3_take_mol");
    for (int frame = 0; !at_rest(12) && frame < seconds(30); ++frame)
        keeps_its_size(lying->second);
    drag_to(target(0));
    ASSERT_EQ(animation(), "sc2_5_mol");
    for (int frame = 0; !at_rest(4) && frame < seconds(30); ++frame)
        keeps_its_size(lying->second);
    // He held it from the pick-up to the bonk and from the floor back to the chair, and it flew between.
    EXPECT_GT(held, 150);
    EXPECT_GT(flying, 100);
    EXPECT_TRUE(drawn(on_chair.name));
}

// Mashing with up to five fingers, at any moment of the quest, leaves it for the child to finish.
TEST_F(ElectricQuest, AToddlersMashingLeavesItFinishable) {
    pilot.toddler_stays = true;
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::hard}) {
        for (const Frames before : {0, seconds(40), seconds(120)}) {
            SCOPED_TRACE(testing::Message() << int(difficulty) << " " << before);
            start(difficulty);
            ASSERT_TRUE(pilot.play(before, rm_assamble) || pilot.scene() == rm_electric);
            pilot.mash(seconds(15));
            ASSERT_EQ(pilot.scene(), rm_electric);
            ASSERT_TRUE(pilot.play(seconds(600), rm_assamble));
        }
    }
}

// Keypad plus moves to the next stage without playing anything, and no further than the last. A choice
// that nothing answers, such as the outlet's screws with no tool taken, gives the touches back.
TEST(ElectricQuestKeys, KeypadPlusStopsAtTheLastStage) {
    Pilot pilot({.device = DeviceKind::desktop});
    enter_electric(pilot, Difficulty::hard);
    const obj_electric_controller& quest = *pilot.world().first<obj_electric_controller>();
    const obj_electric_anim& picture = *pilot.world().first<obj_electric_anim>();
    const auto press_plus = [&](int times) {
        for (int press = 0; press < times; ++press) {
            pilot.key(Key::keypad_plus, true);
            pilot.step(1);
            pilot.key(Key::keypad_plus, false);
            pilot.step(1);
        }
    };
    press_plus(5);
    EXPECT_EQ(quest.stage, 5);
    EXPECT_EQ(picture.skeleton().animation(), "sc1_0_idle");
    const Vec2 from = quest.sources()[0].centre(), to = quest.targets()[0].centre();
    pilot.drag(from, to + (to - from) / distance(to, from) * 40, 14);
    pilot.step(2);
    EXPECT_EQ(picture.skeleton().animation(), "sc1_0_idle");
    EXPECT_TRUE(pilot.world().first<obj_electric_arrow>()->mt_enable);
    EXPECT_TRUE(quest.tips.tip);

    press_plus(20);
    EXPECT_EQ(quest.stage, 12);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

// Shift plays the cartoon five times as fast; Space leaves once, for the loader's assembly.
TEST(ElectricQuestKeys, ShiftHurriesTheCartoonAndSpaceLeavesOnce) {
    Pilot pilot({.device = DeviceKind::desktop});
    enter_electric(pilot, Difficulty::hard);
    const obj_electric_anim& picture = *pilot.world().first<obj_electric_anim>();
    pilot.key(Key::left_shift, true);
    pilot.step(2);
    EXPECT_EQ(picture.frame_speed, 5);
    pilot.key(Key::left_shift, false);
    pilot.step(2);
    EXPECT_EQ(picture.frame_speed, 1);

    pilot.log.clear();
    pilot.key(Key::space, true);
    pilot.key(Key::space, false);
    pilot.key(Key::space, true);
    pilot.key(Key::space, false);
    pilot.step(2);
    EXPECT_EQ(pilot.game().state().start_pressed_menu_btn_index, 7);
    EXPECT_TRUE(pilot.game().progress()[saved::electric_pass]);
    EXPECT_EQ(pilot.count_logged(analytics, "electricity"), 0);
    EXPECT_TRUE(pilot.settle_in(rm_assamble));
    EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::loader);
}

// The finale stays on its last picture, and the quest's end runs once.
TEST_F(ElectricQuest, TheFinaleHoldsItsLastPicture) {
    start(Difficulty::medium);
    ASSERT_TRUE(pilot.play_until([&] { return picture().game_ended; }, seconds(600)));
    EXPECT_EQ(animation(), "sc3_7_on");
    EXPECT_EQ(picture().frame_speed, 0);
    const double held = picture().skeleton().frame();
    EXPECT_EQ(held, picture().skeleton().frame_count() - 1);
    pilot.step(5);
    EXPECT_EQ(picture().skeleton().frame(), held);
    EXPECT_TRUE(pilot.game().progress()[saved::electric_pass]);
}

} // namespace
