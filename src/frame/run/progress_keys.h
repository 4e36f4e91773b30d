// The keys of the progress store, each with its type and its default.
#pragma once

#include "frame/run/vehicle.h"

template <class T>
struct ProgressKey {
    std::string_view name;
    T fallback{};
};

namespace saved {

using Flag = ProgressKey<bool>;
using Whole = ProgressKey<int>;
using Real = ProgressKey<double>;
using Text = ProgressKey<std::string_view>;

struct FlagList {
    std::string_view name;
    int length;
};

// Settings.
inline constexpr Flag sound{"sound", true};
inline constexpr Flag music{"music", true};
inline constexpr Text locale{"locale"}; ///< empty follows the device
inline constexpr Flag turkish_veref{"turkish_veref"};

// The story.
inline constexpr Whole tran_progress{"tran_progress"}; ///< 1 + the last vehicle whose story has ended
inline constexpr Whole menu_progress{"menu_progress"}; ///< 1 + the last vehicle past its action stage
inline constexpr Flag windows_pass{"windows_pass"};
inline constexpr Flag wallpaper_pass{"wallpaper_pass"};
inline constexpr Flag electric_pass{"electric_pass"};

// Endless games. A drive's value is its level, plus the share done of the way to the next.
inline constexpr Real pr_mulcher{"pr_mulcher", 1};
inline constexpr Real pr_destr{"pr_destr", 1};
inline constexpr Real pr_truck{"pr_truck", 1};
inline constexpr Real pr_air_platform{"pr_air_platform", 1};
inline constexpr Real pr_loader{"pr_loader", 1};
inline constexpr Real pr_tractor{"pr_tractor", 1};
inline constexpr Real pr_roller{"pr_roller", 1};
/// A vehicle without a drive has a nameless key, which reads as 0 and is never stored.
inline constexpr ByVehicle<Real> race_level{
    {pr_mulcher, pr_destr, pr_truck, pr_air_platform, pr_loader, pr_tractor, pr_roller}};
inline constexpr Whole mulcher_minigame_lvl{"mulcher_minigame_lvl", 1};
inline constexpr Flag first_input_in_truck_minigame{"first_input_in_truck_minigame", true};
/// Endless icons already opened: v for the mini-game of vehicle v, 5 + v for its drive.
inline constexpr FlagList visited_room{"visited_room", 11};

// The menus.
inline constexpr Flag show_new_menu{"show_new_menu", true};
inline constexpr Flag skip_intro{"skip_intro"};
inline constexpr Whole last_play{"last_play"};
inline constexpr Flag view_camera_in_supermarket{"view_camera_in_supermarket", true};
inline constexpr Flag after_update_kids_playground{"after_update_kids_playground"};

// Difficulty and the dress-up level.
inline constexpr Whole dif_lvl{"dif_lvl", 2};
inline constexpr Flag dif_lvl_setted{"dif_lvl_setted"};
inline constexpr Flag user_changed_dif{"user_changed_dif"};
inline constexpr Whole random_generated_diff{"random_generated_diff", -1};
inline constexpr Flag ud_flag{"ud_flag", true}; ///< the dress-up level was finished or skipped
inline constexpr Whole show_dress_up{"show_dress_up"};
enum DressUpOffer { dress_up_undecided, dress_up_offered, dress_up_withheld };

// Advertising.
inline constexpr Flag loyal_inter{"loyal_inter", true};
inline constexpr Real show_inet_time{"show_inet_time"}; ///< the device's time; 0 for none

// Analytics.
inline constexpr Whole sess_cnt{"sess_cnt"};
inline constexpr Text seedAI{"seedAI"}; ///< stored as -1 until the id is made
inline constexpr Flag send_metrika_AI{"send_metrika_AI", true};
inline constexpr Flag first_session{"first_session"}; ///< the user started with this version
inline constexpr Whole total_seconds{"total_seconds"};
inline constexpr Flag player_passed_transport{"player_passed_transport"};
inline constexpr Flag player_passed_quest{"player_passed_quest"};
inline constexpr Flag sended_active_event{"sended_active_event"};

// Kept for stored files; nothing reads them.
inline constexpr Whole time_stamp{"time_stamp"};
inline constexpr Flag difficulty_lvl_seted{"difficulty_lvl_seted"};

} // namespace saved
