// The persistent controller that builds the state of the run and keeps its small duties.
#pragma once

#include "frame/run/power_saver.h"
#include "frame/run/remote_settings.h"
#include "frame/touch/receiver.h"

class obj_main final : public mtObj {
public:
    using mtObj::mtObj;

    /// Set by the grown-up gate, so that the parents' settings open with their voice.
    bool parent_intro = false;

private:
    void on_create() override;
    void on_scene_start() override;
    void on_scene_end() override;
    void on_answer(const Value& answer) override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_step() override;
    void on_global_touch_down() override;

    void count_session();
    void restore_story();

    PowerSaver power_saver{game()};
    RemoteSettings remote{game()};
    Timer remote_read{*this, [this] { remote.read(); }};
};
