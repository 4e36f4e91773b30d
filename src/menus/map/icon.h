// An icon on the map's road: it shows whether it is open, and starts what it stands for.
#pragma once

#include "frame/touch/receiver.h"
#include "frame/touch/tap_watch.h"

#include <functional>

class obj_new_menu_controller;
class obj_text_only;
struct RoadEntry;

enum class IconKind {
    story,            ///< `is_simple_btn`
    coming_soon,      ///< `is_comming_soon`
    endless_race,     ///< `is_endless_race`
    endless_minigame, ///< `is_endless_minigame`
    to_playground,    ///< with the finish flag, `is_finish_btn`
    finish_flag,
};

struct IconRole {
    IconKind kind;
    int index_button; ///< the road index of the last story icon at or before it
    bool lock;

    bool is_free_play() const { return kind == IconKind::endless_race || kind == IconKind::endless_minigame; }
    bool is_finish() const { return kind == IconKind::to_playground || kind == IconKind::finish_flag; }
};

class obj_new_menu_car_icon final : public mtObj {
public:
    obj_new_menu_car_icon(const Birth& birth, obj_new_menu_controller& menu, Sprite picture,
                          Vec2 layout_scale, IconRole role);

    const IconRole role;
    bool tap_lock = false;
    bool pulse = false;
    bool is_new_btn = false;   ///< it wears the "new" sign
    bool up_scale_eff = false; ///< it swells, for the hint

    /// The first entry for a free-play icon that comes before every story icon, which stays closed.
    const RoadEntry& entry() const;
    /// A finger went down on it while it was open.
    bool press() const { return tap.held(); }

private:
    void on_create() override;
    void on_step() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter& painter) override;

    void add_coming_soon_label();
    int visited_flag() const;
    bool behind_popup() const;
    void step_scale();
    void step_pulse();
    void act();
    bool start_free_play();
    void draw_badges(Painter& painter) const;
    void draw_lock(Painter& painter) const;

    Handle<obj_new_menu_controller> menu;
    const double start_scale;
    double drawn_scale; ///< the hit box keeps the layout's
    bool toUp = false;
    TapWatch tap;
    bool is_opened = false; ///< this free game was played before
    OwnedSprite spr_endless_rece_lvl;
    Handle<obj_text_only> comming_soon_text_id;

    struct LockWiggle {
        bool running = false;
        double cur_pos = 0;
        double plus_rot = 0;
        double plus_y = 0;

        void step();
    } lock_wiggle;
};

/// Sets `tap_lock` on every icon.
void lock_map_icons(World& world, bool locked);
/// Whether some icon passes the test.
bool any_map_icon(const World& world, const std::function<bool(const obj_new_menu_car_icon&)>& test);
