/*
 * Plays the electric quest from tables. The controller holds the stage, the modes and the tries;
 * the arrow sets the modes and then calls the picture's choice_hook. That looks the state up in
 * the choices and starts an animation, while the arrow stays locked. When the animation ends,
 * scene_ends decides whether the stage moves on, another scene follows at once, the picture waits
 * in an idle for the next touch, or the quest finishes. The animation names tie the tables
 * together, so a name changed in one must change in all of them.
 */
#include "quests/electric/electric_quest.h"

#include "frame/analytics/events.h"
#include "frame/analytics/reports.h"
#include "frame/audio/sound_manager.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/helpers.h"
#include "frame/scenes/screen_fit.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "quests/choice_arrow.h"
#include "quests/quest_end.h"

#include "assets/quests/electric.h"
#include "assets/voice/windows.h"

#include <algorithm>

namespace {

constexpr double controller_depth = 0;
constexpr double home_button_depth = -10;
constexpr Vec2 picture_place{512, 288};
constexpr double first_help = 8; ///< seconds
// The picture's frame speed while shift is held on a desktop.
constexpr double fast_forward = 5;
/// The picture stands this much higher than the other quests'.
constexpr double picture_raise = -15;
/// Markers that point in from the side stand this far off their place; the ninth stage's targets' the other
/// way.
constexpr double tip_beside = 30, tip_beside_left = -40;

// Handed on by both ways out of the quest, the finale and the space key.
constexpr QuestEnd electric_end{.word = "electricity", .pass = saved::electric_pass};

// One row for each stage, counted from 0: first the source rectangles, then the targets. A
// target's place in its row, counted from 1, is the last number of a choice's key, so the two
// targets of row 4 answer to 4:1:1 and 4:1:2. Reordering them changes which scene a drop plays.
QuestStages electric_stages() {
    return {
        {{{214, 238, 394, 558}}, {{400, -11, 599, 193}}},
        {{{476, 191, 587, 481}}, {{662, 380, 819, 483}}},
        {{{643, 247, 747, 522}}, {{860, 158, 1021, 510}, {181, 256, 376, 506}, {-16, 357, 168, 517}}},
        {{{257, 263, 353, 539}}, {{360, 311, 503, 418}}},
        {{{475, 197, 582, 472}}, {{652, 381, 841, 481}, {-54, 364, 171, 468}}},
        {{{607, 236, 789, 536}}, {{333, 296, 533, 429}}},
        {{{274, 193, 463, 502}}, {{652, 389, 839, 493}}},
        {{{615, 234, 780, 539}}, {{348, 307, 509, 414}}},
        {{{214, 238, 393, 559}}, {{98, 1, 347, 213}}},
        {{{468, 185, 595, 471}}, {{858, 167, 1020, 495}, {-33, 368, 157, 522}}},
        {{{247, 3, 364, 276}}, {{659, 384, 835, 477}, {871, 404, 1029, 558}, {67, 374, 212, 514}}},
        {{{788, 234, 959, 524}}, {{490, 163, 680, 413}}},
        {{{-14, 228, 155, 519}}, {{348, 289, 521, 436}}},
    };
}

/// In place of an animation: the tool in hand decides between the screws and the hammer's bonk.
constexpr std::string_view with_tool;
/// A choice that leaves the tool in hand, or the stage, as it is.
constexpr int keeps = -2;

// What choice_hook does for one state. The defaults count no try, send no event and leave tool and
// stage alone.
struct Choice {
    std::string_view key;
    std::string_view animation;
    int region = 0;        ///< of the tries; 0 counts nothing
    std::string_view step; ///< of its analytics event; empty sends none
    std::string_view result;
    // Read later, when a row that depends on the tool is chosen.
    int takes = keeps; ///< the tool now in hand
    int stage = keeps; ///< the hammer's detour starts at once
};

// The hammer's detour runs through several rows. 4:1:2 takes the hammer and sets stage 11, the end
// of its scene adds 1, and 12:1:1 then plays sc2_5_mol, whose end returns to stage 4. The
// screwdriver of 4:1:1 leads straight to stage 5. Stage 11 reached from stage 10 is the quest's
// last choice, so the detour must not stop there.
constexpr Choice choices[] = {
    {"0:1:1", "sc1_1_off", 11, "scene_1_right", "success"},
    {"1:1:1", "sc1_3_take", 6, "scene_2_right", "success"},
    {"2:1:1", "sc1_5_lest", 7, "scene_3_right", "success"},
    {"2:1:2", "sc1_5_pogo", 0, "scene_3_right", "scene_3_wrong_2"},
    {"2:1:3", "sc1_5_stul", 9, "scene_3_right", "scene_3_wrong_9"},
    {"3:1:1", "sc2_1_off", 4, "scene_4_right", "success"},
    {"4:1:1", "sc2_3_take_otv", 6, "scene_5_right", "success", obj_electric_anim::screwdriver},
    {"4:1:2", "sc2_3_take_mol", 0, "scene_5_right", "scene_5_wrong", obj_electric_anim::hammer, 11},
    {"5:1:1", with_tool},
    {"6:1:1", "sc2_7_take", 6, "scene_6_right", "success"},
    {"7:1:1", "sc2_9_inst", 5},
    {"8:1:1", "sc3_1_off", 1, "scene_7_right", "success"},
    {"9:1:1", "sc3_3_lest", 7, "scene_8_right", "success"},
    {"9:1:2", "sc3_3_stul", 9, "scene_8_right", "scene_8_wrong"},
    {"10:1:1", "sc3_5_lest_otv", 6, "scene_9_right", "success"},
    {"10:1:2", "sc3_5_lest_glue", 0, "scene_9_right", "scene_9_wrong_8"},
    {"10:1:3", "sc3_5_lest_izol", 0, "scene_9_right", "scene_9_wrong_10"},
    {"11:1:1", "sc3_7_on", 4, "scene_10_right", "success"},
    {"12:1:1", "sc2_5_mol"},
};

/// Each scene of a choice has its own sound; the two that follow another at once have none.
struct SceneSound {
    std::string_view animation;
    std::string_view sound;
};

// Read by choice_hook alone; a scene missing here still plays, without a sound.
constexpr SceneSound scene_sounds[] = {
    {"sc1_1_off", snd_electro_sc1_1_off_ogg},
    {"sc1_3_take", snd_electro_sc1_3_take_ogg},
    {"sc1_5_lest", snd_electro_sc1_5_lest_ogg},
    {"sc1_5_pogo", snd_electro_sc1_5_pogo_ogg},
    {"sc1_5_stul", snd_electro_sc1_5_stul_ogg},
    {"sc2_1_off", snd_electro_sc2_1_off_ogg},
    {"sc2_3_take_otv", snd_electro_sc2_3_take_otv_ogg},
    {"sc2_3_take_mol", snd_electro_sc2_3_take_mol_ogg},
    {"sc2_5_otv", snd_electro_sc2_5_otv_ogg},
    {"sc2_5_mol", snd_electro_sc2_5_mol_ogg},
    {"sc2_7_take", snd_electro_sc2_7_take_ogg},
    {"sc2_9_inst", snd_electro_sc2_9_inst_ogg},
    {"sc3_1_off", snd_electro_sc3_1_off_ogg},
    {"sc3_3_lest", snd_electro_sc3_3_lest_ogg},
    {"sc3_3_stul", snd_electro_sc3_3_stul_ogg},
    {"sc3_5_lest_otv", snd_electro_sc3_5_lest_otv_ogg},
    {"sc3_5_lest_glue", snd_electro_sc3_5_lest_glue_ogg},
    {"sc3_5_lest_izol", snd_electro_sc3_5_lest_izol_ogg},
    {"sc3_7_on", snd_electro_sc3_7_on_ogg},
};

struct VoiceCue {
    std::string_view animation;
    // Compared for equality on each step, so it has to be a frame that the playback lands on.
    double frame;
    // Picks between the voices for a right and a wrong choice.
    bool right;
};

constexpr VoiceCue voice_cues[] = {
    {"sc1_5_pogo", 366, false}, {"sc1_5_stul", 472, false},      {"sc2_5_mol", 226, false},
    {"sc3_3_stul", 382, false}, {"sc3_5_lest_izol", 550, false}, {"sc3_5_lest_glue", 687, false},
    {"sc1_5_lest", 414, true},  {"sc2_5_otv", 70, true},         {"sc3_5_lest_otv", 374, true},
};

/// What the end of a scene leads to.
struct SceneEnd {
    // Matched with the animation that has just ended.
    std::string_view ended;
    std::string_view next;
    // idle gives the turn back to the child, at_once plays `next` with the arrow still locked, and
    // finale holds the last picture and makes no use of `next`.
    enum Then { idle, at_once, finale } then = idle;
    int stage_step = 0;        ///< added to `stage`
    bool keep_tallies = false; ///< a failure or the detour: the step goes on
    bool clear_marks = false;
    bool failure = false; ///< back to the same choice
};

// A step may span two scenes, and then just one of them raises the stage: sc1_5_lest adds 0 and
// sc1_7_on adds 1, so stage 2 becomes 3 after both. Likewise sc2_9_inst adds 0 and sc2_11_on adds
// 1 for stage 7. Failures add 0 and name the idle in which their choice was offered.
constexpr SceneEnd scene_ends[] = {
    {"sc1_1_off", "sc1_2_idle_ch", SceneEnd::idle, 1},
    {"sc1_3_take", "sc1_4_idle", SceneEnd::idle, 1},
    {"sc1_5_lest", "sc1_7_on", SceneEnd::at_once, 0, false, true},
    {"sc1_5_pogo", "sc1_4_idle", SceneEnd::idle, 0, true, false, true},
    {"sc1_5_stul", "sc1_4_idle", SceneEnd::idle, 0, true, false, true},
    {"sc1_7_on", "sc2_0_idle", SceneEnd::idle, 1},
    {"sc2_1_off", "sc2_2_idle_ch", SceneEnd::idle, 1},
    {"sc2_3_take_otv", "sc2_4_idle_otv", SceneEnd::idle, 1},
    {"sc2_3_take_mol", "sc2_4_idle_mol", SceneEnd::idle, 1, true},
    {"sc2_5_otv", "sc2_6_idle_ch", SceneEnd::idle, 1, false, true},
    {"sc2_5_mol", "sc2_2_idle_ch", SceneEnd::idle, 0, true, false, true},
    {"sc2_7_take", "sc2_8_idle", SceneEnd::idle, 1},
    {"sc2_9_inst", "sc2_11_on", SceneEnd::at_once},
    {"sc2_11_on", "sc3_0_idle", SceneEnd::idle, 1},
    {"sc3_1_off", "sc3_2_idle", SceneEnd::idle, 1},
    {"sc3_3_lest", "sc3_4_idle_ch", SceneEnd::idle, 1, false, true},
    {"sc3_3_stul", "sc3_2_idle", SceneEnd::idle, 0, true, false, true},
    {"sc3_5_lest_glue", "sc3_4_idle_ch", SceneEnd::idle, 0, true, false, true},
    {"sc3_5_lest_izol", "sc3_4_idle_ch", SceneEnd::idle, 0, true, false, true},
    {"sc3_5_lest_otv", "sc3_6_idle", SceneEnd::idle, 1, false, true},
    {"sc3_7_on", "", SceneEnd::finale},
};

/// Which halo slot the source's halo is in, by idle.
struct SourceHalo {
    std::string_view slot;
    // Sized for the longer row; the shorter one leaves its last place empty.
    std::array<std::string_view, 7> idles;
};

// The opening idle and each idle that scene_ends leads to stand in exactly one row. A new idle
// needs a place here, or held_hook finds no source halo to show while it waits.
constexpr SourceHalo source_halos[] = {
    {"oreol", {"sc1_0_idle", "sc1_2_idle_ch", "sc2_0_idle", "sc2_6_idle_ch", "sc3_0_idle", "sc3_6_idle"}},
    {"oreol2",
     {"sc1_4_idle", "sc2_2_idle_ch", "sc2_4_idle_mol", "sc2_4_idle_otv", "sc2_8_idle", "sc3_2_idle",
      "sc3_4_idle_ch"}},
};

/// The thing that each red mark outlines, by row of the marks: its bone, and its frame of the red glow.
struct MarkedThing {
    std::string_view bone;
    int frame;
};

// Paired by index with attachment_red_glow_arr, which the picture fills in on_create, so both
// lists must keep the same order and length. The chair stands twice because it can be the wrong
// choice in two steps.
constexpr MarkedThing marked_things[] = {
    {"pogo", 0}, {"chair", 1}, {"hammer", 2}, {"tape", 3}, {"glue", 4}, {"chair", 1},
};

// Used for the halo and for the thing alike, so that on_draw can express one relative to the
// other.
Placement bone_placement(const Skeleton& skeleton, std::string_view bone) {
    return {.position = skeleton.bone_position(bone, {}),
            .scale = skeleton.bone_scale(bone, {}),
            .angle = skeleton.bone_angle(bone, {})};
}

} // namespace

