#include "stages/assembly/editor/part_editor.h"

#include "assets/frame/developer.h"
#include "assets/stages/assembly.h"
#include "assets/stages/service.h"
#include "frame/dialogs/home_button.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/word.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "platform/storage/storage.h"

#include <algorithm>

namespace {

constexpr double backdrop_depth = 20;
constexpr double editor_depth = -20;
constexpr double vehicle_depth = -25;
constexpr double drop_depth = -10;
constexpr double vehicle_alpha = 0.3;
constexpr double vehicle_below_centre = 90;
constexpr double floor_margin = 20;

constexpr Colour editing_red = colours::red;
constexpr Colour screw_blue = rgb(0x0000ff);
constexpr TextStyle fnt_small2{.size = 16, .horizontal = Align::centre, .vertical = Align::centre};
/// The panel's captions, larger than other buttons' so that two lines read at a desk's distance; the plate's
/// squat scale would flatten them, so they grow with the board alone.
constexpr TextStyle fnt_default2{
    .size = 20, .horizontal = Align::centre, .vertical = Align::centre, .line_spacing = 19};
constexpr double caption_room = 0.8; ///< of the plate's width, inside its rivets
constexpr double point_radius = 5;
constexpr double outline_width = 2;

constexpr double name_y = 20;
constexpr double sprite_name_x = 150;
constexpr double depth_from_centre = 200;
constexpr double group_above_bottom = 12;

constexpr double buttons_in = 86;     ///< from the view's left edge, where the board hangs at every display
constexpr double first_button_y = 84; ///< the board's frame whole below the tool rail
constexpr double button_spacing = 52;
// A view taller than the scene, as at 4:3, lets the board and its buttons grow down the wall.
constexpr double board_top = 42; ///< just below the tool rail, at every size
constexpr double board_height = 508;
constexpr double board_above_view_bottom = 64; ///< clear of the oil can on the floor
constexpr double largest_board = 1.25;
constexpr Vec2 button_scale{0.86,
                            0.8}; ///< a little wider, so that the longer captions keep clear of the rims
constexpr double drop_on_button = 1.6;
constexpr double board_depth = 15;
/// The tool rail and its labels lie over the vehicle, as a tool's bar does, and under the captions: a tall
/// record such as the crane's passes under the rail rather than poking over its edge.
constexpr double labels_depth = editor_depth + 1;
constexpr double label_end = 34;    ///< each end of the sprite's label, with its rivet, drawn unstretched
constexpr double label_margin = 22; ///< cream to each side of a long sprite name
constexpr double name_inset =
    40; ///< from the screen's edge to a long sprite name: past its label's rivet and the frame-rate readout

enum PartFrame { part_frame, waiting_frame };

constexpr double guide_fill_alpha = 0.06;
constexpr double guide_line_alpha = 0.75;
constexpr double guide_corner = 14;      ///< the length of each arm of a corner bracket
constexpr double guide_corner_width = 4; ///< of a corner bracket, twice the rectangle's line

/// The active part's red rectangle, drawn as a tidy guide: a fine line on a faint wash, with a bracket at
/// each corner.
void draw_guide(Painter& painter, const Rect& area) {
    painter.rectangle(area, {.colour = editing_red, .alpha = guide_fill_alpha});
    painter.rectangle(area, {.colour = editing_red, .alpha = guide_line_alpha, .outline = outline_width});
    const double arm = std::min({guide_corner, area.width() / 2, area.height() / 2});
    const double half = guide_corner_width / 2;
    for (const Vec2 corner : {Vec2{area.left, area.top}, Vec2{area.right, area.top},
                              Vec2{area.left, area.bottom}, Vec2{area.right, area.bottom}}) {
        const double inward_x = corner.x == area.left ? 1 : -1;
        const double inward_y = corner.y == area.top ? 1 : -1;
        const Vec2 tip = corner - Vec2{inward_x, inward_y} * half;
        painter.line(tip, tip + Vec2{inward_x * (arm + half), 0}, guide_corner_width,
                     {.colour = editing_red});
        painter.line(tip, tip + Vec2{0, inward_y * (arm + half)}, guide_corner_width,
                     {.colour = editing_red});
    }
}

std::string flag_text(bool flag) {
    return flag ? "true" : "false";
}

Input& input_of(const Actor& actor) {
    return actor.game().input();
}

/// The pegboard on the workshop's wall that the buttons hang on.
class ButtonBoard final : public Actor {
public:
    using Actor::Actor;

private:
    void on_create() override { set_sprite(spr_edit_board); }
};

/// The sprite's name keeps its place; a long one shrinks so far that it stays on the screen, clear of its
/// label's rivet.
double sprite_name_scale(Game& game, std::string_view name, const Rect& view) {
    const double width = game.graphics().measure_text(name, fnt_small2).x;
    const double room = 2 * (sprite_name_x - view.left - name_inset);
    return width > room ? room / width : 1;
}

/// The cream labels that the editor's captions stand on: two are riveted to the workshop's wall, one lies at
/// the floor's front edge.
class CaptionLabels final : public Actor {
public:
    using Actor::Actor;

private:
    void draw_part_label(Painter& painter, const Rect& view) const;
    void on_draw(Painter& painter) override {
        const Vec2 size = world().scene_size();
        const Rect view = world().camera.view();
        const double rail_width = game().sprites().size(spr_edit_toolbar).x;
        painter.sprite(spr_edit_toolbar, {view.centre().x, name_y},
                       {.scale = {view.width() / rail_width + 1, 1}});
        draw_part_label(painter, view);
        painter.sprite(spr_edit_label_name, {size.x / 2 + depth_from_centre / 2, name_y});
        painter.sprite(spr_edit_label_group, {size.x / 2, size.y - group_above_bottom});
    }
};

/// The sprite's label grows with a long name, its riveted ends drawn unstretched.
void CaptionLabels::draw_part_label(Painter& painter, const Rect& view) const {
    const obj_edit_main* editor = world().first<obj_edit_main>();
    const Vec2 size = game().sprites().size(spr_edit_label_part);
    double name_width = 0;
    if (editor && editor->el) {
        const std::string_view name = editor->el->sprite().name;
        name_width =
            game().graphics().measure_text(name, fnt_small2).x * sprite_name_scale(game(), name, view);
    }
    const double half = std::max(size.x / 2, name_width / 2 + label_margin);
    const double left = sprite_name_x - half;
    const double top = name_y - size.y / 2;
    const double middle = size.x - 2 * label_end;
    painter.sprite_part(spr_edit_label_part, Rect::at({}, {label_end, size.y}), {left, top});
    painter.sprite_part(spr_edit_label_part, Rect::at({label_end, 0}, {middle, size.y}),
                        {left + label_end, top}, {.scale = {(2 * half - 2 * label_end) / middle, 1}});
    painter.sprite_part(spr_edit_label_part, Rect::at({size.x - label_end, 0}, {label_end, size.y}),
                        {sprite_name_x + half - label_end, top});
}

/// In a window the mouse's right button also pins a finger where it is: that finger is no touch here.
bool right_button_pressed(const Actor& actor) {
    return input_of(actor).key(Key::right_button).went_down;
}

template <class Button>
bool flag_of(const World& world, bool fallback) {
    const Button* button = world.first<Button>();
    return button ? button->flag : fallback;
}

template <class... Buttons>
void place_buttons(World& world, Vec2 first, double size) {
    double y = first.y;
    ((world.create<Buttons>({first.x, y}).scale = button_scale * size, y += button_spacing * size), ...);
}

} // namespace

