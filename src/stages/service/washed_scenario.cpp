/*
 * Keeps the look of a vehicle through its wash. Faint stains are drawn until on_soaped() ends them
 * and puts a drop and a star at each listed place. Hints for scrubbing ask the cleaning mask, if
 * there is one, where work is left.
 */
#include "stages/service/washed_scenario.h"

#include "frame/word.h"
#include "platform/graphics/painter.h"
#include "platform/input/input.h"
#include "stages/service/cleaning_mask.h"
#include "stages/service/water_drops.h"
#include "vehicles/part_layout.h"

namespace {

constexpr double stain_alpha = 0.3;
constexpr double drops_in_front = 5;
constexpr Vec2 scrub_stroke{50, 0};
constexpr double scrub_reach = 30;

/// The scene's centre while there is work at it, and after that the nearest place that has some.
Vec2 scrub_place(Vec2 centre, const std::vector<Vec2>& work) {
    // An empty list gives end(), which is tested before it is dereferenced and yields the centre.
    // With the nearest work 20 away the centre is kept; at 45 away that place is taken.
    const auto nearest =
        std::ranges::min_element(work, {}, [&](Vec2 place) { return distance(place, centre); });
    return nearest == work.end() || distance(*nearest, centre) < scrub_reach ? centre : *nearest;
}

} // namespace

// The bone's name and the stains are held as views, so what they point to must outlive the
// scenario.
WashedScenario::WashedScenario(const Birth& birth, Vehicle kind, const Traits& traits,
                               std::string_view follow_bone, std::span<const Smear> stains)
    : ServiceScenario(birth, kind, traits), follow_bone(follow_bone), stains(stains) {}

Vec2 WashedScenario::anchor() const {
    return {position.x, bone_position(follow_bone).y};
}

// The mask calls this when the soap is done, in place of raising draw_drops.
void WashedScenario::on_soaped() {
    draw_dirt = false;
    for (const Vec2 offset : scr_returnStruct(game(), vehicle()).drops) {
        // The drop and its star share a place and a depth, and both hide themselves as they are
        // created.
        create<obj_water_drop>(placement().apply(offset), depth - drops_in_front);
        create<obj_shining_star>(placement().apply(offset), depth - drops_in_front);
    }
}

void WashedScenario::send_off() {
    idle_for(seconds(1));
    drive_off();
}

void WashedScenario::hint_scrub(obj_srvItem& tool) const {
    const CleaningMask* mask = world().first<CleaningMask>();
    // Without a mask the list is empty, so the hint falls back to the centre.
    const Vec2 middle = scrub_place(world().scene_centre(), mask ? mask->work_left() : std::vector<Vec2>{});
    const Vec2 left = middle - scrub_stroke;
    const Vec2 right = middle + scrub_stroke;
    // Going left to right twice shows a rub, each stroke 100 wide.
    hint_drag(tool, {left, right, left, right});
}

void WashedScenario::on_draw(Painter& painter) {
    // The vehicle comes first, so that the stains lie on top of it.
    ServiceScenario::on_draw(painter);
    if (draw_dirt)
        for (const Smear& stain : stains)
            painter.sprite(stain.sprite, anchor() + stain.offset, {.alpha = stain_alpha});
    if (game().input().control())
        draw_pointer_offsets(painter);
}

// For developers who place stains and drops.
void WashedScenario::draw_pointer_offsets(Painter& painter) const {
    constexpr double to_table = 1.098;
    const Vec2 pointer = game().input().pointer();
    const auto write = [&](Vec2 offset, double below) {
        painter.text(joined("posX", offset.x, " posY", offset.y), pointer + Vec2{0, below}, {.size = 18},
                     {.tint = colours::black});
    };
    write(pointer - position, 50);
    // At a scale of 1 the first offset is enough, and the other two are left out.
    if (scale.x == 1)
        return;
    write((pointer - position) * to_table, 90);
    write(pointer - bone_position(follow_bone), 130);
}
