/*
 * Paints chosen sprites, rigs or parts of SVG files as labelled tiles on one PNG. The command line
 * picks the subjects, parallel tasks paint them into tiles, arrange gives the tiles their corners,
 * and a Sheet draws them one after another. Faults in the drawings are gathered on the way and
 * thrown at the end, after a sheet of what did work has been written. A bad option stops the run
 * before anything is written.
 */
#include "pictures/sheet.h"

#include "core/files.h"
#include "core/parallel.h"
#include "pictures/fragments.h"

#include <cairo.h>
#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace bake {
namespace {

using namespace pictures;

// In pixels of the sheet, whatever the scale. letter_width is an estimate that stands in for
// measuring the label.
constexpr double gap = 12, label_height = 16, letter_width = 6.6;
constexpr int longest_side = 4096;
// Stands in for a file position in errors about the options.
const Place command_line{"preview"};

struct Subject {
    // The element is only a handle into a document held elsewhere, which must outlive the subject.
    std::string name;
    pugi::xml_node element;
};

/// One frame on the sheet.
struct Tile {
    std::string label;
    Picture picture;
    // Where the top left of the picture's box goes, just under the label; set by arrange.
    Point corner;
};

bool matches(const std::string& name, const std::string& patterns) {
    std::istringstream list{patterns};
    for (std::string pattern; std::getline(list, pattern, ',');)
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            return true;
    return false;
}

/// A file's sprites and rigs; or its pieces with an id, if it has neither or they are asked for.
std::vector<Subject> subjects_in(pugi::xml_node svg, const Arguments& arguments) {
    const std::string only = arguments.get("only", "*");
    std::vector<Subject> subjects;
    const auto add = [&](const char* query) {
        pugi::xpath_node_set found = svg.select_nodes(query);
        found.sort();
        // The queries find attributes, so the parent is the element that bears the name.
        for (const pugi::xpath_node& name : found)
            if (matches(name.attribute().value(), only))
                subjects.push_back({name.attribute().value(), name.parent()});
    };
    if (!arguments.has("ids"))
        add(".//@sprite | .//@rig");
    // Also reached when --only matched no sprite or rig. With --only, ids are sought at any depth;
    // without it, only among the root's children and those of its defs, which keeps small parts
    // off the sheet.
    if (subjects.empty())
        add(arguments.has("only") ? ".//*[self::g or self::use or self::path]/@id"
                                  : "(* | defs/*)[self::g or self::use or self::path or self::ellipse or "
                                    "self::circle or self::rect]/@id");
    return subjects;
}

/// The pieces of a picture, drawn a little apart.
Picture exploded(const Picture& whole, const std::vector<Fragment>& fragments) {
    // Offsets grow but pieces keep their size, which opens gaps: a piece 40 units from the origin
    // moves to 50.
    constexpr double spread = 1.25;
    Picture picture{whole.name};
    for (const auto& [piece, offset] : fragments) {
        Picture::Frame& frame = picture.frames.emplace_back(piece.frames.front());
        frame.area.x += offset.x * spread;
        frame.area.y += offset.y * spread;
        picture.hit = picture.box = picture.box.joined(frame.area);
    }
    return picture;
}

std::vector<Tile> tiles_of(const Subject& subject, const Drawings& drawings, double scale) {
    Design design = read_design(subject.element, subject.name, drawings);
    // A rig or a part with an id has no frames of its own to paint, so its resting pose becomes
    // the single frame. Without a box, paint measures the bounds.
    if (!subject.element.attribute("sprite")) {
        FlatDrawing resting = flatten_at_rest(subject.element, drawings);
        design.frames = {{std::move(resting.svg)}};
        design.markers = std::move(resting.markers);
        design.box.reset();
    }
    // paint multiplies the scale by the detail, so this holds the density to twice the design's
    // own: detail 1 at scale 4 becomes 0.5, which paints 2 pixels per unit, and drawing on the
    // sheet enlarges them.
    design.detail = std::min(1.0, design.detail * 2 / scale);
    Picture picture = paint(design, scale, longest_side);
    if (const auto box = subject.element.attribute("box"); box && !design.box)
        picture.box = picture.box.joined(picture.hit = parse_box(box.value(), design.place));

    std::vector<Tile> tiles;
    for (const Picture::Frame& frame : picture.frames) {
        const std::string label =
            tiles.empty() ? fmt::format("{} {:g}x{:g}", picture.name, picture.box.width, picture.box.height)
                          : std::to_string(tiles.size());
        // The frames keep the whole picture's box, so they sit alike in their tiles.
        tiles.push_back({label, {picture.name, picture.box, picture.hit, {frame}, picture.markers}});
    }
    if (design.pieces > 0)
        tiles.push_back({"pieces", exploded(picture, cut_into_fragments(picture, design))});
    return tiles;
}

/// Sets the tiles in rows, and returns the size of the sheet.
Point arrange(std::vector<Tile>& tiles, double scale, double row_width) {
    Point pen{gap, gap}, size{gap, gap};
    for (Tile& tile : tiles) {
        const Box& box = tile.picture.box;
        // The wider of picture and label counts: 100 units at scale 1 under an eight-letter label
        // of 52.8 pixels take 112 with the gap.
        const double width = std::ceil(std::max(box.width * scale, tile.label.size() * letter_width)) + gap;
        // The first tile of a row is placed even if it is wider than the row, or an empty row
        // would come before it.
        if (pen.x > gap && pen.x + width > row_width)
            pen = {gap, size.y};
        tile.corner = {pen.x, pen.y + label_height};
        pen.x += width;
        // The height follows the tallest tile so far, and so gives the next row its top.
        size = {std::max(size.x, pen.x),
                std::max(size.y, tile.corner.y + std::ceil(box.height * scale) + gap)};
    }
    return size;
}

// The surface borrows the pixels, so the image must outlive it and must not reallocate them.
cairo_surface_t* surface_over(Image& image) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                               CAIRO_FORMAT_ARGB32, image.width, image.height,
                                               image.width * 4);
}

