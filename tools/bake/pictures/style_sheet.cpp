/*
 * Reads the <style> elements of an SVG into a flat list of rules with one selector each, and tells
 * which of them could apply given the classes in use. Comments are removed first, so that braces
 * and commas inside them cannot upset the splitting.
 */
#include "pictures/style_sheet.h"

#include "pictures/drawings.h"

#include <algorithm>
#include <sstream>

namespace bake::pictures {
namespace {

std::string without_comments(std::string css) {
    for (auto start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
        const auto end = css.find("*/", start);
        css.erase(start, end == css.npos ? end : end + 2 - start);
    }
    return css;
}

// Takes the name after each dot, so ".a.b > .c:hover" gives a, b and c.
std::vector<std::string> classes_in(const std::string& selector) {
    std::vector<std::string> classes;
    for (auto dot = selector.find('.'); dot != selector.npos; dot = selector.find('.', dot + 1))
        classes.push_back(selector.substr(dot + 1, selector.find_first_of(" .:[>+~#)", dot + 1) - dot - 1));
    return classes;
}

} // namespace

// A rule that names no class can match whatever is in use.
bool StyleRule::can_match(const std::set<std::string>& classes_in_use) const {
    return std::ranges::all_of(classes,
                               [&](const std::string& name) { return classes_in_use.contains(name); });
}

std::vector<StyleRule> style_rules(pugi::xml_node svg) {
    std::vector<StyleRule> rules;
    for (const pugi::xpath_node& sheet : svg.select_nodes(".//style")) {
        std::istringstream css{without_comments(sheet.node().text().get())};
        for (std::string selectors, declarations; std::getline(css >> std::ws, selectors, '{');) {
            // Reaching the end of the text means that no '}' was found. A '{' among the
            // declarations means that one rule ran into the next, which also rejects nested blocks
            // such as @media.
            if (!std::getline(css, declarations, '}') || css.eof() ||
                declarations.find('{') != std::string::npos)
                throw Error(place_of(sheet.node()), "a style rule lacks a brace");
            std::istringstream list{selectors};
            for (std::string selector; std::getline(list >> std::ws, selector, ',');) {
                selector.erase(selector.find_last_not_of(" \t\r\n") + 1);
                rules.push_back({selector, declarations, classes_in(selector)});
            }
        }
    }
    return rules;
}

} // namespace bake::pictures
