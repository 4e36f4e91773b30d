#pragma once

#include <pugixml.hpp>

#include <set>
#include <string>
#include <vector>

namespace bake::pictures {

/// A CSS rule with a single selector.
struct StyleRule {
    std::string selector;
    std::string declarations;
    std::vector<std::string> classes; ///< Those that the selector names.

    bool can_match(const std::set<std::string>& classes_in_use) const;
};

/// The rules of all <style> elements under `svg`, in order.
std::vector<StyleRule> style_rules(pugi::xml_node svg);

} // namespace bake::pictures
