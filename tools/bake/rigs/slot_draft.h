#pragma once

#include "rigs/rig_reader.h"

namespace bake::rigs {

/// The drawing of one slot, gathered element by element and then sorted into attachments and skins.
class SlotDraft {
public:
    /// An empty `attachment` means all of them; no `skins` mean the usual picture.
    struct Layer {
        std::string attachment;
        std::vector<int> skins;
    };

    rigging::Slot slot;
    std::optional<int> index; ///< In the rig, from when it first draws.

    /// Makes the attachment and the skins known, even if they stay empty.
    void declare(const Layer& layer) { add(layer, {}); }
    void add(const Layer& layer, pugi::xml_node piece) { entries.push_back({layer, piece}); }

    /// The slot with its attachments, whose sprites are named "PREFIX/attachment".
    rigging::Slot finish(const std::string& prefix, const std::vector<std::string>& skins,
                         std::vector<RigPicture>& pictures) const;

private:
    struct Entry {
        Layer layer;
        pugi::xml_node piece;
    };

    std::vector<std::string> attachment_names() const;
    /// Nothing if the skin leaves this attachment alone.
    std::optional<std::vector<pugi::xml_node>> pieces_of(const std::string& attachment,
                                                         std::optional<int> skin) const;

    std::vector<Entry> entries;
};

} // namespace bake::rigs
