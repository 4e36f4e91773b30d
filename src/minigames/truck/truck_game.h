// The truck's job: it drives a warehouse course of fixed and moving platforms, and boxes fly onto its bed.
#pragma once

#include "frame/analytics/events.h"
#include "minigames/truck/course.h"
#include "minigames/truck/editor.h"
#include "platform/graphics/sprites.h"

class obj_help_hand;
// The only bar: the second type, obj_truck_progress_bar with spr_game_progress and its curve
// cur_progress_truck, was never made, so it is not here.
class obj_progressBar_truck_game;
class obj_platforms_parent;

/// The truck's reference height, from which its camera's lowest place is reckoned.
inline constexpr double y_genr_platforms = 420;
/// Where the warehouse's background picture lies in the package.
inline constexpr std::string_view main_folder = "spr/truck_minigame/background";

/// The warehouse's scene: tall enough that the course ahead of the truck shows above the pedals, and wide
/// enough that a narrow display sees it higher still, so a chasm's far block stays clear of them in a jump.
inline constexpr Vec2 truck_scene_size{1380, 920};

/// The ceiling lamps hang every so far along the hall, one of them at `first_lamp_x`.
inline constexpr double first_lamp_x = -1700;
inline constexpr double lamp_step = 680;
/// The x of the ceiling lamp nearest to x.
double nearest_lamp_x(double x);

/// The set-up of `rm_truck_minigame`.
void set_up_truck_game(Game& game);

/// "other" / "racing_script" / the vehicle / the prefix / `step`, with its twin; in story mode only.
void send_course_event(Game& game, const EventPath& step);
/// The same with the prefix given, for the controller while it is being made.
void send_course_event(Game& game, const std::string& prefix, const EventPath& step);

/// Builds the course ahead of the truck, lays the background, times the hints and the voices, and
/// appends the final stretch when the bar is nearly full.
class obj_truck_pltf_controller final : public Actor {
public:
    explicit obj_truck_pltf_controller(const Birth& birth);
    ~obj_truck_pltf_controller() override;

    /// The course editor takes the place of the game while this is on.
    static constexpr bool editor_switch = false;
    static constexpr int max_help_wait = 210;

    CourseCatalogue catalogue;
    double last_x = 0;
    Handle<obj_platforms_parent> last_created_object;
    double last_created_x = 0;
    int prew_generate_pattern = 0;
    Handle<obj_progressBar_truck_game> progress_bar;
    bool is_final = false;
    bool finish_created = false;
    double last_x_create_bg = 0;
    double prew_cood_create_lamp = 0;
    int strips_laid = 0;
    int help_counter = 0;
    Handle<obj_help_hand> help_obj;
    SoundInstance start_voice;
    bool tap_button_voice_played = false;
    int count_boxes = 0;
    int max_count_boxes = 0;
    int fall_counter = 0;
    std::string event_quests_prefix = "all_task";
    std::vector<int> built_courses; ///< every course built, in order

    void create_game_platforms();
    void create_final_platform();
    void restore_truck();
    void reset_help();
    /// Reads the catalogue afresh.
    void build_catalogue();
    void lay_background_strip();

private:
    void on_step() override;
    void on_key_down(Key key) override;
    void on_scene_end() override { remove(); }
    void on_draw(Painter&) override {}

    OwnedSprite background_simple;
};
