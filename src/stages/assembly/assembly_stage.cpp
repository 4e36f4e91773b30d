#include "stages/assembly/assembly_stage.h"

#include "assets/stages/assembly.h"
#include "assets/vehicles.h"
#include "assets/voice/assembly.h"
#include "assets/voice/new_voices.h"
#include "assets/voice/service.h"
#include "frame/ads/banner.h"
#include "frame/analytics/events.h"
#include "frame/audio/voice.h"
#include "frame/dialogs/home_button.h"
#include "frame/help/help_hand.h"
#include "frame/helpers.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "frame/scenes/screen_fit.h"
#include "stages/assembly/assembled_vehicle.h"
#include "stages/assembly/mount.h"
#include "stages/assembly/slider.h"
#include "stages/assembly/slider_part.h"

namespace {

namespace tasks = voice::assembly;
namespace facts = voice::new_voices;

struct Build {
    double scale;
    double scale_with_banner;
    double lowered_by;
    Cue task;
    Cue info;
};

// The last two vehicles' cues bear each other's names; their words are their own.
constexpr ByVehicle<Build> builds{{
    {0.9, 0.8, 0, tasks::assembly_mulcher_task, facts::assembly_mulcher_info},
    {0.9, 0.8, -50, tasks::assembly_destroyer_task, facts::assembly_crusher_info},
    {0.9, 0.8, 0, tasks::assembly_truck_task, facts::assembly_truck_info},
    {0.9, 0.8, 0, tasks::assembly_aerial_platform_task, facts::assembly_platform_info},
    {0.8, 0.8, 56, tasks::assembly_forklift_task, facts::assembly_forklift_info},
    {0.75, 0.7, -35, tasks::assembly_bulldozer_task, facts::assembly_info_bulldozer},
    {0.75, 0.7, -45, tasks::assembly_roadroller_task, facts::assembly_info_roller},
    {0.9, 0.8, 0, tasks::assembly_mixer_task, facts::assembly_info_mixer},
    {0.9, 0.8, 0, tasks::assembly_mobile_crane_task, facts::assembly_info_cran},
    {0.9, 0.8, 0, tasks::assembly_tree_marker_task, facts::assembly_info_tree_spade},
}};

constexpr ByDifficulty<IdleHint> hints{
    {seconds(1), seconds(4)}, {seconds(7), seconds(7)}, {seconds(12), seconds(7)}};

constexpr double share_above_banner = 0.8;
constexpr double vehicle_below_centre = 80;
constexpr double slider_below_camera = 128;

constexpr double backdrop_depth = 20;
constexpr double vehicle_depth = 10;
constexpr double slider_depth = -2;
constexpr double new_ball_setback = 5;

constexpr double widest_slider_part = 180;
// The share of the vehicle's own reduction by which its parts are smaller in the slider too.
constexpr double slider_shrinking = 1 / 3.0;
constexpr ByDifficulty<double> repair_slider_shrinking{0, 1 / 1.5, 1 / 1.5};
constexpr double slider_gap = 40;
constexpr double long_part_gap = 25;
constexpr double tightest_slider_gap = 8;
constexpr double shelf_and_margin =
    40; ///< the ledge and its brackets under the last part, and a little floor
constexpr Sprite long_parts[] = {spr_truckRama, spr_airPlBalka, spr_loaderRama,
                                 spr_road_roller_midle_wheel_2};
constexpr Sprite repair_parts[] = {spr_destrRope, spr_destrBall, spr_destrBall_rope};
// New parts rise to their places from here.
constexpr double first_arrival_y = 300;
constexpr double arrival_gap = 190;

double layout_share(const Game& game) {
    return scr_check_ad_enable(game) ? share_above_banner : 1;
}

/// Lays a picture of the workshop over the scene as the vehicle is laid out, above the banner.
void fit_to_layout(Backdrop& picture) {
    picture.position.y *= layout_share(picture.game());
    picture.scale = uniform(layout_share(picture.game()));
}

/// The lamps, the hook, the cat and the mouse, which live over the workshop's picture.
class WorkshopLife final : public Backdrop {
public:
    explicit WorkshopLife(const Birth& birth) : Backdrop(birth, spr_workshop_life_json) {
        fit_to_layout(*this);
    }
};

} // namespace

