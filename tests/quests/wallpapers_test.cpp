#include "frame/word.h"
#include "pilot/pilot.h"
#include "platform/graphics/image.h"
#include "platform/skeleton/skeleton.h"
#include "quests/choice_arrow.h"
#include "quests/quest_blackout.h"
#include "quests/quest_entry.h"
#include "quests/wallpapers/wallpapers_quest.h"

#include "assets/quests/wallpapers.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using testing::IsEmpty;
using enum Log::Kind;

constexpr QuestEntry wallpapers_quest{rm_wallpapers, Vehicle::air_platform, 4};

void enter_wallpapers(Pilot& pilot, Difficulty difficulty, bool advertising) {
    enter_quest(pilot, wallpapers_quest, difficulty, advertising, 2);
}

/// Runs a check on the quest, entered on the hardest level, at every display, with and without the banner.
template <typename Check>
void in_every_display_and_layout(Check check) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        Pilot pilot({.display = display});
        for (const bool advertising : {true, false}) {
            SCOPED_TRACE(testing::Message() << display.x << "x" << display.y << " " << advertising);
            enter_wallpapers(pilot, Difficulty::hard, advertising);
            check(pilot, display);
        }
    }
}

/// The whole quest by the model child: every wrong choice once, then on to the aerial platform.
void finish_it(Pilot& pilot) {
    pilot.log.clear();
    ASSERT_TRUE(pilot.play(seconds(400), rm_assamble));
    EXPECT_EQ(pilot.count_logged(voice, "windows/en/quest_wrong"), 5);
    EXPECT_EQ(pilot.count_logged(voice, "windows/en/quest_right"), 1);
    EXPECT_EQ(pilot.count_logged(scene, "rm_new_menu"), 0);
    EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::air_platform);
    EXPECT_EQ(pilot.game().state().start_pressed_menu_btn_index, 5);
    EXPECT_THAT(pilot.missing(), IsEmpty());
}

class WallpapersQuest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(pilot.missing(), IsEmpty()); }

    void start(Difficulty difficulty, bool advertising = true) {
        enter_wallpapers(pilot, difficulty, advertising);
    }

    obj_wallpaper_controller& quest() { return *pilot.world().first<obj_wallpaper_controller>(); }
    obj_wallpaper_anim& picture() { return *pilot.world().first<obj_wallpaper_anim>(); }
    obj_wallpaper_arrow& arrow() { return *pilot.world().first<obj_wallpaper_arrow>(); }
    std::string_view animation() { return picture().skeleton().animation(); }
    Vec2 source(int index) { return quest().sources()[index].centre(); }
    bool back_at_rest() { return arrow().mt_enable && animation().find("idle") != std::string_view::npos; }
    bool shows(Sprite glow) {
        const auto& pictures = picture().skeleton().pictures();
        return std::ranges::any_of(pictures,
                                   [&](const PosedPicture& p) { return p.sprite == glow && p.alpha > 0; });
    }
    /// Presses a source and holds it for a few frames, long enough for the red marks to be drawn.
    void hold(Vec2 point) {
        pilot.down(0, pilot.on_display(point));
        pilot.step(3);
    }
    void let_go() {
        pilot.up(0);
        pilot.step(2);
    }

    Pilot pilot;
};

TEST_F(WallpapersQuest, TheModelChildTriesEveryWrongThingAndGoesOnToTheAerialPlatformsAssembly) {
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
        SCOPED_TRACE(int(difficulty));
        start(difficulty, difficulty != Difficulty::medium);
        finish_it(pilot);
    }
    pilot.restart();
    pilot.go_to(rm_new_menu);
    EXPECT_TRUE(pilot.game().progress()[saved::wallpaper_pass]);
}

// On the narrower and the much wider display the child reaches every place of both layouts, on every level.
TEST(WallpapersQuestDisplays, TheModelChildFinishesItOnEveryLevel) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{2400, 1080}}) {
        Pilot pilot({.display = display});
        for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium, Difficulty::hard}) {
            SCOPED_TRACE(testing::Message() << display.x << " " << int(difficulty));
            enter_wallpapers(pilot, difficulty, difficulty != Difficulty::hard);
            finish_it(pilot);
        }
    }
}

/// Where the room's picture ends below: the scene's bottom, or above the banner's strip.
double drawn_bottom(Pilot& pilot, const obj_wallpaper_anim& picture) {
    const bool banner = picture.scale.x < 1;
    return pilot.world().scene_size().y - (banner ? 50 : 0);
}

/// The box of the window's glass on the screen, found by its sky's colour in the upper left of the screen.
std::array<int, 4> glass_box(const Image& picture) {
    std::array<int, 4> box{picture.width, picture.height, -1, -1};
    for (int y = 0; y < picture.height / 2; ++y)
        for (int x = 0; x < picture.width * 3 / 4; ++x)
            if (const Colour c = picture.at(x, y); c.blue >= 245 && c.green > c.red + 15 && c.red < 215)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    return box;
}

/// The pixels inside a box that differ between two pictures.
int changed_inside(const Image& a, const Image& b, const std::array<int, 4>& box) {
    int changed = 0;
    for (int y = box[1]; y <= box[3]; ++y)
        for (int x = box[0]; x <= box[2]; ++x)
            if (a.at(x, y) != b.at(x, y))
                ++changed;
    return changed;
}

