#include "quests/windows/windows_quest.h"

#include "frame/ads/banner.h"
#include "frame/analytics/events.h"
#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/drawing/loaded_sprites.h"
#include "frame/help/help_hand.h"
#include "frame/scenes/screen_fit.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/skeleton/skeleton.h"
#include "quests/quest_end.h"

#include "assets/quests.h"
#include "assets/quests/windows.h"
#include "assets/voice/windows.h"

#include <algorithm>

namespace {

constexpr double controller_depth = 0;
constexpr double home_button_depth = -10;
constexpr Vec2 picture_place{512, 288};
constexpr Vec2 tip_origin{26, 66};
constexpr double tip_offset = 10;
constexpr double first_help = 8; ///< seconds
/// Every choice the help hand shows is drawn leftwards near the foot of the yard: it reaches in from the
/// right, turned this far anticlockwise, so that its cuff stays above the bottom edge of a wide display.
constexpr double help_hand_turn = 60;

constexpr QuestEnd windows_end{.word = "windows", .pass = saved::windows_pass, .funnel_first = true};

struct Choice {
    std::string_view key;
    std::string_view animation;
    Sound sound;
};

constexpr Choice choices[] = {
    {"1:0:0", "scene_0_right", snd_mg_windows_action_1},
    {"3:0:0", "scene_1_right", snd_mg_windows_action_3},
    {"3:1:0", "scene_1_wrong", snd_mg_windows_action_2},
    {"5:0:0", "scene_2_right", snd_mg_windows_action_platform},
    {"5:0:1", "scene_2_wrong_1", snd_mg_windows_action_door},
    {"5:0:2", "scene_2_wrong_3", snd_mg_windows_action_ladder},
    {"5:0:3", "scene_2_wrong_2", snd_mg_windows_action_loader},
    {"5:0:4", "scene_2_wrong_4", snd_mg_windows_action_trampoline},
};

struct Idle {
    std::string_view key;
    std::string_view animation;
};

constexpr Idle idles[] = {
    {"0:0", "scene_0_idle"},   {"1:0", "scene_0_glow"}, {"2:0", "scene_1_idle"}, {"3:0", "scene_1_0_glow"},
    {"3:1", "scene_1_1_glow"}, {"4:0", "scene_2_idle"}, {"5:0", "scene_2_glow"},
};

struct VoiceCue {
    std::string_view animation;
    double frame;
    bool right;
};

constexpr VoiceCue voice_cues[] = {
    {"scene_1_wrong", 117, false},   {"scene_2_wrong_1", 563, false}, {"scene_2_wrong_2", 205, false},
    {"scene_2_wrong_3", 528, false}, {"scene_2_wrong_4", 556, false}, {"scene_1_right", 150, true},
};

/// The background stands centred this far from the picture's bone "bg".
constexpr Vec2 background_offset{-20, 72};
constexpr double banner_scale = 0.8;
constexpr double banner_lift = 80;
constexpr Colour glow_yellow = rgb(0xffff00);
constexpr Colour glow_red = rgb(0xff0000);

/// How far kneeling lowers the worker's hips from where the rig stands them (his clip "rest_a"), and what
/// else it bends: his legs, his feet and his back arm; how far it leans him forward, and how far he leans
/// standing.
constexpr double rest_hips_y = -52;
constexpr double kneel_drop = 40;
constexpr double kneel_leg_front = -62;
constexpr double kneel_leg_back = 66;
constexpr double kneel_foot_front = 62;
constexpr double kneel_foot_back = -14;
constexpr double kneel_arm_back = 40;
constexpr double kneel_lean = 6;
constexpr double standing_lean = -6;
/// Where the last scene of the first choice kneels him down: until then he stands or walks as he rises from
/// the grass of the first picture.
constexpr double kneels_from = 132;
/// How much higher the path runs along the house's wall than at the front of the yard, and how much higher
/// the window's foot stands when it leans on the wall: out from it, a little in front of his heels.
constexpr double wall_depth = 34;
constexpr double leaning_foot = 26;
/// How much nearer the front of the yard his mate sits than where she stands: enough for her marker to rest
/// on her hat, little enough for her feet to stay on a wide display.
constexpr double mate_forward = 10;

constexpr std::string_view wrong_keys[] = {"3:1:0", "5:0:1", "5:0:2", "5:0:3", "5:0:4"};

} // namespace

void set_up_windows(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    game.world().create<obj_windows_controller>({}, controller_depth);
    create_home_button(game).depth = home_button_depth;
}

// The controller.

std::string obj_windows_controller::state_key() const {
    return joined(stage, ":", mode_0, ":", mode_1);
}

void obj_windows_controller::on_create() {
    spr_tip = loadSprite(game(), mg_windows_spr_tip_png, tip_origin);
    send_with_twin(game(), {"racing_script", "windows", "enter"});
    greeting.start(1);
    layout_hook();
    for (const std::string_view key : wrong_keys)
        compl_[std::string(key)] = false;
    prompt_hook();
    create<obj_windows_anim>(picture_place, depth + 1);
    create<obj_windows_arrow>({}, depth - 5);
}

