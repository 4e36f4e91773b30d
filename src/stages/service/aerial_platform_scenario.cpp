/*
 * Leads the repair as a chain of calls: on_settled offers the cutter, fit takes a part dropped
 * near its place and starts the work for it, and the next part is offered from there. After the
 * cutter come on_basket_cut, the new basket, the electrode and the welding, at whose end the
 * vehicle drives off. The low level skips the electrode. Places are kept relative to the vehicle,
 * so its position is added wherever something is created.
 */
#include "stages/service/aerial_platform_scenario.h"

#include "assets/stages/service.h"
#include "assets/vehicles.h"
#include "frame/audio/sounds.h"
#include "frame/drawing/tool_masks.h"
#include "platform/graphics/painter.h"
#include "platform/skeleton/skeleton.h"
#include "stages/service/bucket.h"
#include "stages/service/debris.h"
#include "stages/service/grinder.h"
#include "stages/service/service_stage.h"
#include "stages/service/tool_item.h"
#include "vehicles/fixing_tools.h"
#include "vehicles/tool_glove.h"

namespace {

constexpr ServiceScenario::Traits aerial_platform{.mini_game = rm_airPlatform};

constexpr std::string_view basket_slot = "aer_5";
constexpr Placement broken_basket_on_bone{{66, -3}, {1, 1}, -90};
constexpr Vec2 basket_point{-300, -190};
constexpr Vec2 basket_edge{-297, -190}; ///< the middle of the new basket's right side
constexpr double basket_rest_y = 200;
constexpr double basket_sinks_further = 150;
constexpr double drop_reach = 80;
constexpr double cutter_reach = 100;
constexpr double cutter_snap = 50;
constexpr Vec2 grinder_start{-350, -280};
constexpr Vec2 seam_top{-340, -240};
constexpr Vec2 seam_bottom{-340, -160};
constexpr double welder_depth = -28;

/// A tool that comes with a mask for the eyes.
class MaskedTool : public SparePart {
public:
    MaskedTool(const Birth& birth, Sprite tool, double menuScale, Sprite mask, Vec2 mask_offset)
        : SparePart(birth, tool, menuScale), mask(mask), mask_offset(mask_offset) {}

private:
    void on_draw(Painter& painter) override {
        draw_self(painter);
        painter.sprite(mask, placement().apply(mask_offset), {.scale = scale});
    }

    Sprite mask;
    Vec2 mask_offset;
};

/// It leaves the child's hand by itself at the joint.
class Cutter final : public MaskedTool {
public:
    explicit Cutter(const Birth& birth)
        : MaskedTool(birth, spr_itemCut, 0.6, spr_cutMsk, cutter_mask_offset) {}

private:
    void work(Vec2) override {
        // 50 lies well within the 100 that fit allows the cutter, so it is accepted where it lets
        // go.
        if (car() && is_below(distance(position, car()->position + obj_servAirPlat::joint), cutter_snap))
            release();
    }
};

// It does not let go by itself as the cutter does, and fit wants it within 80 of the joint.
class Electrode final : public MaskedTool {
public:
    explicit Electrode(const Birth& birth)
        : MaskedTool(birth, spr_weld_electrod, 0.5, spr_weldMask, welder_mask_offset) {}
};

} // namespace

obj_servAirPlat::obj_servAirPlat(const Birth& birth)
    : ServiceScenario(birth, Vehicle::air_platform, aerial_platform) {
    skeleton().attach(basket_slot, spr_brPlatform, 0, broken_basket_on_bone);
}

void obj_servAirPlat::on_settled() {
    put_on_slider<Cutter>(world());
    tool_slider(world()).slide_in();
}

// Parts are told apart by their sprite, and whatever is neither cutter nor basket counts as the
// electrode. A part that is too far off returns false before the slider or the repair is touched.
bool obj_servAirPlat::fit(const SparePart& part) {
    const bool cutter = part.sprite() == spr_itemCut;
    const bool basket = part.sprite() == spr_airPlBuscket;
    if (!is_near(part.position, basket ? basket_point : joint, cutter ? cutter_reach : drop_reach))
        return false;
    insp(game());
    tool_slider(world()).slide_out();
    if (cutter)
        begin_cutting();
    else if (basket)
        hang_basket();
    else
        begin_welding();
    return true;
}

void obj_servAirPlat::begin_cutting() {
    send_service_step(game(), "tap_basket");
    create<obj_srvCut>(position + grinder_start, depth - 1);
    bring_bucket(world());
}

void obj_servAirPlat::on_basket_cut() {
    // The broken basket is an attachment on the skeleton and cannot fall, so its slot is emptied
    // and a loose wreck with the same sprite is created, half its width to the left of the joint.
    skeleton().empty_slot(basket_slot);
    const Vec2 hanging_at = position + joint - Vec2{game().sprites().size(spr_brPlatform).x / 2, 0};
    auto& wreck = create<obj_servGarbige>(hanging_at, depth - 1, *this, spr_brPlatform);
    // The bucket must exist by now; begin_cutting has called for it. The drop is counted from the
    // vehicle's y, so a bucket 100 below that gives 250.
    wreck.drop_by(world().first<obj_servBuscket>()->position.y - position.y + basket_sinks_further);

    put_on_slider<SparePart>(world(), basket_rest_y - world().scene_centre().y, spr_airPlBuscket);
    tool_slider(world()).slide_in();
}

void obj_servAirPlat::on_debris_cleared() {
    send_bucket_away(world());
}

void obj_servAirPlat::hang_basket() {
    send_service_step(game(), "match_baksket");
    // on_basket_cut has left this slot empty. The new basket is shown in it as part of the
    // skeleton, so it goes along when the vehicle drives off.
    skeleton().show_attachment(basket_slot, "aer_5");
    if (difficulty() == Difficulty::low)
        return begin_welding();
    tool_slider(world()).fetch([&world = world()] { put_on_slider<Electrode>(world); });
}

void obj_servAirPlat::begin_welding() {
    send_service_step(game(), "match_welding");
    const std::vector seam{position + seam_top, position + seam_bottom};
    // The welder calls back later, so it holds a handle to the vehicle and tests it, in case the
    // vehicle is gone by then.
    auto& welder = create<obj_weldRigth>(seam.front(), welder_depth, seam, [car = Handle(*this)] {
        if (car)
            car->drive_off();
    });
    create<ToolGlove>(welder.position, 0, welder, spr_torchGlove);
}

void obj_servAirPlat::show_hint() {
    if (SparePart* item = world().first<SparePart>())
        hint_drag(*item, {position + basket_edge - Vec2{item->size().x / 2, 0}});
}

void obj_servAirPlat::on_draw(Painter& painter) {
    ServiceScenario::on_draw(painter);
    const SparePart* item = world().first<SparePart>();
    // The place is marked only while the new basket is the part on offer. Going left by half its
    // width brings its right side to the edge: a width of 100 gives an x of -347.
    if (item && item->sprite() == spr_airPlBuscket)
        draw_empty_place(painter, spr_airPlBuscket, basket_edge - Vec2{item->size().x / 2, 0});
}