// On every display and in both layouts the room reaches the screen's bottom edge, and the old paper's motifs
// are all up without the banner and all off with it, none of them on the window's glass. Where a display sees
// below the room's picture, the room behind it carries its floor on: no seam shows along the line where the
// picture ends.
TEST(WallpapersQuestDisplays, TheRoomFillsTheBottomEdgeAndTheWindowShowsClear) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2 display) {
        pilot.step(seconds(1));
        const Image picture = pilot.shot();
        ASSERT_EQ(picture.width, int(display.x));
        std::vector<int> black;
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, picture.height - 1) == rgb(0x000000))
                black.push_back(x);
        EXPECT_THAT(black, IsEmpty());
        const obj_wallpaper_anim& room = *pilot.world().first<obj_wallpaper_anim>();
        const std::array<int, 4> glass = glass_box(picture);
        ASSERT_LT(glass[0], glass[2]);
        std::vector<std::string> motifs;
        for (int wall = 0; wall < 24; ++wall) {
            motifs.push_back(joined("wall_", wall));
            EXPECT_EQ(room.skeleton().slot_is_empty(motifs.back()), room.scale.x < 1) << motifs.back();
        }
        // Nothing on the glass changes when the motifs are taken off the wall.
        for (const std::string& motif : motifs)
            pilot.world().first<obj_wallpaper_anim>()->skeleton().empty_slot(motif);
        EXPECT_EQ(changed_inside(picture, pilot.shot(), glass), 0);

        // Only the full layout's picture has a floor of its own that reaches the line.
        const double cut = drawn_bottom(pilot, room);
        if (room.scale.x < 1 || cut + 4 > pilot.world().camera.view().bottom)
            return;
        const int above = int(pilot.on_display({0, cut - 2}).y);
        const int below = int(pilot.on_display({0, cut + 2}).y);
        int seam = 0;
        for (int x = 0; x < picture.width; x += 2) {
            const Colour a = picture.at(x, above);
            const Colour b = picture.at(x, below);
            if (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 24)
                ++seam;
        }
        EXPECT_LT(seam, picture.width / 2 / 50) << "at " << above << " to " << below;
    });
}

// A failure shuts the iris at its frame, around the banner's centre of its row, and opens the screen again
// as its gag ends; the tried thing glows red from then on.
TEST_F(WallpapersQuest, AFailureShutsTheIrisAndComesBackWithTheTriedThingRed) {
    start(Difficulty::hard);
    ASSERT_TRUE(pilot.play_until([&] { return quest().stage == 2 && back_at_rest(); }, seconds(60)));
    hold(source(0));
    EXPECT_EQ(animation(), "scene_1_idle_3_glow");
    EXPECT_FALSE(shows(spr_wallp_glow_chr));
    let_go();

    ASSERT_TRUE(pilot.play_until([&] { return animation() == "scene_2_wrong_1"; }, seconds(20)));
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_quest_blackout>(); }, seconds(12)));
    EXPECT_NEAR(picture().skeleton().frame(), 248, 1.5);
    const obj_quest_blackout& iris = *pilot.world().first<obj_quest_blackout>();
    EXPECT_EQ(iris.circle_position, (Vec2{665, 290}));
    EXPECT_EQ(iris.array_time_and_speeds_sate[0].radius, 0.28);
    pilot.step(seconds(2));
    EXPECT_LT(pilot.world().first<obj_quest_blackout>()->circle_radius, 0.01);
    ASSERT_TRUE(pilot.step_until([&] { return animation() == "scene_1_idle_3"; }, seconds(5)));
    EXPECT_FALSE(pilot.world().exists<obj_quest_blackout>());
    EXPECT_EQ(quest().stage, 2);
    EXPECT_TRUE(arrow().mt_enable);
    pilot.step(2);
    EXPECT_TRUE(shows(spr_wallp_glow_chr));
}

// While a source is held, each place it can go to that has a halo shows it in white, and at rest nothing
// glows; a tried thing then shows its red in both pictures of its own stage, and the right place never does.
TEST_F(WallpapersQuest, AHeldSourceLightsItsPlacesWhiteAndATriedThingRed) {
    start(Difficulty::hard, false);
    const std::map<std::string_view, std::set<std::string_view>> offered = {
        {"scene_1_idle_3_glow", {"char_1_glow", "tabouret_glow"}},
        {"scene_2_idle_1_glow", {"glue_glow", "hammer_glow", "scotch_glow"}},
        {"scene_2_idle_1_glow2", {"glue_glow"}}};
    std::set<std::string, std::less<>> red_seen_in;
    std::set<std::string, std::less<>> white_seen_in;
    const auto check = [&] {
        const std::string_view playing = animation();
        if (playing.find("idle") == std::string_view::npos)
            return picture().game_ended;
        const auto places = offered.find(playing);
        for (int row = 0; row < std::ssize(picture().attachment_red_glow_arr); ++row) {
            const auto& mark = picture().attachment_red_glow_arr[row];
            const Sprite red = std::array{spr_wallp_glow_chr, spr_wallp_glue_glow, spr_wallp_hummer_glow,
                                          spr_wallp_scotch_glow, spr_wallp_taburetka_glow}[row];
            const bool is_offered = places != offered.end() && places->second.contains(mark.slot);
            if (!mark.marked) {
                EXPECT_EQ(picture().skeleton().slot_is_empty(mark.slot), !is_offered)
                    << mark.slot << " in " << playing;
                if (is_offered)
                    white_seen_in.insert(joined(mark.slot, " ", playing));
            } else if (shows(red)) {
                red_seen_in.insert(joined(mark.slot, " ", playing));
            }
        }
        return picture().game_ended;
    };
    ASSERT_TRUE(pilot.play_until(check, seconds(400)));
    for (const char* expected : {"char_1_glow scene_1_idle_3", "char_1_glow scene_1_idle_3_glow",
                                 "scotch_glow scene_2_idle_1", "scotch_glow scene_2_idle_1_glow"})
        EXPECT_TRUE(red_seen_in.contains(expected)) << expected;
    for (const char* expected : {"char_1_glow scene_1_idle_3_glow", "tabouret_glow scene_1_idle_3_glow",
                                 "hammer_glow scene_2_idle_1_glow", "glue_glow scene_2_idle_1_glow2"})
        EXPECT_TRUE(white_seen_in.contains(expected)) << expected;
    for (const std::string& seen : red_seen_in)
        EXPECT_NE(seen, "glue_glow scene_2_idle_1_glow");
}

