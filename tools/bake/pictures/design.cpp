/*
 * Reads a sprite's attributes, flattens each of its frames and gathers the result in a Design,
 * whose add_to feeds a key with what was read. Frames are flattened here, so a change in a
 * borrowed drawing reaches the key through the frame's text.
 */
#include "pictures/design.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake::pictures {
namespace {

constexpr int most_pieces = 200;

/// Frames mostly repeat one another's markers, which count once.
void add_new_markers(Markers& known, const Markers& of_frame) {
    // Points are compared with those of earlier frames only, hence the copy: a marker that one
    // frame holds twice at the same point is kept twice.
    for (const auto& [name, points] : of_frame) {
        const std::vector<Point> earlier = known[name];
        std::ranges::copy_if(points, std::back_inserter(known[name]),
                             [&](Point point) { return std::ranges::count(earlier, point) == 0; });
    }
}

} // namespace

void Design::add_to(Key& key) const {
    // The place is left out, so an element that merely moves to another line keeps its key.
    key.add(fmt::format("{} {} {} {}", name, exact, detail, pieces));
    for (const Box& part : {box.value_or(Box{}), hit.value_or(Box{})})
        key.add(fmt::format("{} {} {} {}", part.x, part.y, part.width, part.height));
    for (const Frame& frame : frames)
        key.add(frame.svg).add(frame.may_be_empty ? "empty" : "");
    for (const auto& [marker, points] : markers)
        for (const Point point : points)
            key.add(fmt::format("{} {} {}", marker, point.x, point.y));
}

Design read_design(pugi::xml_node element, const std::string& name, const Drawings& drawings) {
    Design design{name, place_of(element)};
    const Place& place = design.place;
    if (const auto box = element.attribute("box"))
        design.box = parse_box(box.value(), place);
    const std::string_view hit = element.attribute("hit").value();
    design.exact = hit == "exact";
    if (!hit.empty() && !design.exact)
        design.hit = parse_box(hit, place);
    design.detail = parse_number(element.attribute("detail").as_string("1"), place);
    if (design.detail <= 0)
        throw Error(place, "detail must be above 0");
    const double pieces = parse_number(element.attribute("pieces").as_string("0"), place);
    // Checked before the conversion to int, which is undefined for a double out of range and drops
    // any fraction.
    if (pieces < 0 || pieces > most_pieces)
        throw Error(place, fmt::format("a picture can be cut into at most {} pieces", most_pieces));
    design.pieces = int(pieces);

    std::vector<pugi::xml_node> frames;
    std::ranges::copy_if(element.children(), std::back_inserter(frames),
                         [](pugi::xml_node child) { return bool(child.attribute("frame")); });
    // A sprite without frames gets one null node, which flattens the whole element as a single
    // picture that may not be empty.
    if (frames.empty())
        frames.emplace_back();
    for (const pugi::xml_node frame : frames) {
        FlatDrawing flat = flatten(element, frame, drawings);
        design.frames.push_back(
            {std::move(flat.svg), frame.attribute("frame").value() == std::string_view{"empty"}});
        add_new_markers(design.markers, flat.markers);
    }
    return design;
}

} // namespace bake::pictures
