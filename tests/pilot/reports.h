// The game as the pilot's commands describe it.
#pragma once

#include "platform/storage/value.h"
#include "platform/world/type_name.h"

class Pilot;
class Runtime;

/// The entities whose class, or one of its bases, is named `type`; all of them when it is empty.
Value report_entities(const Pilot& pilot, std::string_view type = {});
Value report_log(const Pilot& pilot);
Value report_stats(const Pilot& pilot);

/// Over every entity's type, place and angle.
std::string state_hash(const Runtime& runtime);
