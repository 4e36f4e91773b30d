// Builds the map menu, and runs its parts in order every frame.
#include "menus/map/map_menu.h"

#include "frame/audio/sounds.h"
#include "frame/audio/voice.h"
#include "frame/debug_output.h"
#include "frame/helpers.h"
#include "frame/promo/invitation.h"
#include "frame/scenes/screen_fit.h"
#include "frame/start/intro.h"
#include "menus/map/back_arrow.h"
#include "menus/map/decor.h"
#include "menus/map/icon.h"
#include "menus/map/icon_layout.h"
#include "menus/map/road_picture.h"
#include "menus/map/story_road.h"
#include "menus/parents/gate.h"
#include "platform/extensions/extensions.h"
#include "platform/extensions/system_services.h"
#include "platform/input/input.h"
#include "platform/storage/package.h"

#include "assets/menus/map.h"
#include "assets/voice/new_voices.h"

namespace {

using Icon = obj_new_menu_car_icon;

constexpr double menu_depth = -10;
constexpr double arrow_inset = 30;

constexpr ByDifficulty<IdleHint> hint_times{{seconds(1), seconds(4)}, {180, 180}, {seconds(8), 180}};

constexpr std::array quest_scenes{rm_windows, rm_wallpapers, rm_electric};
constexpr ByVehicle<std::optional<Cue>> end_voices{
    {voice::new_voices::mulcher_end, voice::new_voices::crusher_end, voice::new_voices::truck_end,
     voice::new_voices::platform_end}};
/// By story progress; the last one stays.
constexpr std::array ambiences{snd_menu_0, snd_menu_1, snd_menu_2, snd_menu_3, snd_menu_4, snd_menu_5};

} // namespace

void set_up_map_menu(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    // When the intro is due it takes the menu's place, and nothing of the map is built here.
    if (!start_intro_if_due(game))
        create_new_menu(game);
}

void create_new_menu(Game& game) {
    World& world = game.world();
    // The callback holds the world by reference, so the world must outlive the button.
    world.create<obj_parental_btn>().lock_menu = [&world](bool locked) { lock_map_icons(world, locked); };
    world.create<obj_new_menu_controller>({}, menu_depth);
    game.state().endless = false;
    game.state().tap_in_menu = false;
    game.state().cur_house = 0;
}

void read_new_menu(Game& game) {
    // A layout that can't be read becomes an empty value here, as it does in the controller's
    // constructor.
    read_town(game, game.package().read_json(layout_table).value_or(Value()));
}

// `stage` stays within 1 to 13: progress 0 gives 1, progress 12 gives 13, and anything higher also
// gives 13. The upper limit is taken before the 1 is added.
obj_new_menu_controller::obj_new_menu_controller(const Birth& birth)
    : mtObj(birth), layout(game().package().read_json(layout_table).value_or(Value())),
      strip(progress()[saved::view_camera_in_supermarket] ? MapScreen::supermarket : MapScreen::playground),
      stage(std::clamp(progress()[saved::tran_progress], 0, last_town_stage - 1) + 1),
      next_advance(pause_before_going_on) {
    mt_global = true;
}

void obj_new_menu_controller::on_create() {
    adopt_difficulty();
    // The exchange comes last, so `rate_us` is set only on iOS in the first session, and the
    // question isn't repeated while it stays set.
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
    // The fallback value counts as no choice made, and becomes medium; any other value is kept and
    // copied to `dif_lvl`.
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
        // Roles never change after creation, so the wave's members can be picked once. They swell
        // in the order in which this loop meets them.
        if (!icon.role.lock && !icon.role.is_finish())
            wave.add(icon);
    }
    Icon* icon = playground_icon.get();
    // The wave and `next_icon` are already set by now, so a map without this icon still gives its
    // hints.
    if (!icon)
        return sdm(game(), "The map's layout has no playground icon");
    icon->is_new_btn = progress()[saved::after_update_kids_playground];
    icon->pulse = icon->is_new_btn || state().show_help;
    if (icon->is_new_btn) {
        // The sign is used up by being shown: the flag is saved as false at once, so the next map
        // has no sign, while this icon keeps its own copy until tapped.
        progress().set(saved::after_update_kids_playground, false);
        progress().save_setting();
    }
}

void obj_new_menu_controller::play_opening_sounds() {
    const std::optional<Cue> praise = end_voices[vehicle()];
    // Praise needs a vehicle that has a cue, a pending `next_tran` and a previous room that isn't
    // a quest scene. Otherwise `end_voice` stays empty.
    if (praise && state().next_tran && !is_among(state().prew_room_for_snd, quest_scenes))
        end_voice = play_file(game(), *praise);
    // `back_anim_sound`: it ends with the scene.
    snd_loop(game(), ambiences[std::min(std::size_t(stage), ambiences.size()) - 1]);
}

void obj_new_menu_controller::on_step() {
    ++age;
    // Scrolling and nudging run before `place_pieces()`, so that it works from this frame's shift
    // and start positions.
    strip.step(game().input().pointer().x);
    step_hint();
    if (game().device().is_desktop())
        nudge_playground();
    place_pieces();
    // Going on waits for the praise, so the voice isn't cut off by the next scene.
    if (!file_is_playing(game(), end_voice))
        go_on_by_itself();
}
