/*
 * Checks what sprites report about themselves, how owned ones are freed, and how files and
 * skeletons are loaded when whole, damaged or absent. A plain Sprite only names a picture, while
 * an OwnedSprite keeps a loaded or copied one alive until it is destroyed or assigned over. Tests
 * that damage files work on a copy of the package folder, so that other tests keep theirs intact.
 * Faults are read from the Easel's log or from a load that yields nothing.
 */
#include "platform/graphics/easel.h"
#include "platform/skeleton/skeleton_data.h"

#include <fstream>

namespace {

struct SpriteMeasures : testing::Test, Easel {};

TEST_F(SpriteMeasures, FollowTheOriginOfEachCopy) {
    const OwnedSprite copy = sprites.copy(spr_quarters);
    // Only the copy gets its origin at the corner. Its marker is then at {25, 15}, while in
    // spr_quarters, with the origin at {20, 20}, the same spot is {5, -5}.
    sprites.set_origin(copy, {});
    EXPECT_EQ(sprites.hit_box(copy), (Rect{0, 0, 40, 40}));
    EXPECT_THAT(sprites.markers(copy, "spot"), testing::ElementsAre(Vec2{25, 15}));
    EXPECT_THAT(sprites.markers(spr_quarters, "spot"), testing::ElementsAre(Vec2{5, -5}));
    EXPECT_EQ(sprites.hit_box(spr_lever), (Rect{-10, -10, 110, 10}));

    constexpr Sprite hoop{"spr_hoop"};
    // A hit goes by the shape and not by its box: the hole in the middle and the corner outside
    // the ring both miss.
    EXPECT_TRUE(sprites.hits(hoop, {40, 0}));
    EXPECT_FALSE(sprites.hits(hoop, {0, 0}));
    EXPECT_FALSE(sprites.hits(hoop, {48, 48}));
}

TEST_F(SpriteMeasures, AFreedSpriteIsSilentlyNothing) {
    OwnedSprite owned = sprites.load("spr/strip.png");
    const Sprite kept = owned;
    // The assignment frees the first picture. kept still has its name but now measures nothing,
    // and asking about it is no fault to log.
    owned = sprites.load("spr/strip.png", 2);
    EXPECT_EQ(sprites.owned_count(), 1);
    EXPECT_EQ(sprites.size(kept), Vec2{});
    EXPECT_EQ(kept.name, "spr/strip.png");
    EXPECT_THAT(logged, testing::IsEmpty());

    EXPECT_EQ(sprites.size(owned), (Vec2{20, 20}));
    // Split in two, the strip has frames of 20 by 20. Black at {30, 10} shows that no neighbouring
    // frame is drawn along.
    EXPECT_TRUE(shows(paint([&] { painter.sprite(owned, {}, {.frame = 1}); }),
                      {{10, 10, blue}, {30, 10, colours::black}}));
}

TEST(SpriteFiles, LoadOnlyWhenWhole) {
    const TemporaryFolder folder;
    std::filesystem::copy(TestRuntime::package_folder(), folder.path(),
                          std::filesystem::copy_options::recursive);
    Easel easel(folder.path());
    const auto write = [&](const std::string& path, const std::string& bytes) {
        std::ofstream(folder.path() + "/" + path) << bytes;
    };

    ASSERT_TRUE((Image{1, 1, {255, 0, 0, 128}}).save_png(folder.path() + "/loose.png"));
    const OwnedSprite loose = easel.sprites.load("loose.png");
    EXPECT_EQ(easel.sprites.size(loose), (Vec2{1, 1}));
    // Red at alpha 128 over black gives 0x80. A darker value would mean that alpha had been
    // applied twice.
    EXPECT_TRUE(shows(easel.paint([&] { easel.painter.sprite(loose, {}, {.scale = uniform(10)}); }),
                      {{5, 5, rgb(0x800000)}}));

    // Read before the loop overwrites the file, as each damaged version is made from these bytes.
    const std::string whole = *easel.package.read("spr/strip.png");
    std::string flipped = whole;
    // One changed bit keeps the length right, so this damage shows only if the contents are
    // checked too.
    flipped[whole.size() / 2] ^= 1;
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 1), whole.substr(0, 40), flipped, std::string()}) {
        write("spr/strip.png", bytes);
        EXPECT_FALSE(easel.sprites.load("spr/strip.png"));
    }
    write("rig.json", R"({"bones": [)");
    EXPECT_FALSE(easel.sprites.load("rig.json"));
    EXPECT_FALSE(easel.sprites.load("absent.png"));
    // Only loose is left: failed loads must not leave entries behind.
    EXPECT_EQ(easel.sprites.owned_count(), 1);
}

// Parsed on a thread of its own, a skeleton is the one that its first use would have read; one that cannot
// be read there is read again at its first use, and logged then, on the game's own thread.
TEST(SpriteFiles, SkeletonsReadAheadAreTheSameAndTheirFaultsShowAtFirstUse) {
    const std::string lever_file = "skeletons/spr_lever.json";
    // The Easel ends with this call, so the skeleton returned must outlive it. The log is copied
    // before skeleton_data, the first use, and again after it, to tell when a fault was reported.
    const auto read = [&](const std::string& folder, bool ahead) {
        Easel easel(folder);
        if (ahead)
            easel.sprites.read_ahead({&spr_lever, 1});
        const std::vector<std::string> logged_ahead = easel.logged;
        const auto skeleton = easel.sprites.skeleton_data(spr_lever);
        return std::tuple(skeleton, logged_ahead, easel.logged);
    };
    const auto [plain, none, plain_log] = read(TestRuntime::package_folder(), false);
    const auto [ahead, ahead_log_before, ahead_log] = read(TestRuntime::package_folder(), true);
    ASSERT_TRUE(plain && ahead);
    EXPECT_EQ(ahead->box, plain->box);
    EXPECT_EQ(ahead->bones.size(), plain->bones.size());
    ASSERT_EQ(ahead->animations.size(), plain->animations.size());
    EXPECT_EQ(ahead->animations[0].tracks.size(), plain->animations[0].tracks.size());
    EXPECT_THAT(ahead_log, testing::IsEmpty());

    // No value stands for a file that is absent, and "{" for one that is there but cannot be
    // parsed.
    for (const std::optional<std::string>& bytes :
         {std::optional<std::string>(), std::optional<std::string>("{")}) {
        const TemporaryFolder folder;
        std::filesystem::copy(TestRuntime::package_folder(), folder.path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(folder.path() + "/" + lever_file);
        if (bytes)
            std::ofstream(folder.path() + "/" + lever_file) << *bytes;
        const auto [broken, before, after] = read(folder.path(), true);
        EXPECT_THAT(before, testing::IsEmpty()) << "nothing is logged from the reading thread";
        ASSERT_TRUE(broken) << "an empty skeleton stands in";
        EXPECT_TRUE(broken->animations.empty());
        // An absent file is logged by its path alone, a malformed one with words before the path.
        const std::string fault = bytes ? "malformed skeleton " + lever_file : lever_file;
        EXPECT_THAT(after, testing::ElementsAre(fault));
    }
}

} // namespace
