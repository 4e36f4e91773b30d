/*
 * Paints designs into pictures, packs every frame of them onto atlas pages, and writes the catalog
 * entries, constants and page files that refer to the result. Both public functions build the same
 * kind of job and differ in the function that names its pages, which also decides how the atlas is
 * told to treat large images. A job's key is made up front from its inputs, while the painting
 * waits until the job's function runs. Within a bake, pictures, images and atlas spots share one
 * order, and the catalog is filled before the pages are added.
 */
#include "pictures/sprites.h"

#include "core/parallel.h"
#include "pictures/atlas.h"
#include "pictures/fragments.h"
#include "pictures/page_file.h"

#include <fmt/format.h>

#include <cmath>

namespace bake::pictures {
namespace {

// Goes into each job's key, so a new value gives new keys even when the designs are unchanged.
constexpr int version = CODE_DIGEST;
constexpr double pixels_per_unit = 2;

using PageNamer = std::function<std::string(std::size_t)>;

// One design's results. The fragments are empty for a design that is not cut up.
struct Painted {
    Picture whole;
    std::vector<Fragment> fragments;
};

// Rounds to the given precision, so 1.23456 becomes 1.235 by default. Adding 0.0 turns a negative
// zero into a plain one: -0.0001 rounds to -0.0, which would otherwise be printed as "-0".
std::string listed(std::initializer_list<double> numbers, double precision = 1e3) {
    std::vector<double> rounded;
    for (const double number : numbers)
        rounded.push_back(std::round(number * precision) / precision + 0.0);
    return fmt::format("{}", fmt::join(rounded, ", "));
}

// The area is a corner and a size, measured from the corner of the picture's box, while uv is
// written as two opposite corners. With a box at x = -10, an area at x = -4 is written as 6. The
// uv numbers keep seven decimals, since three would be too coarse for them.
std::string frame_json(const Picture::Frame& frame, const Box& box, const std::string& page, const Box& uv) {
    const Box& area = frame.area;
    return fmt::format(R"({{"page": "{}", "area": [{}], "uv": [{}]{}}})", page,
                       listed({area.x - box.x, area.y - box.y, area.width, area.height}),
                       listed({uv.x, uv.y, uv.right(), uv.bottom()}, 1e7),
                       frame.image.opaque() ? R"(, "opaque": true)" : "");
}

// Points are written as they stand, not shifted by the box as the hit area is; a reader can add
// the sprite's "origin" to bring them into the same frame. The {:?} format quotes and escapes the
// name.
std::string markers_json(const Markers& markers) {
    std::vector<std::string> entries;
    for (const auto& [name, points] : markers) {
        std::vector<std::string> pairs;
        for (const Point point : points)
            pairs.push_back(fmt::format("[{}]", listed({point.x, point.y})));
        entries.push_back(fmt::format("{:?}: [{}]", name, fmt::join(pairs, ", ")));
    }
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

// Positions count from the box's corner. A box at (-10, -20) gives the origin (10, 20), and a hit
// area that starts at x = -5 is written as starting at 5. The optional "exact" part brings its own
// trailing comma, so the JSON stays valid without it.
std::string sprite_json(const Picture& picture, bool exact, const std::vector<std::string>& frames) {
    const Box &box = picture.box, &hit = picture.hit;
    return fmt::format(R"({{"size": [{}], "origin": [{}], "hit": [{}], {}"markers": {}, "frames": [{}]}})",
                       listed({box.width, box.height}), listed({-box.x, -box.y}),
                       listed({hit.x - box.x, hit.y - box.y, hit.right() - box.x, hit.bottom() - box.y}),
                       exact ? fmt::format(R"("exact": [{}], )", fmt::join(exact_shape(picture), ",")) : "",
                       markers_json(picture.markers), fmt::join(frames, ", "));
}

void add_constants(Output& output, const Place& place, const Painted& sprite) {
    const std::string& name = sprite.whole.name;
    const bool is_file = name.starts_with("spr/") && name.ends_with(".png");
    // A name with a slash gets no constant, nor do its pieces, unless it has the form
    // "spr/....png".
    if (name.find('/') != name.npos && !is_file)
        return;
    output.constants.push_back(picture_constant(place, name));
    // Besides being pointless, an empty list would leave std::array with nothing to deduce its
    // type from.
    if (sprite.fragments.empty())
        return;
    std::string rows;
    // The rows below use the pieces' names as C++ identifiers, so each piece needs its own
    // constant as well.
    for (const auto& [piece, offset] : sprite.fragments) {
        output.constants.push_back(asset_constant(place, "Sprite", piece.name));
        rows += fmt::format("    Fragment{{{}, {{{}}}, {{{}}}}},\n", piece.name, listed({offset.x, offset.y}),
                            listed({piece.box.width, piece.box.height}));
    }
    output.constants.push_back({header_of(place.file), name + "_pieces",
                                fmt::format("inline constexpr std::array {}_pieces{{\n{}}};", name, rows),
                                place.file});
}

// Each page has two slots in the list: index 4 is page 2 at full density, and index 5 is the same
// page as a lower density PNG, left blank unless the name starts with "spr/".
void add_pages(Output& output, const Atlas& atlas, const PageNamer& page_name) {
    // The game makes a page's normal density as it reads it, save for the pictures that it asks for by
    // their file's name.
    std::vector<std::pair<std::string, std::string>> files(atlas.pages.size() * 2);
    // The list has its full size beforehand and each call writes just its own slot, so the calls
    // need no lock.
    in_parallel(files.size(), [&](std::size_t i) {
        const std::string name = page_name(i / 2);
        const Image& page = atlas.pages[i / 2];
        if (i % 2 == 0)
            files[i] = {name + "@2.page", encode_page(with_rounded_edges(page))};
        else if (name.starts_with("spr/"))
            files[i] = {name + ".png",
                        encode_png(with_rounded_edges(at_lower_density(page)), Alpha::premultiplied)};
    });
    // Blank slots are skipped. An insert fails when two pages have the same name, as happens when
    // a lone sprite, whose namer ignores the page number, spills onto a second page. The error
    // takes its place from the first catalog entry, so the catalog must be filled by now.
    for (auto& file : files)
        if (!file.first.empty() && !output.files.insert(std::move(file)).second)
            throw Error({output.catalog.front().source}, page_name(0) + " does not fit on one page");
}

Output bake_sprites(const std::string& file, const std::vector<Design>& designs, const PageNamer& page_name) {
    std::vector<Painted> painted(designs.size());
    in_parallel(designs.size(), [&](std::size_t i) {
        painted[i].whole = paint(designs[i], pixels_per_unit, Atlas::longest_image_side);
        painted[i].fragments = cut_into_fragments(painted[i].whole, designs[i]);
    });

    Output output;
    // These point into `painted` and `designs`, neither of which may be resized from here on.
    std::vector<std::pair<const Picture*, const Design*>> pictures;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        add_constants(output, {file, designs[i].place.line}, painted[i]);
        pictures.emplace_back(&painted[i].whole, &designs[i]);
        for (const Fragment& fragment : painted[i].fragments)
            pictures.emplace_back(&fragment.picture, &designs[i]);
    }
    // Flattened in the order of `pictures`, then of frames. The loop that writes the catalog walks
    // the spots in the same order, so the two loops must change together.
    std::vector<const Image*> images;
    for (const auto& [picture, design] : pictures)
        for (const Picture::Frame& frame : picture->frames)
            images.push_back(&frame.image);

    // A namer that gives pages 0 and 1 the same name has room for a single page.
    const bool is_one_file = page_name(0) == page_name(1);
    const Atlas atlas{images, is_one_file ? Atlas::Large::shared : Atlas::Large::apart};
    auto spot = atlas.spots.begin();
    for (const auto& [picture, design] : pictures) {
        std::vector<std::string> frames;
        for (const Picture::Frame& frame : picture->frames) {
            frames.push_back(frame_json(frame, picture->box, page_name(spot->page), spot->uv));
            ++spot;
        }
        output.catalog.push_back(
            {"sprites", picture->name, sprite_json(*picture, design->exact, frames), file});
    }
    add_pages(output, atlas, page_name);
    return output;
}

// The page namer cannot be put in a key, so its name for page 0 stands in for it. The key must be
// complete before the designs are moved into the job's function.
Job sprites_job(const std::string& label, const std::string& file, std::vector<Design> designs,
                PageNamer page_name) {
    Key key{"sprites", version};
    key.add(file).add(page_name(0));
    for (const Design& design : designs)
        design.add_to(key);
    return {label, key, [=, designs = std::move(designs)] { return bake_sprites(file, designs, page_name); }};
}

// Without a dot, rfind gives npos and the whole name is kept.
std::string without_extension(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

} // namespace

// Page 1 of "a/b.svg" is named "pages/a/b_1". The namer holds its own copy of the file's name
// because it outlives this call.
Job atlas_job(const std::string& file, std::vector<Design> designs) {
    return sprites_job(file, file, std::move(designs), [file](std::size_t page) {
        return fmt::format("pages/{}_{}", without_extension(file), page);
    });
}

Job lone_sprite_job(const std::string& file, Design design) {
    // Copied first, because the design is moved away in the call below.
    const std::string name = design.name;
    return sprites_job(name, file, {std::move(design)},
                       [name](std::size_t) { return without_extension(name); });
}

} // namespace bake::pictures
