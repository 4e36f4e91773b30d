// The older menu: a carousel of the first eight entries of the story road, one large in the middle.
#pragma once

#include "frame/touch/receiver.h"
#include "menus/older/entries.h"

class obj_menu_slk;

/// The set-up of `rm_main`.
void set_up_older_menu(Game& game);
/// Builds the menu in the current scene; the intro calls it too.
void create_menu(Game& game);

/// Moves the carousel, opens the entry it stops on, and after a story's end goes on by itself.
// Nothing made the background entity obj_menu_back, so the menu has none.
class obj_menu_ctrl final : public mtObj {
public:
    explicit obj_menu_ctrl(const Birth& birth);

    static constexpr double max_scale = 0.4;
    static constexpr double min_scale = 0.25;
    static constexpr double blank = 16; ///< between neighbouring figures
    /// From the scene's centre down to where the figures stand.
    static constexpr double floor_drop = 200;
    static constexpr double arrows_drop = 150;

    /// The road index of the centred entry.
    int butn_num = 0;
    /// The entry the menu opened on or moves on to.
    int last_active = 0;
    /// The carousel stands still.
    bool ready = true;

    obj_menu_slk* entry(int road_index) const;
    obj_menu_slk& centred() const { return *entry(butn_num); }

    /// One place along: towards the next entry, or the previous one.
    void set_move_step(bool forward);
    /// Straight over to that entry.
    void set_move_to(int road_index);
    /// Shows the race and job buttons while the centred entry's story has ended.
    void direct_check();
    /// Where the press that is being watched went down.
    double press_x = 0;

private:
    enum class Stat { idle, move_s };

    static constexpr double step_speed = 0.1;
    static constexpr double jump_speed = 1.0 / 15;
    static constexpr Frames end_voice_wait = 300;
    static constexpr Frames quiet_enough = 5; ///< the wait gives up on the voice above this

    void on_create() override;
    void on_step() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_key_up(Key key) override;
    void on_key_down(Key key) override;
    void on_scene_end() override;

    void lay_out_entries();
    void open();
    void start_move(int target, double speed);
    void step_move();
    void wait_for_end_voice();
    void show_end_help();
    bool deaf() const;

    Stat stat = Stat::idle;
    double move = 0;
    double curv_pos = 0;
    double curv_speed = step_speed;
    bool pressed = false;
    double press_y = 0;
    bool need_wait = false;
    Frames wait_timer = end_voice_wait;
    SoundInstance end_voice;
    std::array<Handle<obj_menu_slk>, older_entry_count> btn_arr;
};
