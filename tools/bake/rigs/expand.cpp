/*
 * Bakes each rig element of a drawing into a skeleton file with a constant and a catalog entry,
 * and adds the sprites of its pictures to the SVG. The animations beside the file are checked
 * last, once the names of its rigs are known.
 */
#include "rigs/expand.h"

#include "pictures/flatten.h"
#include "rigs/markup.h"
#include "rigs/rig_library.h"
#include "rigs/skeleton_json.h"

#include <fmt/format.h>

#include <set>

namespace bake {

Output expand_rigs(pugi::xml_node svg, const std::string& file, const Drawings& drawings) {
    rigs::RigLibrary library(drawings);
    pugi::xpath_node_set elements = drawings.root(file).select_nodes(".//*[@rig]");
    // An XPath result has no promised order; sorting puts the rigs in document order, and so the
    // constants and catalog entries too.
    elements.sort();

    Output output;
    std::set<std::string> names;
    for (const pugi::xpath_node& found : elements) {
        const pugi::xml_node element = found.node();
        const std::string name = element.attribute("rig").value();
        const Place place = place_of(element);
        // find_rig must lead back to this very element; another one means that the name is taken.
        if (const pugi::xml_node first = drawings.find_rig(name); first != element)
            throw Error(place,
                        fmt::format("there is already a rig \"{}\", at {}", name, place_of(first).text()));
        names.insert(name);

        // A copy, so the markers added below do not reach the library's rig.
        SkeletonData data = library.rig(name, place)->data;
        for (const rigs::RigPicture& picture : library.pictures(name))
            rigs::add_sprite(svg, picture.sprite, element, picture.pieces);
        for (const auto& [marker, points] : pictures::flatten_at_rest(element, drawings).markers)
            for (const pictures::Point point : points)
                data.markers.push_back({marker, {point.x, point.y}});

        // A rig named "spr/..." is written under its own name, while "cat" goes to
        // "skeletons/cat.json".
        const std::string path = name.starts_with("spr/") ? name : fmt::format("skeletons/{}.json", name);
        output.files[path] = rigs::skeleton_json(data);
        output.constants.push_back(picture_constant(place, name));
        output.catalog.push_back({"skeletons", name, fmt::format("\"{}\"", path), file});
    }

    // Catches an animation for a misspelt rig, which animate() would pass over in silence.
    for (const rigs::AnimationSource& animation : library.animations_beside(file))
        if (!names.contains(animation.rig))
            animation.heading.fail(fmt::format("{} has no rig \"{}\"", file, animation.rig));
    return output;
}

} // namespace bake
