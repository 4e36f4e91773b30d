// A tool of the repair, which the child drags from the column onto the mulcher.
#pragma once

#include "frame/help/idle_hint.h"
#include "frame/touch/drag.h"
#include "frame/touch/receiver.h"

class obj_help_hand;

/// In the order of their use.
enum class RepairTool { wrench, blades, oil };

class obj_service_mulcher_item final : public mtObj {
public:
    obj_service_mulcher_item(const Birth& birth, RepairTool role);

    const RepairTool role;
    bool is_lock; ///< it is grey, and not due yet

    /// It is due, and waits to be taken.
    bool on_offer() const { return !is_lock && phase == Phase::waiting && !drag.held(); }
    bool is_held() const { return drag.held(); }
    /// The oil can, tipped over the saws.
    bool is_pouring() const { return phase == Phase::pouring; }
    /// Where it is to be dropped.
    Vec2 drop_point() const;

private:
    static constexpr Frames frames_before_hint = 270;

    /// While it is held, it is still waiting.
    // gliding covers move_blades and move_oil; the role says where to.
    enum class Phase { waiting, fading, gliding, pouring };

    void on_step() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter& painter) override;

    void wait_in_column();
    void follow_finger();
    void keep_in_limits();
    void keep_off_home_button();
    void keep_off_banner();
    void drop();
    void glide();
    Vec2 resting_point() const;
    double outline_alpha() const;

    Phase phase = Phase::waiting;
    double distance_to_blades = 0; ///< from the drop point, when it was dropped
    // hint counts the frames to the next hand: counter_help.
    IdleHint hint{frames_before_hint};
    Handle<obj_help_hand> help_hand;
    Drag drag;
    SoundInstance wrong_snd;
};

void unlock_tool(World& world, RepairTool role);
