// The toddler let loose on a scene, and the model child sent to finish what it leaves.
#pragma once

#include "pilot/pilot.h"

/// One way into one scene. Everything about a visit follows from its number, so a number is a test case.
struct Visit {
    explicit Visit(int number);

    RuntimeOptions options;
    Scene scene;
    Vehicle vehicle;
    bool endless;
    int level;
    Frames mashing;

    std::string describe() const;
    /// What went wrong; empty when nothing did.
    std::string make() const;
};
