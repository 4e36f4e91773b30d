#include "vehicles/tool_glove.h"

#include "platform/graphics/painter.h"

namespace {

constexpr double glove_lead = 1;

} // namespace

ToolGlove::ToolGlove(const Birth& birth, FixingTool& tool, Sprite glove) : Actor(birth), tool(tool) {
    set_sprite(glove);
    frame_speed = 0;
    depth = tool.depth - glove_lead;
}

void ToolGlove::on_step() {
    if (!tool)
        remove();
}

// Late in the frame the tool has moved, turned and changed its frame: the hand follows it exactly.
void ToolGlove::on_draw(Painter& painter) {
    if (tool && tool->visible)
        painter.sprite(sprite(), tool->position, tool->look());
}
