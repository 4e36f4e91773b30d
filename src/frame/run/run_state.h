// The state of the run: what scenes hand to one another, and what is never saved.
#pragma once

#include "frame/run/vehicle.h"
#include "frame/scenes/scene_names.h"
#include "platform/audio/audio.h"
#include "platform/graphics/sprites.h"

/// The mulcher's game, as it waits for the end of its repair break.
struct MulcherBreak {
    bool returned = false;
    int mulcher_lvl = 0;
    int lvl_create_wood = 0;
    int lives = 0;
    bool magnet_voice_played = false;
};

/// The kinds of plank in the mulcher's game, and of the pedals that are held for them.
enum class Wood { white, brown, mix, noone };

struct Plank {
    Wood kind = Wood::noone;
    Sprite picture; ///< its origin is at its right end
    double width = 0;
    bool last = false; ///< of its level
};

/// A piece of scrap that lay in the mulcher's game when the machine broke down.
struct SavedScrap {
    Vec2 position;
    double depth = 0;
    Sprite sprite;
    double angle = 0;
    bool magnet = false;
    bool saw_destr = false;
    double start_depth = 0;
};

struct RunState {
    // What is being played.
    Vehicle selectAssCar = Vehicle::mulcher;
    bool endless = false;
    ByVehicle<int> tran_progress; ///< each vehicle's place in `room_order`
    bool after_fix = false;       ///< the destroyer returns from its repair to the action stage

    // The menus.
    bool start_intro = true;
    bool show_presentation = false; ///< the first session, in which the intro is followed by no voice
    bool next_tran = false;         ///< a story has just ended, and the menu goes on by itself
    bool move_menu_to_start = false;
    bool move_menu_to_playground = false;
    bool show_help = false;
    bool tap_in_menu = false;             ///< the older menu's race button started the drive
    int start_pressed_menu_btn_index = 0; ///< in `event_quests`
    OwnedSprite main_menu_road_sprite;
    bool rate_us = false;

    // The mini-games.
    int cur_house = 0;
    int loaded_car_num = 0;
    int road_roller_level = 0;
    static constexpr int road_roller_levels_cnt = 10;
    int bulldoser_endless_lvl = 0;
    static constexpr int bulldoser_endless_lvl_max = 1;
    bool play_voice = true; ///< the bulldozer and the roller still owe their first endless tutorial
    MulcherBreak returned_with_assembly;
    std::vector<SavedScrap> saved_list_metall;
    std::vector<Plank> list_wood;   ///< on the mulcher's conveyor, the one at its mouth first
    bool help_show_mulcher = false; ///< the mulcher's guided help is done

    // Scene changes.
    Scene room_next_;                   ///< the target of the last change asked for
    Scene prew_room_for_snd = rm_start; ///< where that change started
    Scene room_pre;                     ///< the last scene left, other than the pause scene

    // The four `view_` values: the camera as `setup_view_uw` fitted it, as the older `setup_view` did, and as
    // the drive moves it.
    double view_delta_w = 0;
    double view_delta_h = 0;
    double view_width = 1024;
    double view_height = 575;
    double game_w = 1024;
    double game_h = 575;
    double v_delta_h = 0;
    double cam0x = 0;
    double cam0y = 0;
    bool help_gui = false; ///< the tutorial hand is drawn on the overlay

    Rect fitted_view() const { return Rect::at({view_delta_w, view_delta_h}, {view_width, view_height}); }

    // Sound and language.
    bool sound = true;
    bool music = true;
    SoundInstance bg_sound;
    double bg_track_pos = 0; ///< where the music stood when it was switched off, in seconds
    SoundInstance welcome_voice;
    int insp_cnt = 0;
    int dism_cnt = 0;
    std::string local = "en";
    int cur_lang = 0; ///< where the developers' language key stands

    // Advertising. The banner's size is in display pixels, and 0 while there is none.
    bool ad_enable = true;
    bool is_inter_visible = false;
    double banner_width = 0;
    double banner_height = 0;
    int game_show_trans_inter_counter = 0; ///< chances for an interstitial since the last pause scene

    // Remote configuration.
    bool remote_init = false; ///< a fetch has succeeded
    bool inter_only_loyal = false;
    double first_inter_timeout = 30; ///< seconds
    double inter_timeout = 30;       ///< seconds
    bool full_open = true;
    double diff_lvl_peremennaya = 0;
    std::string privacy_link;

    // Analytics.
    std::vector<std::string> allowed_metrica_folders;
    std::string seed; ///< the user's id
    double last_save_time = 0;
    bool save_now_time = false; ///< play time is still counted

    bool debug = false;               ///< the developers' drawing of shapes and labels
    bool truck_course_editor = false; ///< the truck's course opens as its editor (desktop, by launch option)
};
