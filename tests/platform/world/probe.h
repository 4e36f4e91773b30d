// An entity that writes its handlers' names into a diary, and does in them what a test tells it.
#pragma once

#include "platform/test_runtime.h"
#include "platform/world/timer.h"

#include <map>

using Diary = std::vector<std::string>;

class Probe : public Entity {
public:
    Probe(const Birth& birth, Diary& diary, std::string name)
        : Entity(birth), diary(diary), name(std::move(name)) {}

    // Keyed by the short names passed to hear, such as "early" for on_early_step, or by an
    // animation event's own name.
    std::map<std::string, std::function<void()>> does;
    /// Only these are written down; when empty, all are.
    std::vector<std::string> tells;
    Timer timer{*this, [this] { hear("timer"); }};

private:
    // Writes first and acts second, so whatever the action causes comes later in the diary. The
    // filter in tells silences the diary only, and the action runs either way. Looking the name up
    // first keeps the map from adding an empty function, which would throw when called.
    void hear(const std::string& handler) {
        if (tells.empty() || std::ranges::count(tells, handler))
            diary.push_back(name + ' ' + handler);
        if (does.contains(handler))
            does[handler]();
    }

    void on_destroy() override { hear("destroy"); }
    void on_scene_start() override { hear("scene_start"); }
    void on_scene_end() override { hear("scene_end"); }
    void on_answer(const Value&) override { hear("answer"); }
    void on_early_step() override { hear("early"); }
    void on_step() override { hear("step"); }
    void on_late_step() override { hear("late"); }
    void on_draw(Painter&) override { hear("draw"); }
    void on_draw_end(Painter&) override { hear("draw_end"); }
    void on_draw_overlay(Painter&) override { hear("overlay"); }
    // The event's name stands in for a handler's, so a lever's event reads "lever click".
    void on_animation_event(std::string_view event) override { hear(std::string(event)); }
    void on_animation_end() override { hear("animation_end"); }

    Diary& diary;
    std::string name;
};
