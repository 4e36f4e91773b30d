/*
 * Bakes drawn rigs with written animations and checks them by posing the result. The fixture draws
 * two rigs, a test adds animation lines, and the baked skeleton file is parsed into the one
 * skeleton that the fixture holds. Tests then pose it at a frame and compare picture names, bone
 * positions and angles with numbers worked out from the drawing. Loading comes before posing, and
 * a change to the files shows after another load. The last test reads the bake's complaints
 * instead.
 */
#include "bake/workshop.h"

#include "platform/log.h"
#include "platform/skeleton/skeleton.h"

#include <fmt/format.h>

namespace bake {
namespace {

using Names = std::vector<std::string>;

const std::string dot = R"(<circle r="4"/>)";

/// Bakes a cart, and a yard that includes it mirrored at half size, and plays them as the game does.
class Rigs : public testing::Test {
protected:
    // The flag's pivot (0, -40) lies inside a shift of 20, so the flag rests at (20, -40) in the
    // cart. Under the skin "bare" its slot holds an empty group, which is why the yard shows no
    // flag.
    Rigs() {
        workshop.draw("cart.svg", fmt::format(R"svg(<g rig="spr_cart" box="-50 -50 100 100">
            <g bone="body" pivot="0 -10">
              <g slot="tub">{0}</g>
              <g slot="mouth"><g attachment="smile">{0}</g><g attachment="open">{0}</g></g>
              <g transform="translate(20 0)"><g bone="flag" slot="flag" pivot="0 -40">
                <rect y="-48" width="6" height="8"/><g skin="bare"/></g></g>
            </g>
            <g bone="wheel" slot="wheel" pivot="-30 20">{0}</g>
            <g scatter="dust" count="3">{0}</g>
            <circle marker="hook" cx="7" cy="8"/></g>)svg",
                                              dot));
        workshop.draw("yard.svg", R"svg(<g rig="spr/yard.json" box="0 0 400 200">
            <g include="spr_cart" as="cart" skin="bare" transform="translate(100 50) scale(-.5 .5)"/></g>)svg");
    }

    void write(const std::string& cart, const std::string& yard = "") {
        workshop.write("cart.anim", "rig spr_cart\n" + cart);
        workshop.write("yard.anim", "rig spr/yard.json\n" + yard);
    }
    // A rig named without a path lands in skeletons/, while spr/yard.json keeps its own path. The
    // new skeleton replaces the old one in place, so a reference from an earlier load no longer
    // stands for the earlier rig.
    Skeleton& load(const std::string& path = "skeletons/spr_cart.json") {
        workshop.bake();
        data = parse_skeleton(read_file(workshop.root / "out/package" / path));
        return skeleton.emplace(data, log);
    }
    Skeleton& at(std::string_view animation, double frame) {
        skeleton->play(animation);
        skeleton->set_frame(frame);
        return *skeleton;
    }

    // Cuts each name after its last slash. Without a slash rfind gives npos, and npos + 1 is 0, so
    // the whole name stays.
    static Names shown(const Skeleton& posed) {
        Names names;
        for (const PosedPicture& picture : posed.pictures())
            names.emplace_back(picture.sprite.name.substr(picture.sprite.name.rfind('/') + 1));
        return names;
    }
    // Pictures are compared by place in the list, so the drawing order counts too. The size check
    // ends this helper before the loop could read past a shorter second list; the calling test
    // goes on.
    static void expect_alike(std::vector<PosedPicture> first, const std::vector<PosedPicture>& second) {
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            SCOPED_TRACE(first[i].sprite.name);
            EXPECT_EQ(first[i].sprite, second[i].sprite);
            EXPECT_LT(distance(first[i].origin, second[i].origin), 0.05);
            EXPECT_LT(distance(first[i].x_axis, second[i].x_axis) +
                          distance(first[i].y_axis, second[i].y_axis),
                      0.005);
            EXPECT_NEAR(first[i].alpha, second[i].alpha, 0.005);
        }
    }
    // The end pose is copied into its own vector first, because the second call to at() poses the
    // same skeleton anew.
    void expect_join(std::string_view from, std::string_view to) {
        const std::vector<PosedPicture> end = at(from, skeleton->frame_count(from)).pictures();
        expect_alike(end, at(to, 0).pictures());
    }

    Workshop workshop;
    Log log{[](Log::Kind, std::string_view name, std::string_view) { ADD_FAILURE() << "missing " << name; }};
    std::shared_ptr<const SkeletonData> data;
    std::optional<Skeleton> skeleton;
};

