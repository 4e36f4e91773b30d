#include "platform/world/component.h"

#include "platform/world/entity.h"

Component::Component(Entity& owner) : entity(owner) {
    entity.components.push_back(this);
}

// The place is only emptied, since the world may be walking the list.
Component::~Component() {
    *std::ranges::find(entity.components, this) = nullptr;
}