void set_up_electric(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    // Its create handler makes the picture and the arrow too, so the whole quest stands when this
    // returns.
    game.world().create<obj_electric_controller>({}, controller_depth);
    obj_home_btn& home = create_home_button(game);
    home.depth = home_button_depth;
    // The controller is looked up when the child leaves, not kept from now; if it is gone by then,
    // no event is sent.
    home.on_leave = [&game] {
        if (const obj_electric_controller* quest = game.world().first<obj_electric_controller>())
            send_electric_leave_events(
                game, {.stage = quest->stage,
                       .first_wrong = quest->tallies.first_wrong,
                       .last_wrong = quest->tallies.last_wrong,
                       .first_done_including_right = quest->tallies.first_done_including_right,
                       .last_done_including_right = quest->tallies.last_done_including_right});
    };
}

// The controller.

obj_electric_controller::obj_electric_controller(const Birth& birth) : QuestController(birth) {}

// Stage 4 with a source held and the second target chosen gives 4:1:2, the form of the keys in the
// choices.
std::string obj_electric_controller::state_key() const {
    return joined(stage, ":", mode_0, ":", mode_1);
}

void obj_electric_controller::on_create() {
    coord_y_shift = picture_raise;
    // Set before the picture is made, because the picture's own create handler looks this
    // controller up and reads mode_0 to choose its halos.
    stage = mode_0 = mode_1 = mode_2 = 0;
    help_shown = false;
    // The raise of -15 puts the picture at 512, 273.
    create<obj_electric_anim>(picture_place + Vec2{0, coord_y_shift}, depth + 1);
    create<obj_electric_arrow>({}, depth - 4);
    prompt_hook();
    tallies.reset();
    coord_arr = electric_stages();
    greeting.start(1);
}

