/*
 * Copies an element into a new document, following each <use> and `include` to its target and
 * pulling in definitions as references to them turn up. The copying notes which classes and files
 * it met, and from these the style sheet is written last. One Flattener serves one drawing: ids
 * and scopes are numbered in the order they are met, so the same input gives the same text.
 * Markers are taken out of the picture and returned as points.
 */
#include "pictures/flatten.h"

#include "pictures/derive.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace bake::pictures {
namespace {

using Node = pugi::xml_node;

const std::string palette = "kit/palette.svg";

bool among(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

pugi::xml_attribute attribute_of(Node element, const char* name) {
    // Reuses an attribute that is already there, since appending would write it twice.
    return element.attribute(name) ? element.attribute(name) : element.append_attribute(name);
}

double length_of(Node element, const char* name) {
    return parse_number(element.attribute(name).as_string("0"), place_of(element));
}

/// Whether a rig at rest shows this child of one of its groups.
bool shown_at_rest(Node child, std::string_view skin) {
    const Node parent = child.parent();
    // Next to `include`, `skin` chooses a skin for the included rig; by itself it marks the child
    // as being a skin.
    const bool is_skin = child.attribute("skin") && !child.attribute("include");
    if (is_skin)
        return skin == child.attribute("skin").value();
    // If the group has the chosen skin, that replaces all its other children. If not, they are
    // judged as usual.
    if (!skin.empty())
        for (const Node other : parent.children())
            if (skin == other.attribute("skin").value() && !other.attribute("include"))
                return false;
    if (child.attribute("show").value() == std::string_view{"none"} || child.attribute("scatter") ||
        child.attribute("alpha").as_double(1) == 0)
        return false;
    if (!child.attribute("attachment"))
        return true;
    // Of several attachments one shows: the one the group names in `show`, or else the first.
    if (const std::string_view shown = parent.attribute("show").value(); !shown.empty() && shown != "none")
        return shown == child.attribute("attachment").value();
    return child == parent.find_child([](Node other) { return other.attribute("attachment"); });
}

/// A clip path may hold only shapes, so those inside groups come out, bringing their transforms.
void ungroup(Node clip) {
    // A group within a group is moved out with its combined transform, and a later round of this
    // loop opens it in turn.
    while (const Node group = clip.child("g")) {
        while (const Node child = group.first_child()) {
            pugi::xml_attribute transform = attribute_of(clip.append_move(child), "transform");
            // The group's transform comes first because it applies outside the child's:
            // translate(5 0) around scale(2) gives "translate(5 0) scale(2) scale(1)". The last
            // part changes nothing but keeps the list from being blank.
            transform = fmt::format("{} {} scale(1)", group.attribute("transform").value(), transform.value())
                            .c_str();
        }
        clip.remove_child(group);
    }
}

class Flattener {
public:
    explicit Flattener(const Drawings& drawings) : drawings(drawings) {}

    FlatDrawing run(Node element, Node frame, bool at_rest) {
        Node svg = document.append_child("svg");
        Node style = svg.append_child("style");
        definitions = svg.append_child("defs");
        copy(element, inherit(element.parent(), svg), {.frame = frame, .borrowed = at_rest});
        // A rule can bring in a pattern, whose classes call for further rules.
        for (std::size_t known = -1; known != classes.size();) {
            known = classes.size();
            style.text() = style_text().c_str();
        }
        return {text_of(svg), std::move(markers)};
    }

private:
    // Passed by value, so what a branch changes holds for its own descendants and not for its
    // siblings.
    struct Context {
        Matrix matrix;
        Node frame;
        bool borrowed = false; ///< Reached through a <use>.
        bool defining = false; ///< Inside a gradient, clip, mask or the like.
        std::string_view skin;
    };

    Node inherit(Node ancestor, Node into) {
        // The recursion stops at the document. The outermost ancestor gets its group first, and
        // the element ends up inside the innermost.
        if (ancestor.type() != pugi::node_element)
            return into;
        pugi::xml_document scratch;
        Node style = append_style_of(ancestor, scratch);
        // The scratch copy has no place of its own, and copy_attributes needs one to resolve
        // references and pick the file's scope.
        style.append_attribute(place_attribute) = place_of(ancestor).text().c_str();
        Node group = inherit(ancestor.parent(), into).append_child("g");
        copy_attributes(style, group);
        return group;
    }

    Node copy(Node from, Node into, Context context) {
        const std::string_view tag = from.name();
        // Done before the marker test, so that a marker's own transform counts. A circle at (3, 4)
        // under scale(2) gives the point (6, 8).
        if (const auto transform = from.attribute("transform"))
            context.matrix = context.matrix * parse_transform(transform.value(), place_of(from));
        if (const auto marker = from.attribute("marker"); marker && tag == "circle") {
            if (!context.defining)
                markers[marker.value()].push_back(context.matrix *
                                                  Point{length_of(from, "cx"), length_of(from, "cy")});
            return {};
        }
        // The recipe is thrown away; this only reports a bad one, as places are not written to the
        // flat drawing.
        if (const auto derive = from.attribute("derive"))
            parse_derivation(derive.value(), place_of(from));

        // A <symbol> would not show where it stands, so its copy must be a plain group.
        Node to = into.append_child(tag == "use" || tag == "symbol" ? "g" : from.name());
        copy_attributes(from, to);
        // A missing `alpha` reads as 0 and leaves the opacity alone.
        if (context.borrowed && from.attribute("alpha").as_double() > 0)
            attribute_of(to, "opacity") = from.attribute("alpha").value();
        if (tag == "use")
            copy_use(from, to, context);
        else if (from.attribute("include"))
            copy_include(from, to, context);
        else
            copy_children(from, to, context);
        if (tag == "clipPath")
            ungroup(to);
        return to;
    }

    void copy_children(Node from, Node to, Context context) {
        // The chosen frame applies to this level only. Deeper levels, and this one if none was
        // given, take their first child that has `frame`.
        Node frame = std::exchange(context.frame, {});
        for (const Node child : from.children()) {
            if (child.attribute("frame") && !frame)
                frame = child;
            if (child.type() != pugi::node_element)
                to.append_copy(child);
            else if (among(child.name(), {"defs", "style", "symbol", "clipPath", "mask", "pattern", "filter",
                                          "linearGradient", "radialGradient", "title", "desc"}))
                continue;
            else if (child.attribute("frame") ? child == frame
                                              : !context.borrowed || shown_at_rest(child, context.skin))
                copy(child, to, context);
        }
    }

    void copy_use(Node use, Node to, Context context) {
        const Point shift{length_of(use, "x"), length_of(use, "y")};
        if (shift != Point{}) {
            pugi::xml_attribute transform = attribute_of(to, "transform");
            // The shift goes after the element's own transform, as SVG has it: scale(2) with x="3"
            // moves by 6. The matrix takes the same step, to keep markers in line with the
            // picture.
            transform = fmt::format("{} translate({} {})", transform.value(), shift.x, shift.y).c_str();
            context.matrix = context.matrix * Matrix{.e = shift.x, .f = shift.y};
        }
        const auto href = use.attribute("href") ? use.attribute("href") : use.attribute("xlink:href");
        borrow(use, drawings.resolve(href.value(), place_of(use)), to, context);
    }

    void copy_include(Node include, Node to, Context context) {
        const std::string name = include.attribute("include").value();
        const Node rig = drawings.find_rig(name);
        if (!rig)
            throw Error(place_of(include), fmt::format("there is no rig \"{}\"", name));
        // Replaces any skin from further out, even with none. A plain <use> passes the current one
        // on.
        context.skin = include.attribute("skin").value();
        borrow(include, rig, to, context);
    }

    void borrow(Node user, Node target, Node to, Context context) {
        // Holds only the targets being copied right now, so using a piece twice side by side is
        // fine, while reaching it from within itself would never end.
        if (std::ranges::count(open_targets, target) > 0)
            throw Error(place_of(user), "this drawing contains itself");
        // A piece keeps the line ends that its own file gives to everything.
        if (const Node home = target.root().first_child(); place_of(home).file != place_of(user).file)
            for (const char* name : {"stroke-linecap", "stroke-linejoin"})
                if (home.attribute(name) && !to.attribute(name))
                    to.append_copy(home.attribute(name));
        context.borrowed = true;
        // The caller's frame means nothing in the target, which shows its own first one.
        context.frame = {};
        open_targets.push_back(target);
        copy(target, to, context);
        open_targets.pop_back();
    }

    void copy_attributes(Node from, Node to) {
        const Place place = place_of(from);
        const bool is_use = from.name() == std::string_view{"use"};
        for (const pugi::xml_attribute attribute : from.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "href" || name == "xlink:href") {
                // A <use> is already replaced by its target's copy and needs no link. Elsewhere,
                // as in a gradient that builds on another, the target becomes a definition.
                if (!is_use)
                    attribute_of(to, "href") = ("#" + define(attribute.value(), place)).c_str();
            } else if (name != place_attribute && name.find(':') == name.npos) {
                to.append_attribute(attribute.name()) = with_local_urls(attribute.value(), place).c_str();
            }
        }
        std::istringstream names{from.attribute("class").value()};
        for (std::string name; names >> name;)
            classes.insert(name);
        if (place.file != palette && !drawings.style(place.file).empty()) {
            // An element from a file with style rules gets that file's class, which style_text
            // adds to the selectors. The name uses the count before insertion, so the first is
            // "file-0"; a known file keeps its own.
            const auto [scope, fresh] = scopes.emplace(place.file, fmt::format("file-{}", scopes.size()));
            classes.insert(scope->second);
            attribute_of(to, "class") =
                fmt::format("{} {}", from.attribute("class").value(), scope->second).c_str();
        }
    }

    /// Brings in what a reference names, under an id that no other file's can collide with.
    std::string define(std::string_view reference, const Place& place) {
        const Node target = drawings.resolve(reference, place);
        // The id is entered before the target is copied, so a definition that refers back to
        // itself finds it here instead of recursing forever. Map iterators survive the insertions
        // that the copying makes.
        const auto [entry, fresh] = ids.emplace(target, fmt::format("definition-{}", ids.size()));
        if (fresh)
            attribute_of(copy(target, definitions, {.defining = true}), "id") = entry->second.c_str();
        return entry->second;
    }

    std::string with_local_urls(std::string text, const Place& place) {
        constexpr std::string_view opening = "url(";
        for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
            at += opening.size();
            const auto length = text.find(')', at) - at;
            std::string reference = text.substr(at, length);
            std::erase_if(reference, [](char c) { return c == '"' || c == '\'' || c == ' '; });
            // Turns url('#sky') into url(#definition-0). The search goes on from the start of the
            // new text, which holds no further "url(".
            text.replace(at, length, "#" + define(reference, place));
        }
        return text;
    }