// Without a banner the picture is larger, and the iris shuts about its own place, stopping wider first.
TEST_F(WallpapersQuest, WithoutABannerTheIrisStopsWider) {
    start(Difficulty::hard, false);
    EXPECT_EQ(picture().scale.x, 1);
    EXPECT_FALSE(picture().skeleton().slot_is_empty("wall_0"));
    ASSERT_TRUE(pilot.play_until([&] { return pilot.world().exists<obj_quest_blackout>(); }, seconds(120)));
    const obj_quest_blackout& iris = *pilot.world().first<obj_quest_blackout>();
    EXPECT_EQ(iris.circle_position, (Vec2{731, 360}));
    EXPECT_NEAR(iris.array_time_and_speeds_sate[0].radius, 0.38, 1e-9);
}

// The first failure's heap, the two of them in a dazed tower, stays inside the view at every display and in
// both layouts, and the iris closes on their faces, not on the furniture beside them.
TEST(WallpapersQuestDisplays, TheIrisClosesOnTheTwoWhoFell) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2) {
        const auto& quest = *pilot.world().first<obj_wallpaper_controller>();
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        const auto at_rest = [&] { return picture.skeleton().animation() == "scene_1_idle_3"; };
        ASSERT_TRUE(pilot.play_until([&] { return quest.stage == 2 && at_rest(); }, seconds(90)));
        pilot.drag(quest.sources()[0].centre(), quest.targets()[1].centre(), 14);
        ASSERT_TRUE(pilot.step_until(
            [&] {
                return picture.skeleton().animation() == "scene_2_wrong_1" &&
                       picture.skeleton().frame() >= 270;
            },
            seconds(15)));
        const Vec2 centre = pilot.world().first<obj_quest_blackout>()->circle_position;
        for (const char* head : {"a/head", "b/head"}) {
            const Vec2 face = picture.skeleton().bone_position(head, picture.placement());
            EXPECT_TRUE(pilot.world().camera.view().grown(-40).contains(face)) << head;
            EXPECT_LT(distance(face, centre), 140 * picture.scale.x)
                << head << " " << face.x << "," << face.y;
        }
    });
}

// When he is to take a new roll, the table with the rolls stands in its place, and she waits at its far end
// rather than in front of the rolls, at every display and in both layouts.
TEST(WallpapersQuestDisplays, TheRollsAreInSightWhenHeIsToTakeOne) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2) {
        const auto& quest = *pilot.world().first<obj_wallpaper_controller>();
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        ASSERT_TRUE(pilot.play_until(
            [&] { return quest.stage == 1 && picture.skeleton().animation() == "scene_1_idle_2"; },
            seconds(60)));
        pilot.step(20);
        const Vec2 rolls = picture.skeleton().bone_position("rolls", picture.placement());
        const Vec2 her = picture.skeleton().bone_position("b_mid", picture.placement());
        EXPECT_TRUE(quest.targets()[0].holds(rolls)) << rolls.x << "," << rolls.y;
        EXPECT_TRUE(pilot.world().camera.view().grown(-50 * picture.scale.x).contains(her));
        // The rolls lie some 80 to each side of their middle, and she stands some 45 wide of hers.
        EXPECT_GT(std::abs(her.x - rolls.x), 140 * picture.scale.x) << her.x << " " << rolls.x;
    });
}

// He carries the pasted strip in his hands, not beside him, while he waits and up the ladder, and he hangs it
// with his head inside the view at every display and in both layouts.
TEST(WallpapersQuestDisplays, TheStripIsCarriedInHisHandsAndHungInView) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2) {
        const auto& quest = *pilot.world().first<obj_wallpaper_controller>();
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        const Skeleton& room = picture.skeleton();
        const auto held = [&] {
            const Vec2 strip = room.bone_position("carry", picture.placement());
            for (const char* hand : {"a/hand_front", "a/hand_back"}) {
                // On the strip, which stands 130 wide and 210 high about its bone.
                const Vec2 off = room.bone_position(hand, picture.placement()) - strip;
                EXPECT_LT(std::abs(off.x), 65 * picture.scale.x) << hand << " " << room.frame();
                EXPECT_LT(std::abs(off.y), 105 * picture.scale.x) << hand << " " << room.frame();
            }
        };
        ASSERT_TRUE(pilot.play_until([&] { return quest.stage == 2 && room.animation() == "scene_1_idle_3"; },
                                     seconds(90)));
        pilot.step(20);
        held();
        pilot.drag(quest.sources()[0].centre(), quest.targets()[0].centre(), 14);
        ASSERT_TRUE(pilot.step_until([&] { return room.animation() == "scene_2_right"; }, seconds(2)));
        const Rect view = pilot.world().camera.view().grown(-10);
        while (room.animation() == "scene_2_right") {
            if (room.frame() < 138)
                held();
            std::vector<const char*> in_view = {"b/hat", "b/hand_front", "b/hand_back"};
            if (room.frame() < 230)
                in_view.push_back("a/hat");
            for (const char* bone : in_view) {
                const Vec2 point = room.bone_position(bone, picture.placement());
                EXPECT_TRUE(view.contains(point))
                    << bone << " " << point.x << "," << point.y << " at " << room.frame();
            }
            // Her face and ponytail, some 80 about her head, stand inside the edge too.
            const Vec2 head = room.bone_position("b/head", picture.placement());
            EXPECT_TRUE(view.grown(-80 * picture.scale.x).contains(head)) << head.x << " at " << room.frame();
            pilot.step(6);
        }
    });
}

