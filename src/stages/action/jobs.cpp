/*
 * Holds the table of what each playable vehicle's cartoon needs, and looks a vehicle's row up by
 * its index. The rows are constants, so the pointer handed out stays valid for the whole run.
 */
#include "stages/action/jobs.h"

#include "assets/stages/action.h"
#include "assets/vehicles.h"
#include "assets/voice/action.h"

namespace {

// The rows follow the order of the vehicles' indices. The number in each is the last phase,
// counted from 0, so it needs one sound more than it says: the truck's 2 goes with three sounds.
// The destroyer's 5 already fills all most_phases places; a longer job needs that constant raised.
constexpr Job jobs[playable_vehicle_count] = {
    {mulcher_action_json,
     3,
     {snd_action_mulcher_0, snd_action_mulcher_1, snd_action_mulcher_2, snd_action_mulcher_3},
     snd_all_caterpillars_idle,
     voice::action::action_scene_mulcher_enter},
    // It comes back from its repair, in phase 4, to the sound that it first came with.
    {destroyer_json,
     5,
     {snd_action_destroyer_0, snd_action_destroyer_1, snd_action_destroyer_2, snd_action_destroyer_3,
      snd_action_destroyer_0, snd_action_destroyer_5},
     snd_all_caterpillars_idle,
     voice::action::action_scene_destroyer_enter},
    {truck_action_json,
     2,
     {snd_action_truck_0, snd_action_truck_1, snd_action_truck_2},
     snd_all_wheels_idle,
     voice::action::action_scene_truck_enter},
    {aerialplatform_action_json,
     4,
     {snd_action_airPlatform_0, snd_action_airPlatform_1, snd_action_airPlatform_2, snd_action_airPlatform_3,
      snd_action_airPlatform_4},
     snd_all_wheels_idle,
     voice::action::action_scene_aerial_platform_enter},
    {loader_action_json,
     1,
     {snd_action_loader_0, snd_action_loader_1},
     snd_action_loader_idle,
     voice::action::action_scene_forklift_enter},
    {kids_playground_actions_tractor_tractor_action_01_json,
     2,
     {snd_action_tractor_0_ogg, snd_action_tractor_1_ogg, snd_action_tractor_2_ogg},
     snd_idle_tractor,
     voice::action::action_bulldozer_task_1},
    {kids_playground_actions_roller_roller_json,
     2,
     {snd_action_roller_0_ogg, snd_action_roller_1_ogg, snd_action_roller_2_ogg},
     snd_idle_roller,
     voice::action::action_roadroller_task},
};

} // namespace

// Any index past the table gives null, which callers must test before they use the job.
const Job* job_of(Vehicle vehicle) {
    return index_of(vehicle) < playable_vehicle_count ? &jobs[index_of(vehicle)] : nullptr;
}
