// The aerial platform's job: a long street of lamps, wires and people to help, with the boom lift.
#pragma once

#include "frame/actor.h"
#include "frame/help/help_hand.h"
#include "minigames/aerial_platform/street_map.h"

class obj_airPlatform;
class obj_goalAP;

/// The set-up of `rm_airPlatform`.
void set_up_aerial_platform(Game& game);

/// Builds the street, shows the help hand when the child waits, keeps the pedals' limits, and pins the
/// controls to the camera. In endless mode it lays the street again ahead of the platform.
class obj_mainAirPlatform final : public Actor {
public:
    explicit obj_mainAirPlatform(const Birth& birth);

    static constexpr double copy_spacing = 17950;
    static constexpr double copy_trigger = 17500 - 450;
    static constexpr double clean_up_trigger = 600;
    static constexpr double clean_up_margin = 500;
    static constexpr double no_backing_after_offset = 600;

    Frames help_timer = seconds(7);
    Frames help_counter = help_timer;
    bool block = false;      ///< the forward pedal adds nothing: the story's street is done
    bool block_back = false; ///< the backward pedal adds nothing: just after an endless street's start
    double sprites_coordinates_offset = 0;
    StreetMap map;
    Handle<Actor> bg;
    Handle<obj_airPlatform> car;

    /// Every piece and goal of the map once more, at the street offset.
    void lay_street();
    /// Removes the goals left well behind the newest street.
    void clear_passed_goals();

private:
    void on_step() override;
    void on_late_step() override;
    void on_scene_end() override;

    void check_help();
    void pin_to_camera();
    /// One street's scenery, at its place along the way.
    void lay_scenery(int street);
    /// Takes down the scenery of streets that the camera has left far behind, and lays it again before
    /// the camera comes back to it, so that an endless drive holds no more than two streets' pieces.
    void keep_scenery_near_camera();
    void play_task();

    Timer task_voice{*this, &obj_mainAirPlatform::play_task};
    Handle<obj_goalAP> last_goal;
    Handle<obj_help_hand> hand;
    double hand_on_screen = 0; ///< the hand's x from the camera's left edge
    int first_standing = 0;    ///< the leftmost street whose scenery stands; all after it stand too
    double scenery_reach = 0;  ///< the right edge of a street's scenery, from its offset
};
