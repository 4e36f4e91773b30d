/*
 * Leaves the page by tapping the home button, when one exists.
 */
#include "frame/dialogs/home_button.h"
#include "pilot/child.h"
#include "pilot/strategies/strategies.h"

void leave_parents_page(Child& child) {
    if (const obj_home_btn* home = child.world().first<obj_home_btn>())
        child.tap(*home);
}
