// Where the windows quest's characters, tools and places stand, in each of its two layouts.
#pragma once

#include "quests/rects.h"

#include <array>

/// One scene of choice: its sources, and the targets of each.
struct WindowsScene {
    QuestRects sources;
    std::vector<QuestRects> targets;
};

using WindowsLayout = std::array<WindowsScene, 3>;

/// Without advertising, the picture fills the scene.
WindowsLayout full_windows_layout();
/// With a banner below, the picture is smaller and higher.
WindowsLayout banner_windows_layout();