void set_up_part_editor(Game& game) {
    World& world = game.world();
    setup_view_uw(game);
    world.create<obj_edit_bg>(world.scene_centre(), backdrop_depth);
    // The workshop's lamps, hook, cat and mouse, as the assembly has them.
    world.create<Backdrop>(world.scene_centre(), backdrop_depth, spr_workshop_life_json);
    create_home_button(game).depth = editor_depth - 1; // over the tool rail
    world.create<obj_edit_main>(controller_place, editor_depth);
    const Rect view = world.camera.view();
    const double size =
        std::clamp((view.bottom - board_above_view_bottom - board_top) / board_height, 1.0, largest_board);
    const Vec2 first{view.left + buttons_in * size, board_top + (first_button_y - board_top) * size};
    if (game.device().is_desktop()) {
        world.create<ButtonBoard>(first, board_depth).scale = uniform(size);
        world.create<CaptionLabels>({}, labels_depth);
    }
    place_buttons<obj_btn_edit_shablon, obj_btn_edit_draw_drop, obj_btn_edit_drop, obj_btn_edit_draw_border,
                  obj_btn_edit_draw_main, obj_btn_edit_car, obj_btn_edit_restart, obj_btn_edit_save,
                  obj_btn_edit_draw_group>(world, first, size);
}

