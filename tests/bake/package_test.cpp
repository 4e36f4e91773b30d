/*
 * Bakes a handful of small sources in a Workshop and checks what the package builder writes, what
 * it rebuilds and what it refuses. The tests share one pattern: fill a workshop, bake, keep the
 * outputs, change something, bake again and compare. The labels returned by bake tell which work
 * was really done, while the outputs tell whether the result is right, so both are needed. The
 * last test exercises the Cache by itself.
 */
#include "bake/workshop.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Labels = std::vector<std::string>;

// The sources depend on each other on purpose: the ball draws a kit part that is styled red, while
// the brick uses only blue. A change of red therefore reaches the ball alone. Other tests rely on
// these names and on the number of jobs.
void fill(const Workshop& shop) {
    shop.draw("kit/palette.svg", "<style>.red{fill:#f00} .blue{fill:#00f}</style>");
    shop.draw("kit/parts.svg", R"(<circle id="ball" r="9" class="red"/>)");
    shop.draw("toys/ball.svg",
              R"(<g sprite="spr_ball" pieces="3"><use href="#ball" derive="rim #fff 2"/></g>)");
    shop.draw("toys/brick.svg", R"(<rect sprite="spr_brick" width="8" height="4" class="blue"/>)");
    shop.write("toys/hop.curves", "curve crv_hop  # up and down\n  y 0:0 0.4:-1.5 out 1:0\n");
    shop.write("toys/prices.json", "[1, 2]");
}

// For each bad source, the complaint must contain the expected text and the earlier outputs must
// stay as they were.
TEST(Package, BadInputIsPlacedAndChangesNothing) {
    const std::string dot = R"(<circle r="4"/>)";
    const struct {
        // The line numbers for drawings count one line ahead of the text given here, so a fault in
        // its first line is expected at a.svg:2. Curves and JSON count from the text itself.
        std::string file, text, complaint;
    } cases[] = {
        {"a.svg", "<g>\n<path d=/></g>", "a.svg:3: "},
        {"a.svg", R"(<g sprite="spr_a"/>)", "a.svg:2: spr_a: the picture is empty"},
        {"a.svg", R"(<g sprite="spr_a" box="50 50 9 9">)" + dot + "</g>",
         "a.svg:2: spr_a: the picture is empty"},
        {"a.svg", R"(<g sprite="spr_a"><g frame="">)" + dot + R"(</g><g frame=""/></g>)", "frame 1 is empty"},
        {"a.svg", "<g sprite='spr_a'>\n<use href='#bal'/></g>", "a.svg:3: neither this file nor the kit"},
        {"a.svg", "<circle sprite='spr_a' r='4' fill='url(#sky)'/>",
         "a.svg:2: neither this file nor the kit"},
        {"a.svg", "<g sprite='spr_a' id='a'><use href='#a'/></g>", "a.svg:2: this drawing contains itself"},
        {"a.svg", "<circle sprite='spr_a' r='4' box='0 0 9'/>", "a.svg:2: expected \"x y width height\""},
        {"a.svg", "<circle sprite='spr_a' r='4' transform='turn(3)'/>",
         "a.svg:2: \"turn(3)\" is not a transform"},
        {"a.svg", "<circle sprite='spr_a' r='4' derive='glow #fff'/>", "a.svg:2: derive takes"},
        {"a.svg", "<circle sprite='spr-a' r='4'/>", "a.svg:2: \"spr-a\" cannot be the name"},
        {"a.svg", "<circle sprite='spr_ball' r='4'/>", "\"spr_ball\" is already used in a.svg"},
        {"a.svg", "<circle sprite='spr/../../a.png' r='4'/>", "outside the package"},
        {"a.curves", "curve crv_a\n  x 0:0 1:1 wobbly", "a.curves:2: expected at:value or an ease"},
        {"a.curves", "curve crv_a\n  x 1:0 0:1", "a.curves:2: the key \"0:1\" is out of order"},
        {"a.json", "[1,\n2,,]", "a.json:2: syntax error"},
        {"text/a.json", "[\"Ğł Ёж پیش\",\n\"中\"]", "text/a.json:2: the fonts have no glyph for \"中\""},
    };
    const Workshop shop;
    fill(shop);
    shop.bake();
    const auto before = shop.outputs();
    // Leaves a valid change waiting. If a failing bake wrote its good parts first, the new prices
    // would appear in the outputs and the comparison below would fail.
    shop.write("toys/prices.json", "[3]");
    for (const auto& [file, text, expected] : cases) {
        file.ends_with(".svg") ? shop.draw(file, text) : shop.write(file, text);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, expected, shop.complaint());
        EXPECT_TRUE(shop.outputs() == before) << text;
        // Without this the next case would fail on the previous bad file too, and its complaint
        // could be the wrong one.
        fs::remove(shop.root / "content" / file);
    }
}

