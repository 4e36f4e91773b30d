// The still pieces of the truck course: the frame base, the full and slanted blocks, the floor, the two
// borders and the decorations.
#pragma once

#include <optional>

#include "frame/touch/receiver.h"
#include "platform/physics/body.h"
#include "platform/storage/value.h"

class obj_truck_box;

/// How far behind the truck a piece of the course removes itself.
inline constexpr double cull_distance = 17000;
/// The floor line of the course.
inline constexpr double floor_line = 1000;
/// The collision group of the wheels and of everything they roll on.
inline constexpr int road_group = 1;

/// A slab of road from `left` to `right` with its top at 0. Its upper corners are bevelled, so that a
/// wheel rolling from one slab onto the next at the same height rides over the seam.
Polygon road_slab(double left, double right, double thickness);

/// The base of the six frame types. Frames take touches only while the course editor runs.
class obj_platforms_parent : public mtObj {
public:
    using mtObj::mtObj;

    bool drag = false;
    /// The frame's type name, for its printed record.
    virtual std::string_view name() const = 0;

    /// Places and sets it up from a catalogue record, shifted by the course's origin.
    virtual void init_object(const Value& record, double last_x) = 0;
    /// The record as the frame now stands, in the catalogue's text form.
    virtual std::string get_object_data() const = 0;
    /// Where the next frame is placed.
    virtual Vec2 get_right_top_position() const = 0;
    /// Its x for the chaining and the culling: its body's for a frame with a body.
    virtual double reference_x() const { return position.x; }
    /// Frames with a body: theirs; moving frames: their part's.
    virtual const Body* standing_body() const = 0;

protected:
    void on_create() override;
    void on_scene_end() override { remove(); }
    void on_touch_down() override;
    void on_global_touch_up() override { drag = false; }
    /// Removes it once it lies far behind the truck; answers whether it did.
    bool cull();
    /// Whether all three wheels of the truck rest on this body.
    bool under_all_wheels(const Body& body) const;
};

/// A full block, standing on the floor line, with a shelf hung under its deck.
class obj_truck_platdorm_static final : public obj_platforms_parent {
public:
    explicit obj_truck_platdorm_static(const Birth& birth);

    Body body{*this};
    bool is_final = false;
    int for_final_id = -1;
    double shelf_position = -1;
    int random_pos_value = 0;

    std::string_view name() const override { return "obj_truck_platdorm_static"; }
    void init_object(const Value& record, double last_x) override;
    std::string get_object_data() const override;
    Vec2 get_right_top_position() const override;
    double reference_x() const override { return body.position().x; }
    const Body* standing_body() const override { return &body; }

    void set_block_sprite(Sprite picture);
    /// Stands it on the floor line with its left edge at `x`.
    void stand_at(double left);
    void place_shelf() { shelf_position = body.position().x - width() / 2 + random_pos_value; }
    double width() const;
    double height() const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw(Painter& painter) override;
    void shape();
};

/// A slanted block, which carries one box at its middle.
class obj_truck_platform_static_angle final : public obj_platforms_parent {
public:
    using obj_platforms_parent::obj_platforms_parent;

    static constexpr double width = 458;

    Body body{*this};
    int type_chasm = 0;
    bool chasm_appeared = false;
    bool jump_success = false;
    Handle<obj_truck_box> box;

    std::string_view name() const override { return "obj_truck_platform_static_angle"; }
    void init_object(const Value& record, double last_x) override;
    std::string get_object_data() const override;
    Vec2 get_right_top_position() const override;
    double reference_x() const override { return body.position().x; }
    const Body* standing_body() const override { return &body; }
    /// Its drawing angle: counter-clockwise.
    double slope() const { return -body.rotation(); }
    /// The middle of its top.
    Vec2 middle() const { return body.position() + polar(width / 2, slope()); }

    void place(Vec2 at, double rotation);

private:
    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_late_step() override;
    void on_draw(Painter& painter) override;
};

/// The floor under the course; a touch of it makes the truck respawn. It draws nothing.
class obj_truck_platform_ground final : public Actor {
public:
    using Actor::Actor;
    Body body{*this};

private:
    void on_create() override;
    void on_step() override;
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;
};

/// A wall that holds the truck on a moving part on the lowest level.
class obj_truck_platform_border : public Actor {
public:
    using Actor::Actor;
    Body body{*this};

