// What the frame knows of the grown-up gate.
#pragma once

#include "frame/touch/receiver.h"

/// The gate derives from this, so that buttons can tell that it is open and the back key can close it.
/// It takes no touches unless it sets `mt_enable`.
class GrownUpGate : public mtObj {
public:
    explicit GrownUpGate(const Birth& birth) : mtObj(birth) { mt_enable = false; }
};
