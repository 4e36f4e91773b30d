/*
 * Keeps the row of planks that feeds the saws: builds it or picks it up after a break, drops the
 * front plank once it is used up, and draws what is left. The front plank is measured by
 * current_width_wood_sprite, the others by their own width. In endless mode a finished level makes
 * the row wait until the next one is brought; in the story both levels lie in one row, and its end
 * starts the ending. During a lesson the drawing also darkens the scene and lights what matters.
 */
#include "minigames/mulcher/wood_drawer.h"

#include "frame/ads/ad_break.h"
#include "frame/debug_output.h"
#include "frame/run/story.h"
#include "minigames/mulcher/controls.h"
#include "minigames/mulcher/conveyor.h"
#include "minigames/mulcher/conveyor_game.h"
#include "minigames/mulcher/help.h"
#include "minigames/mulcher/levels.h"
#include "minigames/mulcher/lookup.h"
#include "minigames/mulcher/machine.h"
#include "minigames/mulcher/scrap.h"
#include "minigames/mulcher/spotlight.h"
#include "minigames/mulcher/wear.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprites.h"

#include <utility>

namespace {

constexpr int story_levels[] = {4, 5};
constexpr Frames story_end_delay = 30;
constexpr Frames pedal_wait_begins = 2; ///< frames before a slide-in ends
constexpr std::size_t jittering_cuts = 8;
constexpr double cut_jitter = 5;
constexpr double scrap_depth = 20;
constexpr double slide_in_short_of_right = 204; ///< where a new level's planks start, from the view's right
constexpr double row_start_behind_cut = 5;
constexpr double scrap_on_white = 45, scrap_on_others = 53; ///< above the row's line, as the planks are high
constexpr double shade_overhang = 10;
constexpr double full_shade = 0.8;
constexpr double light_past_snout = 60;   ///< where the plank's light is full, right of the snout
constexpr double longest_lit_plank = 420; ///< of the front plank, from the cut
constexpr double plank_frame_corner = 22;
constexpr double keyed_scrap_lift = 50; ///< of scrap made with the developer's key

/// Hides what lies left of a ragged line, and shows fresh wood along it.
constexpr Shader shd_saw_cut{"shd_saw_cut", R"(
uniform float u_fPos;
const int cuts = 16;                 // the size of obj_wood_drawer::cut_a
uniform float cut[cuts];
const float first_row = 326.0;       // the scene's y where the first cut's row begins
const float row_height = 5.5;
const vec4 fresh_wood = vec4(1.0, 0.87, 0.62, 1.0);
const float fresh_from = 3.0, fresh_to = 5.0; // how far beyond the edge the fresh wood fades into bark

vec4 shade() {
    float row = mod((scene_position.y - first_row) / row_height, float(cuts));
    float edge = u_fPos + mix(cut[int(row) % cuts], cut[(int(row) + 1) % cuts], fract(row));
    float beyond = scene_position.x - edge;
    vec4 bark = sprite_colour();
    vec4 wood = fresh_wood * bark.a;
    return mix(wood, bark, smoothstep(fresh_from, fresh_to, beyond)) * smoothstep(-0.5, 0.5, beyond);
})"};

} // namespace

void obj_wood_drawer::on_create() {
    wait_width = view().right - slide_in_short_of_right;
    // Taken out of the state as it is read, so that one break is resumed only once.
    const MulcherBreak record = std::exchange(state().returned_with_assembly, {});
    if (record.returned)
        resume(record);
    else
        start_afresh();
    take_front_plank();
}

void obj_wood_drawer::start_afresh() {
    lvl_create_wood = the<obj_mulcher_controller>(*this).mulcher_lvl;
    planks().clear();
    // A later level's scrap could stop a tutorial plank while the magnet's button is still locked.
    if (lvl_create_wood > 1)
        state().help_show_mulcher = true;
    // Lesson planks go in ahead of the level's and are never marked last, so using them up does
    // not finish a level.
    if (!state().help_show_mulcher)
        for (const Wood kind : the<obj_mulcher_help>(*this).lesson_planks())
            create_woods({kind, long_plank(kind)}, false);

    // Each story level marks its own last plank, so the single row still finishes a level twice.
    if (state().endless)
        create_woods_plate(lvl_create_wood);
    else
        for (const int level : story_levels)
            create_woods_plate(level);
}

// The planks are not rebuilt, as planks() still holds them; only the scrap has to be created
// again.
void obj_wood_drawer::resume(const MulcherBreak& record) {
    auto& controller = the<obj_mulcher_controller>(*this);
    controller.magnet_voice_played = record.magnet_voice_played;
    controller.pulse_board();
    lvl_create_wood = record.lvl_create_wood;
    if (auto* lives = world().first<obj_mulcher_saw_lives>())
        lives->num = record.lives;
    // Created at its starting depth, not its saved one, because the constructor keeps the depth it
    // is given as start_depth.
    for (const SavedScrap& piece : state().saved_list_metall)
        create<obj_mulcher_metal>(piece.position, piece.start_depth).restore(piece);
    // The saw may have broken between two levels.
    if (planks().empty() && state().endless)
        create_woods_plate(controller.mulcher_lvl);
}

