#pragma once

#include "core/job.h"
#include "pictures/flatten.h"

namespace bake::pictures {

/// All that a source says about one sprite, with nothing left to look up.
struct Design {
    struct Frame {
        std::string svg;
        bool may_be_empty = false;
    };

    std::string name;
    Place place;
    std::optional<Box> box, hit;
    bool exact = false;
    double detail = 1;
    int pieces = 0;
    std::vector<Frame> frames;
    Markers markers;

    void add_to(Key& key) const;
};

/// Reads the attributes and frames of a sprite's element.
Design read_design(pugi::xml_node element, const std::string& name, const Drawings& drawings);

} // namespace bake::pictures
