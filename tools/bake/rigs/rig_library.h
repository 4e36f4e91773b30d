#pragma once

#include "pictures/drawings.h"
#include "rigs/anim_file.h"
#include "rigs/rig_reader.h"

namespace bake::rigs {

/// Compiles rigs with their animations as they are asked for, each once.
class RigLibrary {
public:
    explicit RigLibrary(const Drawings& drawings) : drawings(drawings) {}

    std::shared_ptr<const Rig> rig(const std::string& name, const Place& from);
    /// The rigs asked for so far, and those that they include.
    std::vector<std::string> names() const;
    /// Those that a rig already asked for draws itself, without those of the rigs it includes.
    const std::vector<RigPicture>& pictures(const std::string& name) const {
        return entries.at(name).pictures;
    }

    /// What the .anim file beside a drawing holds, if there is one.
    const std::vector<AnimationSource>& animations_beside(const std::string& drawing);

private:
    struct Entry {
        std::shared_ptr<const Rig> rig; ///< Null while it is being read.
        std::vector<RigPicture> pictures;
    };

    const Drawings& drawings;
    std::map<std::string, Entry> entries;
    std::map<std::string, std::vector<AnimationSource>> anim_files;
};

} // namespace bake::rigs
