// The first session's dress-up level, in which the child puts a worker's safety kit on him. Its end draws
// the difficulty, once for an install.
#pragma once

#include "frame/touch/receiver.h"
#include "menus/dress_up/play_record.h"
#include "platform/particles/particle_system.h"

/// The set-up of `rm_dressup`.
void set_up_dress_up(Game& game);
/// Starts the level in the current scene.
void create_dress_up_instances(Game& game);

class obj_dress_up_controller final : public Actor {
public:
    using Actor::Actor;

    PlayRecord record;

    /// The level is over, and nothing answers a touch.
    bool lock_all_elements() const { return phase != Phase::playing; }
    void put_on(int item, Frames drag_time);
    void skip();

private:
    enum class Phase { playing, praising, leaving };

    void on_create() override;
    void on_destroy() override;
    void on_scene_end() override { remove(); }
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_step() override;
    void on_draw(Painter& painter) override;

    void warn_parents();
    void draw_note_card(Painter& painter) const;
    void offer_skip();
    void draw_lots_for_difficulty();
    void leave();

    // Phase::leaving is to_next_room.
    Phase phase = Phase::playing;
    int busy_cnt = 0; ///< garments put on
    SoundInstance snd_yes;
    Rect note_card; ///< behind the words to parents
    Timer skip_offer{*this, &obj_dress_up_controller::offer_skip};
};

/// The worker. His feet are apart from him, so that they lie behind his trousers and his shoes.
class obj_dress_up_guy final : public Actor {
public:
    using Actor::Actor;

    /// A garment has gone on him.
    void cheer();
    /// The whole kit is on him.
    void hooray();
    /// Where a garment that he wears at `place` is now, and how it is turned, as his head or arms move.
    Placement wearing(Vec2 place, std::string_view part) const;

private:
    void on_create() override;
    void on_animation_end() override;

    ParticleSystem confetti{*this, depth - 5};
};

class obj_dress_up_guy_feet final : public Actor {
public:
    using Actor::Actor;
};

/// For developers: a touch goes straight to the level.
class obj_dress_in_btn final : public mtObj {
public:
    using mtObj::mtObj;

private:
    void on_create() override { set_sprite(spr_dress_in_btn); }
    void on_touch_down() override;
};