TEST_F(Rigs, TheRestPoseIsTheDrawingAndAnIncludeSharesItsSprites) {
    Skeleton& cart = load();
    EXPECT_EQ(shown(cart), (Names{"tub", "smile", "flag", "wheel"}));
    EXPECT_EQ(cart.bone_position("flag", {}), (Vec2{20, -40}));
    EXPECT_EQ(skeleton_markers(*data, "hook"), (std::vector<Vec2>{{7, 8}}));
    for (const PosedPicture& picture : cart.pictures()) {
        EXPECT_EQ(picture.origin, Vec2{});
        EXPECT_TRUE(workshop.catalog()["sprites"].contains(std::string(picture.sprite.name)));
    }

    Skeleton& yard = load("spr/yard.json");
    EXPECT_EQ(shown(yard), (Names{"tub", "smile", "wheel"}));
    // Mirrored and halved, 100 - 20 * 0.5 = 90 across and 50 - 40 * 0.5 = 30 down.
    EXPECT_EQ(yard.bone_position("cart/flag", {}), (Vec2{90, 30}));
    EXPECT_EQ(yard.pictures()[0].x_axis, (Vec2{-0.5, 0}));
    EXPECT_EQ(workshop.catalog()["sprites"].size(), 6u);
}

TEST_F(Rigs, IncludesNestAndEachLevelCanBePlayed) {
    write("animation hop 10\n body.y 0:-40", "animation slide 10\n cart.x 0:10");
    workshop.draw("town.svg", R"svg(<g rig="spr_town"><g slot="sun"><circle r="9"/></g>
        <g include="spr/yard.json" as="yard" transform="translate(1000) scale(-2 2)"/></g>)svg");
    workshop.write("town.anim", "rig spr_town\nanimation busy 10\n play yard slide\n play yard/cart hop\n"
                                "yard/cart/mouth.show 0:open");
    Skeleton& town = load("skeletons/spr_town.json");
    EXPECT_EQ(shown(town), (Names{"sun", "tub", "open", "wheel"}));
    // From the inside out: hop lifts the flag to (20, -80), the yard with its slide of 10 makes
    // that (110 - 10, 50 - 40) = (100, 10), and the town makes it (1000 - 200, 20).
    EXPECT_EQ(town.bone_position("yard/cart/flag", {}), (Vec2{800, 20}));
}

TEST_F(Rigs, LinesAddUpAndAStepStaysAStep) {
    write(R"(clip hop
               body.y 0:0 2:-8 4:0
             animation move 40
               body,wheel.at 10:100,0 linear 20:300,0 step
               bob body.x 10 every 8 from 0 to 8
               use hop at 10,30
               follow flag.angle body.y gain 2 lag 3)");
    load();
    // Two tenths of the way to 100 is 20, and a quarter of the way through its 8 frames the bob
    // adds its full 10.
    EXPECT_NEAR(at("move", 2).local("body").position.x, 30, 0.1);
    EXPECT_NEAR(at("move", 19.9).local("body").position.x, 100, 0.1);
    EXPECT_NEAR(at("move", 20).local("wheel").position.x, 270, 0.1);
    EXPECT_NEAR(at("move", 32).local("body").position.y, -18, 0.1);
    // The lag of 3 looks back to frame 32, where hop has the body at -8, and the gain doubles
    // that. The pivot's -10 is not part of what is followed.
    EXPECT_NEAR(at("move", 35).local("flag").angle, -16, 0.1);
}

TEST_F(Rigs, LoopsJoinWhateverThePeriods) {
    // Neither 7 nor 23 divides 50, 50 does not divide 60, and 2 does not divide 17, so periods
    // simply left to run would jump at the seam.
    write(R"(animation idle 50
               bob body.y 5 every 7 phase .3
               spin wheel every 23
               follow flag.angle body.y gain 3 lag 4
               shake body 3
               blink flag 49
               stream dust for 18 reach 60)",
          R"(animation near 60
               play cart idle
             animation short 17
               bob cart.y 4 every 2)");
    load();
    expect_join("idle", "idle");
    load("spr/yard.json");
    expect_join("near", "near");
    expect_join("short", "short");
}

