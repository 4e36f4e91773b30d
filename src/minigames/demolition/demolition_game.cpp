/*
 * Stages the demolition of one house per visit. The controller's constructor places the scenery,
 * fills the house tables and turns the current house into wall blocks, each with its own picture
 * pieces. After that it waits on `ending`, a countdown that runs while positive and on reaching
 * zero moves to the next house or closes the story. `cur_house` in the game state carries over
 * from one visit to the next and picks the house, so analytics that name the house go out before
 * it changes.
 */
#include "minigames/demolition/demolition_game.h"

#include "assets/kit.h"
#include "assets/minigames/demolition.h"
#include "frame/ads/banner.h"
#include "frame/analytics/activity.h"
#include "frame/analytics/events.h"
#include "frame/dialogs/home_button.h"
#include "frame/effects/sky.h"
#include "frame/help/progress_bar.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "minigames/demolition/machine.h"
#include "minigames/demolition/wall.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"

namespace {

// Smaller depths lie nearer the viewer: the machine at -2 passes in front of the foreman at -1.5.
// The dust is set 5 below the controller's own 0, so at -5 it covers the machine but not the bar.
constexpr double sky_depth = 12;
constexpr double backdrop_depth = 10;
constexpr double cloud_depth = 6;
constexpr double ground_depth = 0;
constexpr double piece_depth = -1;
constexpr double machine_depth = -2;
constexpr double dust_below_controller = 5;
constexpr double bar_depth = -10;
constexpr double block_depth = -20;

constexpr double sky_above_middle = 200;
constexpr Vec2 floor_place{512, 525};
constexpr Vec2 house_place{300, 500};
constexpr double bar_x = 50;
constexpr Vec2 machine_from_middle{800, 125};

// A table entry is scaled, then dropped: (419, 449) lands at x 0.85 * 419 = 356.15 and y 0.85 *
// 449 + 78 = 459.65, before the banner's factor.
constexpr double table_scale = 0.85;
constexpr double table_drop = 78;
constexpr double blocks_lowered_beside_banner = 50;
constexpr double front_column_offset = 100;
constexpr double column_gap = 200;

/// The foreman stands on the right, far back up the site by its fence, beside his cone, and faces the
/// house: the machine comes in and stands on the near side of him, clear of where he and his cone stand
/// once it has come in, and passes in front of them on its way in.
constexpr Vec2 foreman_place{984, 490};
// The negative x mirrors him, which turns him toward the house.
constexpr Vec2 foreman_scale{-0.44, 0.44};
constexpr double foreman_depth = machine_depth + 0.5;
constexpr Vec2 cone_beside_foreman{-34, 2};
constexpr double cone_scale = 0.55;

/// A house coming down throws up a thousand billows at once, many times over the screen: drawn at half the
/// pixels along each side, the soft haze looks the same.
constexpr double dust_resolution = 0.5;

// These two tables belong together: share times the number of houses fills the bar exactly, as 1 *
// 1, 0.5 * 2 and 0.25 * 4, with `last_house` counting from zero.
constexpr ByDifficulty<double> share_of_story{1, 0.5, 0.25};
constexpr ByDifficulty<int> last_house{0, 1, 3};

const ParticleType cloud{
    .sprite = particle_shapes::dust_billow,
    .size = {0.5, 0.5, 0.05},
    .colour = rgb(0xa87644),
    .alpha = {0.3, 0.05},
    .speed = {0.3, 1.1},
    .direction = {0, 180},
    .gravity = 0.01,
    .gravity_direction = 90,
    .orientation = {0, 359},
    .oriented_along_motion = true,
    .life = {20, 30},
};

} // namespace

// Used here on y places, not on x: with the banner the house's base rises from 500 to 400.
double layout_factor(Game& game) {
    return scr_check_ad_enable(game) ? 0.8 : 1;
}

// The range is checked before the cast, so the tables by difficulty are looked up with a named
// value even when the save holds, say, -1.
Difficulty demolition_difficulty(const Game& game) {
    const int stored = game.progress()[saved::dif_lvl];
    return stored >= int(Difficulty::low) && stored <= int(Difficulty::hard) ? Difficulty(stored)
                                                                             : Difficulty::medium;
}

void set_up_demolition(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    // Physics starts before the controller is created, because the controller brings in the floor,
    // which adds a body.
    game.world().physics().start(demolition_physics);
    create_home_button(game).depth = bar_depth;
    game.world().create<obj_demolMain>(controller_place, 0);
}

