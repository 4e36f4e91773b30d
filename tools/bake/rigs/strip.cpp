/*
 * Renders chosen frames of a rig's animation as the cells of one PNG grid. preview_strip reads the
 * options, poses the rig at each frame, paints the sprites, settles the view and scale, and then
 * draws the cells in parallel. The view depends on how far the painted sprites reach, yet painting
 * needs a scale, so one scale is worked out for painting and a second for the cells.
 */
#include "rigs/strip.h"

#include "core/files.h"
#include "core/parallel.h"
#include "pictures/picture.h"
#include "platform/skeleton/pose.h"
#include "rigs/markup.h"
#include "rigs/rig_library.h"
#include "rigs/strip_cell.h"

#include <fmt/format.h>

#include <set>

namespace bake {
namespace {

using namespace rigs;

const Place command_line{"preview"};

// Semicolons count as spaces, so --points=1,2;3,4 with a group of 2 gives four numbers. Three
// numbers would fail, and so does an option given without numbers, which lets callers tell an
// absent option by the empty list.
std::vector<double> numbers_of(const Arguments& arguments, const std::string& option, size_t group = 1) {
    std::string text = arguments.get(option);
    std::ranges::replace(text, ';', ' ');
    const std::vector<double> numbers = pictures::parse_numbers(text, command_line);
    if (numbers.size() % group != 0 || (arguments.has(option) && numbers.empty()))
        throw Error(command_line, fmt::format("--{} takes numbers in groups of {}", option, group));
    return numbers;
}

double positive(const Arguments& arguments, const std::string& option, double otherwise) {
    const double value = arguments.has(option) ? numbers_of(arguments, option)[0] : otherwise;
    if (value <= 0)
        throw Error(command_line, fmt::format("--{} must be above 0", option));
    return value;
}

/// Null for the rest pose.
const rigging::Animation* animation_of(const Rig& rig, const std::string& name) {
    // The rig's own animations are searched first, so one that is itself called "rest" wins over
    // the rest pose.
    if (const auto index = rig.data.find_animation(name))
        return &rig.data.animations[*index];
    if (name == "rest")
        return nullptr;
    std::string known;
    for (const rigging::Animation& animation : rig.data.animations)
        known += animation.name + ", ";
    throw Error(command_line, fmt::format("{} has no animation \"{}\", only {}rest", rig.name, name, known));
}

std::vector<double> frames_to_show(const rigging::Animation* animation, const Arguments& arguments) {
    constexpr int usual_count = 12;
    if (arguments.has("frames"))
        return numbers_of(arguments, "frames");
    const int length = animation ? animation->length : 0;
    // At most one cell per whole frame, so a length of 4 gives 5 cells, and the rest pose, with
    // length 0, gives just frame 0.
    const int count = std::min(int(std::ceil(positive(arguments, "count", usual_count))), length + 1);
    std::vector<double> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(std::round(double(i) * length / std::max(1, count - 1)));
    return frames;
}

// Adds the events passed since the previous cell, so that none between two rising frames is lost.
// With cells at 3 and 5, an event at 4 is named on the cell of frame 5.
std::string label_of(const rigging::Animation* animation, double previous, double frame) {
    std::string label = fmt::format("{:g}", frame);
    for (const rigging::Event& event : animation ? animation->events : std::vector<rigging::Event>{})
        if (event.frame > previous && event.frame <= frame)
            label += fmt::format("  {}@{:g}", event.name, event.frame);
    return label;
}

/// The box, widened for what reaches out of it, but not for what flies far away.
Rect view_of(const SkeletonData& data, const std::vector<rigging::Pose>& poses, const Paintings& paintings,
             std::optional<int> skin) {
    constexpr double scene_width = 1000, margin = 6;
    if (data.box.width() >= scene_width)
        return data.box;
    Rect view = data.box;
    for (const rigging::Pose& pose : poses)
        view = view.joined(drawn_bounds(data, pose, paintings, skin).value_or(view));
    // The reach is limited to three quarters of the box's longer side, so a box of 100 by 200 is
    // grown by 150 and a sprite far outside cannot shrink the rest to a speck.
    const Rect limit = data.box.grown(std::max(data.box.width(), data.box.height()) * 0.75);
    return Rect::between(limit.nearest_to(view.corner()), limit.nearest_to({view.right, view.bottom}))
        .grown(margin);
}

Paintings paint_pictures(const RigLibrary& library, const Drawings& drawings, double pixels_per_unit) {
    constexpr int longest_side = 4096;
    std::vector<std::pair<pugi::xml_node, const RigPicture*>> wanted;
    for (const std::string& name : library.names())
        for (const RigPicture& picture : library.pictures(name))
            wanted.emplace_back(drawings.find_rig(name), &picture);

    // Every entry is made before the parallel part, because inserting into a map from several
    // threads is a data race. The tasks then only look up their own entry and fill it.
    Paintings paintings;
    for (const auto& [rig, picture] : wanted)
        paintings[picture->sprite];
    in_parallel(wanted.size(), [&](size_t i) {
        const auto& [rig, picture] = wanted[i];
        // Each task has its own document, so the sprites are put together without sharing a tree
        // that is being written.
        pugi::xml_document scratch;
        const pugi::xml_node svg = pictures::append_style_of(rig.root().first_child(), scratch);
        const pugi::xml_node sprite = add_sprite(svg, picture->sprite, rig, picture->pieces);
        pictures::Design design = pictures::read_design(sprite, picture->sprite, drawings);
        design.detail = 1;
        paintings.at(picture->sprite) = pictures::paint(design, pixels_per_unit, longest_side).frames.front();
    });
    return paintings;
}

void check_options(const Arguments& arguments) {
    const std::set<std::string> known{"bones",  "frames", "count", "scale",     "skin",
                                      "points", "view",   "width", "background"};
    for (const auto& [option, value] : arguments.options)
        if (!known.contains(option))
            throw Error(command_line, "there is no option --" + option);
    if (arguments.words.size() != 3 || !arguments.words[2].ends_with(".png"))
        throw Error(command_line, "needs RIG ANIMATION OUT.png, and options written as --count=8");
}

} // namespace

void preview_strip(const Content& content, const Arguments& arguments) {
    constexpr double usual_cell_width = 520, largest_scale = 2, tallest_strip = 16000;
    check_options(arguments);
    const Drawings drawings{content};
    RigLibrary library(drawings);
    const auto rig = library.rig(arguments.words[0], command_line);
    const SkeletonData& data = rig->data;
    const rigging::Animation* animation = animation_of(*rig, arguments.words[1]);

    CellStyle style{.skin = data.find_skin(arguments.get("skin"))};
    if (arguments.has("skin") && !style.skin)
        throw Error(command_line, fmt::format("{} has no skin \"{}\"", rig->name, arguments.get("skin")));
    style.background = pictures::parse_colour(arguments.get("background", "#cfdde8"), command_line);
    if (arguments.has("bones"))
        style.bones = split(arguments.get("bones").empty() ? "*" : arguments.get("bones"), ",");
    const std::vector<double> points = numbers_of(arguments, "points", 2);
    for (size_t i = 0; i < points.size(); i += 2)
        style.points.push_back({points[i], points[i + 1]});

    const std::vector<double> frames = frames_to_show(animation, arguments);
    // All poses are ready before any cell is drawn, since the common view has to take in every one
    // of them.
    std::vector<rigging::Pose> poses(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        poses[i].sample(data, animation, frames[i]);
        poses[i].place(data);
    }

    const double width = positive(arguments, "width", 1600);
    const std::vector<double> view = numbers_of(arguments, "view", 4);
    style.view = view.empty() ? data.box : Rect::at({view[0], view[1]}, {view[2], view[3]});
    if (style.view.width() <= 0 || style.view.height() <= 0)
        throw Error(command_line, "--view takes x,y,width,height");
    const auto scale_for = [&](const Rect& shown) {
        // The gap and one more pixel are taken off because cell_size rounds up. At a width of
        // 1600, two frames get 795 pixels each and still fit side by side, while twelve frames
        // fall back to 520.
        const double cell_width = std::max(usual_cell_width, width / frames.size() - cell_gap - 1);
        return positive(arguments, "scale",
                        std::min(largest_scale, cell_width / std::max(shown.width(), shown.height())));
    };
    // Painted at one and a half times the first scale. Widening the view below can only lower the
    // final scale, so the sprites are not stretched by it.
    const Paintings paintings = paint_pictures(library, drawings, scale_for(style.view) * 1.5);
    if (view.empty())
        style.view = view_of(data, poses, paintings, style.skin);
    style.scale = scale_for(style.view);

    const Vec2 step = cell_size(style) + uniform(cell_gap);
    // Cells of 520 pixels make a step of 524, so a width of 1600 holds 3 columns and 12 frames
    // take 4 rows. A cell wider than the strip still gets a column.
    const int columns = std::clamp(int(width / step.x), 1, int(frames.size()));
    const int rows = (int(frames.size()) + columns - 1) / columns;
    if (std::max(rows * step.y, step.x) > tallest_strip)
        throw Error(command_line, "the strip would be too large; lower --scale or --count");
    pictures::Image strip(int(columns * step.x), int(rows * step.y));
    std::ranges::fill(strip.pixels, pictures::Pixel{255, 255, 255, 255});
    in_parallel(frames.size(), [&](size_t i) {
        // The first cell starts from -1 so that events at frame 0 are named too.
        const std::string label = label_of(animation, i > 0 ? frames[i - 1] : -1, frames[i]);
        const pictures::Image cell = draw_cell(data, poses[i], paintings, style, label);
        // Each task writes only inside its own cell, so the threads need no lock, and the gaps
        // keep the white fill.
        for (int y = 0; y < cell.height; ++y)
            std::copy_n(&cell.at(0, y), cell.width,
                        &strip.at(int(i % columns * step.x), int(i / columns * step.y) + y));
    });
    write_file(arguments.words[2], pictures::encode_png(strip, pictures::Alpha::straight));
}

} // namespace bake