void set_up_assembly(Game& game) {
    setup_view_uw(game);
    game.state().help_gui = false;
    game.world().create<obj_assambleBG>(game.world().scene_centre(), backdrop_depth);
    game.world().create<WorkshopLife>(game.world().scene_centre(), backdrop_depth);
    create_home_button(game);
    game.world().create<obj_controlAss>(controller_place);
}

obj_assambleBG::obj_assambleBG(const Birth& birth) : Backdrop(birth, spr_gasStBg_png) {
    fit_to_layout(*this);
}

obj_controlAss::obj_controlAss(const Birth& birth)
    : Actor(birth), repair(state().after_fix && vehicle() == Vehicle::destroyer),
      vehicle_scale(scr_check_ad_enable(game()) ? builds[vehicle()].scale_with_banner
                                                : builds[vehicle()].scale),
      hint(hints[difficulty()]) {}

void obj_controlAss::on_create() {
    stand_vehicle();
    slider = create<obj_sliderAssRm>({0, state().view_delta_h + slider_below_camera}, slider_depth);
    send_story_step(game(),
                    repair ? EventPath{"building", "repair", "enter"} : EventPath{"assamble", "enter"});
    open_group();
    first_frame.start(1);
}

void obj_controlAss::stand_vehicle() {
    const PartLayout layout =
        repair ? repair_layout(game(), difficulty()) : scr_returnDifStruct(game(), vehicle(), difficulty());
    const Vec2 centre = world().scene_centre();
    const Vec2 place{centre.x + layout.xShift / 2,
                     (centre.y + vehicle_below_centre) * layout_share(game()) + builds[vehicle()].lowered_by};
    carAss = create<obj_carAss>(place, vehicle_depth, layout.silhouette, vehicle_scale);
    carAss->on_gone = [this] { leave(); };

    for (const PartRow& row : layout.partall) {
        auto& mount = create<obj_assamblePrt>(carAss->position + row.offset * vehicle_scale, row.depth, row,
                                              vehicle_scale);
        if (repair && is_due(mount))
            mount.depth += new_ball_setback;
        else if (repair)
            mount.show_part();
    }
}

bool obj_controlAss::is_due(const obj_assamblePrt& mount) const {
    return repair ? group == 0 && is_among(mount.sprite(), repair_parts) : mount.group() == group;
}

// Opens group `group` at once: this is what `createItem` asked of the next step. In the repair variant
// (`createAlternative`) the new rope and ball are offered instead.
void obj_controlAss::open_group() {
    std::vector<obj_assamblePrt*> due;
    for (obj_assamblePrt& mount : world().all<obj_assamblePrt>())
        if (is_due(mount))
            due.push_back(&mount);
    if (due.empty())
        return complete();
    // The ball needs a rope to hang from.
    if (repair)
        std::stable_partition(due.begin(), due.end(),
                              [](auto* mount) { return mount->sprite() == spr_destrRope; });
    for (obj_assamblePrt* mount : due)
        offer(*mount);
    arrange_slider();
    slider->slide_in();
}

void obj_controlAss::offer(obj_assamblePrt& mount) {
    mount.outline();
    const double shrinking = repair ? repair_slider_shrinking[difficulty()] : slider_shrinking;
    const double fitting = std::min(1.0, widest_slider_part / game().sprites().size(mount.sprite()).x);
    const Vec2 place{slider->parts_x(), first_arrival_y + arrival_gap * world().count<obj_itemAss>()};
    auto& part = create<obj_itemAss>(place, 0, mount.sprite(), *slider,
                                     fitting - (1 - vehicle_scale) * shrinking, vehicle_scale);
    part.on_handled = [this] { hint.restart(); };
    part.on_mounted = [this](obj_assamblePrt& reached) { part_mounted(reached); };
}