void obj_electric_controller::greet() {
    play_file(game(), voice::windows::windows_task_electrics_bulb);
}

// Begins a wait for the child's choice: no source is held, the tips are on and the help countdown
// starts over. It runs at the start and after each return to an idle.
void obj_electric_controller::prompt_hook() {
    mode_0 = 0;
    tips.switch_on();
    tip_s = {};
    help_shown = false;
    // 240 frames in a scene of 30 frames a second, 480 at 60.
    help_counter = world().seconds(first_help);
}

// The three special cases are the source of stage 10 and the targets of stages 0 and 8, whose
// rectangles reach up to y 3, -11 and 1. Everything else takes the shared placement.
TipPlace obj_electric_controller::tip_place(bool over_sources, const QuestRect& rect) const {
    // Near the ceiling a marker above its place would stand off the screen: it points in from the right.
    if (over_sources && stage == 10)
        return {.beside = true, .offset = tip_beside};
    if (!over_sources && stage == 0)
        return {.beside = true, .offset = tip_beside};
    if (!over_sources && stage == 8)
        return {.beside = true, .offset = tip_beside_left};
    return QuestController::tip_place(over_sources, rect);
}

// Moves the stage number alone; the animation and the tool in hand stay as they were. With 13 rows
// in the table it stops at 12.
void obj_electric_controller::on_key_down(Key key) {
    if (!game().device().is_desktop() || key != Key::keypad_plus)
        return;
    // A stage past the table's end would offer nothing, and no scene would ever come back from it.
    stage = std::min(stage + 1, int(std::ssize(coord_arr)) - 1);
}