// Owns the pixels of the sheet and the Cairo objects that draw on them. For each tile, draw comes
// before mark and dot, which use the origin it sets.
class Sheet {
public:
    // A dark background turns the labels white; its green channel alone decides.
    Sheet(Point size, double scale, Pixel background)
        : image(int(size.x), int(size.y)), scale(scale), dark(background.green < 110),
          surface(surface_over(image)), pen(cairo_create(surface)) {
        std::ranges::fill(image.pixels, background);
        cairo_select_font_face(pen, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(pen, 11);
        cairo_set_line_width(pen, 1);
    }
    // A copy's surface would still draw on the first sheet's pixels, and both would release it.
    Sheet(const Sheet&) = delete;
    // Members are destroyed after this body, so the image is still there when Cairo lets go of it.
    ~Sheet() {
        cairo_destroy(pen);
        cairo_surface_destroy(surface);
    }

    void draw(Tile& tile) {
        // Where the scene's origin falls on the sheet: a box that starts at -20, with scale 2 and
        // its corner at 100, puts it at 140.
        origin = {tile.corner.x - tile.picture.box.x * scale, tile.corner.y - tile.picture.box.y * scale};
        for (Picture::Frame& frame : tile.picture.frames)
            if (!frame.area.empty())
                draw(frame);
        const double tone = dark ? 1 : 0.1;
        cairo_set_source_rgb(pen, tone, tone, tone);
        cairo_move_to(pen, tile.corner.x, tile.corner.y - 5);
        cairo_show_text(pen, tile.label.c_str());
    }

    /// The marks of the tile drawn last.
    void mark(const Picture& picture) {
        // Later marks cover earlier ones, so where hit and box are the same only the box's blue is
        // seen.
        cairo_set_source_rgb(pen, 0, 0.6, 0.2);
        outline(picture.hit);
        cairo_set_source_rgb(pen, 0.1, 0.3, 1);
        outline(picture.box);
        cairo_set_source_rgb(pen, 1, 0, 0);
        // Boxes without height or width come out as lines. Dividing by the scale keeps the cross
        // 16 pixels wide at any scale.
        outline({-8 / scale, 0, 16 / scale, 0});
        outline({0, -8 / scale, 0, 16 / scale});
        for (const auto& [name, points] : picture.markers)
            for (std::size_t i = 0; i < points.size(); ++i)
                dot(points[i], i == 0 ? name : std::to_string(i));
    }

    void dot(Point point, const std::string& label) {
        const Point at = on_sheet(point);
        // Drawing a label leaves a current point behind, and the arc would be joined to it by a
        // line.
        cairo_new_path(pen);
        cairo_arc(pen, at.x, at.y, 3.5, 0, 2 * std::numbers::pi);
        cairo_move_to(pen, at.x + 6, at.y - 3);
        cairo_text_path(pen, label.c_str());
        // A broad white stroke goes under the fill, so that dot and label can be read on any
        // colour. The path is preserved for the fill, and the line width goes back to 1 for the
        // outlines.
        cairo_set_source_rgb(pen, 1, 1, 1);
        cairo_set_line_width(pen, 3);
        cairo_stroke_preserve(pen);
        cairo_set_line_width(pen, 1);
        cairo_set_source_rgb(pen, 0.8, 0, 0.7);
        cairo_fill(pen);
    }

    // PNG stores colours that are not premultiplied.
    std::string png() const { return encode_png(image, Alpha::straight); }

private:
    Point on_sheet(Point point) const { return {origin.x + point.x * scale, origin.y + point.y * scale}; }

    void draw(Picture::Frame& frame) {
        const Point at = on_sheet({frame.area.x, frame.area.y});
        cairo_surface_t* source = surface_over(frame.image);
        // The translation and scale are for this frame alone; the restore brings back plain sheet
        // pixels.
        cairo_save(pen);
        cairo_translate(pen, at.x, at.y);
        // From image pixels to sheet pixels: 30 units at scale 2 from an image 120 pixels wide
        // give 0.5. An empty frame would divide by zero, so the caller skips it.
        cairo_scale(pen, frame.area.width * scale / frame.image.width,
                    frame.area.height * scale / frame.image.height);
        cairo_set_source_surface(pen, source, 0, 0);
        cairo_paint(pen);
        cairo_restore(pen);
        cairo_surface_destroy(source);
    }

    void outline(const Box& box) {
        const Point at = on_sheet({box.x, box.y});
        // The half puts a line one pixel wide on the middle of a pixel, where it stays sharp
        // instead of smearing over two.
        cairo_rectangle(pen, std::floor(at.x) + 0.5, std::floor(at.y) + 0.5, std::round(box.width * scale),
                        std::round(box.height * scale));
        cairo_stroke(pen);
    }

    // The order of these members matters: the surface is made over the image, and the pen on the
    // surface.
    Image image;
    double scale;
    bool dark;
    cairo_surface_t* surface;
    cairo_t* pen;
    Point origin;
};

void write_sheet(std::vector<Tile>& tiles, double scale, const Arguments& arguments) {
    // Comes first, because it sets the corners that drawing reads as well as the size of the
    // sheet.
    const Point size = arrange(tiles, scale, parse_number(arguments.get("width", "1600"), command_line));
    // A Cairo image surface can be no more than 32767 pixels high.
    if (size.y > 32000)
        throw Error(command_line, "the sheet would be too tall; lower --scale or choose with --only");
    const std::vector<double> points = parse_numbers(arguments.get("points"), command_line);
    Sheet sheet{size, scale, parse_colour(arguments.get("background", "#cfdde8"), command_line)};
    for (Tile& tile : tiles) {
        sheet.draw(tile);
        if (arguments.has("marks"))
            sheet.mark(tile.picture);
        // Numbers are taken in pairs and an odd one at the end is ignored: "1 2 3 4" gives dots 0
        // and 1, in the units of whichever picture they lie on.
        for (std::size_t i = 0; i + 1 < points.size(); i += 2)
            sheet.dot({points[i], points[i + 1]}, std::to_string(i / 2));
    }
    write_file(arguments.words.back(), sheet.png());
}

} // namespace

