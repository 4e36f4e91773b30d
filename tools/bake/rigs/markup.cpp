/*
 * Answers questions about the elements of a rig's drawing, reads their numeric attributes, and
 * builds sprites out of chosen pieces. The readers fall back to a default when an attribute gives
 * no numbers, and throw with the element's place when the count is wrong. A sprite is made of
 * copies, so the rig's own elements stay as they were.
 */
#include "rigs/markup.h"

#include "pictures/drawings.h"
#include "pictures/flatten.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::rigs {
namespace {

constexpr const char* structure_marks[] = {"bone", "slot", "attachment", "skin", "include", "scatter"};
constexpr std::string_view shapes[] = {"path", "rect",     "circle",  "ellipse", "line",
                                       "use",  "polyline", "polygon", "text",    "image"};

} // namespace

bool holds_structure(pugi::xml_node element) {
    return std::ranges::any_of(structure_marks,
                               [&](const char* mark) { return !!element.attribute(mark); }) ||
           element.find_child(holds_structure);
}

bool draws(pugi::xml_node element) {
    // A group draws if something inside it does, at any depth. Other containers are not among the
    // shapes, so their contents do not count.
    if (element.name() == std::string_view("g"))
        return element.find_child(draws);
    return std::ranges::count(shapes, element.name()) > 0 && !element.attribute("marker");
}

std::vector<double> numbers_in(pugi::xml_node element, const char* attribute, size_t count) {
    const std::vector<double> numbers =
        pictures::parse_numbers(element.attribute(attribute).value(), place_of(element));
    if (!numbers.empty() && numbers.size() != count)
        throw Error(place_of(element), fmt::format("\"{}\" takes {} number(s)", attribute, count));
    return numbers;
}

double number_in(pugi::xml_node element, const char* attribute, double otherwise) {
    const std::vector<double> numbers = numbers_in(element, attribute, 1);
    return numbers.empty() ? otherwise : numbers[0];
}

Vec2 pivot_of(pugi::xml_node element) {
    const std::vector<double> numbers = numbers_in(element, "pivot", 2);
    return numbers.empty() ? Vec2{} : Vec2{numbers[0], numbers[1]};
}

Transform transform_of(pugi::xml_node element) {
    const auto [a, b, c, d, e, f] =
        pictures::parse_transform(element.attribute("transform").value(), place_of(element));
    return {a, b, c, d, e, f};
}

pugi::xml_node add_sprite(pugi::xml_node svg, const std::string& name, pugi::xml_node rig,
                          const std::vector<pugi::xml_node>& pieces) {
    pugi::xml_node sprite = pictures::append_style_of(rig.parent(), svg);
    // The sprite stands in for the rig's parent, which is where the climb through the groups
    // stops. Each piece must therefore lie somewhere below that parent.
    std::map<pugi::xml_node, pugi::xml_node> copies{{rig.parent(), sprite}};
    pugi::xml_attribute detail;

    const auto copy_of_group = [&](const auto& self, pugi::xml_node group) -> pugi::xml_node {
        // A group is copied once, after the groups around it, so pieces that share a group also
        // share its copy with its attributes.
        if (!copies.contains(group)) {
            pugi::xml_node copy = self(self, group.parent()).append_child("g");
            for (const pugi::xml_attribute attribute : group.attributes())
                copy.append_copy(attribute);
            copies[group] = copy;
            // This runs after the outer groups are done, so an inner "detail" replaces an outer
            // one. A piece's own replaces both, and among several pieces the last to set it wins.
            detail = group.attribute("detail") ? group.attribute("detail") : detail;
        }
        return copies[group];
    };
    for (const pugi::xml_node piece : pieces) {
        copy_of_group(copy_of_group, piece.parent()).append_copy(piece);
        detail = piece.attribute("detail") ? piece.attribute("detail") : detail;
    }

    // The search includes the sprite element itself, so these marks must go before its own name is
    // set below.
    for (const pugi::xpath_node& marked : sprite.select_nodes(".//@sprite | .//@rig | .//@include"))
        marked.parent().remove_attribute(marked.attribute());
    sprite.append_attribute("sprite") = name.c_str();
    // The first piece gives the sprite its place, so the list must not be empty.
    sprite.append_attribute(place_attribute) = place_of(pieces.front()).text().c_str();
    if (detail)
        sprite.append_copy(detail);
    return sprite;
}

} // namespace bake::rigs
