/*
 * Turns the entries gathered for one slot into a finished slot, and queues a picture for each
 * attachment and skin variant that has something drawn. finish goes through the attachment names
 * and asks pieces_of once for the usual picture and once per skin, appending to the caller's
 * pictures as it goes.
 */
#include "rigs/slot_draft.h"

#include <algorithm>

namespace bake::rigs {

std::vector<std::string> SlotDraft::attachment_names() const {
    std::vector<std::string> names;
    for (const auto& [layer, piece] : entries)
        if (!layer.attachment.empty() && std::ranges::count(names, layer.attachment) == 0)
            names.push_back(layer.attachment);
    // A slot whose layers name no attachment still gets one, called after the slot.
    if (names.empty())
        names.push_back(slot.name);
    return names;
}

std::optional<std::vector<pugi::xml_node>> SlotDraft::pieces_of(const std::string& attachment,
                                                                std::optional<int> skin) const {
    std::optional<std::vector<pugi::xml_node>> pieces;
    for (const auto& [layer, piece] : entries) {
        const bool in_skin = skin ? std::ranges::count(layer.skins, *skin) > 0 : layer.skins.empty();
        if (!in_skin || (!layer.attachment.empty() && layer.attachment != attachment))
            continue;
        // Set by a matching entry even if its piece is null, so a declared but empty skin yields a
        // variant with no sprite.
        if (!pieces)
            pieces.emplace();
        if (piece)
            pieces->push_back(piece);
    }
    return pieces;
}

rigging::Slot SlotDraft::finish(const std::string& prefix, const std::vector<std::string>& skins,
                                std::vector<RigPicture>& pictures) const {
    const auto sprite_of = [&](const std::string& name, const std::vector<pugi::xml_node>& pieces) {
        return pieces.empty() ? std::string() : pictures.emplace_back(RigPicture{name, pieces}).sprite;
    };

    rigging::Slot finished = slot;
    for (const std::string& name : attachment_names()) {
        // With prefix "hero/arm", attachment "fist" gets "hero/arm/fist", and its skin "red" gets
        // "hero/arm/fist@red".
        const std::string sprite = name == slot.name ? prefix : prefix + "/" + name;
        rigging::Attachment attachment{name};
        if (const auto pieces = pieces_of(name, std::nullopt))
            attachment.sprite = sprite_of(sprite, *pieces);
        for (int skin = 0; skin < std::ssize(skins); ++skin)
            if (const auto pieces = pieces_of(name, skin))
                attachment.variants.push_back({skin, sprite_of(sprite + "@" + skins[skin], *pieces)});
        finished.attachments.push_back(std::move(attachment));
    }
    finished.shown = 0;
    return finished;
}

} // namespace bake::rigs