void obj_windows_controller::greet() {
    intro = play_file(game(), voice::windows::windows_enter);
}

void obj_windows_controller::layout_hook() {
    coord_arr = scr_check_ad_enable(game()) ? banner_windows_layout() : full_windows_layout();
}

void obj_windows_controller::prompt_hook() {
    mode_0 = 0;
    tips.switch_on();
    tip_s = snd_play(game(), snd_mg_windows_tip_arrow);
    idle_s = snd_loop(game(), snd_mg_windows_idle);
    help_counter = world().seconds(first_help);
}

void obj_windows_controller::idle_hook() {
    const std::string key = joined(stage, ":", mode_0);
    for (const Idle& idle : idles)
        if (idle.key == key)
            if (obj_windows_anim* picture = world().first<obj_windows_anim>())
                picture->set_animation(idle.animation);
}

void obj_windows_controller::choice_hook() {
    const std::string key = state_key();
    const Choice* choice = nullptr;
    for (const Choice& each : choices)
        if (each.key == key)
            choice = &each;
    // A choice that no scene answers plays nothing, but the prompt ends all the same.
    if (obj_windows_anim* picture = world().first<obj_windows_anim>(); choice && picture) {
        picture->set_animation(choice->animation);
        snd_play(game(), choice->sound);
        send_with_twin(game(), {"racing_script", "windows", choice->animation});
    }
    snd_stop(game(), std::exchange(idle_s, {}));
    snd_stop(game(), std::exchange(tip_s, {}));
    tips.switch_off();
}

void obj_windows_controller::stop_help_voice() {
    stop_file(game(), std::exchange(help_snd, {}));
}

void obj_windows_controller::on_step() {
    // The tips bob, and beep at each bob, only while they show: never over a cartoon.
    if (tips.tip && tips.step())
        tip_s = snd_play(game(), snd_mg_windows_tip_arrow);
    const obj_windows_arrow* arrow = world().first<obj_windows_arrow>();
    const WindowsScene& scene = coord_arr[stage / 2];
    if (!arrow || scene.sources.empty() || scene.targets.empty() || scene.targets[0].empty())
        return;
    const Vec2 target = scene.targets[0][0].centre();
    if (step_help_hand(game(), help_counter, tips, arrow->is_tap_mechanic, scene.sources[0].centre(), target,
                       {.turn = help_hand_turn}))
        help_snd = play_file(game(), voice::windows::windows_task);
}

void obj_windows_controller::on_draw(Painter& painter) {
    tips.draw(painter, spr_tip, stage % 2 == 1 ? targets() : sources(), tip_offset);
}

void obj_windows_controller::on_key_down(Key key) {
    if (!game().device().is_desktop())
        return;
    if (key == Key::keypad_7)
        if (obj_windows_anim* picture = world().first<obj_windows_anim>())
            picture->set_animation("scene_2_right");
    // Held or repeated, it leaves once.
    if (key == Key::space && !std::exchange(quest_over, true))
        skip_quest(game(), windows_end);
}

// The picture.

obj_windows_anim::obj_windows_anim(const Birth& birth)
    : Actor(birth), skeleton_sprite(loadSprite(game(), mg_windows_window_v_json)),
      background(loadSprite(game(), mg_windows_spr_windows_bg_png)) {}

obj_windows_controller* obj_windows_anim::controller() const {
    return world().first<obj_windows_controller>();
}

void obj_windows_anim::set_animation(std::string_view name) {
    skeleton().play(name);
    frame_speed = 1;
}

void obj_windows_anim::on_create() {
    set_sprite(skeleton_sprite);
    skeleton().attach("bg", background, 0, {.position = background_offset}, "windows_fon");
    set_animation("scene_0_idle");
    glow_hook();
    if (!scr_check_ad_enable(game())) {
        skeleton().after_posing = [this] { stand_at_wall_in_full_layout(); };
        // The full picture's near edge covers the lawn where the bird hops above the banner; at 4:3 its head
        // would peep over the bottom of the screen.
        for (const std::string_view slot : {"bird_shadow", "bird_body", "bird_wing"})
            skeleton().empty_slot(slot);
    }
    if (scr_check_ad_enable(game())) {
        scale = {banner_scale, banner_scale};
        position.y -= banner_lift;
        // Above the banner the painted yard shows its whole front: the near edge drawn for the full picture
        // would cover it.
        skeleton().empty_slot("yard_front");
        skeleton().empty_slot("front_flowers");
    }
}

