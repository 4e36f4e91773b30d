#pragma once

#include "core/content.h"
#include "core/error.h"
#include "pictures/style_sheet.h"

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <span>
#include <unordered_map>

namespace bake {

/// Where an element was written. Copies of it, in any document, keep their place, and their references
/// are still looked up from that file. An element made by code takes the place of its parent.
Place place_of(pugi::xml_node element);

/// The attribute in which elements carry their place.
inline constexpr const char* place_attribute = "written-at";

/// Every SVG source, parsed and never changed. A broken one troubles only those who ask for it.
class Drawings {
public:
    explicit Drawings(const Content& content);

    const Content& content() const { return sources; }

    /// The <svg> element of a source.
    pugi::xml_node root(const std::string& file) const;

    /// The element `<g rig="name">` of any source, or a null node.
    pugi::xml_node find_rig(const std::string& name) const;

    /// The element that "#id" or "other.svg#id" means when written at `from`.
    pugi::xml_node resolve(std::string_view reference, const Place& from) const;

    /// The rules of a source's own style sheets; none if there is no such source.
    std::span<const pictures::StyleRule> style(const std::string& file) const;

private:
    struct Drawing {
        pugi::xml_document xml;
        std::unordered_map<std::string, pugi::xml_node> ids;
        std::vector<pugi::xml_node> rigs;
        std::vector<pictures::StyleRule> style;
        std::optional<Error> fault;

        void parse(const std::string& file, const std::string& text);
    };

    const Content& sources;
    std::map<std::string, Drawing> drawings;
};

} // namespace bake
