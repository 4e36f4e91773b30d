/*
 * Carries the loader's boxes from a stack, which gives up its bottom box first, through a throw
 * that ends in landing, breaking into fading pieces or riding off on a vehicle. Physics contacts
 * choose between landing and breaking, while the goal rectangle, tested at each step, starts the
 * praise and the report. Thrown boxes share the loader's count of broken boxes: a break adds to
 * it, and a box in the rectangle takes it over for its report. An emptied stack calls the second
 * loader, which brings a new one at its hand bone and then drives back.
 */
#include "minigames/loader/boxes.h"

#include "assets/minigames/loader.h"
#include "assets/vehicles.h"
#include "assets/vehicles/props.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "minigames/loader/figures.h"
#include "minigames/loader/loader_car.h"
#include "minigames/loader/loader_game.h"
#include "platform/audio/audio.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "vehicles/lift_curve.h"
#include "vehicles/prop_parts.h"

#include <cmath>

namespace {

constexpr double box_density = 0.5;
constexpr double box_restitution = 0.1;
constexpr double box_damping = 0.1;
constexpr int box_group = 1;
constexpr double launch_turn = 15; ///< clockwise
constexpr double piece_spread = 2;
constexpr double piece_depth = -2;
constexpr double piece_friction = 0.3;
constexpr double piece_density = 0.0001;
constexpr double piece_inset = 2;
constexpr int fail_events = 5;
constexpr int landing_puffs = 5;
constexpr int breaking_puffs = 16;
// These two bounds sort a broken box by its outline for the fail event: a left edge past 700 gives
// "3", an outline wholly between 425 and 700 gives "2".
constexpr double near_place_from = 425;
constexpr double far_place_from = 700;
constexpr double punch_gain_from = 0.6;
constexpr double punch_gain_over_ms = 5000;

// It works back on the gallery, behind the beds and their piles: paler and bluer, as the hall is there.
constexpr Colour gallery_haze = rgb(0xdce8f4);
constexpr double gallery_haze_alpha = 0.12;
constexpr double haze_clears_by = 1.0 / 12; ///< a step, once the stack stands on the table

// A box carried off in the air drops as it would under the scene's gravity, in units a step, a step.
constexpr double drop_gravity =
    loader_physics.gravity.y * loader_physics.pixels_per_metre / (double(seconds(1)) * double(seconds(1)));
constexpr double drop_reach = 320;
// The step of the downward search in carry_off. A finer step sets the picture closer to the
// surface but costs more overlap tests; with 3 over a reach of 320 there are at most 107.
constexpr double drop_probe = 3;
constexpr double still_below = 0.5; ///< m/s: a box that touched down and moves slower lies where it is

constexpr std::array box_kinds{spr_box_7, spr_box_8, spr_box_9, spr_box_10, spr_box_11};

// Null when the world holds no loader, so both callers test the result before they touch its
// counters.
obj_loaderCar* loader_of(const World& world) {
    return world.first<obj_loaderCar>();
}

} // namespace

// The thrown box.

void obj_loaderBox::set_up() {
    // The sprite, the scale and the two impulses must be set before this runs, since the pieces,
    // the shape and the throw are all taken from them here. The y of an offset is negated because
    // y grows downwards while directions are counter-clockwise.
    part.clear();
    for (const PropPart& piece : get_prop_parts(sprite()))
        part.push_back({piece.sprite, length(piece.offset) * scl,
                        to_degrees(std::atan2(-piece.offset.y, piece.offset.x)), piece.fixture_size,
                        piece.angle});
    body.clear();
    body.add({.shape = Rect::around({}, size()),
              .density = box_density,
              .friction = frict,
              .restitution = box_restitution,
              .group = box_group});
    body.set_damping(box_damping, box_damping);
    body.on_contact<obj_loader_goalStatic>([this](obj_loader_goalStatic&) { land(); });
    body.on_contact<obj_loaderBox>([this](obj_loaderBox&) { land(); });
    body.on_contact<obj_loader_groundStatic>([this](obj_loader_groundStatic&) { break_up(false); });
    body.on_contact<obj_loader_moto_headStatic>([this](obj_loader_moto_headStatic&) { break_up(true); });
    // Multiplying by the mass makes the impulses act as a change of speed, so a large box and a
    // small one fly alike. Applied at the body's own position, it adds no spin.
    body.apply_impulse(Vec2{x_impulse, y_impulse} * body.mass(), body.position());
    body.set_rotation(launch_turn);
}