// While he hammers, the tape hops on its box, and the biggest bang knocks it off: wherever it keeps still,
// it lies on its box or on the floor, never hanging in the air.
TEST_F(WallpapersQuest, TheHammersBangsNeverLeaveTheTapeInTheAir) {
    start(Difficulty::hard, false);
    ASSERT_TRUE(pilot.play_until([&] { return animation() == "scene_3_wrong_2"; }, seconds(200)));
    const Skeleton& room = picture().skeleton();
    const auto offset = [&] {
        return (room.bone_position("scotch", picture().placement()) -
                room.bone_position("box_place", picture().placement())) /
               picture().scale.x;
    };
    const Vec2 on_box = offset();
    Vec2 last = on_box;
    int still = 0;
    bool lay_on_floor = false;
    while (animation() == "scene_3_wrong_2") {
        pilot.step(1);
        const Vec2 now = offset();
        still = length(now - last) < 0.5 ? still + 1 : 0;
        last = now;
        if (still < 20)
            continue;
        // On the floor its middle stands 90 lower than on top of its box.
        const bool lying = std::abs(now.y - on_box.y - 90) < 6;
        lay_on_floor = lay_on_floor || lying;
        EXPECT_TRUE(length(now - on_box) < 6 || lying) << now.x << "," << now.y << " at " << room.frame();
    }
    EXPECT_TRUE(lay_on_floor);
}

// The hammer that he takes from the toolbox keeps its size in his hand: it is the same big hammer, his fist
// is neither grown nor squashed by the arm that stretches in the wind-up, and dropped on the floor it is as
// big as it was on the box.
TEST_F(WallpapersQuest, TheHammerKeepsItsSizeInHisHand) {
    start(Difficulty::hard, false);
    ASSERT_TRUE(pilot.play_until([&] { return animation() == "scene_3_wrong_2"; }, seconds(200)));
    const Skeleton& room = picture().skeleton();
    const auto scale = [&](const char* bone) {
        const Vec2 both = room.bone_scale(bone, picture().placement());
        return Vec2{std::abs(both.x), std::abs(both.y)};
    };
    const Vec2 on_box = scale("hammer");
    // He has turned round to the wall, squashing and stretching as a whole, by frame 70.
    ASSERT_TRUE(pilot.step_until([&] { return room.frame() >= 70; }, seconds(5)));
    const Vec2 fist = scale("a/hand_front");
    while (room.frame() < 328) {
        EXPECT_TRUE(shows(Sprite{"spr_worker/tool/big_hammer"})) << room.frame();
        const Vec2 now = scale("a/hand_front");
        EXPECT_NEAR(now.x, fist.x, fist.x * 0.03) << room.frame();
        EXPECT_NEAR(now.y, fist.y, fist.y * 0.03) << room.frame();
        pilot.step(1);
    }
    ASSERT_TRUE(pilot.step_until([&] { return room.frame() >= 346; }, seconds(5)));
    EXPECT_NEAR(scale("hammer").x, on_box.x, on_box.x * 0.01);
    EXPECT_NEAR(scale("hammer").y, on_box.y, on_box.y * 0.01);
}

// The bang on his thumb gives his glove its own sore picture, a red thumb that a child sees across the room,
// for as long as he hops about with it; it swells a little, never into a blob that hides a face.
TEST_F(WallpapersQuest, TheHitThumbSwellsIntoASoreGlove) {
    start(Difficulty::hard, false);
    ASSERT_TRUE(pilot.play_until([&] { return animation() == "scene_3_wrong_2"; }, seconds(200)));
    const Skeleton& room = picture().skeleton();
    ASSERT_TRUE(pilot.step_until([&] { return room.frame() >= 330; }, seconds(20)));
    const auto size = [&](const char* hand) {
        return std::abs(room.bone_scale(hand, picture().placement()).x);
    };
    while (animation() == "scene_3_wrong_2" && room.frame() < 860) {
        EXPECT_TRUE(shows(Sprite{"spr_worker/hand_back/swollen"})) << room.frame();
        EXPECT_GE(size("a/hand_back"), size("a/hand_front") * 1.1) << room.frame();
        EXPECT_LE(size("a/hand_back"), size("a/hand_front") * 1.6) << room.frame();
        pilot.step(5);
    }
}

