// The map menu: the town on two screens, to which every story returns and from which the next one starts.
#pragma once

#include "frame/help/idle_hint.h"
#include "frame/touch/receiver.h"
#include "menus/map/hint_wave.h"
#include "menus/map/screens.h"
#include "platform/storage/value.h"

class obj_new_menu_decor;

/// The set-up of `rm_new_menu`.
void set_up_map_menu(Game& game);

/// Builds the map menu in the current scene.
void create_new_menu(Game& game);
/// Reads its largest files ahead, for `Hooks::read_new_menu`.
void read_new_menu(Game& game);

/// Its parts live in the files named for what they do: building it here, then scrolling, hints,
/// finish_icons, advance, back_key, developer_keys and road_picture.
class obj_new_menu_controller final : public mtObj {
public:
    explicit obj_new_menu_controller(const Birth& birth);

    const MapScreens& screens() const { return strip; }
    /// Eases over to that screen, on which the map also opens from now on.
    void show(MapScreen screen);

    void playground_icon_tapped();
    void finish_flag_tapped();

private:
    void on_create() override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    void adopt_difficulty();
    void create_icons();
    void play_opening_sounds();

    void start_drag();
    void place_pieces();
    void step_hint();
    void point_at_next_entry();
    void go_on_by_itself();
    void introduce_playground();
    void answer_back_key();
    void nudge_playground();

    /// From the build until the story's end may first lead on (`next_tansport_counter`), and until the
    /// loader's may move the map (`move_to_playground_counter`).
    static constexpr Frames pause_before_going_on = 50;

    Value layout;
    MapScreens strip;
    int stage; ///< the story progress + 1
    Sprite sprite_road;
    Handle<obj_new_menu_decor> temp_object;        ///< the playground
    Handle<obj_new_menu_car_icon> playground_icon; ///< none when the layout lacks it
    Handle<obj_new_menu_car_icon> next_icon;       ///< none once every story has ended

    IdleHint hint{0};
    HintWave wave;
    SoundInstance end_voice;
    SoundInstance end_game_voice;

    Frames age = 0;
    Frames next_advance; ///< the age from which the next entry may open by itself (`next_tansport_counter`)
    Timer drag_start{*this, &obj_new_menu_controller::start_drag};
};
