// The road roller's job: the child traces a gravel route through a town seen from above, and the roller
// then drives it and leaves fresh asphalt behind.
#pragma once

#include "assets/minigames/road_roller.h"
#include "frame/audio/sounds.h"
#include "frame/touch/receiver.h"
#include "minigames/road_roller/routes.h"
#include "platform/graphics/canvas.h"
#include "platform/motion/path.h"

#include <optional>

class obj_help_hand;
class obj_road_roller_machine;

/// The set-up of `rm_minigame_road_roller`.
void set_up_road_roller(Game& game);

/// A picture that stands in the town and does nothing: a road block, or the layer of trees.
class obj_road_roller_decor final : public Actor {
public:
    obj_road_roller_decor(const Birth& birth, Sprite shown, int frame = 0);
};

/// One a level: it lays the town out, takes the child's trace and sends the roller on its way. It draws
/// the town's layers, lights the traced tiles, and rubs the gravel out under the rolling roller.
class obj_main_road_roller final : public mtObj {
public:
    explicit obj_main_road_roller(const Birth& birth);

    /// A route tile: its piece of the route, and where its centre lies from the town corner.
    struct DrawnTile {
        Sprite sprite;
        int frame = 0;
        Vec2 centre;
        double angle = 0;
    };
    struct Fade {
        double current = 0;
        double target = 0;
    };

    /// The road tiles: corner, straight, crossing, T-junction, four-way, dead end and road block.
    static constexpr Sprite road_title_sprite = spr_main_road_tile_6_7;

    RoadMap start_map{};
    RollerLevel level;
    std::vector<Vec2> array_coords_help_hand;
    Path real_path_move;
    std::vector<DrawnTile> list_drawed_sprites;
    std::vector<Fade> list_alpha_all;
    int now_finger_n = 0;
    bool pressed = false;
    int counter_wait = 0;
    int help_counter = -1;
    SoundInstance tutor_voice_1;
    bool bol_press = true;
    SoundInstance wrong_snd;
    Handle<obj_road_roller_machine> roller;
    /// Sends the next light cloud over the town.
    Timer cloud_timer{*this, &obj_main_road_roller::send_background_cloud};

    // The layers, baked once a level.
    OwnedSprite sprite_road;
    /// The gravel still to be rolled; empty once lost, as a drawing context that is reset loses it.
    std::optional<Canvas> surf_road;
    OwnedSprite sprite_new_asphalt;
    OwnedSprite sprite_background;
    OwnedSprite sprite_trees;
    Vec2 draw_road_scheben_pos;
    Vec2 draw_road_new_road_pos;
    bool first_delete_road = true;
    bool bol_restart = true;

    int tile_count() const { return int(list_drawed_sprites.size()); }
    /// The automatic release, and what a lifted finger ends.
    void end_trace();

private:
    void on_create() override;
    void on_scene_end() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void on_key_down(Key key) override;
    void on_touch_down() override;
    void on_global_touch_up() override { end_trace(); }
    void send_background_cloud();

    void bake_route();
    void bake_background();
    void place_road_blocks();
    void trace(Vec2 pointer);
    void check_help();
    bool roller_parked() const;
    /// The gravel layer copied into a canvas that the roller can rub out.
    void make_gravel_canvas();
    void rub_out_under_roller(Painter& painter);
    void end_level_at_once();
};
