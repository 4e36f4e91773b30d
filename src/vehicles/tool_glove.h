// The gloved hand that holds a welder or a screwdriver while it works.
#pragma once

#include "vehicles/fixing_tools.h"

#include <optional>

/// Drawn just in front of its tool, about the tool's origin, at its angle, scale and frame; it goes with it.
/// `create<ToolGlove>(welder.position, 0, welder, spr_torchGlove)`.
class ToolGlove final : public Actor {
public:
    /// Given the floor's height, the torch's glove belongs to a welder who stands under his helmet, on a
    /// little lift that rises from that floor to wherever the seam takes him.
    ToolGlove(const Birth& birth, FixingTool& tool, Sprite glove, std::optional<double> floor = {});

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    Handle<FixingTool> tool;
    std::optional<double> floor;
};

/// The welder himself, behind his helmet and his torch, breathing as he works.
class WelderOnLift final : public Actor {
public:
    WelderOnLift(const Birth& birth, FixingTool& tool, double floor);

private:
    void on_step() override;
    void on_draw(Painter& painter) override;

    Handle<FixingTool> tool;
    double floor;
    double breath = 0;
};
