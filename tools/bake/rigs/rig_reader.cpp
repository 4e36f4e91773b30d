/*
 * Turns the markup of one rig into bones, slots, skins and attachments, and lists the pictures to
 * bake for them. RigReader walks the elements depth first, handing down a Context by value, so
 * what a group sets reaches its contents but not its siblings. Drawing goes to the draft of the
 * slot around it or to a loose unnamed one. A draft takes its index in the slot list at its first
 * piece, and is finished when its element or its run of loose drawing ends.
 */
#include "rigs/rig_reader.h"

#include "core/job.h"
#include "pictures/drawings.h"
#include "rigs/anim_file.h"
#include "rigs/inclusion.h"
#include "rigs/markup.h"
#include "rigs/slot_draft.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::rigs {
namespace {

/// What an element inherits from the groups around it.
struct Context {
    // Used to place pivots and included rigs. Drawn pieces go to the drafts as elements, without
    // it.
    Transform to_rig;
    int bone = 0;
    Vec2 pivot; ///< The bone's, in the rig's coordinates.
    // Points at a local of add_slot, so it is valid only while that slot's contents are visited.
    // Null outside slots and directly inside a new bone.
    SlotDraft* slot = nullptr;
    SlotDraft::Layer layer;
};

[[noreturn]] void fail(pugi::xml_node element, const std::string& reason) {
    throw Error(place_of(element), reason);
}

// A missing attribute reads as empty and fails too. Commas and spaces separate names in lists, and
// a slash joins the parts of a sprite's name.
std::string name_in(pugi::xml_node element, const char* attribute) {
    const std::string name = element.attribute(attribute).value();
    if (name.empty() || name.find_first_of(" ,/") != name.npos)
        fail(element, fmt::format("\"{}\" needs a name with no space, comma or slash", attribute));
    return name;
}

class RigReader {
public:
    RigReader(const FindRig& find_rig, std::vector<RigPicture>& pictures)
        : find_rig(find_rig), pictures(pictures) {}

    Rig read(pugi::xml_node element) {
        rig.name = element.attribute("rig").value();
        sprite_prefix = picture_constant(place_of(element), rig.name).name;
        // The root, bone 0, which a new Context starts on.
        rig.data.bones.emplace_back();
        // Skins listed on the rig are entered first, so their order does not depend on where the
        // drawing uses them.
        for (const std::string& skin : split(element.attribute("skins").value(), " ,"))
            skin_index(rig, skin);

        for (const pugi::xml_node child : element.children())
            visit(child, {transform_of(element)});
        // The last run of loose drawing has nothing after it to close it.
        close_loose_slot();
        return std::move(rig);
    }

private:
    void visit(pugi::xml_node element, Context context) {
        if (element.name() == std::string_view("defs"))
            return;
        if (!holds_structure(element))
            return add_drawing(element, context);

        context.to_rig = context.to_rig * transform_of(element);
        // Comes before our own skins are read, because on an inclusion "skin" names a skin of the
        // included rig.
        if (element.attribute("include"))
            return add_inclusion(element, context);
        for (const std::string& skin : split(element.attribute("skin").value(), " ,"))
            context.layer.skins.push_back(skin_index(rig, skin));
        if (element.attribute("scatter"))
            return add_scatter(element, context);
        // The bone goes first, so that an element with both "bone" and "slot" puts its slot on its
        // new bone.
        if (element.attribute("bone"))
            add_bone(element, name_in(element, "bone"), context);
        if (element.attribute("slot"))
            add_slot(element, name_in(element, "slot"), context);
        else
            visit_contents(element, context);
    }

    void visit_contents(pugi::xml_node element, Context context) {
        if (element.attribute("attachment")) {
            if (!context.slot)
                fail(element, "an attachment must be inside a slot, with no bone between them");
            context.layer.attachment = name_in(element, "attachment");
            // Declared without the skins, so the attachment exists in the slot even if its drawing
            // all belongs to skins.
            context.slot->declare({context.layer.attachment});
        }
        // Declares the layer even if nothing in it draws. A loose slot opened just for this has no
        // index yet, and is dropped unless a piece follows.
        if (element.attribute("skin"))
            slot_for(context).declare(context.layer);
        if (element.name() != std::string_view("g"))
            add_drawing(element, context);
        else
            for (const pugi::xml_node child : element.children())
                visit(child, context);
    }

    void add_drawing(pugi::xml_node element, const Context& context) {
        if (!draws(element))
            return;
        SlotDraft& draft = slot_for(context);
        draft.add(context.layer, element);
        place(draft);
    }

    /// Loose drawing gathers in one unnamed slot until something else is drawn over it.
    SlotDraft& slot_for(const Context& context) {
        if (context.slot)
            return *context.slot;
        // With the loose slot at index 2 and four slots in all, slot 3 lies over it. More drawing
        // added to it would end up beneath that slot, so a new one is begun.
        const bool covered = loose && loose->index && *loose->index + 1 != std::ssize(rig.data.slots);
        if (!loose || loose->slot.bone != context.bone || covered) {
            close_loose_slot();
            loose.emplace().slot = {.bone = context.bone, .origin = -context.pivot};
        }
        return *loose;
    }

    void close_loose_slot() {
        if (loose && loose->index)
            close(*loose);
        loose.reset();
    }

    // Reserves the slot's place in the drawing order with an unfinished copy, which close()
    // replaces. Slots begun later thus come after it, even though they may be finished first.
    void place(SlotDraft& draft) {
        if (!draft.index) {
            draft.index = int(rig.data.slots.size());
            rig.data.slots.push_back(draft.slot);
        }
    }

