/*
 * Flattens one rig into another by appending its bones and slots and shifting their indices by the
 * counts that were there before. Names get a prefix, skins are matched by name, and nested
 * inclusions and scatters are entered again under their new names and places.
 */
#include "rigs/inclusion.h"

namespace bake::rigs {

int skin_index(Rig& rig, const std::string& name) {
    if (!rig.data.find_skin(name))
        rig.data.skins.push_back(name);
    return *rig.data.find_skin(name);
}

void include_rig(Rig& rig, std::shared_ptr<const Rig> inner, const std::string& name, int bone,
                 const Transform& placement, std::optional<int> skin) {
    const int first_bone = int(rig.data.bones.size()), first_slot = int(rig.data.slots.size());
    const auto renamed = [&](const std::string& own) { return own.empty() ? own : name + "/" + own; };

    for (rigging::Bone copy : inner->data.bones) {
        copy.name = renamed(copy.name);
        copy.parent += first_bone;
        rig.data.bones.push_back(std::move(copy));
    }
    // The first bone of the inner rig is taken as its root, so there must be one. Its shifted
    // parent means nothing and is replaced here.
    rigging::Bone& root = rig.data.bones[first_bone];
    root.parent = bone;
    root.at = placement.apply({});
    root.basis = {placement.a, placement.b, placement.c, placement.d, 0, 0};

    for (rigging::Slot copy : inner->data.slots) {
        copy.name = renamed(copy.name);
        copy.bone += first_bone;
        for (rigging::Attachment& attachment : copy.attachments) {
            if (skin)
                attachment = {attachment.name, attachment.sprite_under(skin)};
            // Skin indices differ between rigs: a variant for "red", 0 in the inner rig, becomes 2
            // if "red" is 2 here.
            for (auto& variant : attachment.variants)
                variant.skin = skin_index(rig, inner->data.skins[variant.skin]);
        }
        rig.data.slots.push_back(std::move(copy));
    }

    for (const auto& [own, nested] : inner->inclusions)
        rig.inclusions[renamed(own)] = {nested.rig, first_bone + nested.first_bone,
                                        first_slot + nested.first_slot};
    for (const auto& [own, copies] : inner->scatters)
        for (const int copy : copies)
            rig.scatters[renamed(own)].push_back(first_bone + copy);
    // This gives the pointer away, so it must come after the last use of it.
    rig.inclusions[name] = {std::move(inner), first_bone, first_slot};
}

} // namespace bake::rigs