// The hammer he flings away after the bang on his thumb lands whole on the floor in sight, beside her rather
// than behind her, and lies there until the iris shuts, at every display and in both layouts.
TEST(WallpapersQuestDisplays, TheFlungHammerLandsOnTheFloorInSight) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2) {
        const auto& quest = *pilot.world().first<obj_wallpaper_controller>();
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        const Skeleton& room = picture.skeleton();
        ASSERT_TRUE(pilot.play_until([&] { return quest.stage == 3 && room.animation() == "scene_2_idle_1"; },
                                     seconds(120)));
        pilot.step(20);
        pilot.drag(quest.sources()[0].centre(), quest.targets()[1].centre(), 14);
        ASSERT_TRUE(pilot.step_until(
            [&] { return room.animation() == "scene_3_wrong_2" && room.frame() >= 620; }, seconds(30)));
        const auto at = [&](const char* bone) { return room.bone_position(bone, picture.placement()); };
        const Rect view = pilot.world().camera.view().grown(-8);
        const double bottom = drawn_bottom(pilot, picture) - 8;
        while (room.animation() == "scene_3_wrong_2" && room.frame() < 860) {
            for (const char* point : {"hammer_face_l", "hammer_face_r", "hammer_grip"}) {
                const Vec2 p = at(point);
                EXPECT_TRUE(view.contains(p) && p.y < bottom)
                    << point << " " << p.x << "," << p.y << " at " << room.frame();
            }
            // The handle's end rests on the floor a little behind her shoes, and wide of them: they stand
            // some 35 to each side of her middle.
            const Vec2 grip = at("hammer_grip") - at("b_place");
            EXPECT_LT(std::abs(grip.y), 45 * picture.scale.y) << grip.y << " at " << room.frame();
            EXPECT_GT(std::abs(grip.x), 40 * picture.scale.x) << grip.x << " at " << room.frame();
            pilot.step(10);
        }
    });
}

// While he carries the strip to the wall and she pulls the ladder along, both stay whole in the view: their
// middles keep well clear of its edges at every display and in both layouts.
TEST(WallpapersQuestDisplays, BothStayInViewWhileTheStripIsCarriedOver) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2) {
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        const Skeleton& room = picture.skeleton();
        ASSERT_TRUE(pilot.play_until([&] { return room.animation() == "scene_1_right_2"; }, seconds(90)));
        const Rect view = pilot.world().camera.view().grown(-70 * picture.scale.x);
        while (room.animation() == "scene_1_right_2") {
            for (const char* middle : {"a_place", "b_mid"}) {
                const double x = room.bone_position(middle, picture.placement()).x;
                EXPECT_TRUE(x > view.left && x < view.right) << middle << " " << x << " at " << room.frame();
            }
            pilot.step(4);
        }
    });
}

// On the stool he bounces, and wherever the stool squashes under him his shoes are on its top: never a gap
// above a squashed stool, never sunk into it. The strip he holds up stays whole in the view.
TEST(WallpapersQuestDisplays, OnTheStoolHisShoesStayOnItsTop) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2) {
        const auto& quest = *pilot.world().first<obj_wallpaper_controller>();
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        const Skeleton& room = picture.skeleton();
        ASSERT_TRUE(pilot.play_until([&] { return quest.stage == 2 && room.animation() == "scene_1_idle_3"; },
                                     seconds(90)));
        pilot.step(20);
        pilot.drag(quest.sources()[0].centre(), quest.targets()[2].centre(), 14);
        ASSERT_TRUE(pilot.step_until(
            [&] { return room.animation() == "scene_2_wrong_2" && room.frame() >= 100; }, seconds(10)));
        const auto at = [&](const char* bone) { return room.bone_position(bone, picture.placement()); };
        const double standing_top = at("stool_top").y;
        const double close = 5 * picture.scale.y;
        const Rect view = pilot.world().camera.view().grown(-8);
        int squashed = 0;
        while (room.animation() == "scene_2_wrong_2" && room.frame() < 200) {
            for (const char* corner : {"carry_top_l", "carry_top_r"})
                EXPECT_TRUE(view.contains(at(corner)))
                    << corner << " " << at(corner).y << " at " << room.frame();
            const double shoes = at("a_place").y;
            const double top = at("stool_top").y;
            EXPECT_LT(shoes, top + close) << "sunk in at " << room.frame();
            if (top > standing_top + 4 * picture.scale.y) {
                ++squashed;
                EXPECT_NEAR(shoes, top, close) << "above the squashed stool at " << room.frame();
            }
            pilot.step(1);
        }
        EXPECT_GT(squashed, 8);
    });
}

// The stool a child sees is the stool that takes the drop: its seat's ends and its feet lie in its place at
// every display and in both layouts, and a drop on its right foot plays its gag.
TEST(WallpapersQuestDisplays, TheStoolIsChosenWhereverItIsDrawn) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2) {
        const auto& quest = *pilot.world().first<obj_wallpaper_controller>();
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        const Skeleton& room = picture.skeleton();
        ASSERT_TRUE(pilot.play_until([&] { return quest.stage == 2 && room.animation() == "scene_1_idle_3"; },
                                     seconds(90)));
        pilot.step(20);
        const QuestRect place = quest.targets()[2];
        const Vec2 seat = room.bone_position("stool_top", picture.placement());
        const Vec2 feet = room.bone_position("stool", picture.placement());
        // The seat stands 148 wide and 26 high; the outer feet stand 136 apart, each leg 10 thick.
        const double s = picture.scale.x;
        for (const Vec2 edge : {seat + Vec2{-74, -3} * s, seat + Vec2{74, -3} * s, seat + Vec2{-74, 26} * s,
                                feet + Vec2{-73, 5} * s, feet + Vec2{73, 5} * s})
            EXPECT_TRUE(place.holds(edge)) << edge.x << "," << edge.y;
        const Vec2 right_foot = feet + Vec2{66, -2} * s;
        press_and_move_at_a_childs_pace(pilot, quest.sources()[0].centre(), right_foot);
        pilot.up(0);
        pilot.step(2);
        EXPECT_EQ(room.animation(), "scene_2_wrong_2");
    });
}

