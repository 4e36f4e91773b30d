// The gloved hand that holds a welder or a screwdriver while it works.
#pragma once

#include "vehicles/fixing_tools.h"

/// Drawn just in front of its tool, about the tool's origin, at its angle, scale and frame; it goes with it.
/// `create<ToolGlove>(welder.position, 0, welder, spr_torchGlove)`.
class ToolGlove final : public Actor {
public:
    ToolGlove(const Birth& birth, FixingTool& tool, Sprite glove);

private:
    void on_step() override;
    void on_draw(Painter& painter) override;

    Handle<FixingTool> tool;
};