void obj_loaderBox::land() {
    land_at(position);
}

void obj_loaderBox::land_at(Vec2 at) {
    // Several contacts may follow one another, and the end of a drop comes here too; the flag lets
    // just the first one sound and raise dust.
    if (std::exchange(played_box_landing, true))
        return;
    snd_play(game(), snd_loader_box_landing);
    // A strip 6 units high and as wide as the box, centred on its lower edge.
    if (auto* dust = world().first<obj_loader_dust>())
        dust->burst(Rect::around(at + Vec2{0, size().y / 2}, {size().x, 6}), landing_puffs);
}

void obj_loaderBox::break_up(bool on_head) {
    // More than one contact can ask for the break before the box is gone. Without this test it
    // would be counted twice and leave two sets of pieces.
    if (removed())
        return;
    if (auto* foreman = world().first<obj_Loader_prorab>())
        foreman->set_anim_wrong();
    if (on_head)
        if (auto* car = world().first<obj_goalCar>())
            car->punch();
    if (obj_loaderCar* loader = loader_of(world())) {
        // A box that reached the rectangle may already have taken the loader's count for its
        // report. Breaking before that report is sent gives the count back with itself added: if
        // it had taken 2, the loader gets 3.
        loader->destroyed_boxes_counter += destroyed_num_box_before + 1;
        ++loader->all_destroyed_boxes_counter;
        // The total includes this box and is not reset here, so the first five breaks are reported
        // and later ones are just counted.
        if (loader->all_destroyed_boxes_counter <= fail_events) {
            const Rect outline = box();
            const char* place = outline.left > far_place_from                                      ? "3"
                                : outline.left > near_place_from && outline.right < far_place_from ? "2"
                                                                                                   : "1";
            send_with_twin(game(), {"racing_script", "loader", "task", "fail", place});
        }
    }
    // Anywhere above the table's bottom edge and between its sides counts, at any height. The dust
    // is then split around the stack instead of rising in one cloud.
    const auto over_the_table = [](Vec2 at) {
        return at.x > stack_table_top.left && at.x < stack_table_top.right && at.y < stack_table_top.bottom;
    };
    if (auto* dust = world().first<obj_loader_dust>()) {
        if (over_the_table(position))
            dust->burst_on_the_table(box(), breaking_puffs);
        else
            dust->burst(box(), breaking_puffs);
    }
    // The last piece first, so that the first lies on top.
    for (std::size_t left = part.size(); left > 0; --left) {
        const Piece& entry = part[left - 1];
        // Turned by the box's present angle, so that each piece starts on the side of the box it
        // belongs to.
        const double direction = to_radians(entry.direction + angle);
        // The pieces start spread out from the centre: an offset of 25 is stored as 20 at the
        // box's scale and placed 40 away.
        const Vec2 at =
            position + Vec2{std::cos(direction), -std::sin(direction)} * (piece_spread * entry.distance);
        auto& piece = create<obj_loaderBoxPart>(at, piece_depth);
        piece.set_sprite(entry.sprite);
        piece.scale = scale;
        piece.phy_ang = body.rotation() + entry.angle;
        piece.sizew = entry.size.x;
        piece.sizeh = entry.size.y;
        piece.papaSpr = sprite();
        piece.set_up();
    }
    if (on_head) {
        // This sound goes straight to the audio player, so the sound setting is tested here. It
        // starts at a gain of 0.6 and rises to 1 over five seconds.
        if (state().sound) {
            const SoundInstance crack = game().audio().play(snd_race_wood_destroy, {.gain = punch_gain_from});
            game().audio().set_gain(crack, 1, punch_gain_over_ms);
        }
        snd_play(game(), snd_punch_of_head);
    } else {
        snd_play(game(), snd_race_wood_destroy);
    }
    remove();
}