void set_up_demolition_editor(Game& game) {
    setup_view(game);
}

obj_demolMain::obj_demolMain(const Birth& birth)
    : Actor(birth), sowdust(*this, depth - dust_below_controller) {
    sowdust.resolution = dust_resolution;
    const double k = layout_factor(game());
    const Vec2 middle = world().scene_centre();
    const Vec2 size = world().scene_size();
    create<obj_BGairplatform>({size.x / 2, (size.y / 2 - sky_above_middle) * k}, sky_depth);
    create<obj_cloud_controller>(middle, cloud_depth);
    create<obj_demolBG>(middle, backdrop_depth);
    create<obj_floorDem>({floor_place.x, floor_place.y * k}, ground_depth);
    build = create<obj_buildBG>({house_place.x, house_place.y * k}, ground_depth);
    create<SiteForeman>({foreman_place.x, foreman_place.y * k}, foreman_depth);

    const double share = share_of_story[demolition_difficulty(game())];
    if (!state().endless)
        create<obj_progressBar>({bar_x, size.y / 2}, bar_depth).progress = state().cur_house * share;
    send_story_step(game(), {"task", home(), "enter"});

    hit = 0;
    scr_build1(tables);
    scr_demolition_floor(tables);
    // Each entry points at its block list inside `tables` but copies its storey heights, so both
    // tables must be filled first, and `tables` must live as long as this array.
    build_array = {House{&tables.build1, tables.floor_h_1}, House{&tables.build2, tables.floor_h_2},
                   House{&tables.build3, tables.floor_h_3}, House{&tables.build4, tables.floor_h_4},
                   House{&tables.build5, tables.floor_h_5}};
    cur_build = std::clamp(state().cur_house, 0, house_count - 1);
    build_house(k, true);
    // Must follow `build_house`, which sets `cnt`. A house of four blocks at share 0.5 gives 0.125
    // a block.
    pr_add = share / cnt;

    create<obj_destrMG>(middle + machine_from_middle, machine_depth).position.y =
        (middle.y + machine_from_middle.y) * k;
}

// Blocks are numbered in pairs from the ground up, the even one in the right column at x 400 and
// the odd one in the left at 200. The block's number also becomes `part` on its pieces, which ties
// them to it.
void obj_demolMain::build_house(double k, bool lower_blocks) {
    ending = -1;
    const House& house = build_array[cur_build];
    cnt = int(house.blocks->size());
    const Vec2 backdrop{house_place.x, house_place.y * k};
    for (int b = 0; b < cnt; ++b) {
        const int storey = b / 2;
        const int column = b % 2;
        double below = 0;
        for (int s = 0; s < storey; ++s)
            below += house.floors[s];
        const double height = house.floors[storey];
        // Block 4 of a house with storeys 155, 120 and 130 has 275 below it, so its centre is 500
        // - 275 - 65 = 160. Storey heights are not squeezed by `k`; only the base is.
        const double centre = backdrop.y - below - height / 2;
        auto& block =
            create<obj_actWall>({backdrop.x + front_column_offset - column_gap * column,
                                 centre + (lower_blocks && k < 1 ? blocks_lowered_beside_banner : 0)},
                                block_depth);
        block.colum = column;
        block.nmb = b;
        for (const DebrisEntry& entry : (*house.blocks)[b]) {
            auto& piece = create<obj_demPart>(
                {table_scale * entry.x, (table_scale * entry.y + table_drop) * k}, piece_depth, entry.sprite);
            piece.part = b;
            piece.master = block;
        }
        block.new_h = height;
        // Comes last, once the block has its column, number, height and pieces.
        block.set_up();
    }
}

std::string obj_demolMain::home() const {
    return "home_" + std::to_string(state().cur_house + 1);
}

int obj_demolMain::last_story_house() const {
    return last_house[demolition_difficulty(game())];
}

void obj_demolMain::burst_dust(const Rect& area, int count) {
    // The one emitter is shared, so its region is set anew for every burst.
    emitCloud.region = area;
    sowdust.burst(cloud, emitCloud, count);
}

// Zero and below mean that no end is pending; a value of 1 ends the house on the next step.
void obj_demolMain::on_step() {
    if (ending <= 0)
        return;
    if (--ending == 0)
        end_house();
}