// At the last stage the strip's loose corner, which the glue, the hammer and the tape are for, is seen whole
// at every display and in both layouts: while the two wait, every corner of the flap stays on the screen and
// clear of both of them, it visibly lifts and falls, and the ladder, moved aside, stands whole on the screen
// and off the flap.
TEST(WallpapersQuestDisplays, TheLooseCornerIsSeenWholeBesideTheTwo) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2) {
        const auto& quest = *pilot.world().first<obj_wallpaper_controller>();
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        ASSERT_TRUE(pilot.play_until(
            [&] { return quest.stage == 3 && picture.skeleton().animation() == "scene_2_idle_1"; },
            seconds(120)));
        const Rect view = pilot.world().camera.view().grown(-8);
        const auto at = [&](const char* bone) {
            return picture.skeleton().bone_position(bone, picture.placement());
        };
        double lowest = view.top;
        double highest = view.bottom;
        for (int frame = 0; frame < 90; frame += 6) {
            for (const char* edge : {"corner_tip_l", "corner_tip_r", "corner_toe_l", "corner_toe_r"}) {
                const Vec2 point = at(edge);
                EXPECT_TRUE(view.contains(point)) << edge << " " << point.x << "," << point.y;
                for (const QuestRect& decorator : quest.sources())
                    EXPECT_FALSE(decorator.holds(point)) << edge << " " << point.x << "," << point.y;
            }
            const Vec2 ladder_left = at("ladder_foot_l");
            const Vec2 ladder_right = at("ladder_foot_r");
            for (const Vec2 point : {ladder_left, ladder_right, at("ladder_top")})
                EXPECT_TRUE(view.contains(point)) << "ladder " << point.x << "," << point.y;
            EXPECT_LT(ladder_right.x, at("corner_toe_l").x);
            const double toe = at("corner_toe_l").y;
            lowest = std::max(lowest, toe);
            highest = std::min(highest, toe);
            pilot.step(6);
        }
        EXPECT_GT(lowest - highest, 25 * picture.scale.y);
    });
}

// Once the glue has been tried by her, its red stays off while he holds the glue's place as his right one.
TEST_F(WallpapersQuest, TheGluesRedNeverShowsOnTheFirstSourcesRightPlace) {
    start(Difficulty::hard);
    ASSERT_TRUE(pilot.play_until(
        [&] { return picture().attachment_red_glow_arr[1].marked && back_at_rest(); }, seconds(200)));
    ASSERT_EQ(quest().stage, 3);
    hold(source(1));
    EXPECT_EQ(animation(), "scene_2_idle_1_glow2");
    pilot.step(2);
    EXPECT_TRUE(shows(spr_wallp_glue_glow));
    let_go();
    hold(source(0));
    EXPECT_EQ(animation(), "scene_2_idle_1_glow");
    pilot.step(2);
    EXPECT_FALSE(shows(spr_wallp_glue_glow));
    let_go();
    // And after a miss by him, the idle stays as it is.
    EXPECT_EQ(quest().idle_key(), "3:0:0");
}

// On the lowest level a target holds the head that it has drawn onto its centre: the finger moves on past
// the stool's edge, the head stays, and the drop plays the stool's gag, in both layouts. Above that level
// the head jumps after the finger, and the same drag misses.
TEST_F(WallpapersQuest, OnTheLowestLevelAHeadOnATargetStaysHeldAndTheDropChoosesIt) {
    // Once the remote prediction of the difficulty has come, which would override it.
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(12));
    for (const bool advertising : {true, false}) {
        for (const Difficulty difficulty : {Difficulty::low, Difficulty::medium}) {
            SCOPED_TRACE(testing::Message() << advertising << " " << int(difficulty));
            start(difficulty, advertising);
            ASSERT_TRUE(pilot.play_until([&] { return quest().stage == 2 && back_at_rest(); }, seconds(90)));
            ASSERT_EQ(pilot.game().progress().difficulty(), difficulty);
            const QuestRect stool = quest().coord_arr[2][1][2];
            press_and_move_at_a_childs_pace(pilot, source(0), stool.centre());
            ASSERT_TRUE(arrow().root);
            // The head's goal now lies 40 beyond the stool's right edge.
            const Vec2 beyond{stool.x2 + 40 + ChoiceArrow::head_lead, stool.centre().y};
            pilot.move(0, pilot.on_display(beyond));
            pilot.step(seconds(1));
            const bool low = difficulty == Difficulty::low;
            EXPECT_EQ(arrow().root, low);
            EXPECT_EQ(arrow().position == stool.centre(), low);
            pilot.up(0);
            pilot.step(2);
            if (!low) {
                EXPECT_EQ(animation(), "scene_1_idle_3");
                continue;
            }
            EXPECT_EQ(animation(), "scene_2_wrong_2");
        }
    }
}

