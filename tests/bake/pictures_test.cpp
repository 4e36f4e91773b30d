/*
 * Bakes short SVG drawings and compares the catalog entries and decoded pixels with values worked
 * out from the shapes. Most tests go through Baked, which finds a frame in the catalog, decodes
 * its page and answers for the colour at a point in the drawing's own coordinates. A bake
 * therefore has to come before a Baked is made, and a Baked keeps its own pixels afterwards. One
 * test skips the bake and sends a page straight through the encoder and the decoder.
 */
#include "bake/workshop.h"
#include "core/files.h"
#include "pictures/page_file.h"
#include "platform/graphics/lower_density.h"
#include "platform/graphics/page_file.h"

namespace bake {
namespace {

using nlohmann::json;
using Colour = std::array<int, 4>;

// Red, green, blue and alpha, in the byte order of the decoded pixels.
constexpr Colour clear{0, 0, 0, 0}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

/// Reads a baked frame as the game does: through the catalog, from a page.
class Baked {
public:
    // A missing sprite name or frame index throws, because the catalog is read with at().
    Baked(const Workshop& shop, const std::string& name, int index = 0, const std::string& density = "@2")
        : sprite(shop.catalog().at("sprites").at(name)), frame(sprite.at("frames").at(index)) {
        const auto page = shop.root / "out/package" / (frame.at("page").get<std::string>() + "@2.page");
        // The picture arrives in bands, appended in the order given. The height is taken from the
        // whole picture, not from the band, since the rows in at() are worked out against the full
        // page.
        const auto keep = [&](const Band& band) {
            width = band.width;
            height = band.picture_height;
            pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
        };
        // Both densities come from the same @2 file: the argument picks the decoder, not another
        // page.
        EXPECT_TRUE(density == "@2" ? decode_page(read_file(page), keep)
                                    : decode_page_at_lower_density(read_file(page), keep));
    }

