/*
 * Changes a hub's state together with the skeleton slots that show its wheel, so that the two
 * agree.
 */
#include "stages/service/hub.h"

#include "platform/skeleton/skeleton.h"

void Hub::break_wheel(Skeleton& skeleton) {
    state = State::broken;
    for (const Slot& slot : slots)
        skeleton.empty_slot(slot.name);
}

void Hub::fit_wheel(Skeleton& skeleton) {
    state = State::sound;
    for (const Slot& slot : slots)
        skeleton.show_attachment(slot.name, slot.attachment);
}