TEST(Package, OnlyWhatAChangeReachesIsBakedAgain) {
    const Workshop shop;
    fill(shop);
    EXPECT_EQ(shop.bake().size(), 5u);
    const fs::path header = shop.root / "out/generated/assets/toys.h";
    // An hour back, so that a rewrite shows in the time stamp however coarse the file system's
    // clock is.
    const auto long_ago = fs::last_write_time(header) - std::chrono::hours{1};
    fs::last_write_time(header, long_ago);
    EXPECT_EQ(shop.bake(), Labels{});

    // Both kit files change as text, but the ball's shape and the red and blue rules do not.
    // Moving the circle down a line, or adding an unused id or rule, must cost no work.
    shop.draw("kit/parts.svg", "<path id='new'/>\n<circle id='ball' r='9' class='red'/>");
    shop.draw("kit/palette.svg", "<style>.red{fill:#f00} .blue{fill:#00f} .green{fill:#0f0}</style>");
    EXPECT_EQ(shop.bake(), Labels{});

    const auto before = shop.outputs();
    shop.draw("kit/palette.svg", "<style>.red{fill:#e11} .blue{fill:#00f}</style>");
    EXPECT_EQ(shop.bake(), Labels{"toys/ball.svg"});
    EXPECT_FALSE(shop.outputs() == before);
    // New pixels leave the generated header's contents alone, so it must not be written again; its
    // old stamp proves that.
    EXPECT_EQ(fs::last_write_time(header), long_ago);

    // Back to the first colours: the earlier results are still in the cache, so the outputs return
    // with no job run.
    shop.draw("kit/palette.svg", "<style>.red{fill:#f00} .blue{fill:#00f}</style>");
    EXPECT_EQ(shop.bake(), Labels{});
    EXPECT_TRUE(shop.outputs() == before);
}

TEST(Package, StaleOutputsLeaveAndLostOnesReturn) {
    const Workshop shop;
    fill(shop);
    shop.bake();
    const auto before = shop.outputs();
    // This sprite is named by a path. It gets a page at that path in the package and the constant
    // cone_png in the header.
    shop.draw("yard/cone.svg", "<circle sprite='spr/cone.png' r='4'/>");
    shop.bake();
    EXPECT_TRUE(shop.outputs().contains("package/spr/cone@2.page"));
    EXPECT_PRED_FORMAT2(testing::IsSubstring, R"(cone_png = "spr/cone.png")",
                        shop.outputs()["generated/assets/yard.h"]);

    fs::remove(shop.root / "content/yard/cone.svg");
    shop.bake();
    EXPECT_TRUE(shop.outputs() == before);

    // A lost page alone could be restored from the cache. With the cache files cut to half as
    // well, the bake has to notice the damage and produce the results anew.
    fs::remove(shop.root / "out/package/pages/toys/ball_0@2.page");
    for (const auto& entry : fs::directory_iterator{shop.root / "cache"})
        fs::resize_file(entry, entry.file_size() / 2);
    shop.bake();
    EXPECT_TRUE(shop.outputs() == before);
}

// Two workshops are filled and baked separately, so anything taken from the clock, the folder or
// an unstable order would show as a difference.
TEST(Package, TwoColdBakesGiveTheSameBytes) {
    const Workshop one, other;
    for (const Workshop* shop : {&one, &other}) {
        fill(*shop);
        shop->bake();
    }
    EXPECT_TRUE(one.outputs() == other.outputs());
    // The source key 0.4:-1.5 out keeps its named ease, while 1:0 names none and becomes
    // Ease::smooth.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "{0.4, -1.5, Ease::out}, {1, 0, Ease::smooth}",
                        one.outputs()["generated/assets/toys.h"]);
}

TEST(Cache, TrimmingKeepsWhatWasUsedLast) {
    const Workshop shop;
    const Cache cache{shop.root};
    // A job whose only file is 1000 equal letters, so the letter alone makes the keys differ.
    const auto job = [](char letter) { return finished_job("", {{{"file", std::string(1000, letter)}}}); };
    for (const char letter : {'a', 'b', 'c'}) {
        cache.result_of(job(letter));
        // Subtracting from 'z' ages the entries by 25, 24 and 23 hours for a, b and c, making a
        // the oldest for now.
        fs::last_write_time(shop.root / job(letter).key.text(),
                            fs::file_time_type::clock::now() - std::chrono::hours{'z' - letter});
    }
    // Asking for a again marks it as used just now, which leaves b as the oldest.
    cache.result_of(job('a'));
    // Three results of 1000 bytes or more do not fit into 2500, but two do. One has to go, and it
    // must be b.
    cache.trim(2500);
    for (const char letter : {'a', 'b', 'c'})
        EXPECT_EQ(cache.find(job(letter).key, Cache::Files::names_only).has_value(), letter != 'b');
}

} // namespace
} // namespace bake