    // Places the slot if no piece has done so, which lets an empty slot exist. A loose slot's
    // sprites are named by its index, such as "#3". The result refers into the slot list, so it
    // must not be used after another slot is added.
    rigging::Slot& close(SlotDraft& draft) {
        place(draft);
        const std::string name = draft.slot.name.empty() ? fmt::format("#{}", *draft.index) : draft.slot.name;
        return rig.data.slots[*draft.index] =
                   draft.finish(sprite_prefix + "/" + name, rig.data.skins, pictures);
    }

    void add_bone(pugi::xml_node element, const std::string& name, Context& context) {
        if (rig.data.find_bone(name))
            fail(element, fmt::format("{} already has a bone \"{}\"", rig.name, name));
        if (!context.layer.attachment.empty())
            fail(element, "an attachment is one picture, and cannot hold a bone");
        // Pivots are kept in the rig's coordinates, while a bone stores its distance from its
        // parent. A pivot at (130, 40) under one at (100, 50) is stored as (30, -10).
        const Vec2 pivot = context.to_rig.apply(pivot_of(element));
        rig.data.bones.push_back({name, context.bone, pivot - context.pivot, number_in(element, "angle", 0),
                                  number_in(element, "alpha", 1)});
        // A bone is added after its parent and so has the higher index, which Rig::slots_within
        // relies on to climb towards the root.
        context.bone = int(rig.data.bones.size()) - 1;
        context.pivot = pivot;
        // A slot sits on a single bone, so drawing inside the new bone cannot go on filling the
        // slot outside it.
        context.slot = nullptr;
    }

    int add_slot(pugi::xml_node element, const std::string& name, Context context) {
        if (rig.data.find_slot(name))
            fail(element, fmt::format("{} already has a slot \"{}\"", rig.name, name));
        if (!context.layer.attachment.empty())
            fail(element, "an attachment is one picture, and cannot hold a slot");
        SlotDraft draft;
        // Here add_bone has already given "alpha" to the bone. Giving it to the slot as well would
        // apply it twice.
        const bool is_bone = element.attribute("bone") || element.attribute("scatter");
        draft.slot = {name, context.bone, -context.pivot, is_bone ? 1 : number_in(element, "alpha", 1)};
        context.slot = &draft;
        const size_t slots_before = rig.data.slots.size();
        visit_contents(element, context);
        // With no piece of its own but slots inside it, the slot has no clear place in the drawing
        // order.
        if (!draft.index && rig.data.slots.size() > slots_before)
            fail(element,
                 "all of this slot's drawing belongs to bones or slots inside it; put the bone outside");

        rigging::Slot& slot = close(draft);
        if (const std::string shown = element.attribute("show").value(); !shown.empty()) {
            if (shown != "none" && !slot.find_attachment(shown))
                fail(element, fmt::format("the slot \"{}\" has no attachment \"{}\"", name, shown));
            // The name "none" passes the check above and, unless an attachment is called that,
            // leaves the slot showing nothing.
            slot.shown = slot.find_attachment(shown).value_or(rigging::no_attachment);
        }
        return *draft.index;
    }

    void add_inclusion(pugi::xml_node element, Context context) {
        const auto inner = find_rig(element.attribute("include").value(), place_of(element));
        const std::string name = name_in(element, "as"), skin = element.attribute("skin").value();
        if (!skin.empty() && !inner->data.find_skin(skin))
            fail(element, fmt::format("{} has no skin \"{}\"", inner->name, skin));
        add_bone(element, name, context);
        // Moves from the rig's coordinates to those of the new bone by taking away its pivot.
        const Transform to_bone{1, 0, 0, 1, -context.pivot.x, -context.pivot.y};
        include_rig(rig, inner, name, context.bone, to_bone * context.to_rig, inner->data.find_skin(skin));
        // Visited after the included slots are in, so what is written inside the element is drawn
        // over them.
        for (const pugi::xml_node child : element.children())
            visit(child, context);
    }

    /// Each copy is a bone with a slot, unseen until it flies. They take the attachments in turn.
    void add_scatter(pugi::xml_node element, Context context) {
        constexpr int usual_count = 8, most_copies = 100;
        const std::string name = name_in(element, "scatter");
        const double count = number_in(element, "count", usual_count);
        if (count < 1 || count > most_copies)
            fail(element, fmt::format("\"count\" must be from 1 to {}", most_copies));
        add_bone(element, name, context);
        // The scatter's slot is about to be taken off the end of the list, so it must be the last
        // one.
        if (add_slot(element, name, context) + 1 != std::ssize(rig.data.slots))
            fail(element, "a scatter cannot hold bones or slots");
        rigging::Slot slot = std::move(rig.data.slots.back());
        rig.data.slots.pop_back();
        slot.name.clear();
        for (int copy = 0; copy < count; ++copy) {
            slot.bone = int(rig.data.bones.size());
            // With 3 attachments, the copies show 0, 1, 2, 0, 1 and so on.
            slot.shown = copy % int(slot.attachments.size());
            // No fade at rest hides the copy; a flight raises it. The copies hang on the scatter's
            // bone and move with it.
            rig.data.bones.push_back({.parent = context.bone, .fade = 0});
            rig.data.slots.push_back(slot);
            rig.scatters[name].push_back(slot.bone);
        }
    }

    const FindRig& find_rig;
    std::vector<RigPicture>& pictures;
    Rig rig;
    std::string sprite_prefix;
    std::optional<SlotDraft> loose;
};

} // namespace

Rig read_rig(pugi::xml_node element, const FindRig& find_rig, std::vector<RigPicture>& pictures) {
    return RigReader(find_rig, pictures).read(element);
}

} // namespace bake::rigs