// The picture.

obj_electric_anim::obj_electric_anim(const Birth& birth)
    : QuestPicture(birth), spr(loadSprite(game(), electro_json)) {}

obj_electric_controller* obj_electric_anim::controller() const {
    return world().first<obj_electric_controller>();
}

obj_electric_arrow* obj_electric_anim::arrow() const {
    return world().first<obj_electric_arrow>();
}

void obj_electric_anim::on_create() {
    set_sprite(spr);
    // Must come before held_hook, which picks the halo by the animation that is playing.
    set_animation("sc1_0_idle");
    skeleton().empty_slot("button");
    take_otvertka = none;
    held_hook();
    // The row number also picks the bone and glow frame in marked_things. A mark is drawn during
    // the idle named here: row 2, the hammer, appears in slot oreol3 while sc2_2_idle_ch plays.
    attachment_red_glow_arr = {
        {.slot = "oreol", .failure = "sc1_5_pogo", .animation = "sc1_4_idle"},
        {.slot = "oreol4", .failure = "sc1_5_stul", .animation = "sc1_4_idle"},
        {.slot = "oreol3", .failure = "sc2_5_mol", .animation = "sc2_2_idle_ch"},
        {.slot = "oreol3", .failure = "sc3_5_lest_izol", .animation = "sc3_4_idle_ch"},
        {.slot = "oreol4", .failure = "sc3_5_lest_glue", .animation = "sc3_4_idle_ch"},
        {.slot = "oreol4", .failure = "sc3_3_stul", .animation = "sc3_2_idle"},
    };
}