void preview_sheet(const Content& content, const Arguments& arguments) {
    const std::set<std::string> known{"scale", "only", "ids", "marks", "points", "background", "width"};
    for (const auto& [option, value] : arguments.options)
        if (!known.contains(option))
            throw Error(command_line, "there is no option --" + option);
    const double scale = parse_number(arguments.get("scale", "1"), command_line);
    // The last word is the file to write, and the words before it choose the sources. At least one
    // word must be there.
    if (scale <= 0 || !arguments.words.back().ends_with(".png"))
        throw Error(command_line, "needs a scale above 0, and a .png to write");

    const Drawings drawings{content};
    std::string faults;
    std::vector<Subject> subjects;
    for (const std::string& path : std::span{arguments.words}.first(arguments.words.size() - 1)) {
        const std::string chosen = content.name_of(path);
        for (const std::string& file : content.files(".svg"))
            try {
                // An empty name chooses every file. The slash keeps a folder "a" from also taking
                // "ab.svg".
                if (chosen.empty() || file == chosen || file.starts_with(chosen + "/"))
                    std::ranges::move(subjects_in(drawings.root(file), arguments),
                                      std::back_inserter(subjects));
            } catch (const Error& error) {
                // Caught file by file, so a broken one does not keep the others off the sheet.
                faults += fmt::format("{}\n", error.what());
            }
    }

    // A slot per subject keeps the tiles in the order in which they were chosen. One that fails
    // leaves its slot empty.
    std::vector<std::vector<Tile>> painted(subjects.size());
    try {
        in_parallel(subjects.size(),
                    [&](std::size_t i) { painted[i] = tiles_of(subjects[i], drawings, scale); });
    } catch (const std::runtime_error& error) {
        faults += error.what();
    }
    std::vector<Tile> tiles;
    for (std::vector<Tile>& some : painted)
        std::ranges::move(some, std::back_inserter(tiles));
    if (!tiles.empty())
        write_sheet(tiles, scale, arguments);
    // Faults still make the run fail, even though a sheet may have been written.
    if (!faults.empty() || tiles.empty())
        throw std::runtime_error(faults.empty() ? "there is nothing to show" : faults);
}

} // namespace bake
