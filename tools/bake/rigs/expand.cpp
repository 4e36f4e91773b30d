#include "rigs/expand.h"

namespace bake {

Output expand_rigs(pugi::xml_node, const std::string&, const Drawings&) {
    return {};
}

} // namespace bake