    /// The palette's rules hold everywhere; a file's own only for the elements written in it.
    std::string style_text() {
        std::string text;
        const auto add = [&](const std::string& file, const std::string& scope) {
            for (const StyleRule& rule : drawings.style(file))
                if (rule.can_match(classes))
                    text += fmt::format("{}{}{{{}}}", rule.selector, scope,
                                        with_local_urls(rule.declarations, {file}));
        };
        add(palette, "");
        // A rule's url() can add a scope during this loop. Should it sort before the current one,
        // this pass misses it, but its new class makes run do another.
        for (const auto& [file, scope] : scopes)
            add(file, "." + scope);
        return text;
    }

    const Drawings& drawings;
    pugi::xml_document document;
    Node definitions;
    std::map<Node, std::string> ids;
    std::map<std::string, std::string> scopes;
    std::set<std::string> classes;
    std::vector<Node> open_targets;
    Markers markers;
};

} // namespace

FlatDrawing flatten(Node element, Node frame, const Drawings& drawings) {
    return Flattener{drawings}.run(element, frame, false);
}

FlatDrawing flatten_at_rest(Node element, const Drawings& drawings) {
    return Flattener{drawings}.run(element, {}, true);
}

Node append_style_of(Node element, Node parent) {
    Node group = parent.append_child("g");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // Only properties that children inherit pass. Opacity, transforms, clips and filters stay
        // behind, since they act on the group as a whole.
        if (among(name, {"class", "style", "color", "paint-order", "text-anchor"}) ||
            name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font"))
            group.append_copy(attribute);
    }
    return group;
}

std::string text_of(Node node) {
    std::ostringstream text;
    // Raw output adds no indentation or line breaks, which could show up as spaces inside text.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace bake::pictures
