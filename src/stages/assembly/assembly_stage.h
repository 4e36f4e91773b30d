// The first stage: the child builds the vehicle group by group, or gives the destroyer a new ball.
#pragma once

#include "frame/actor.h"
#include "frame/drawing/backdrop.h"
#include "frame/help/idle_hint.h"

#include <span>

class obj_assamblePrt;
class obj_carAss;
class obj_itemAss;
class obj_sliderAssRm;

/// The set-up of `rm_assamble`.
void set_up_assembly(Game& game);

class obj_assambleBG final : public Backdrop {
public:
    explicit obj_assambleBG(const Birth& birth);
};

class obj_controlAss final : public Actor {
public:
    explicit obj_controlAss(const Birth& birth);

private:
    void on_create() override;
    void on_step() override;
    void on_key_down(Key key) override;

    void stand_vehicle();
    bool is_due(const obj_assamblePrt& mount) const;
    void open_group();
    void offer(obj_assamblePrt& mount);
    void arrange_slider();
    void keep_slider_in_view(std::span<obj_itemAss* const> parts) const;
    void part_mounted(obj_assamblePrt& mount);
    void tools_finished();
    void complete();
    void leave();

    void speak_task();
    void show_hint();

    /// Fixed at the start, since the home button clears `after_fix` while the scene still runs.
    const bool repair;
    const double vehicle_scale;
    Handle<obj_carAss> carAss;
    Handle<obj_sliderAssRm> slider;
    int group = 0;
    int match_cnt = 0;
    IdleHint hint;
    SoundInstance curr_voice_play;
    bool info_due = false;
    Timer first_frame{*this, &obj_controlAss::speak_task};
};