// The editor.

void obj_edit_main::on_create() {
    for (int index = 0; index < vehicle_count; ++index)
        car[vehicle_at(index)] = scr_returnStruct(game(), vehicle_at(index));
    sel_car = index_of(vehicle());
    const Vec2 size = world().scene_size();
    carx = size.x / 2 + car[vehicle_at(sel_car)].xShift;
    cary = size.y / 2 + vehicle_below_centre;
    create = true;
    assCar = world().create<obj_assCar>({carx, cary}, vehicle_depth);
    assCar->show(vehicle_at(sel_car));
    assCar->visible = false; // until "car Draw" shows it
}

obj_assCar& obj_edit_main::reference() const {
    return *assCar;
}

void obj_edit_main::show_vehicle(int index) {
    sel_car = std::clamp(index, 0, vehicle_count - 1);
    world().remove_all<obj_water_drop_ed>();
    world().remove_all<obj_partAss>();
    el = nullptr;
    create = true;
    reference().show(vehicle_at(sel_car));
}

void obj_edit_main::on_step() {
    if (create)
        lay_out();
}

// The vehicle stands where it is laid out, unless its wheels would leave the scene: then it stands higher
// by as much. Each layout starts from the same height, so that a vehicle shown after a taller one does
// not keep that one's rise and stand below the edge.
void obj_edit_main::lay_out() {
    const PartLayout& record = car[vehicle_at(sel_car)];
    const Vec2 size = world().scene_size();
    obj_assCar& vehicle = reference();
    carx = size.x / 2 + record.xShift;
    cary = size.y / 2 + vehicle_below_centre;
    vehicle.position = {carx, cary};
    if (const double excess = vehicle.box().bottom - (size.y - floor_margin); excess > 0)
        cary -= excess;
    vehicle.position.y = cary;
    vehicle.skeleton().set_skin("skin_1");

    const bool borders = flag_of<obj_btn_edit_draw_border>(world(), false);
    const bool mains = flag_of<obj_btn_edit_draw_main>(world(), true);
    for (int index = 0; const PartRow& row : record.partall) {
        auto& part = world().create<obj_partAss>(vehicle.position + row.offset, row.depth);
        part.set_sprite(row.sprite);
        part.frame_speed = 0;
        part.group = row.group;
        part.weld = row.weld;
        part.screwD = row.screw;
        part.ready = true;
        part.mt_enable = false;
        part.nmb = index++;
        part.border = borders;
        part.main = mains;
    }
    const bool drops_shown = flag_of<obj_btn_edit_draw_drop>(world(), false);
    for (const Vec2 drop : record.drops)
        world().create<obj_water_drop_ed>(vehicle.position + drop, drop_depth).visible = drops_shown;

    // The count of Left and Right starts again with the part that is active.
    item = 0;
    activate(item);
    create = false;
}

void obj_edit_main::activate(int index) {
    if (el) {
        el->active = false;
        el->mt_enable = false;
    }
    el = world().first<obj_partAss>([skip = index](const obj_partAss&) mutable { return skip-- == 0; });
    if (el) {
        el->active = true;
        el->mt_enable = true;
    }
}

void obj_edit_main::on_key_down(Key key) {
    const int last = world().count<obj_partAss>() - 1;
    switch (key) {
    case Key::w: welding = true; break;
    case Key::q: screwDriver = true; break;
    case Key::left:
        if (item < last)
            activate(++item);
        break;
    case Key::right:
        if (item > 0)
            activate(--item);
        break;
    case Key::up:
        if (el)
            el->depth += 1;
        break;
    case Key::down:
        if (el)
            el->depth -= 1;
        break;
    case Key::space:
        if (el && welding)
            el->weld.clear();
        if (el && screwDriver)
            el->screwD.clear();
        break;
    default: break;
    }
}

void obj_edit_main::on_key_up(Key key) {
    switch (key) {
    case Key::w: welding = false; break;
    case Key::q: screwDriver = false; break;
    case Key::e:
        if (el && welding)
            el->weld.push_back(el->position - input_of(*this).pointer());
        if (el && screwDriver)
            el->screwD.push_back(el->position - input_of(*this).pointer());
        break;
    case Key::keypad_2:
        if (el)
            el->group = std::max(0, el->group - 1);
        break;
    case Key::keypad_8:
        if (el)
            el->group += 1;
        break;
    default: break;
    }
}

