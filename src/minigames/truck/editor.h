// The course editor of the desktop build: frames are chained with buttons and dragged into place,
// shelves are put down with the pointer, and the result is printed as catalogue records.
#pragma once

#include "frame/touch/receiver.h"

#include <vector>

class obj_platforms_parent;
class obj_truck_decor_object;
class obj_truck_pattr_btn;

class obj_truck_patterns_creator_v2 final : public mtObj {
public:
    explicit obj_truck_patterns_creator_v2(const Birth& birth);

    static constexpr double least_zoom = 0.1;

    double zoom_level = 1;
    double default_zoom_width = 1024;
    double default_zoom_height = 575;
    bool right_press = false;
    Vec2 start_point;
    bool draw_cells = true;
    bool create_decor = false;
    bool left_press = false;
    int type_shaves = 0;
    std::vector<Handle<obj_platforms_parent>> list_objects;
    std::vector<Handle<obj_truck_decor_object>> decor_objects;
    Vec2 last_xy{0, 500};

    /// What a button of that label makes, at the chaining point.
    void press(std::string_view label);
    /// Key D's printout: one line per frame, or per decoration in decoration mode.
    std::vector<std::string> printout() const;
    void zoom_by(double change) { zoom_level = std::max(least_zoom, zoom_level + change); }
    /// Moves the camera to follow the zoom, its centre kept.
    void follow_zoom();

private:
    void on_create() override;
    void on_key_down(Key key) override;
    void on_key_up(Key key) override;
    void on_global_touch_down() override;
    void on_global_touch_up() override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;

    std::vector<Handle<obj_truck_pattr_btn>> buttons;
};

/// Behind everything in the editor: the hall's roof, wall, skirting and floor go on across the whole
/// view, in the backdrop's colours at its heights, so that a zoomed-out view still reads as the
/// warehouse beyond the strips that are laid.
class obj_truck_editor_hall final : public Actor {
public:
    using Actor::Actor;

private:
    void on_draw(Painter& painter) override;
};

class obj_truck_pattr_btn final : public mtObj {
public:
    obj_truck_pattr_btn(const Birth& birth, std::string label, Vec2 start);

    const std::string text;
    const Vec2 start_place; ///< from the camera's corner

private:
    void on_create() override;
    void on_touch_down() override;
    void on_draw(Painter& painter) override;
};