// A tap started on the lowest level still chooses when the level changes before the second tap, as the
// remote prediction of the difficulty may change it: nothing is left waiting.
TEST_F(WallpapersQuest, ATapStartedOnTheLowestLevelStillChoosesOnceTheLevelChanges) {
    // Once the prediction has come, so that only the change below moves the level.
    pilot.go_to(rm_new_menu);
    pilot.step(seconds(12));
    start(Difficulty::low);
    ASSERT_TRUE(pilot.play_until([&] { return quest().stage == 0 && back_at_rest(); }, seconds(30)));
    pilot.tap(source(0));
    ASSERT_TRUE(arrow().is_tap_mechanic);
    pilot.set("dif_lvl", int(Difficulty::medium));
    pilot.tap(quest().targets()[0].centre());
    EXPECT_FALSE(arrow().is_tap_mechanic);
    EXPECT_EQ(animation(), "scene_1_right");
    EXPECT_FALSE(arrow().mt_enable);
}

// The end of the right strip clears stage 2's marks; from its frame 444 on the finale shows that frame's
// picture while it plays to its end, then stays on it, and it ends once.
TEST_F(WallpapersQuest, TheFinaleHoldsItsPictureAndEndsOnce) {
    start(Difficulty::medium);
    ASSERT_TRUE(pilot.play_until([&] { return quest().stage == 3; }, seconds(200)));
    for (const auto& mark : picture().attachment_red_glow_arr)
        EXPECT_FALSE(mark.marked) << mark.slot;
    ASSERT_TRUE(pilot.play_until([&] { return animation() == "scene_3_right"; }, seconds(200)))
        << animation();
    // The art keeps still after 444; here he is made to slide a little every frame, as any art might.
    Skeleton& room = picture().skeleton();
    room.after_posing = [&room] {
        BoneLocal root = room.local("a_place");
        root.position.x += 6 * (room.frame() - 440);
        room.set_local("a_place", root);
    };
    const auto shot_after = [&](double frame) {
        EXPECT_TRUE(pilot.step_until([&] { return room.frame() >= frame; }, seconds(20)));
        return pilot.shot();
    };
    // Each shot plays one frame more before it is drawn.
    const Image sliding = shot_after(438);
    const Image at_444 = shot_after(444);
    const Image later = shot_after(448);
    EXPECT_EQ(animation(), "scene_3_right");
    EXPECT_FALSE(picture().game_ended);
    EXPECT_TRUE(sliding.pixels != at_444.pixels);
    EXPECT_TRUE(later.pixels == at_444.pixels);
    room.after_posing = nullptr;
    ASSERT_TRUE(pilot.play_until([&] { return picture().game_ended; }, seconds(200)));
    EXPECT_EQ(animation(), "scene_3_right");
    EXPECT_EQ(picture().skeleton().frame(), 444);
    EXPECT_EQ(picture().frame_speed, 0);
    EXPECT_TRUE(pilot.game().progress()[saved::wallpaper_pass]);
}

// The two pat the new strips flat with their palms: all through the finale neither holds a hammer, since the
// only one lies on the toolbox.
TEST_F(WallpapersQuest, TheFinalesStripsArePattedFlatByHand) {
    start(Difficulty::hard);
    ASSERT_TRUE(pilot.play_until([&] { return animation() == "scene_3_right"; }, seconds(300)));
    const Skeleton& room = picture().skeleton();
    int frames = 0;
    ASSERT_TRUE(pilot.step_until(
        [&] {
            for (const char* hand : {"a/tool", "b/tool"})
                EXPECT_TRUE(room.slot_is_empty(hand)) << hand << " at " << room.frame();
            ++frames;
            return room.frame() >= 444;
        },
        seconds(20)));
    EXPECT_GT(frames, 400);
}

// The finished room is papered wall to wall: held on its last picture, at every display and in both layouts,
// no column of the old green paper shows between the new strips or at the screen's edges.
TEST(WallpapersQuestDisplays, TheFinishedRoomIsPaperedWallToWall) {
    in_every_display_and_layout([&](Pilot& pilot, Vec2) {
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        ASSERT_TRUE(pilot.play_until([&] { return picture.game_ended; }, seconds(400)));
        const Image room = pilot.shot();
        // The old paper is a pale grey-green; the new one is yellow with pink, blue and orange dots, whose
        // soft edges are a pixel or two wide. The rows are high on the wall, above everyone's heads and the
        // furniture.
        const auto old_green = [](Colour c) {
            return c.green > c.red + 18 && std::abs(c.blue - c.red) < 12 && c.red > 150;
        };
        std::set<int> green_columns;
        for (int y = room.height / 50; y < room.height * 3 / 10; y += 6) {
            int run = 0;
            for (int x = 0; x < room.width; ++x) {
                run = old_green(room.at(x, y)) ? run + 1 : 0;
                if (run >= 6)
                    green_columns.insert(x);
            }
        }
        if (!green_columns.empty())
            ADD_FAILURE() << "old paper from x " << *green_columns.begin() << " to "
                          << *green_columns.rbegin();
    });
}