void obj_edit_main::on_draw(Painter& painter) {
    const Vec2 size = world().scene_size();
    const auto say = [&](std::string_view text, Vec2 at) {
        painter.text(text, at, fnt_small2, {.tint = editing_red});
    };
    say(record_names[vehicle_at(sel_car)], {size.x / 2, name_y});
    if (!el)
        return;
    const std::string_view sprite_name = el->sprite().name;
    painter.text(sprite_name, {sprite_name_x, name_y}, fnt_small2,
                 {.scale = uniform(sprite_name_scale(game(), sprite_name, world().camera.view())),
                  .tint = editing_red});
    say(joined("depth=", el->depth), {size.x / 2 + depth_from_centre, name_y});
    say(joined("group=", el->group), {size.x / 2, size.y - group_above_bottom});
    if (welding)
        for (const Vec2 point : el->weld)
            painter.circle(el->position - point, point_radius, {.colour = editing_red});
    if (screwDriver)
        for (const Vec2 point : el->screwD)
            painter.circle(el->position - point, point_radius, {.colour = screw_blue});
}

bool obj_edit_main::save() {
    // A vehicle just chosen has no parts on screen yet, and would be saved without them.
    if (create)
        lay_out();
    PartLayout& record = car[vehicle_at(sel_car)];
    record.partall.clear();
    for (const obj_partAss& part : world().all<obj_partAss>())
        record.partall.push_back({.sprite = part.sprite(),
                                  .offset = part.position - Vec2{carx, cary},
                                  .depth = part.depth,
                                  .group = part.group,
                                  .weld = part.weld,
                                  .screw = part.screwD});
    record.drops.clear();
    for (const obj_water_drop_ed& drop : world().all<obj_water_drop_ed>())
        record.drops.push_back(drop.position - Vec2{carx, cary});

    Storage& storage = game().storage();
    return storage.make_folder(layout_table_folder) &&
           storage.write(layout_table_file, layout_table_text(car));
}

// What the editor places.

void obj_assCar::show(Vehicle vehicle) {
    set_sprite(carArrayAnim[vehicle]);
    alpha = vehicle_alpha;
    skeleton().play("action_0");
    skeleton().set_skin("skin_1");
    frame_speed = 0;
}

void obj_assCar::on_key_up(Key key) {
    if (key == Key::b)
        ready = !ready;
}

void obj_assCar::on_draw(Painter& painter) {
    if (!ready)
        return;
    const Rect shown = view();
    if (!whole || whole->size() != shown.size())
        whole.emplace(game().graphics(), shown.size());
    {
        const auto scope = painter.into(*whole);
        painter.clear(colours::black, 0);
        painter.skeleton(skeleton(), position - shown.corner(), {.scale = scale, .angle = angle});
    }
    painter.canvas(*whole, shown.corner(), {.alpha = alpha});
}

void obj_partAss::on_touch_down() {
    if (in_scene(rm_edit) && active && !right_button_pressed(*this))
        drag = true;
}

void obj_partAss::on_global_touch_up() {
    drag = false;
}

void obj_partAss::on_step() {
    // A finger that runs off the screen leaves the part at the edge, where it can still be taken up again.
    if (drag) {
        const Rect seen = world().camera.view();
        position = {std::clamp(touch().x, seen.left, seen.right),
                    std::clamp(touch().y, seen.top, seen.bottom)};
    }
}

void obj_partAss::on_draw(Painter& painter) {
    if (ready && border)
        painter.sprite(sprite(), position, {.frame = waiting_frame});
    if (ready && main)
        painter.sprite(sprite(), position, {.frame = part_frame});
    if (active)
        draw_guide(painter, box());
}

void obj_partAss::on_draw_overlay(Painter& painter) {
    if (!active)
        return;
    const Camera& camera = world().camera;
    const Rect drawn = box();
    draw_guide(painter, Rect::between(camera.to_overlay(drawn.corner()),
                                      camera.to_overlay({drawn.right, drawn.bottom})));
}

void obj_water_drop_ed::on_create() {
    set_sprite(spr_water_drop);
}

