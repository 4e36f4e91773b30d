// A garment that the child drags onto the worker.
#pragma once

#include "frame/touch/receiver.h"

class obj_dress_up_controller;
struct Miss;

/// Safety kit that is dropped on its place stays there. Everything else goes back to where it lay.
class obj_dress_up_item final : public mtObj {
public:
    obj_dress_up_item(const Birth& birth, obj_dress_up_controller& level, int ind);

    enum class State { loose, held, worn };

    const int ind; ///< in `garments`

    bool is(State wanted) const { return now == wanted; }

private:
    void on_step() override;
    void on_touch_down() override;
    void on_global_touch_up() override;
    void on_draw(Painter& painter) override;

    void follow_finger();
    Miss judge_drop() const;

    Handle<obj_dress_up_controller> level;
    // A loose garment homes back to its start by itself (to_start_move).
    State now = State::loose;
    // grip is mdx, mdy.
    Vec2 grip;               ///< from the finger to it
    bool bbusy = false;      ///< the record knows that it is away from its start
    Frames put_corr_cnt = 0; ///< how long this drag has lasted
};