void obj_demolMain::end_house() {
    ending = -1;
    if (!state().endless && state().cur_house >= last_story_house())
        return story_end(true);
    if (!state().endless)
        send_story_step(game(), {"task", home(), "hit_last"});
    next_house();
}

// In endless mode the last house, index 4, is set to -1 and then raised to 0, so the round starts
// again. Entering the same scene anew builds the chosen house.
void obj_demolMain::next_house() {
    int& house = state().cur_house;
    if (state().endless && house >= house_count - 1)
        house = -1;
    ++house;
    room_goto_f(game(), rm_destroy);
}

// The flag holds back just the funnel event and the last house's step; the story's record and the
// activity event go out either way. The step is sent before `cur_house` is cleared, or house 4
// would be reported as "home_1".
void obj_demolMain::story_end(bool with_analytics) {
    if (with_analytics) {
        send_event(game(), "funnel", {rm_destroy, "finish"});
        send_story_step(game(), {"task", home(), "hit_last"});
    }
    state().cur_house = 0;
    room_goto_f(game(), rm_main);
    record_story_end(game());
    state().next_tran = true;
    send_active_event(game(), Finished::transport);
}

void obj_demolMain::skip_house() {
    if (!state().endless && state().cur_house >= last_story_house())
        story_end(false);
    else
        next_house();
}

void obj_demolMain::on_key_down(Key key) {
    if (key == Key::space)
        skip_house();
}

// Keys for trying things out: two wake the pieces of block 0 or 1, one shows all pieces, one hides
// the foundation, and the arrows change house without leaving the scene.
void obj_demolMain::on_key_up(Key key) {
    switch (key) {
    case Key::keypad_1:
    case Key::keypad_2: {
        const int block = key == Key::keypad_1 ? 0 : 1;
        for (obj_demPart& piece : world().all<obj_demPart>())
            if (piece.part == block) {
                piece.wake();
                piece.imp = true;
            }
        break;
    }
    case Key::keypad_3:
        for (obj_demPart& piece : world().all<obj_demPart>())
            piece.visible = true;
        break;
    case Key::keypad_4:
        if (build)
            build->visible = false;
        break;
    case Key::left: switch_house(-1); break;
    case Key::right: switch_house(1); break;
    default: break;
    }
}

// Steps past either end are ignored, so `cur_build` stays within 0 to 4. The old blocks, pieces
// and chips are cleared before the new house is built in their place.
void obj_demolMain::switch_house(int by) {
    const int next = cur_build + by;
    if (next < 0 || next >= house_count)
        return;
    cur_build = next;
    state().cur_house += by;
    world().remove_all<obj_actWall>();
    world().remove_all<obj_demPart>();
    world().remove_all<obj_demChip>();
    build_house(1, false);
}

obj_demolBG::obj_demolBG(const Birth& birth) : Backdrop(birth, spr_demolitionBG_png, Vec2{887, 555}) {
    // The same 0.8 as in `layout_factor`, here also shrinking the picture; the two need to change
    // together.
    if (scr_check_ad_enable(game())) {
        position.y *= 0.8;
        scale = uniform(0.8);
    }
}

void obj_floorDem::on_create() {
    const double width = world().scene_size().x;
    body.add({.shape = Rect::around({}, {width, 8}),
              .density = 0,
              .friction = 10,
              .restitution = 0.1,
              .group = 1});
    body.set_damping(0.1, 0.1);
}

void obj_buildBG::on_create() {
    set_sprite(spr_buildBG);
}

void obj_buildBG::on_draw(Painter& painter) {
    draw_self(painter);
    // What holds a storey over a floor that has gone is drawn here, behind the walls that stand.
    for (const obj_actWall& block : world().all<obj_actWall>())
        if (block.hangs_lowest())
            block.draw_frame(painter);
}

void SiteForeman::on_create() {
    set_sprite(spr_worker);
    skeleton().set_skin("foreman");
    scale = foreman_scale;
}

void SiteForeman::on_draw(Painter& painter) {
    // Drawn first, so that he covers the cone where they overlap.
    painter.sprite(spr_siteCone, position + cone_beside_foreman, {.scale = uniform(cone_scale)});
    draw_self(painter);
}

void SiteForeman::on_step() {
    // The machine is looked up on every step and may be absent, in which case he idles.
    const obj_destrMG* machine = world().first<obj_destrMG>();
    const bool waving = machine && (machine->intro || machine->driving_off());
    skeleton().keep_playing(waving ? "wave" : "idle");
}