// The slider does not scroll: what is left is stacked anew from the top, so that every part comes into view.
void obj_controlAss::arrange_slider() {
    double bottom = repair ? 0 : slider_gap;
    std::vector<obj_itemAss*> parts;
    for (obj_itemAss& part : world().all<obj_itemAss>()) {
        const double half_height = game().sprites().size(part.sprite()).y * part.scalestart / 2;
        const double plus_shif = is_among(part.sprite(), long_parts) ? long_part_gap : 0;
        part.pos = bottom + slider_gap + plus_shif + half_height;
        bottom = part.pos + half_height * part.scalestart + plus_shif;
        parts.push_back(&part);
    }
    keep_slider_in_view(parts);
    for (obj_itemAss* part : parts)
        part->glide_home();
}

// Tall parts on a short display would stand below the screen's edge, out of the child's reach: then the
// gaps between them close up, evenly, just enough for the last one to stand on its ledge in view.
void obj_controlAss::keep_slider_in_view(std::span<obj_itemAss* const> parts) const {
    if (parts.empty())
        return;
    const obj_itemAss& last = *parts.back();
    const Rect drawn = game().sprites().hit_box(last.sprite());
    const double feet = std::max(drawn.bottom, game().sprites().size(last.sprite()).y -
                                                   game().sprites().origin(last.sprite()).y) *
                        last.scalestart;
    const double overflow = last.pos + feet + shelf_and_margin - view().bottom;
    if (overflow <= 0)
        return;
    // The room above the first part, then the gaps between the parts, each narrowed by the same share.
    const double top_slack = (repair ? slider_gap : 2 * slider_gap) - tightest_slider_gap;
    const double gap_slack = slider_gap - tightest_slider_gap;
    const double share = std::min(1.0, overflow / (top_slack + gap_slack * double(parts.size() - 1)));
    double rise = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        rise += (k == 0 ? top_slack : gap_slack) * share;
        parts[k]->pos -= rise;
    }
}

void obj_controlAss::part_mounted(obj_assamblePrt& mount) {
    ++match_cnt;
    if (repair)
        send_story_step(game(), {"repair", match_cnt == 1 ? "detail_first" : "detail_last"});
    else if (match_cnt == 1)
        send_story_step(game(), {"assamble", "assamble_match_first"});
    arrange_slider();
    slider->slide_out();
    mount.receive_part([this] { tools_finished(); });
}

void obj_controlAss::tools_finished() {
    if (world().exists<obj_itemAss>())
        return slider->slide_in();
    ++group;
    open_group();
}

void obj_controlAss::complete() {
    world().remove_all<obj_assamblePrt>();
    slider->visible = false;
    carAss->come_alive();
}

void obj_controlAss::leave() {
    if (repair) {
        room_goto_f(game(), rm_action);
        return;
    }
    finish_stage(game(), rm_gasStation);
    send_story_step(game(), {"assamble", "assamble_match_last"});
}

void obj_controlAss::speak_task() {
    curr_voice_play =
        play_file(game(), repair ? voice::service::service_destroyer_enter : builds[vehicle()].task);
    info_due = !repair; // until the info voice has been started (`info_played`)
}

void obj_controlAss::on_step() {
    if (hint.due())
        show_hint();
    if (info_due && !file_is_playing(game(), curr_voice_play)) {
        info_due = false;
        play_file(game(), builds[vehicle()].info);
    }
}

void obj_controlAss::show_hint() {
    obj_itemAss* part = world().first<obj_itemAss>();
    const obj_assamblePrt* mount = part ? part->last_open_mount() : nullptr;
    if (mount && slider->stands_in())
        set_help(game(), {part->position, mount->position}, {.replace = true, .target = part, .draw = true});
}

void obj_controlAss::on_key_down(Key key) {
    if (key == Key::n) {
        state().next_tran = true;
        room_goto_f(game(), rm_main);
    } else if (key == Key::space && room_goto_f(game(), rm_gasStation)) {
        ++state().tran_progress[vehicle()];
        // `end_started`: the stage's end has run, and the vehicle's leaving must not run it again.
        carAss->on_gone = [] {};
    }
}