    /// The colour at a point from the origin, which may lie up to `beyond` outside the stored area.
    Colour at(double x, double y, double beyond = 0) const {
        const std::vector<double> origin = sprite["origin"], area = frame["area"], uv = frame["uv"];
        // Turns a point measured from the origin into one measured from the stored area's corner.
        // With an origin of 2, 1 the point -1.5, 0 becomes 0.5, 1 before the area's own offset is
        // taken off.
        x += origin[0] - area[0];
        y += origin[1] - area[1];
        // Outside the stored area the answer is clear without looking at the page, where a
        // neighbouring picture might lie. A positive beyond lets the lookup go that far into the
        // border.
        if (x < -beyond || y < -beyond || x >= area[2] + beyond || y >= area[3] + beyond)
            return clear;
        // Interpolates between the frame's uv edges and scales to page pixels, which works at both
        // densities. For points in the border the factor falls below 0 or above 1 and lerp runs on
        // past the edge.
        const int column = int(std::lerp(uv[0], uv[2], x / area[2]) * width);
        const int row = int(std::lerp(uv[1], uv[3], y / area[3]) * height);
        const std::uint8_t* pixel = pixels.data() + 4 * (row * width + column);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    // The order matters: frame is initialised from sprite, and members are initialised as
    // declared.
    const json sprite, frame;

private:
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

TEST(Pictures, FramesShapesAndMarkersFollowTheSource) {
    const Workshop shop;
    shop.draw("a.svg", R"svg(
        <g id="seam" transform="rotate(90)"><circle marker="weld" cx="3"/></g>
        <g sprite="spr_a" transform="translate(-2 -1)" hit="exact">
          <g frame=""><rect width="1" height="2" fill="#f00"/></g>
          <g frame=""><rect x="3" width="1" height="1" fill="#00f"/></g>
          <g frame="empty"/>
          <use href="#seam" x="5" transform="scale(2)"/><circle marker="weld"/>
        </g>)svg");
    shop.bake();
    const Baked first{shop, "spr_a"}, second{shop, "spr_a", 1};
    // Shared by the frames: red covers x 0 to 1 and y 0 to 2, blue x 3 to 4, together 4 by 2. The
    // translation by -2, -1 puts the origin at 2, 1.
    EXPECT_EQ(first.sprite["size"], json::parse("[4, 2]"));
    EXPECT_EQ(first.sprite["origin"], json::parse("[2, 1]"));
    EXPECT_EQ(first.sprite["exact"], json::parse("[0, 1, 2, 2, 3]"));
    // The borrowed weld at 3, 0 is rotated to 0, 3, moved by x="5" to 5, 3, doubled to 10, 6 and
    // translated to 8, 5. The plain one sits at 0, 0 and becomes -2, -1.
    EXPECT_EQ(first.sprite["markers"], json::parse(R"({"weld": [[8, 5], [-2, -1]]})"));
    EXPECT_EQ(first.sprite["frames"].size(), 3u);
    EXPECT_EQ(first.at(-1.5, 0), red);
    // In the source this point is 3.5, 0.5, inside the blue square, which belongs to the second
    // frame only.
    EXPECT_EQ(first.at(1.5, -0.5), clear);
    EXPECT_EQ(second.at(1.5, -0.5), blue);
}

// The pieces lie far out with a gap from 1900 to 2100 between them, and one point within each must
// keep its colour.
TEST(Pictures, APieceFarFromTheOriginIsKept) {
    const Workshop shop;
    shop.draw("a.svg", R"(<g sprite="spr_clouds"><rect x="1800" width="100" height="40" fill="#f00"/>
        <rect x="2100" width="100" height="40" fill="#00f"/></g>)");
    shop.bake();
    const Baked clouds{shop, "spr_clouds"};
    EXPECT_EQ(clouds.at(1850, 20), red);
    EXPECT_EQ(clouds.at(2150, 20), blue);
}

TEST(Pictures, APageIsReadBackExactlyAndADamagedOneNotAtAll) {
    pictures::Image page{700, 300};
    std::vector<std::uint8_t> written, read;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            // Three kinds of content side by side: a ramp across, a ramp down and a product that
            // wraps at 256. At x 401 and y 7 the product gives 401, stored as 145.
            const auto level = std::uint8_t(x < 200 ? x : x < 400 ? y : x * y / 7);
            page.at(x, y) = {.blue = level, .green = 1, .red = 2, .alpha = 255};
            written.insert(written.end(), {2, 1, level, 255});
        }
    const auto keep = [&](const Band& band) {
        read.insert(read.end(), band.pixels.begin(), band.pixels.end());
    };
    const std::string file = pictures::encode_page(page);
    std::string flipped = file;
    // One changed bit in the middle, one missing last byte and an empty file must each be refused.
    flipped[file.size() / 2] ^= 1;
    for (const std::string& damaged : {flipped, file.substr(0, file.size() - 1), std::string()})
        EXPECT_FALSE(decode_page(damaged, keep));
    EXPECT_TRUE(decode_page(file, keep));
    // The damaged files were decoded into the same vector, so equality also shows that no band was
    // handed out before a refusal.
    EXPECT_TRUE(read == written);
}

TEST(Pictures, BothDensitiesArePremultipliedAndTilesHaveNoSeams) {
    const Workshop shop;
    shop.draw("a.svg",
              R"(<g sprite="spr_tile" box="0 0 33.3 21"><rect width="50" height="50" fill="#f00"/></g>
        <rect sprite="spr_mist" width="30" height="30" fill="#fff" opacity=".2"/>
        <rect sprite="spr_road" width="3000" height="9" fill="#00f"/>)");
    shop.bake();
    for (const char* density : {"", "@2"}) {
        const Baked tile{shop, "spr_tile", 0, density}, mist{shop, "spr_mist", 0, density};
        // The box ends at 33.3, part way through a pixel, and the points lie up to a unit outside
        // it. They must still be red, or tiles laid side by side would show a pale line where
        // edges are blended.
        EXPECT_EQ(tile.at(-0.7, -0.7, 1), red);
        EXPECT_EQ(tile.at(34, 21.7, 1), red);
        EXPECT_TRUE(tile.frame.value("opaque", false));
        // White at an opacity of .2 gives 255 * 0.2 = 51 in the colour channels as well as in
        // alpha, because the colours are premultiplied.
        EXPECT_EQ(mist.at(15, 15), (Colour{51, 51, 51, 51}));
        // Unlike the tile, this picture has a real edge, so its border stays clear instead of
        // repeating the colour.
        EXPECT_EQ(mist.at(-0.9, 15, 1), clear);
        EXPECT_FALSE(mist.frame.value("opaque", false));
        // Close to the far end of a 3000 wide picture, where a wrong scale or a cut would show
        // first.
        EXPECT_EQ(Baked(shop, "spr_road", 0, density).at(2990, 4), blue);
    }
}

// Both drawings define a class coat and an id paint, in blue and in red. Borrowing must not let
// one definition replace the other.
TEST(Pictures, BorrowedPiecesKeepTheirOwnIdsAndStylesAndRest) {
    const Workshop shop;
    shop.draw("other/b.svg", R"svg(<style>.coat{fill:url(#paint)}</style>
        <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
        <g id="toy">
          <g slot="face"><g attachment="a"><rect class="coat" width="9" height="9"/></g>
                         <g attachment="b"><rect width="9" height="9"/></g></g>
          <g slot="hat" show="none"><rect width="9" height="9"/></g>
          <g slot="flash" alpha="0"><rect width="9" height="9"/></g>
          <g slot="door"><g skin="old"><rect width="9" height="9"/></g></g>
        </g>)svg");
    shop.draw("a.svg", R"svg(<style>.coat{fill:url(#paint)}</style>
        <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <g sprite="spr_a"><use href="other/b.svg#toy"/><rect class="coat" x="10" width="9" height="9"/></g>)svg");
    shop.bake();
    // The unfilled rectangles are black by SVG's default and cover this same point. Blue therefore
    // also shows that attachment b, the hidden hat, the transparent flash and the door's skin are
    // not drawn.
    EXPECT_EQ(Baked(shop, "spr_a").at(5, 5), blue);
    EXPECT_EQ(Baked(shop, "spr_a").at(15, 5), red);
}

TEST(Pictures, DerivedPicturesFollowTheShape) {
    const struct {
        std::string recipe;
        Colour inside, beside;
    } cases[] = {
        {"silhouette #0f0", green, clear}, {"outline #0f0 4", clear, green}, {"rim #0f0 4", red, green}};
    const Workshop shop;
    // Each call overwrites the same drawing, so one workshop serves all recipes. The result holds
    // decoded pixels and is not affected by the next bake.
    const auto derived = [&](const std::string& recipe) {
        shop.draw("a.svg", "<g sprite='spr_a' fill='#f00'><circle r='10' transform='scale(2)' derive='" +
                               recipe + "'/></g>");
        shop.bake();
        return Baked{shop, "spr_a"};
    };
    for (const auto& [recipe, inside, beside] : cases) {
        const Baked picture = derived(recipe);
        EXPECT_EQ(picture.at(18, 0), inside) << recipe;
        EXPECT_EQ(picture.at(16, 16), beside) << recipe;
        EXPECT_EQ(picture.at(18, 18), clear) << recipe;
    }
    const Baked glow = derived("glow #0f0 12");
    // Measured 3 and 10 units outside the edge, within the glow's 12: it must fade outwards yet
    // still be visible at the second point.
    EXPECT_GT(glow.at(23, 0)[3], glow.at(30, 0)[3]);
    EXPECT_GT(glow.at(30, 0)[3], 0);
}

TEST(Pictures, FragmentsAtTheirOffsetsMakeTheWhole) {
    const Workshop shop;
    shop.draw("a.svg",
              R"(<rect sprite="spr_wall" pieces="5" x="10" y="-60" width="90" height="60" fill="#f00"/>)");
    shop.bake();
    const std::string header = shop.outputs()["generated/assets/content.h"];
    // For each sampled point of the wall, how many pieces are fully opaque there.
    std::map<std::pair<int, int>, int> layers;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "spr_wall_piece_" + std::to_string(i);
        double left = 0, top = 0;
        // Reads a piece's offset from the generated header, starting just after its name. Both
        // numbers must be found, or the samples below would be taken in the wrong place.
        ASSERT_EQ(
            std::sscanf(&header.at(header.find("{" + name) + name.size() + 1), ", {%lf, %lf}", &left, &top),
            2);
        const Baked piece{shop, name};
        // Samples every second unit inside the wall, 45 by 30 points. The added 0.25 keeps them
        // off whole coordinates, and subtracting the offset moves them into the piece's own
        // coordinates.
        for (int y = -59; y < 0; y += 2)
            for (int x = 11; x < 100; x += 2)
                layers[{x, y}] += piece.at(x + 0.25 - left, y + 0.25 - top)[3] == 255;
    }
    const auto covered = [&](int times) {
        return std::ranges::count_if(layers, [&](auto cell) { return cell.second == times; });
    };
    // No point may be left open. A point no piece covers still has its entry, since adding 0
    // creates it.
    EXPECT_EQ(covered(0), 0);
    // Overlaps along the cracks are tolerated but must stay thin: of 1350 points, at least 1283
    // belong to exactly one piece.
    EXPECT_GT(covered(1), std::ssize(layers) * 0.95);
}

} // namespace
} // namespace bake