TEST_F(Rigs, AfterCarriesOverTheWholeEndState) {
    write(R"(animation first 20
               body.at 20:-300,10
               spin wheel .25
               follow flag.angle body.x gain .1
               mouth.show 5:open
               tub.alpha 20:.5
               order 10 body after wheel
             animation second 10 after first
               follow flag.angle body.x gain .1
             animation third 10 after second
               body.x 10:-100 linear)");
    load();
    EXPECT_EQ(shown(at("third", 0)), (Names{"wheel", "tub", "open", "flag"}));
    expect_join("first", "second");
    expect_join("second", "third");
    EXPECT_NEAR(at("third", 5).local("body").position.x, -200, 0.1);
}

TEST_F(Rigs, APlayTakesOverOnlyItsOwnChannelsAndOnlyInItsRange) {
    write(R"(animation drive 10
               spin wheel 1
               flag.angle 0:10
               body.y 0:5
             animation wave 10
               flag.angle 0:50
               mouth.show 0:open
               order 0 tub after mouth)",
          R"(animation scene 100
               play cart drive to 75
               play cart wave from 20 to 40)");
    load("spr/yard.json");
    EXPECT_NEAR(at("scene", 30).local("cart/flag").angle, 50, 0.1);
    // Wave has no line for the body, so drive's 5 stays in force; with the pivot's -10 that gives
    // -5.
    EXPECT_NEAR(skeleton->local("cart/body").position.y, -5, 0.1);
    EXPECT_EQ(shown(*skeleton), (Names{"open", "tub", "wheel"}));
    EXPECT_NEAR(at("scene", 50).local("cart/flag").angle, 10, 0.1);
    EXPECT_EQ(shown(*skeleton), (Names{"tub", "smile", "wheel"}));
    EXPECT_NEAR(at("scene", 99).local("cart/flag").angle, 0, 0.1);
    // Drive turns the wheel once in 10 frames and plays for 75. The 7.5 turns remain after it has
    // ended, unlike the flag's angle.
    EXPECT_NEAR(skeleton->local("cart/wheel").angle, 7.5 * 360, 0.1);
}

TEST_F(Rigs, AWheelOfAMirroredIncludeRollsWithoutSlipping) {
    write("", "animation go 20\n cart.x 20:10\n roll cart/wheel cart.x radius 20");
    load("spr/yard.json");
    const double before = at("go", 0).bone_angle("cart/wheel", {});
    // At half size the radius of 20 is 10 in the yard, so a move of 10 turns the wheel by 10 / 10
    // = 1 radian.
    EXPECT_NEAR(angle_between(before, at("go", 20).bone_angle("cart/wheel", {})), -to_degrees(1), 0.1);
}

TEST_F(Rigs, CopiesAreSeenOnlyWhileTheyFly) {
    write("animation dig 60\n burst dust at 10,40 for 10 toward 0 spread 20 reach 100");
    load();
    // The bursts fly from 10 to 20 and from 40 to 50, and the end frame no longer counts: at 20
    // the three copies are gone.
    for (const auto& [frame, flying] : {std::pair{9.5, 0}, {15, 3}, {20, 0}, {39.5, 0}, {45, 3}, {59, 0}})
        EXPECT_EQ(std::ranges::count(shown(at("dig", frame)), "dust"), flying) << frame;
    EXPECT_GT(at("dig", 48).pictures().back().origin.x, 50);
}

TEST_F(Rigs, AFaultyLineStopsTheBakeWithItsPlace) {
    const std::pair<std::string, std::string> faults[] = {
        {"tail.x 0:1", "no bone \"tail\""},
        {"hat.show 0:none", "no slot \"hat\""},
        {"mouth.show 0:frown", "no attachment \"frown\""},
        {"body.x 5:1 2:0", "out of order"},
        {"body.x 0:1 gently", "gently"},
        {"spin wheel 2 evry 5", "evry"},
        {"bob body.y 2 from 8 to 4", "no part"},
        {"follow body.x body.x", "follow itself"},
        {"event 11 late", "outside"},
        {"animation b 5 after c", "no animation \"c\""},
    };
    for (const auto& [line, reason] : faults) {
        write("animation a 10\n" + line);
        const std::string complaint = workshop.complaint();
        EXPECT_TRUE(complaint.starts_with("cart.anim:3: ") && complaint.find(reason) != complaint.npos)
            << complaint;
    }

    // Takes the last faulty line out again, so that the drawing below is the one thing left to
    // complain about.
    write("");
    workshop.draw("loop.svg", R"(<g rig="spr_loop" box="0 0 1 1"><g include="spr_loop" as="me"/></g>)");
    EXPECT_EQ(workshop.complaint(), "loop.svg:2: spr_loop includes itself");
}

} // namespace
} // namespace bake