void obj_loaderBox::carry_off(double by) {
    // With the body on, physics would go on moving the box against the shift made here.
    body.set_enabled(false);
    position.x += by;
    // One that has come down on the vehicle rides off as it lies; one still flying, or falling again after
    // it glanced off a board, is let down onto it.
    if (dropping || (played_box_landing && body.speed() < still_below))
        return;
    // Set once: later calls return above after shifting the box, so the landing place is searched
    // for a single time and the fall is not restarted.
    dropping = true;
    drop_from_angle = angle;
    // The nearest quarter turn, so that the box settles flat on a side: 40 degrees goes to 0, and
    // 50 to 90.
    drop_to_angle = 90 * std::round(angle / 90);
    // Upright, as it will come to rest; probed a few units below its foot at a time, against the bed of the
    // vehicle and the boxes already riding on it.
    const Rect upright = Rect::around(position, size());
    // Holds when nothing is found below: the picture then falls the whole reach while it fades.
    drop_to = drop_reach;
    for (double down = 0; down <= drop_reach && !drop_lands; down += drop_probe) {
        // The strip is 4 units narrower on each side, so that a neighbour merely touching the
        // box's flank does not hold it up.
        const Rect foot{upright.left + 4, upright.bottom + down - drop_probe, upright.right - 4,
                        upright.bottom + down};
        for (const obj_loader_goalStatic& bed : world().all<obj_loader_goalStatic>())
            drop_lands = drop_lands || (bed.body.enabled() && bed.body.overlaps(foot));
        // A box that is itself dropping is passed over, because just its picture moves: its
        // outline still stands where the drop began.
        for (const obj_loaderBox& other : world().all<obj_loaderBox>())
            drop_lands = drop_lands ||
                         (&other != this && other.is_pulled && !other.dropping && other.box().overlaps(foot));
        // One probe back from the first hit, so the box does not sink in. With a bed 31 units
        // below, the strip from 27 to 30 misses, the one from 30 to 33 hits, and the drop is 30.
        if (drop_lands)
            drop_to = std::max(0.0, down - drop_probe);
    }
}

void obj_loaderBox::step_drop() {
    if (!dropping || drop >= drop_to)
        return;
    // Speed grows before the move, and the move is cut at drop_to, so even a fast fall ends
    // exactly on its resting place.
    drop_speed += drop_gravity;
    drop = std::min(drop + drop_speed, drop_to);
    // With nothing of the vehicle below, it falls out of sight.
    if (!drop_lands) {
        // Fades in proportion to the fall: half gone after 160 of 320 units.
        alpha = std::max(0.0, 1 - drop / drop_to);
        return;
    }
    if (drop < drop_to)
        return;
    // The position itself did not move during the drop, so the dust is given the place where the
    // picture came down.
    land_at(position + Vec2{0, drop});
}

void obj_loaderBox::on_draw(Painter& painter) {
    if (!dropping) {
        draw_self(painter);
        return;
    }
    Look look = this->look();
    // With no distance to fall the box counts as fully settled; this also avoids dividing zero by
    // zero.
    const double fallen = drop_to > 0 ? std::min(drop / drop_to, 1.0) : 1;
    look.angle = drop_from_angle + (drop_to_angle - drop_from_angle) * fallen;
    painter.sprite(sprite(), position + Vec2{0, drop}, look);
}

void obj_loaderBox::on_step() {
    step_drop();
    const auto* main = world().first<obj_loaderMain>();
    // Tested by position, without waiting for a landing. prorab_say makes it happen once for a
    // box, and in_rectangle then stays set, so the report goes on even if the box rolls out. The
    // leading :: is needed because the member hides the function of the same name.
    if (!prorab_say && main && ::in_rectangle(obj_loaderMain::rectangle_for_check, position)) {
        if (auto* foreman = world().first<obj_Loader_prorab>())
            foreman->set_anim_true();
        prorab_say = true;
        in_rectangle = true;
    }
    if (in_rectangle && !sended_event)
        report();
}