// With the banner the room's own skirting shows under the new paper: at the last stage's wait, beside the
// loose corner, and in the finished room, the boards just below the skirting show no new paper at any
// display.
TEST(WallpapersQuestDisplays, WithTheBannerTheNewPaperEndsAtTheSkirting) {
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << display.x << "x" << display.y);
        Pilot pilot({.display = display});
        enter_wallpapers(pilot, Difficulty::hard, true);
        const auto& quest = *pilot.world().first<obj_wallpaper_controller>();
        const auto& picture = *pilot.world().first<obj_wallpaper_anim>();
        // The room's skirting ends 206 below the picture's middle; its boards run on from there.
        const int boards = int(pilot.on_display({0, picture.position.y + 218 * picture.scale.y}).y);
        const auto new_paper_on_the_boards = [&] {
            const Image room = pilot.shot();
            int paper = 0;
            for (int x = 0; x < room.width; ++x) {
                const Colour c = room.at(x, boards);
                if (c.red > 245 && c.green > 215 && c.blue > 110 && c.blue < 200)
                    ++paper;
            }
            return paper;
        };
        ASSERT_TRUE(pilot.play_until(
            [&] { return quest.stage == 3 && picture.skeleton().animation() == "scene_2_idle_1"; },
            seconds(120)));
        pilot.step(20);
        EXPECT_LT(new_paper_on_the_boards(), display.x / 100) << "at the last stage";
        ASSERT_TRUE(pilot.play_until([&] { return picture.game_ended; }, seconds(300)));
        EXPECT_LT(new_paper_on_the_boards(), display.x / 100) << "in the finished room";
    }
}

// Mashing with up to five fingers, at any moment of the quest, leaves it for the child to finish.
TEST_F(WallpapersQuest, AToddlersMashingLeavesItFinishable) {
    pilot.toddler_stays = true;
    for (const Difficulty difficulty : {Difficulty::low, Difficulty::hard}) {
        for (const Frames before : {0, seconds(30)}) {
            SCOPED_TRACE(before);
            start(difficulty);
            ASSERT_TRUE(pilot.play(before, rm_assamble) || pilot.scene() == rm_wallpapers);
            pilot.mash(seconds(15));
            ASSERT_EQ(pilot.scene(), rm_wallpapers);
            ASSERT_TRUE(pilot.play(seconds(400), rm_assamble));
        }
    }
}

// On the desktop Shift plays the cartoon four times as fast, and Space leaves once however it is pressed.
TEST(WallpapersQuestKeys, ShiftHurriesTheCartoonAndSpaceLeavesOnce) {
    Pilot pilot({.device = DeviceKind::desktop});
    pilot.go_to(rm_wallpapers, Vehicle::air_platform);
    pilot.game().state().start_pressed_menu_btn_index = 4;
    pilot.step(10);
    const obj_wallpaper_anim& picture = *pilot.world().first<obj_wallpaper_anim>();
    pilot.key(Key::left_shift, true);
    pilot.step(2);
    EXPECT_EQ(picture.frame_speed, 4);
    pilot.key(Key::left_shift, false);
    pilot.step(2);
    EXPECT_EQ(picture.frame_speed, 1);

    const std::string playing(picture.skeleton().animation());
    pilot.key(Key::space, true);
    pilot.step(20);
    // While the scene goes, the room stays as it was and does not jump to its papered end.
    EXPECT_EQ(picture.skeleton().animation(), playing);
    EXPECT_NE(picture.frame_speed, 0);
    pilot.key(Key::space, false);
    pilot.key(Key::space, true);
    pilot.key(Key::space, false);
    pilot.step(2);
    EXPECT_EQ(pilot.game().state().start_pressed_menu_btn_index, 5);
    EXPECT_TRUE(pilot.game().progress()[saved::wallpaper_pass]);
    EXPECT_TRUE(pilot.settle_in(rm_assamble));
    EXPECT_EQ(pilot.game().state().selectAssCar, Vehicle::air_platform);
}

// The iris's steps: moving until within 0.002, holding one frame more than asked, and stopping at the end.
TEST(QuestBlackout, FollowsItsSchedule) {
    Pilot pilot;
    constexpr Scene rm_iris_test{"rm_iris_test"};
    struct Case {
        std::vector<obj_quest_blackout::Step> schedule;
        std::vector<std::pair<obj_quest_blackout::State, int>> runs;
    };
    using enum obj_quest_blackout::State;
    const Case cases[] = {
        // 38 moving frames; the frame that finds it there and 25 more; the frame that moves on and 42 moving.
        {{{0.15, 0.15, 25}, {0.1, 0, 0}},
         {{move, 38}, {hold, 26}, {move, 43}, {hold, 1}, {move, 1}, {done, 5}}},
        {{{0.5, 1, 3}}, {{hold, 4}, {move, 1}, {done, 5}}},
        {{}, {{done, 5}}},
    };
    pilot.go_to(rm_new_menu);
    for (const Case& each : cases) {
        pilot.world().define_scene(rm_iris_test, {1024, 575}, [] {});
        pilot.go_to(rm_iris_test);
        auto& iris = pilot.world().create<obj_quest_blackout>({300, 200}, -300);
        iris.array_time_and_speeds_sate = each.schedule;
        EXPECT_EQ(iris.circle_position, (Vec2{300, 200}));
        std::vector<std::pair<obj_quest_blackout::State, int>> seen;
        for (int frame = 0;
             frame < 120 && (seen.empty() || seen.back().first != done || seen.back().second < 5); ++frame) {
            pilot.step(1);
            if (seen.empty() || seen.back().first != iris.state)
                seen.emplace_back(iris.state, 0);
            ++seen.back().second;
        }
        EXPECT_EQ(seen, each.runs);
        if (!each.schedule.empty())
            EXPECT_NEAR(iris.circle_radius, each.schedule.back().radius, 0.002);
        else
            EXPECT_EQ(iris.circle_radius, 1);
    }
}

} // namespace