// Runs with the arrow already locked by its choose. Each way out must therefore lead to
// back_to_idle, either here or when the animation that is started ends.
void obj_electric_anim::choice_hook() {
    obj_electric_controller* quest = controller();
    if (!quest)
        return;
    const auto found = std::ranges::find(choices, quest->state_key(), &Choice::key);
    std::string_view animation = found == std::end(choices) ? std::string_view() : found->animation;
    // 5:1:1 is the one row without a scene of its own: the screwdriver gives sc2_5_otv, the hammer
    // sc2_5_mol, and empty hands nothing.
    if (found != std::end(choices) && found->animation == with_tool)
        animation = take_otvertka == screwdriver ? "sc2_5_otv" : take_otvertka == hammer ? "sc2_5_mol" : "";
    // A state without a row ends here too. The current animation is set again, the tries are kept,
    // and the arrow is unlocked.
    if (animation.empty()) {
        // Nothing to play: the child must not be left without touches.
        back_to_idle(*quest, skeleton().animation(), true);
        return;
    }
    if (found->region != 0)
        quest->tallies.done(found->region);
    if (!found->step.empty())
        send_with_twin(game(), {"racing_script", "electricity", found->step, found->result});
    if (found->takes != keeps)
        take_otvertka = found->takes;
    // Takes effect before the scene plays, so the stage_step of its end is added to the new
    // number.
    if (found->stage != keeps)
        quest->stage = found->stage;
    const auto sound = std::ranges::find(scene_sounds, animation, &SceneSound::animation);
    if (sound != std::end(scene_sounds))
        game().sound_manager().play_file_snd(sound->sound);
    set_animation(animation);
    // The prompt's voice stops as the scene begins, and its handle is emptied. The tips stay off
    // until prompt_hook turns them on.
    snd_stop(game(), std::exchange(quest->tip_s, {}));
    quest->tips.switch_off();
}

// Shows the halos that fit the playing idle and mode_0, so both must be up to date before the
// call.
void obj_electric_anim::held_hook() {
    const obj_electric_controller* quest = controller();
    if (!quest)
        return;
    const std::string_view playing = skeleton().animation();
    std::string_view named;
    for (const SourceHalo& halo : source_halos)
        if (std::ranges::find(halo.idles, playing) != halo.idles.end())
            named = halo.slot;
    // While mode_0 is 0, the named slot alone passes the test. Once a source is held the test
    // turns round: the named slot is emptied and the others are shown.
    for (const std::string_view slot : oreol_bones) {
        // The source's halo while it waits to be pressed; the targets' once it is held.
        const bool shown = (slot == named) == (quest->mode_0 == 0);
        if (shown)
            skeleton().show_attachment(slot, "oreol");
        else
            skeleton().empty_slot(slot);
    }
}

// Frames count from 0, so the last is one less than the count. Speed 0 keeps it there, and on_step
// leaves a speed of 0 alone, so shift cannot set the picture moving again.
void obj_electric_anim::hold_finale() {
    skeleton().set_frame(skeleton().frame_count(skeleton().animation()) - 1);
    frame_speed = 0;
}