void obj_loaderBox::report() {
    // True at the first call alone, while the counter still holds 60. The count and the number are
    // taken then, so boxes broken during the wait are charged to the next box.
    if (send_event_counter-- == event_wait) {
        const auto* checker = world().first<obj_progress_checker>();
        obj_loaderCar* loader = loader_of(world());
        if (checker && loader) {
            destroyed_num_box_before = loader->destroyed_boxes_counter;
            loader->destroyed_boxes_counter = 0;
            num_this_box = std::to_string(checker->all_boxes);
        }
    }
    // Calls 1 to 60 bring the counter from 60 down to 0; the 61st makes it negative and sends. A
    // box that breaks in between is removed and sends no success.
    if (send_event_counter >= 0)
        return;
    const std::string name = "box_" + num_this_box;
    send_with_twins(game(),
                    {{"racing_script", "loader", "task", name, "success"},
                     {"racing_script", "loader", "task", name, std::to_string(destroyed_num_box_before)}});
    // Cleared once sent, so that if this box breaks later it adds just itself to the loader's
    // count.
    destroyed_num_box_before = 0;
    sended_event = true;
}

// Its pieces.

void obj_loaderBoxPart::set_up() {
    Vec2 half = Vec2{sizew, sizeh} / 2 - Vec2{piece_inset, piece_inset};
    if (sizew == 0 || sizeh == 0)
        half = size() / 2 - Vec2{piece_inset, piece_inset};
    // The inset could leave a small piece with no size or a negative one: 3 units wide gives a
    // half of -0.5, raised here to 1, so the shape is 2 wide.
    half = {std::max(half.x, 1.0), std::max(half.y, 1.0)};
    body.add({.shape = Rect::around({}, half * 2),
              .density = piece_density,
              .friction = piece_friction,
              .group = box_group});
    // They come to rest on the beds and the ground, where the child sees them, rather than fall out of
    // the scene.
    body.meets<obj_loader_static>();
    body.set_rotation(phy_ang);
    body.set_enabled(true);
}

void obj_loaderBoxPart::on_step() {
    // It lies for 300 steps and starts to fade on the next. From full alpha, at 0.03 a step, it is
    // gone after 34 more.
    --live_counter;
    if (live_counter >= 0)
        return;
    alpha -= fade;
    if (alpha <= 0)
        remove();
}

// The stack.

void obj_loaderAmmo_control::on_create() {
    random().reseed();
    double below = 0;
    // Built from the foot upwards, so that the front of the list is the bottom box. Scaled heights
    // of 80 and then 40 give centres at -40 and -100.
    for (int place = 0; place < count_boxes; ++place) {
        const Sprite kind = random().pick(box_kinds);
        const double height = game().sprites().size(kind).y;
        const double h = std::round(height * box_scale);
        ammo.push_back({kind, -(below + h / 2), height});
        below += h;
    }
    start_y = position.y;
}

Sprite obj_loaderAmmo_control::get_box() {
    // Set even when the stack is empty; on_step lets the rest down just while some are left.
    fall = true;
    if (ammo.empty())
        return spr_dot;
    const Sprite bottom = ammo.front().sprite;
    ammo.erase(ammo.begin());
    return bottom;
}

void obj_loaderAmmo_control::on_step() {
    if (fall && !ammo.empty()) {
        const Entry& bottom = ammo.front();
        // The lower edge of the bottom box, 0 when it stands on the stack's point. After a box 80
        // high is taken it is -80, and at 5 a step the rest come down in 16 steps. All entries
        // move by the same amount, so they stay on each other.
        const double b = bottom.offset + std::round(bottom.height * box_scale / 2);
        const double drop = std::min(fall_speed, -b);
        if (drop <= 0)
            fall = false;
        else
            for (Entry& entry : ammo)
                entry.offset += drop;
    }
    if (!ammo.empty())
        return;
    if (auto* reloader = world().first<obj_loaderReloader>())
        reloader->call();
    // The stack is replaced, not refilled: the second loader creates a fresh one when it is
    // called.
    remove();
}

void obj_loaderAmmo_control::on_draw(Painter& painter) {
    if (reload)
        if (auto* reloader = world().first<obj_loaderReloader>()) {
            // Follows the hand at each draw while it is carried. start_y keeps the last carried
            // height, which the second loader puts back when it lets go.
            position = reloader->hand() - Vec2{obj_loaderReloader::stack_left_of_hand, 0};
            start_y = position.y;
        }
    hazed = reload ? 1 : std::max(0.0, hazed - haze_clears_by);
    for (const Entry& entry : ammo) {
        const Vec2 at{position.x, position.y + entry.offset};
        painter.sprite(entry.sprite, at, {.scale = uniform(box_scale)});
        if (hazed > 0)
            painter.sprite(entry.sprite, at,
                           {.scale = uniform(box_scale),
                            .tint = gallery_haze,
                            .alpha = gallery_haze_alpha * hazed,
                            .paint = Paint::flat});
    }
}

