#include "platform/graphics/easel.h"

#include <fstream>

namespace {

struct SpriteMeasures : testing::Test, Easel {};

TEST_F(SpriteMeasures, FollowTheOriginOfEachCopy) {
    const OwnedSprite copy = sprites.copy(spr_quarters);
    sprites.set_origin(copy, {});
    EXPECT_EQ(sprites.hit_box(copy), (Rect{0, 0, 40, 40}));
    EXPECT_THAT(sprites.markers(copy, "spot"), testing::ElementsAre(Vec2{25, 15}));
    EXPECT_THAT(sprites.markers(spr_quarters, "spot"), testing::ElementsAre(Vec2{5, -5}));
    EXPECT_EQ(sprites.hit_box(spr_lever), (Rect{-10, -10, 110, 10}));

    constexpr Sprite hoop{"spr_hoop"};
    EXPECT_TRUE(sprites.hits(hoop, {40, 0}));
    EXPECT_FALSE(sprites.hits(hoop, {0, 0}));
    EXPECT_FALSE(sprites.hits(hoop, {48, 48}));
}

TEST_F(SpriteMeasures, AFreedSpriteIsSilentlyNothing) {
    OwnedSprite owned = sprites.load("spr/strip.png");
    const Sprite kept = owned;
    owned = sprites.load("spr/strip.png", 2);
    EXPECT_EQ(sprites.owned_count(), 1);
    EXPECT_EQ(sprites.size(kept), Vec2{});
    EXPECT_EQ(kept.name, "spr/strip.png");
    EXPECT_THAT(logged, testing::IsEmpty());

    EXPECT_EQ(sprites.size(owned), (Vec2{20, 20}));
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
    EXPECT_TRUE(shows(easel.paint([&] { easel.painter.sprite(loose, {}, {.scale = uniform(10)}); }),
                      {{5, 5, rgb(0x800000)}}));

    const std::string whole = *easel.package.read("spr/strip.png");
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 1;
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 1), whole.substr(0, 40), flipped, std::string()}) {
        write("spr/strip.png", bytes);
        EXPECT_FALSE(easel.sprites.load("spr/strip.png"));
    }
    write("rig.json", R"({"bones": [)");
    EXPECT_FALSE(easel.sprites.load("rig.json"));
    EXPECT_FALSE(easel.sprites.load("absent.png"));
    EXPECT_EQ(easel.sprites.owned_count(), 1);
}

} // namespace