void obj_electric_anim::on_step() {
    if (game().device().is_desktop() && frame_speed != 0)
        frame_speed = game().input().shift() ? fast_forward : 1;
    const double frame = skeleton().frame();
    const std::string_view playing = skeleton().animation();
    for (const VoiceCue& cue : voice_cues)
        if (cue.animation == playing && frame == cue.frame)
            play_file(game(), cue.right ? voice::windows::quest_right : voice::windows::quest_wrong);
}

// The order matters: held_hook reads both the new animation and the cleared mode_0. Tries are kept
// after a failure or on the detour, because they belong to a step that is not finished.
void obj_electric_anim::back_to_idle(obj_electric_controller& quest, std::string_view idle,
                                     bool keep_tallies) {
    set_animation(idle);
    quest.mode_0 = 0;
    if (!keep_tallies)
        quest.tallies.reset();
    held_hook();
    if (obj_electric_arrow* found = arrow())
        found->mt_enable = true;
    quest.prompt_hook();
}

void obj_electric_anim::on_animation_end() {
    obj_electric_controller* quest = controller();
    if (!quest || game_ended)
        return;
    const std::string ended(skeleton().animation());
    // Comes before the table lookup, so it hears of every ending up to the finale, also of
    // animations without a row.
    mark_failures(ended);
    const auto found = std::ranges::find(scene_ends, ended, &SceneEnd::ended);
    // Idles have no row, so the end of one changes nothing.
    if (found == std::end(scene_ends))
        return;
    if (found->clear_marks)
        clear_marks_hook();
    if (found->then == SceneEnd::finale) {
        // The held picture does not end again, so this runs once.
        game_ended = true;
        hold_finale();
        // The flag is shared with the space key: a child who has already skipped the quest is not
        // sent through its ending as well.
        if (!std::exchange(leaving, true))
            run_quest_end(game(), electric_end);
        return;
    }
    // Added before the at_once branch returns, so a scene that leads straight into another can
    // raise the stage too.
    quest->stage += found->stage_step;
    // The detour ends at stage 12. Going back to 4 offers the two tools again, in the same idle
    // that first offered them.
    if (ended == "sc2_5_mol")
        quest->stage = 4;
    // Leaves before back_to_idle, so the arrow stays locked, the tips stay off and the tries stand
    // until the following scene ends.
    if (found->then == SceneEnd::at_once) {
        set_animation(found->next);
        return;
    }
    if (ended == "sc1_7_on")
        play_file(game(), voice::windows::windows_task_electrics_loutlet);
    if (ended == "sc2_11_on")
        play_file(game(), voice::windows::windows_task_electrics_fan);
    // The wrong target is forgotten before the same choice is offered again.
    if (found->failure)
        quest->mode_1 = 0;
    back_to_idle(*quest, found->next, found->keep_tallies);
}

void obj_electric_anim::on_key_down(Key key) {
    // Held or repeated, it leaves once; the cartoon plays on while the scene goes.
    if (game().device().is_desktop() && key == Key::space && !std::exchange(leaving, true))
        skip_quest(game(), electric_end);
}

void obj_electric_anim::on_draw(Painter& painter) {
    const std::string_view playing = skeleton().animation();
    for (int row = 0; row < std::ssize(attachment_red_glow_arr); ++row) {
        const RedMark& mark = attachment_red_glow_arr[row];
        // A slot that held_hook has emptied stays empty, so a red mark appears just where a halo
        // is showing.
        if (!mark.marked || mark.animation != playing || skeleton().slot_is_empty(mark.slot))
            continue;
        // The halo's bone is fitted to the thing's place; the red line follows the thing's own shape,
        // laid over it wherever the wait has put it.
        const Placement halo = bone_placement(skeleton(), mark.slot);
        const Placement thing = bone_placement(skeleton(), marked_things[row].bone);
        // The attachment is placed relative to the halo's bone, so the halo's own placement is
        // taken out first. A thing at scale 1 in a halo at 0.5 needs 2, and angles of 30 and 10
        // leave 20.
        skeleton().attach(mark.slot, spr_electro_red_glow, marked_things[row].frame,
                          {.position = halo.undo(thing.position),
                           .scale = {thing.scale.x / halo.scale.x, thing.scale.y / halo.scale.y},
                           .angle = thing.angle - halo.angle});
    }
    // Drawn after the loop, so the marks attached above are part of this very picture.
    draw_self(painter);
}