void obj_loaderAmmo_control::on_key_down(Key key) {
    if (key == Key::j)
        get_box();
}

// The reloader.

void obj_loaderReloader::on_create() {
    set_sprite(spr_loaderAnim);
    scale = uniform(drawn_scale);
    skeleton().set_skin("skin_1");
    // Its own green paint, unlike the child's loader.
    skeleton().attach("hull", spr_reloader_hull);
    skeleton().attach("cabin", spr_reloader_cabin);
    skeleton().play("idle_1");
    startx = position.x;
}

void obj_loaderReloader::on_draw(Painter& painter) {
    draw_self(painter);
    Look haze = look();
    haze.paint = Paint::flat;
    haze.tint = gallery_haze;
    haze.alpha = gallery_haze_alpha;
    // The skeleton is painted again over itself as a faint flat tint, matching the haze on the
    // stack it carries.
    painter.skeleton(skeleton(), position, haze);
}

Vec2 obj_loaderReloader::hand() {
    return get_bone("6_hand", boneM);
}

Vec2 obj_loaderReloader::get_bone(std::string_view name, std::map<std::string, double, std::less<>>& map) {
    const Vec2 at = bone_position(name);
    map.clear();
    map["x"] = at.x;
    map["y"] = at.y;
    const auto read = [&map](std::string_view coordinate) {
        const auto found = map.find(coordinate);
        return found == map.end() ? 0.0 : found->second;
    };
    targetBone = {read("x"), read("y")};
    return targetBone;
}

void obj_loaderReloader::call() {
    // A call during a run is remembered and served by on_step once the run is over; starting at
    // once would break off the run under way.
    if (move_to_load != 0)
        need_move = true;
    else
        deliver();
}

void obj_loaderReloader::deliver() {
    drive(distance);
    reload = true;
    // Created beyond the right edge of the scene; from its first draw on it is placed by the hand.
    // Its reload flag keeps the loader from taking boxes off it on the way.
    auto& fresh = create<obj_loaderAmmo_control>({world().scene_size().x + 300, position.y}, depth);
    fresh.reload = true;
    stack = fresh;
}

void obj_loaderReloader::drive(double length) {
    move_to_load = length;
    startx = position.x;
    curv_pos = 0;
    skeleton().keep_playing("action_1");
}

void obj_loaderReloader::on_step() {
    if (move_to_load == 0) {
        if (std::exchange(need_move, false))
            deliver();
        else {
            snd_stop(game(), move_snd);
            move_snd = {};
        }
        return;
    }
    // Started again whenever the handle no longer names a playing sound, so the motor is heard
    // throughout a run.
    if (!snd_is_registered(game(), move_snd))
        move_snd = snd_loop(game(), snd_all_loader_move);
    if (!drive_along_lift_curve(position.x, startx, move_to_load, curv_pos, curve_speed))
        return;
    snd_stop(game(), move_snd);
    move_snd = {};
    // The end of the inward run. Clearing the stack's flag frees it from the hand, lets its haze
    // clear and opens it to the loader; then the same distance is driven back the other way.
    if (reload) {
        reload = false;
        if (stack) {
            stack->reload = false;
            stack->position.y = stack->start_y;
        }
        move_to_load = -distance;
    } else {
        skeleton().keep_playing("idle_1");
    }
}

void obj_loaderReloader::on_key_up(Key key) {
    if (key == Key::l)
        drive(350);
    if (key == Key::k)
        drive(-350);
}

void obj_loaderReloader::on_destroy() {
    // The motor sound is a loop and would play on after its owner has gone.
    snd_stop(game(), move_snd);
    boneM.clear();
}

void obj_loaderReloader::on_scene_end() {
    snd_stop(game(), move_snd);
    remove();
}