    /// Puts its foot at `foot`, and switches it on or off.
    void hold(Vec2 foot, bool active);

protected:
    /// How far the wall reaches down past its foot.
    double reach_below = 0;

private:
    void on_create() override;
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;
};

/// Starts switched off, until a part that carries the truck places it.
class obj_truck_platform_right_border final : public obj_truck_platform_border {
    using obj_truck_platform_border::obj_truck_platform_border;
};
/// Stands where it is made, at the left edge of the first block, and reaches down across it, so that a
/// truck backing off the start stops against it; the lowest level moves it onto the parts.
class obj_truck_platform_left_border final : public obj_truck_platform_border {
public:
    explicit obj_truck_platform_left_border(const Birth& birth);
};

/// A picture of the warehouse: a shelf, a stack, the backdrop, a fence or a lamp.
class obj_truck_decor_object final : public Actor {
public:
    using Actor::Actor;

    std::string get_object_data() const;

private:
    void on_step() override;
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;
};

/// A lamp hanging on its cable from the ceiling, swinging a little about the cable's top.
class obj_truck_hall_lamp final : public Actor {
public:
    using Actor::Actor;

private:
    void on_step() override;
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;

    Frames clock = 0;
};

/// What each strip of the hall shows, one after the other along it, so that a wide display never shows
/// the same thing twice: the roller door with the exit sign and the clock over it, the forklift, the cat
/// and the sparrows on the runway; or the foreman's office, the crane's hoist at work and the storeman.
enum class HallBay { door, office };

/// The life of a strip of the hall's back that has the door: a forklift shuttling its load along the back
/// wall, sparrows hopping on the window sills and the wall clock ticking. Its position is the strip's middle.
class obj_truck_hall_life final : public Actor {
public:
    using Actor::Actor;

private:
    void on_step() override;
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;
    void draw_forklift(Painter& painter) const;
    void draw_clock(Painter& painter) const;
    /// Where the clock hangs, clear of the rope lifts' gantries, if anywhere.
    std::optional<double> clock_x() const;
    void draw_cat(Painter& painter) const;

    Frames clock = 0;
    /// Where the progress bar stood over the hall when the strip was first seen, if there is a bar.
    std::optional<double> bar_middle_x;
};

/// The overhead crane of one strip of the hall: its hoist runs along a runway under the roof, stops to
/// lower its hook and raise it again, and the load on the hook swings as the hoist starts and stops. Its
/// position is the strip's middle.
class obj_truck_hall_crane final : public Actor {
public:
    using Actor::Actor;

    /// Whether the hoist works along the runway, with its hook and goods, or the runway is bare.
    bool works() const { return runs; }
    /// Where the hoist and its goods, lowered or not, may reach with the hoist where it now is.
    Rect goods() const { return goods_at(hoist_x(clock)); }
    /// How wide a stretch of the goods, with the hoist at that x, the rectangle covers.
    double goods_behind(const Rect& covered, double hoist) const;

    HallBay bay = HallBay::door;
    int strip = 0; ///< the strip's number along the hall: the office bays' cranes take turns with their goods

private:
    void on_step() override;
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;
    double hoist_x(Frames at) const;
    double cable(Frames at) const;
    /// Chooses the hoist's run along the runway clear of the course's tall parts, if there is room for one.
    void choose_run();
    /// Whether the sparrows' stretch of the runway is clear of the rope lifts.
    bool perch_clear() const;
    bool drives_into_bar() const;
    Rect goods_at(double hoist) const;

    Frames clock = 0;
    bool waiting = false;                 ///< the hoist holds short of the story's bar
    bool runs = true;                     ///< false where the course's tall parts leave the hoist no room
    double run_middle = 0, run_reach = 0; ///< from the strip's middle
    double swing = 0;                     ///< the load's angle, in degrees
    double swing_speed = 0;
};

/// A storeman pushing a pallet truck of goods to and fro along the back of one strip of the hall.
class obj_truck_hall_porter final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override;
    void on_step() override;
    void on_scene_end() override { remove(); }
    void on_draw(Painter& painter) override;

    double home_x = 0;
    double walked = 0; ///< from the strip's middle
    double heading = -1;
    Frames resting = 0;
};