void obj_windows_anim::stand_at_wall_in_full_layout() {
    // The whole picture fills the scene here, and the worker's place in the second scene lies higher than
    // where the banner's smaller picture kneels him: where he would kneel on the grass before the window, the
    // window leans on the house's wall and he stands with his back to it there, until he steps out to set
    // off; the glow round him while he is held goes up with him. Before he kneels at the end of the first
    // choice he is still getting up from the grass of the first picture, where he sat. His mate sits further
    // forward on the grass, so that the marker over her rests on her hat.
    const std::string_view name = skeleton().animation();
    if (!name.starts_with("scene_1") && name != "scene_0_right")
        return;
    const auto seated = [&](std::string_view hips) {
        return std::clamp((skeleton().local(hips).position.y - rest_hips_y) / kneel_drop, 0.0, 1.0);
    };
    const auto move = [&](double amount, std::string_view bone, Vec2 by, double turn = 0) {
        if (amount == 0)
            return;
        BoneLocal local = skeleton().local(bone);
        local.position += by * amount;
        local.angle += turn * amount;
        skeleton().set_local(bone, local);
    };
    const double mate = seated("b/hips");
    move(mate, "b_place", {0, mate_forward});
    move(mate, "b_shadow", {0, mate_forward});
    const bool rising = name == "scene_0_right" && skeleton().frame() < kneels_from;
    const double worker = rising ? 0 : seated("a/hips");
    move(worker, "a_place", {0, -wall_depth});
    move(worker, "a_shadow", {0, -wall_depth});
    move(worker, "pane_place", {0, -wall_depth});
    move(worker, "pane", {0, -leaning_foot});
    move(worker, "a/hips", {0, -kneel_drop});
    move(worker, "a/leg_front", {}, -kneel_leg_front);
    move(worker, "a/leg_back", {}, -kneel_leg_back);
    move(worker, "a/foot_front", {}, -kneel_foot_front);
    move(worker, "a/foot_back", {}, -kneel_foot_back);
    move(worker, "a/arm_back", {}, -kneel_arm_back);
    move(worker, "a/body", {}, standing_lean - kneel_lean);
}

void obj_windows_anim::glow_hook() {
    const obj_windows_controller* quest = controller();
    if (!quest)
        return;
    const auto tried = [&](std::string_view key) {
        const auto found = quest->compl_.find(key);
        return found != quest->compl_.end() && found->second;
    };
    const auto colour = [&](std::initializer_list<std::string_view> slots, bool red) {
        for (const std::string_view slot : slots)
            skeleton().tint_slot(slot, red ? glow_red : glow_yellow, 1);
    };
    colour({"bloom_bright", "bloom_bright2", "bloom_bright3", "bloom_bright5", "bloom_bright6",
            "bloom_bright7", "bloom_bright15", "bloom_bright17"},
           false);
    colour({"bloom_bright16"}, skeleton().animation() == "scene_1_1_glow" && tried("3:1:0"));
    colour({"bloom_bright9"}, tried("5:0:1"));
    colour({"bloom_bright8", "bloom_bright18"}, tried("5:0:2"));
    colour({"bloom_bright4", "bloom_bright11", "bloom_bright12", "bloom_bright13"}, tried("5:0:3"));
    colour({"bloom_bright10"}, tried("5:0:4"));
}

void obj_windows_anim::on_step() {
    const double frame = skeleton().frame();
    if (frame == 1)
        glow_hook();

    obj_windows_controller* quest = controller();
    if (!quest)
        return;
    const bool shortcut = game().device().is_desktop() && game().input().key(Key::keypad_0).held;
    if ((skeleton().animation() == "scene_2_right" && frame == 358) || shortcut) {
        if (std::exchange(quest->quest_over, true))
            return;
        skeleton().set_frame(359);
        frame_speed = 0;
        run_quest_end(game(), windows_end);
        return;
    }

    for (const VoiceCue& cue : voice_cues)
        if (skeleton().animation() == cue.animation && frame == cue.frame)
            play_file(game(), cue.right ? voice::windows::quest_right : voice::windows::quest_wrong);
}

void obj_windows_anim::give_touches_back(bool prompt) {
    if (obj_windows_controller* quest = controller(); quest && prompt)
        quest->prompt_hook();
    if (obj_windows_arrow* arrow = world().first<obj_windows_arrow>())
        arrow->mt_enable = true;
}

void obj_windows_anim::on_animation_end() {
    obj_windows_controller* found = controller();
    if (!found)
        return;
    obj_windows_controller& quest = *found;
    const std::string_view ended = skeleton().animation();
    const auto mark_tried = [&] { quest.compl_[quest.state_key()] = true; };
    if (ended == "scene_0_right" || ended == "scene_1_right") {
        set_animation(ended == "scene_0_right" ? "scene_1_idle" : "scene_2_idle");
        ++quest.stage;
        give_touches_back(true);
    } else if (ended == "scene_1_wrong") {
        set_animation("scene_1_idle");
        mark_tried();
        --quest.stage;
        give_touches_back(true);
    } else if (ended.starts_with("scene_2_wrong_")) {
        set_animation("scene_2_idle_fade_in");
        snd_play(game(), snd_mg_windows_restart);
        mark_tried();
    } else if (ended == "scene_2_idle_fade_in") {
        set_animation("scene_2_idle");
        --quest.stage;
        give_touches_back(true);
    }
}

void obj_windows_anim::on_draw(Painter& painter) {
    if (background) {
        const Vec2 bone = skeleton().bone_position("bg", placement());
        const double bone_scale = skeleton().bone_scale("bg", placement()).x;
        painter.sprite(background, bone + background_offset * bone_scale,
                       {.scale = {bone_scale, bone_scale}});
    }
    draw_self(painter);
}
