// The persistent controller that reports what no single scene can: advertising, time, and the way taken.
#pragma once

#include "frame/actor.h"
#include "frame/analytics/discovered_scenes.h"
#include "frame/word.h"

class obj_metrica_controller final : public Actor {
public:
    using Actor::Actor;

    void before_inter();
    void after_inter() { report_count("after_inter", inter_count); }
    void before_banner() { report_count("before_banner", ++banner_count); }
    void after_banner() { report_count("after_banner", banner_count); }
    /// A banner impression.
    void show_banner_t();
    void before_reward() { report_count("before_reward", ++reward_count); }
    void after_reward() { report_count("after_reward", reward_count); }
    void no_fill(const Word& value);

private:
    static constexpr Frames tick_time = seconds(10);

    void on_create() override { persistent = true; }
    void on_scene_start() override;
    void on_scene_end() override;
    void on_step() override;

    void report_count(std::string_view what, int count);
    void tick();
    const char* mode() const { return state().endless ? "endless" : "story"; }

    DiscoveredScenes discovered_struct{game()};
    // In the game's own frames, whatever the scene's rate.
    double counter = tick_time;
    double time_in_room = 0;
    double bunner_time = 0;
    int banner_minute = 0;
    int inter_count = 0;
    int banner_count = 0;
    int reward_count = 0;
    int visited_room_counter = 0;
};
