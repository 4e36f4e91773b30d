#include "menus/map/map_menu.h"

#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/debug_output.h"
#include "frame/developer/nudge.h"
#include "frame/dialogs/exit_dialog.h"
#include "frame/help/help_hand.h"
#include "frame/helpers.h"
#include "frame/promo/invitation.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "frame/start/intro.h"
#include "frame/touch/blocker.h"
#include "menus/map/back_arrow.h"
#include "menus/map/decor.h"
#include "menus/map/icon.h"
#include "menus/map/icon_layout.h"
#include "menus/map/road_picture.h"
#include "menus/map/story_road.h"
#include "menus/parents/gate.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/system_services.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "platform/storage/package.h"

#include "assets/menus/map.h"
#include "assets/voice/end_game.h"
#include "assets/voice/kids_playground.h"
#include "assets/voice/new_voices.h"

namespace {

using Icon = obj_new_menu_car_icon;

constexpr double menu_depth = -10;
constexpr double exit_dialog_depth = -30;
constexpr double arrow_inset = 30;

constexpr ByDifficulty<IdleHint> hint_times{{seconds(1), seconds(4)}, {180, 180}, {seconds(8), 180}};
constexpr Frames hint_wait_after_lock = 30;
constexpr Vec2 hand_offset{0, -35};
constexpr int last_hinted_entry = 7;

constexpr Frames pause_before_going_on = 50;
constexpr Frames pause_between_advances = 300;
constexpr Frames back_key_deaf_time = 30;

constexpr std::array quest_scenes{rm_windows, rm_wallpapers, rm_electric};
constexpr ByVehicle<std::optional<Cue>> end_voices{
    {voice::new_voices::mulcher_end, voice::new_voices::crusher_end, voice::new_voices::truck_end,
     voice::new_voices::platform_end}};
/// By story progress; the last one stays.
constexpr std::array ambiences{snd_menu_0, snd_menu_1, snd_menu_2, snd_menu_3, snd_menu_4, snd_menu_5};

void set_up_menu_scene(Game& game, void (*build)(Game&)) {
    setup_view_uw(game);
    game.state().help_gui = false;
    if (!start_intro_if_due(game))
        build(game);
}

bool any_icon(const World& world, auto flag) {
    return world.first<Icon>([flag](const Icon& icon) { return std::invoke(flag, icon); });
}

template <class Piece>
void shift_all(const World& world, double shift_x) {
    for (Piece& piece : world.all<Piece>())
        piece.position.x = piece.start_position.x + shift_x;
}

} // namespace

void set_up_map_menu(Game& game) {
    set_up_menu_scene(game, create_new_menu);
}

void set_up_older_menu(Game& game) {
    set_up_menu_scene(game, create_menu);
}

void create_new_menu(Game& game) {
    World& world = game.world();
    world.create<obj_parental_btn>().lock_menu = [&world](bool locked) { lock_map_icons(world, locked); };
    world.create<obj_new_menu_controller>({}, menu_depth);
    game.state().endless = false;
    game.state().tap_in_menu = false;
    game.state().cur_house = 0;
}

void read_new_menu(Game& game) {
    read_town(game, game.package().read_json(layout_table).value_or(Value()));
}

void create_menu(Game& game) {
    sdm(game, "There is no older menu: showing the map");
    create_new_menu(game);
}

obj_new_menu_controller::obj_new_menu_controller(const Birth& birth)
    : mtObj(birth), layout(game().package().read_json(layout_table).value_or(Value())),
      strip(progress()[saved::view_camera_in_supermarket] ? MapScreen::supermarket : MapScreen::playground),
      stage(std::clamp(progress()[saved::tran_progress], 0, last_town_stage - 1) + 1),
      next_advance(pause_before_going_on) {
    mt_global = true;
}

void obj_new_menu_controller::on_create() {
    adopt_difficulty();
    if (game().device().is_ios() && progress().in_first_session() && !std::exchange(state().rate_us, true))
        game().extensions().system().ask_for_rating();
    sprite_road = road_picture(game(), layout["road"]);
    temp_object = create_town(game(), layout, stage);
    create_icons();
    create<obj_new_menu_btn_back_to_supermarket>(
        {view().left + MapScreens::spacing + arrow_inset, view().centre().y});
    place_pieces();
    play_opening_sounds();
    invite_promotions(*this);
}

void obj_new_menu_controller::adopt_difficulty() {
    if (progress()[saved::random_generated_diff] == saved::random_generated_diff.fallback)
        progress().set(saved::random_generated_diff, int(Difficulty::medium));
    progress().set(saved::dif_lvl, progress()[saved::random_generated_diff]);
    hint = hint_times[difficulty()];
}

void obj_new_menu_controller::create_icons() {
    create_map_icons(*this, layout["icons"]);
    for (Icon& icon : world().all<Icon>()) {
        if (icon.role.kind == IconKind::to_playground)
            playground_icon = icon;
        if (icon.role.kind == IconKind::story && icon.role.index_button == next_entry(progress()))
            next_icon = icon;
        if (!icon.role.lock && !icon.role.is_finish())
            wave.add(icon);
    }
    playground_icon->is_new_btn = progress()[saved::after_update_kids_playground];
    playground_icon->pulse = playground_icon->is_new_btn || state().show_help;
    if (playground_icon->is_new_btn) {
        progress().set(saved::after_update_kids_playground, false);
        progress().save_setting();
    }
}

