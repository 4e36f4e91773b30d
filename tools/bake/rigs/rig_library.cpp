/*
 * Builds finished rigs by name and keeps them, so that a second request returns the same one. A
 * rig is read, given its box, then animated; reading it calls back into RigLibrary::rig for the
 * rigs it includes, which therefore come back complete with their animations.
 */
#include "rigs/rig_library.h"

#include "pictures/flatten.h"
#include "pictures/render.h"
#include "rigs/animate.h"

#include <fmt/format.h>

namespace bake::rigs {
namespace {

Rect box_of(pugi::xml_node rig, const Drawings& drawings) {
    pictures::Box box;
    if (const auto written = rig.attribute("box")) {
        box = pictures::parse_box(written.value(), place_of(rig));
    } else {
        pugi::xml_document resting;
        // The resting pose is drawn to SVG and parsed again, so the bounds are measured on plain
        // shapes.
        resting.load_string(pictures::flatten_at_rest(rig, drawings).svg.c_str());
        box = pictures::loose_bounds(resting.first_child());
    }
    return Rect::at({box.x, box.y}, {box.width, box.height});
}

} // namespace

std::shared_ptr<const Rig> RigLibrary::rig(const std::string& name, const Place& from) {
    if (const auto known = entries.find(name); known != entries.end()) {
        if (!known->second.rig)
            throw Error(from, fmt::format("{} includes itself", name));
        return known->second.rig;
    }
    const pugi::xml_node element = drawings.find_rig(name);
    if (!element)
        throw Error(from, fmt::format("no well-formed drawing has a rig \"{}\"", name));

    // Entered with a null rig before reading, so that a rig reached again through its own
    // inclusions is caught above. The reference survives the nested insertions because a std::map
    // does not move its entries.
    Entry& entry = entries[name];
    Rig made = read_rig(element, std::bind_front(&RigLibrary::rig, this), entry.pictures);
    made.data.box = box_of(element, drawings);
    animate(made, animations_beside(place_of(element).file));
    return entry.rig = std::make_shared<Rig>(std::move(made));
}

std::vector<std::string> RigLibrary::names() const {
    std::vector<std::string> all;
    for (const auto& [name, entry] : entries)
        all.push_back(name);
    return all;
}

const std::vector<AnimationSource>& RigLibrary::animations_beside(const std::string& drawing) {
    const std::string file = drawing.substr(0, drawing.rfind('.')) + ".anim";
    // The entry is made even when there is no file, so the lookup happens once per name.
    const auto [entry, is_new] = anim_files.try_emplace(file);
    if (is_new && drawings.content().has(file))
        entry->second = parse_anim_file(file, drawings.content().read(file));
    return entry->second;
}

} // namespace bake::rigs