void obj_wood_drawer::bring_level(int level) {
    create_woods_plate(level);
    // Clearing this lets the countdown in on_late_step run, which slides the new row in. The
    // planks have to be there before the front one is measured.
    now_lvl_up = false;
    take_front_plank();
}

void obj_wood_drawer::create_woods_plate(int level) {
    the<obj_mulcher_minigame>(*this).added_factor_destruction(level);
    sd(game(), level);
    const std::vector<PlankOrder> orders = plan_level(random(), difficulty(), level, state().endless);
    // Comparing addresses marks only the final order, even if an equal one comes earlier. An empty
    // plan adds nothing.
    for (const PlankOrder& order : orders)
        create_woods(order, &order == &orders.back());
}

void obj_wood_drawer::create_woods(const PlankOrder& order, bool last) {
    const double width = game().sprites().size(order.picture).x;
    if (order.with_metal) {
        const double height = order.kind == Wood::white ? scrap_on_white : scrap_on_others;
        // Placed before its plank joins the row, so the length does not yet count that plank, and
        // half its width leads to its middle.
        create<obj_mulcher_metal>({row_start() + get_all_length() + width / 2, position.y - height},
                                  scrap_depth);
    }
    planks().push_back({order.kind, order.picture, width, last});
}

double obj_wood_drawer::get_all_length() const {
    // Only what is left of the front plank counts: 120 of it and two more planks of 300 give 720.
    double length = current_width_wood_sprite;
    for (std::size_t index = 1; index < planks().size(); ++index)
        length += planks()[index].width;
    return length;
}

double obj_wood_drawer::row_start() const {
    // The offset shrinks as wait_counter runs down; at 0 the row starts 5 left of the cut.
    return position.x - row_start_behind_cut + slide_step() * wait_counter;
}

void obj_wood_drawer::take_front_plank() {
    if (!planks().empty())
        current_width_wood_sprite = planks().front().width;
}

void obj_wood_drawer::on_late_step() {
    if (sliding_in()) {
        // While now_lvl_up is set the decrement is not reached, so the row stays at its starting
        // distance until bring_level.
        if (!now_lvl_up && --wait_counter == pedal_wait_begins)
            the<obj_mulcher_minigame>(*this).wait_for_pedal();
        the<obj_mulcher_help>(*this).postpone_hint();
    }
    // Both conditions are asked afresh each time, since the countdown above can end the slide, and
    // finishing a plank can empty the row or start a new wait.
    if (!sliding_in() && !planks().empty() && current_width_wood_sprite <= 0)
        finish_plank();
    if (!sliding_in() && !planks().empty())
        follow_front_plank();

    // Setting final as it is read keeps the ending from being started again in every later frame.
    if (planks().empty() && !state().endless && !std::exchange(final, true)) {
        lock_controls(world(), true);
        story_end.start(story_end_delay);
    }
}

void obj_wood_drawer::follow_front_plank() {
    current_mode = planks().front().kind;
    if (planks().size() > 1 && !planks().front().last)
        next_mode = planks()[1].kind;

    // Compares the last frame's width with this one's and stores the new one. A change gives the
    // first eight offsets of the ragged edge new values; no change means that nothing was cut, and
    // outside the lesson the machine rests.
    if (std::exchange(prew_width_wood_sprite, current_width_wood_sprite) != current_width_wood_sprite) {
        for (double& offset : std::span(cut_a).first(jittering_cuts))
            offset = random().real(-cut_jitter, cut_jitter);
    } else if (state().help_show_mulcher) {
        the<obj_mulcher_minigame>(*this).rest();
    }
}

void obj_wood_drawer::finish_plank() {
    // Has to be asked before the erase, after which the front is already the next plank.
    if (planks().front().last)
        finish_level();
    if (!state().help_show_mulcher)
        the<obj_mulcher_help>(*this).tutorial_plank_eaten();
    planks().erase(planks().begin());
    // Without the new width, the next plank would count as used up in the following frame.
    take_front_plank();
}

void obj_wood_drawer::finish_level() {
    auto& controller = the<obj_mulcher_controller>(*this);
    // With an ad break due, the level goes up only when the callback runs. It holds the controller
    // by reference, so the controller must still exist then.
    if (state().endless && ad_break_due(game()))
        start_ad_break(game(), controller, [&controller] { controller.level_up(); });
    else
        controller.level_up();

    if (state().endless) {
        // Set at once, whether or not an ad break has begun, so that the next planks start out at
        // the right.
        wait_counter = wait_time;
        now_lvl_up = true;
    }
}

