// The place on the vehicle where one part belongs.
#pragma once

#include "vehicles/fixing_tools.h"
#include "vehicles/part_layout.h"

/// The line around a waiting mount, drawn in front of the parts that are on already.
class obj_brdItem final : public Actor {
public:
    using Actor::Actor;
};

class obj_assamblePrt final : public Actor {
public:
    obj_assamblePrt(const Birth& birth, PartRow row, double vehicle_scale);

    int group() const { return row.group; }
    bool outlined() const { return stand == Stand::outlined; }

    void outline();
    /// A part has been dropped here, and is on its way.
    void await_part();
    void show_part() { stand = Stand::mounted; }
    /// Shows the part, and sets its tools to work.
    void receive_part(const FixingTool::AllDone& all_done);

private:
    enum class Stand { hidden, outlined, mounted };

    void on_draw(Painter& painter) override;
    Vec2 tool_place(Vec2 point, Vec2 reach) const { return position - point * scale.x + reach; }

    PartRow row;
    Stand stand = Stand::hidden;
    Handle<obj_brdItem> brdItem;
};