void obj_new_menu_controller::play_opening_sounds() {
    const std::optional<Cue> praise = end_voices[vehicle()];
    if (praise && state().next_tran && !is_among(state().prew_room_for_snd, quest_scenes))
        end_voice = play_file(game(), *praise);
    snd_loop(game(), ambiences[std::min(std::size_t(stage), ambiences.size()) - 1]);
}

void obj_new_menu_controller::show(MapScreen screen) {
    strip.settle_on(screen);
    const bool in_sm_menu = screen == MapScreen::supermarket;
    if (progress()[saved::view_camera_in_supermarket] == in_sm_menu)
        return;
    progress().set(saved::view_camera_in_supermarket, in_sm_menu);
    progress().save_setting();
}

void obj_new_menu_controller::playground_icon_tapped() {
    show(MapScreen::playground);
    stop_file(game(), end_game_voice);
    if (playground_icon->pulse)
        introduce_playground();
}

void obj_new_menu_controller::finish_flag_tapped() {
    if (!file_is_playing(game(), end_game_voice) && !file_is_playing(game(), state().welcome_voice))
        end_game_voice = play_file(game(), voice::end_game::end_game);
    wave.start();
}

void obj_new_menu_controller::introduce_playground() {
    state().show_help = false;
    playground_icon->pulse = false;
    play_file(game(), voice::kids_playground::intro_task_2);
}

// Only when the frame's touches have all been handed out is it known whether this one pressed something.
void obj_new_menu_controller::on_global_touch_down() {
    if (!world().exists<obj_block>())
        drag_start.start(1);
}

void obj_new_menu_controller::start_drag() {
    const auto is_pressed = [](const obj_button& button) { return button.pressed; };
    if (!any_icon(world(), &Icon::press) && !world().first<obj_button>(is_pressed))
        strip.grab(game().input().pointer().x);
}

void obj_new_menu_controller::on_global_touch_up() {
    if (!strip.dragged())
        return;
    if (strip.release() && strip.screen() == MapScreen::playground && state().show_help)
        introduce_playground();
    show(strip.screen());
}

void obj_new_menu_controller::on_step() {
    ++age;
    strip.step(game().input().pointer().x);
    step_hint();
    if (game().device().is_desktop())
        nudge_playground();
    place_pieces();
    if (!file_is_playing(game(), end_voice))
        go_on_by_itself();
}

void obj_new_menu_controller::place_pieces() {
    for (obj_new_menu_decor& piece : world().all<obj_new_menu_decor>())
        piece.scroll_to(strip.shift_x());
    shift_all<Icon>(world(), strip.shift_x());
    shift_all<obj_new_menu_btn_back_to_supermarket>(world(), strip.shift_x());
    shift_all<obj_help_hand>(world(), strip.shift_x());
}

void obj_new_menu_controller::step_hint() {
    if (any_icon(world(), &Icon::tap_lock)) {
        hint.restart(hint_wait_after_lock);
    } else if (hint.due()) {
        wave.start();
        point_at_next_entry();
    }
    if (playground_icon->pulse)
        wave.stop();
    wave.step();
}

void obj_new_menu_controller::point_at_next_entry() {
    if (const Icon* icon = next_icon.get(); icon && icon->role.index_button <= last_hinted_entry)
        set_help(game(), icon->start_position + hand_offset, {.replace = true});
}

void obj_new_menu_controller::go_on_by_itself() {
    if (state().next_tran && age >= next_advance) {
        next_advance = age + pause_between_advances;
        start_following_entry(game());
    }
    if (age >= pause_before_going_on && std::exchange(state().move_menu_to_playground, false)) {
        show(MapScreen::playground);
        if (state().show_help)
            introduce_playground();
    }
}

void obj_new_menu_controller::on_key_up(Key key) {
    if (key == Key::back && age >= back_key_deaf_time)
        answer_back_key();
}

void obj_new_menu_controller::answer_back_key() {
    state().next_tran = false;
    if (scene_is_changing(game()) || any_icon(world(), &Icon::press))
        return;
    remove_help(game());
    stop_file(game(), std::exchange(end_game_voice, {}));
    stop_file(game(), std::exchange(end_voice, {}));
    if (obj_captcha* gate = world().first<obj_captcha>())
        return gate->dismiss();
    lock_map_icons(world(), true);
    if (!world().exists<obj_menu_dialog>())
        create<obj_menu_dialog>(world().camera.overlay_size / 2, exit_dialog_depth).on_closed =
            [&world = world()] { lock_map_icons(world, false); };
}

void obj_new_menu_controller::on_key_down(Key key) {
    if (key != Key::n || !game().device().is_desktop())
        return;
    stage = stage % last_town_stage + 1;
    world().remove_all<obj_new_menu_decor>();
    temp_object = create_town(game(), layout, stage);
}

void obj_new_menu_controller::nudge_playground() {
    const Vec2 before = temp_object->position;
    move_object_with_keyboard(temp_object.get());
    temp_object->start_position += temp_object->position - before;
}

void obj_new_menu_controller::on_draw(Painter& painter) {
    painter.sprite(sprite_road, {strip.shift_x(), 0});
    painter.sprite(sprite_road, {strip.shift_x() + MapScreens::spacing, 0});
    if (const Icon* icon = next_icon.get(); icon && !icon->role.lock)
        painter.sprite(spr_next_entry_halo, icon->position, {.frame = double(age)});
}