void obj_wood_drawer::leave() {
    finish_story(game());
}

void obj_wood_drawer::on_draw(Painter& painter) {
    const double shade = the<obj_mulcher_help>(*this).shade();
    const Colour dimming = mix(colours::white, colours::black, shade);
    the<obj_mulcher_platform>(*this).cover_row(depth, dimming);
    if (is_above(shade, 0)) {
        // Painted before the planks, which therefore are not covered by it. They are dimmed by
        // their tint instead, except the front one at the saws, which stays bright.
        painter.rectangle(shown_area().grown(shade_overhang), {colours::black, shade});
        light_the_lesson(painter, shade);
    }
    if (planks().empty())
        return;

    double row_end = row_start();
    // A row that is sliding in has not reached the saws and is drawn whole. Otherwise the first
    // one or two planks go through the cutting shader, and the loop goes on from where they end.
    const std::size_t drawn = sliding_in() ? 0 : draw_at_the_saws(painter, row_end, dimming);
    for (const Plank& plank : std::span(planks()).subspan(drawn)) {
        // The row only runs further to the right from here, so the remaining planks are out of
        // sight as well.
        if (row_end > shown_area().right)
            break;
        // Moved on first, because a picture is placed by its right end.
        row_end += plank.width;
        painter.sprite(plank.picture, {row_end, position.y}, {.tint = dimming});
    }
    if (is_above(shade, 0))
        frame_the_lesson(painter, shade);
}

void obj_wood_drawer::light_the_lesson(Painter& painter, double shade) const {
    // Runs from 0 to 1 as the shade deepens: a shade of 0.4 gives half strength.
    const double strength = shade / full_shade;
    for (const obj_mulcher_UI& control : world().all<obj_mulcher_UI>())
        if (!control.lock_with_help && control.has_shape()) {
            draw_spotlight(painter, shown_area(), control.box(), strength);
            draw_spotlight_rim(painter, shown_area(), control.box(), strength);
        }
    if (planks().empty() || sliding_in())
        return;
    const auto [room, lit] = lit_plank();
    draw_spotlight(painter, room, lit, strength);
}

void obj_wood_drawer::frame_the_lesson(Painter& painter, double shade) const {
    if (planks().empty() || sliding_in())
        return;
    // Over the plank, and rounded only at its corners, so that it reads as a frame all round it.
    const auto [room, lit] = lit_plank();
    draw_spotlight_rim(painter, room, lit, shade / full_shade, plank_frame_corner);
}

std::pair<Rect, Rect> obj_wood_drawer::lit_plank() const {
    // The plank's light begins past the crocodile's snout, so that its whole face stays in the dark
    // with the rest of the machine rather than half lit.
    Rect room = shown_area();
    // Whichever lies further right, the cut or the edge of the machine's box, bounds the light.
    room.left = std::max(position.x, the<obj_mulcher_minigame>(*this).box().right);
    const Rect plank = game().sprites().hit_box(planks().front().picture);
    // A plank with 600 left is lit for 420 from the cut, one with 200 left for all 200.
    const double lit_length = std::min(current_width_wood_sprite, longest_lit_plank);
    return {room, Rect{room.left + light_past_snout, position.y + plank.top, position.x + lit_length,
                       position.y + plank.bottom}};
}

/// Answers how many planks it has drawn, and moves `row_end` to their end.
std::size_t obj_wood_drawer::draw_at_the_saws(Painter& painter, double& row_end, Colour dimming) const {
    const auto cutting = painter.shader(shd_saw_cut);
    // The uniforms are set by name (u_pos, u_cut), with no handles kept.
    painter.set_uniform("u_fPos", {position.x});
    painter.set_uniform_array("cut", cut_a);

    // Placed by its right end at full size: with 120 left of 300, it reaches 180 to the left of
    // the cut, where the shader hides it.
    row_end = position.x + current_width_wood_sprite;
    painter.sprite(planks().front().picture, {row_end, position.y});
    // Behind a level's last plank the next one is not drawn with the ragged edge; answering 1
    // leaves it to the caller's plain loop.
    if (planks().size() < 2 || planks().front().last)
        return 1;
    row_end += planks()[1].width;
    painter.sprite(planks()[1].picture, {row_end, position.y}, {.tint = dimming});
    return 2;
}

void obj_wood_drawer::on_key_down(Key key) {
    // Puts scrap over the middle of the second plank: with 120 left of the front one and a second
    // of 300, that is 270 right of the cut.
    if (key == Key::m && planks().size() > 1)
        create<obj_mulcher_metal>(
            position + Vec2{current_width_wood_sprite + planks()[1].width / 2, -keyed_scrap_lift},
            scrap_depth);
}
