/*
 * Parses the SVG sources in parallel, stamps each element with its file and line, and indexes ids,
 * rigs and style rules. A fault is stored with its drawing and thrown again by root, which the
 * lookups call before they use a file's content. After construction nothing changes, so the nodes
 * and spans handed out stay valid as long as the Drawings object lives.
 */
#include "pictures/drawings.h"

#include "core/parallel.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

bool in_kit(const std::string& file) {
    return file.starts_with("kit/");
}

} // namespace

Place place_of(pugi::xml_node element) {
    while (element && !element.attribute(place_attribute))
        element = element.parent();
    const std::string text = element.attribute(place_attribute).as_string(":0");
    // The last colon separates the line, so a file name may itself contain colons.
    const auto colon = text.rfind(':');
    return {text.substr(0, colon), std::stoi(text.substr(colon + 1))};
}

void Drawings::Drawing::parse(const std::string& file, const std::string& text) {
    std::vector<std::ptrdiff_t> line_starts{0};
    for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1))
        line_starts.push_back(end + 1);
    const auto place_at = [&](std::ptrdiff_t offset) {
        return Place{file, int(std::ranges::upper_bound(line_starts, offset) - line_starts.begin())};
    };

    if (const auto result = xml.load_buffer(text.data(), text.size()); !result)
        throw Error(place_at(result.offset), result.description());
    for (const pugi::xpath_node& found : xml.select_nodes("//*")) {
        pugi::xml_node element = found.node();
        const Place place = place_at(element.offset_debug());
        // Looking up a name gives the first attribute that has it, so a second one shows as a
        // different handle. The parser itself accepts such repeats.
        for (const pugi::xml_attribute attribute : element.attributes())
            if (element.attribute(attribute.name()) != attribute)
                throw Error(place, fmt::format("the attribute \"{}\" is given twice", attribute.name()));
        element.append_attribute(place_attribute) = place.text().c_str();
        if (const auto id = element.attribute("id"); id && !ids.emplace(id.value(), element).second)
            throw Error(place, fmt::format("the id \"{}\" is already used at {}", id.value(),
                                           place_of(ids[id.value()]).text()));
        if (element.attribute("rig"))
            rigs.push_back(element);
    }
    style = pictures::style_rules(xml);
}

Drawings::Drawings(const Content& content) : sources(content) {
    const std::vector<std::string> files = content.files(".svg");
    // All entries are made before the threads start, so that these only look up in the map and
    // each writes to its own drawing.
    for (const std::string& file : files)
        drawings[file];
    in_parallel(files.size(), [&](std::size_t index) {
        Drawing& drawing = drawings.at(files[index]);
        try {
            drawing.parse(files[index], content.read(files[index]));
        } catch (const Error& error) {
            drawing.fault = error;
        }
    });
}

pugi::xml_node Drawings::root(const std::string& file) const {
    const auto found = drawings.find(file);
    if (found == drawings.end())
        throw Error({file}, "there is no such drawing");
    if (found->second.fault)
        throw *found->second.fault;
    return found->second.xml.document_element();
}

pugi::xml_node Drawings::find_rig(const std::string& name) const {
    for (const auto& [file, drawing] : drawings)
        for (const pugi::xml_node rig : drawing.rigs)
            if (name == rig.attribute("rig").value() && root(file))
                return rig;
    return {};
}

pugi::xml_node Drawings::resolve(std::string_view reference, const Place& from) const {
    const auto hash = reference.find('#');
    if (hash == reference.npos)
        throw Error(from, fmt::format("the reference \"{}\" names no #id", reference));
    const std::string id{reference.substr(hash + 1)};
    const std::filesystem::path folder = std::filesystem::path{from.file}.parent_path();
    // From "units/a.svg", the reference "../kit/b.svg#eye" leads to "kit/b.svg".
    const std::string file =
        hash == 0 ? from.file : (folder / reference.substr(0, hash)).lexically_normal().generic_string();
    if (!drawings.contains(file))
        throw Error(from, fmt::format("there is no drawing \"{}\"", file));
    // Called for its throw, since a broken file may hold only part of its ids.
    root(file);
    if (const auto& ids = drawings.at(file).ids; ids.contains(id))
        return ids.at(id);
    // Only a bare "#id" goes on to the kit, and only after its own file has failed to supply it.
    if (hash > 0)
        throw Error(from, fmt::format("{} has no id \"{}\"", file, id));

    pugi::xml_node found;
    std::string broken;
    for (const auto& [name, drawing] : drawings) {
        if (in_kit(name) && drawing.fault)
            broken += fmt::format("\n{}", drawing.fault->what());
        else if (in_kit(name) && drawing.ids.contains(id)) {
            if (found)
                throw Error(from, fmt::format("the kit has the id \"{}\" twice, at {} and {}", id,
                                              place_of(found).text(), place_of(drawing.ids.at(id)).text()));
            found = drawing.ids.at(id);
        }
    }
    if (!found)
        throw Error(from, fmt::format("neither this file nor the kit has the id \"{}\"{}", id, broken));
    return found;
}

std::span<const pictures::StyleRule> Drawings::style(const std::string& file) const {
    if (!drawings.contains(file) || !root(file))
        return {};
    return drawings.at(file).style;
}

} // namespace bake