void obj_water_drop_ed::on_key_down(Key key) {
    const Vec2 pointer = input_of(*this).pointer();
    if (key == Key::right_button && contains(pointer))
        drag = true;
    else if (key == Key::space && drag)
        remove();
}

void obj_water_drop_ed::on_key_up(Key key) {
    if (key == Key::right_button && contains(input_of(*this).pointer()))
        drag = false;
}

void obj_water_drop_ed::on_step() {
    if (drag)
        position = input_of(*this).pointer();
}

obj_edit_bg::obj_edit_bg(const Birth& birth) : Backdrop(birth, spr_gasStBg_png) {}

void obj_weldPath::on_draw(Painter& painter) {
    draw_self(painter);
    if (select)
        painter.rectangle(box(), {.colour = colours::white, .outline = outline_width});
}

// The buttons.

void EditorButton::on_create() {
    set_sprite(spr_edit_btn);
    if (!game().device().is_desktop())
        remove();
}

void EditorButton::on_draw(Painter& painter) {
    draw_self(painter);
    const std::string text = caption();
    if (text.empty())
        return;
    // A long line is written a little smaller, so that it keeps clear of the rivets.
    const double room = game().sprites().size(spr_edit_btn).x * caption_room;
    const double width = game().graphics().measure_text(text, fnt_default2).x;
    const double shrink = width > room ? room / width : 1;
    painter.text(text, position, fnt_default2, {.scale = uniform(scale.x * shrink), .tint = editing_red});
}

void obj_btn_edit_shablon::on_tap() {
    flag = !flag;
    for (obj_assCar& vehicle : world().all<obj_assCar>())
        vehicle.visible = flag;
}

std::string obj_btn_edit_shablon::caption() const {
    return "car Draw \n" + flag_text(flag);
}

void obj_btn_edit_draw_drop::on_tap() {
    flag = !flag;
    for (obj_water_drop_ed& drop : world().all<obj_water_drop_ed>())
        drop.visible = flag;
}

std::string obj_btn_edit_draw_drop::caption() const {
    return "water Draw \n" + flag_text(flag);
}

void obj_btn_edit_drop::on_draw(Painter& painter) {
    draw_self(painter);
    painter.sprite(spr_water_drop, position, {.scale = uniform(scale.y * drop_on_button)});
}

void obj_btn_edit_drop::on_tap() {
    world().create<obj_water_drop_ed>(world().scene_centre(), drop_depth).visible =
        flag_of<obj_btn_edit_draw_drop>(world(), false);
}

void obj_btn_edit_draw_border::on_tap() {
    flag = !flag;
    for (obj_partAss& part : world().all<obj_partAss>())
        part.border = flag;
}

std::string obj_btn_edit_draw_border::caption() const {
    return "border Draw \n" + flag_text(flag);
}

void obj_btn_edit_draw_main::on_tap() {
    flag = !flag;
    for (obj_partAss& part : world().all<obj_partAss>())
        part.main = flag;
}

std::string obj_btn_edit_draw_main::caption() const {
    return "main Draw \n" + flag_text(flag);
}

void obj_btn_edit_car::on_touch_down() {
    if (right_button_pressed(*this))
        return;
    obj_btn::on_touch_down();
    if (obj_edit_main* main = editor(); main && main->sel_car > 0)
        main->show_vehicle(main->sel_car - 1);
}

void obj_btn_edit_car::on_key_down(Key key) {
    if (key != Key::right_button || !contains(input_of(*this).pointer()))
        return;
    if (obj_edit_main* main = editor(); main && main->sel_car < vehicle_count - 1)
        main->show_vehicle(main->sel_car + 1);
}

std::string obj_btn_edit_car::caption() const {
    const obj_edit_main* main = editor();
    return joined("Car \n", main ? main->sel_car : 0);
}

void obj_btn_edit_restart::on_tap() {
    go_straight_to(game(), rm_edit);
}

void obj_btn_edit_save::on_tap() {
    if (obj_edit_main* main = editor())
        main->save();
}

void obj_btn_edit_draw_group::on_tap() {
    if (obj_edit_main* main = editor())
        main->group_drawing = !main->group_drawing;
}

std::string obj_btn_edit_draw_group::caption() const {
    const obj_edit_main* main = editor();
    return "Draw group \n" + flag_text(main && main->group_drawing);
}
