/*
 * Works the part editor as a developer would and checks what it writes, what it reads back and
 * what other scenes make of it. Editor comes in through the developers' menu, and its helpers
 * reach the selected part, the buttons and the saved table. Edits live in the editor until the
 * save button writes them to storage, so tests save before they restart and then compare.
 * Positions are compared relative to the vehicle's origin, because that is how the table keeps
 * them. The later tests cover failed saves, the edges of the screen, switching vehicles, mouse
 * events and devices without buttons.
 */
#include "frame/developer/test_menu.h"
#include "frame/word.h"
#include "pilot/pilot.h"
#include "platform/device/window_events.h"
#include "platform/storage/storage.h"
#include "stages/assembly/assembled_vehicle.h"
#include "stages/assembly/editor/part_editor.h"
#include "stages/assembly/mount.h"
#include "stages/service/scenario.h"
#include "stages/service/water_drops.h"

#include <gmock/gmock.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_mouse.h>

#include <filesystem>

namespace {

using testing::IsEmpty;

// Three shapes of screen, 4:3, 16:9 and 20:9, as the visible part of the scene differs between
// them.
constexpr Vec2 displays[] = {{1024, 768}, {1280, 720}, {2400, 1080}};

class Editor : public Pilot {
public:
    // Desktop is needed because the editor has no buttons on a phone.
    explicit Editor(Vec2 display = {1024, 768})
        : Pilot({.device = DeviceKind::desktop, .display = display}) {}

    /// As a developer comes: the developers' key, then the editor's jump button.
    void open(Vehicle vehicle) {
        // The vehicle is chosen before the editor opens, which shows the one selected in the
        // game's state.
        go_to(rm_lang);
        game().state().selectAssCar = vehicle;
        press(Key::f12);
        ASSERT_TRUE(settle_in(rm_menu, seconds(2)));
        tap(*world().first<JumpButton>([](const JumpButton& it) { return it.row().type == "obj_btn_go60"; }));
        ASSERT_TRUE(settle_in(rm_edit, seconds(2)));
        step();
    }
    // This and the helpers below need the editor's scene to be open, since they follow the
    // pointers unchecked.
    obj_edit_main& editor() const { return *world().first<obj_edit_main>(); }
    obj_partAss& active() const { return *editor().el; }
    template <class Button>
    void push() {
        // Takes the first button of the given type and then waits 12 frames for the press to take
        // effect.
        tap(*world().first<Button>());
        step(12);
    }
    Vec2 vehicle_place() const { return {editor().carx, editor().cary}; }
    // Empty until something has been saved, which sets a missing file apart from an empty one.
    std::optional<std::string> kept() const { return game().storage().read(layout_table_file); }
};

/// Where each part of the assembly stands, from the vehicle's origin.
std::vector<std::pair<std::string, Vec2>> assembly_on_the_lowest_level(Pilot& pilot, Vehicle vehicle) {
    pilot.go_to(rm_lang);
    pilot.set("dif_lvl", 0);
    pilot.go_to(rm_assamble, vehicle);
    pilot.step(30);
    // Taking the origin away leaves offsets that can be compared between two visits, wherever the
    // vehicle stands.
    const Vec2 origin = pilot.world().first<obj_carAss>()->position;
    std::vector<std::pair<std::string, Vec2>> mounts;
    for (const obj_assamblePrt& mount : pilot.world().all<obj_assamblePrt>())
        mounts.emplace_back(mount.sprite().name, mount.position - origin);
    return mounts;
}

// The file feeds the one-level table alone: the editor reads it back and the service drips where it says,
// while the assembly keeps its own layout for each level.
TEST(PartEditor, APartMovedAndADropPlacedComeBackThereAndTheServiceDripsThere) {
    for (const Vec2 display : displays) {
        SCOPED_TRACE(display.x);
        Editor pilot(display);
        // Taken before any edit, and compared at the end for exact equality: a saved table must
        // not move the outlines of the assembly.
        const auto assembly_before = assembly_on_the_lowest_level(pilot, Vehicle::mulcher);
        pilot.open(Vehicle::mulcher);
        const Vec2 start = pilot.active().position;
        pilot.drag(start, start + Vec2{60, -35});
        const Vec2 placed = pilot.active().position - pilot.vehicle_place();
        EXPECT_LT(distance(placed, start + Vec2{60, -35} - pilot.vehicle_place()), 1);

        // The next part, one step further back and one group later, with two more points on its seam.
        pilot.press(Key::left);
        obj_partAss& second = pilot.active();
        const Vec2 second_at = second.position;
        pilot.press(Key::up);
        pilot.press(Key::keypad_8);
        // W is held while E adds a point to the seam where the pointer is.
        pilot.key(Key::w, true);
        for (const Vec2 point : {Vec2{-30, 0}, Vec2{30, 5}}) {
            pilot.move(0, pilot.on_display(second_at + point));
            pilot.press(Key::e);
        }
        pilot.key(Key::w, false);
        pilot.step();
        // Values are copied here because the part is created anew after the restart, when the old
        // reference is of no use.
        const double second_depth = second.depth;
        const int second_group = second.group;
        const std::vector<Vec2> seam = second.weld;
        ASSERT_GE(seam.size(), 2u);
        // A seam point is kept as the part's position less the pointer's, so the last one, placed
        // at (30, 5) from the part, is stored as (-30, -5).
        EXPECT_LT(distance(seam.back(), {-30, -5}), 1);

        // A drop marker added at the centre and carried onto the vehicle with the right button.
        pilot.push<obj_btn_edit_draw_drop>();
        pilot.push<obj_btn_edit_drop>();
        const Vec2 centre = pilot.world().scene_centre();
        const Vec2 marker = pilot.vehicle_place() + Vec2{-90, -40};
        // The new marker stands at the scene's centre, so the pointer goes there first. A frame
        // with the button down lets the marker be taken before the pointer moves on.
        pilot.move(0, pilot.on_display(centre));
        pilot.key(Key::right_button, true);
        pilot.step();
        pilot.move(0, pilot.on_display(marker));
        pilot.step(2);
        pilot.key(Key::right_button, false);
        pilot.step(2);
        const Vec2 drop = marker - pilot.vehicle_place();
        pilot.push<obj_btn_edit_save>();
        ASSERT_TRUE(pilot.kept());
        // Written as a developer would type them, without the noise of the sums that placed them.
        EXPECT_THAT(*pilot.kept(), testing::Not(testing::ContainsRegex("\\.[0-9]{3}")));

        pilot.restart();
        pilot.open(Vehicle::mulcher);
        // Rounding to two decimals shifts each coordinate by up to 0.005, about 0.007 across both,
        // which stays within 0.01. Depth and group have to come back exactly.
        EXPECT_LT(distance(pilot.active().position - pilot.vehicle_place(), placed), 0.01);
        pilot.press(Key::left);
        EXPECT_EQ(pilot.active().depth, second_depth);
        EXPECT_EQ(pilot.active().group, second_group);
        ASSERT_EQ(pilot.active().weld.size(), seam.size());
        for (std::size_t point = 0; point < seam.size(); ++point)
            EXPECT_LT(distance(pilot.active().weld[point], seam[point]), 0.01) << point;
        std::vector<Vec2> markers;
        for (const obj_water_drop_ed& it : pilot.world().all<obj_water_drop_ed>())
            markers.push_back(it.position - pilot.vehicle_place());
        ASSERT_FALSE(markers.empty());
        // The marker added last is also the last to be loaded, so the order is kept through the
        // file.
        EXPECT_LT(distance(markers.back(), drop), 0.01);

        EXPECT_EQ(assembly_on_the_lowest_level(pilot, Vehicle::mulcher), assembly_before);

        pilot.go_to(rm_Service, Vehicle::mulcher);
        ASSERT_TRUE(pilot.play_until([&] { return pilot.world().exists<obj_water_drop>(); }, seconds(120)));
        const auto& vehicle = *pilot.world().first<ServiceScenario>();
        std::vector<Vec2> drops;
        for (const obj_water_drop& it : pilot.world().all<obj_water_drop>())
            drops.push_back(it.position);
        EXPECT_EQ(drops.size(), markers.size());
        // The service scales the offset with its vehicle before adding the vehicle's position: at
        // a scale of 0.5, (-90, -40) would become (-45, -20). Drops are matched to markers by
        // order, the last with the last.
        EXPECT_LT(distance(drops.back(), vehicle.position + scaled(drop, vehicle.scale)), 0.01);
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

TEST(PartEditor, ItsButtonsHangOnTheLeftEdgeOfEveryDisplayAndAnswerThere) {
    for (const Vec2 display : displays) {
        SCOPED_TRACE(display.x);
        Editor pilot(display);
        pilot.open(Vehicle::mulcher);
        // The buttons are measured against what the camera shows, which on a wide display begins
        // further left than on a squarish one.
        const Rect seen = pilot.world().camera.view();
        for (const EditorButton& button : pilot.world().all<EditorButton>()) {
            EXPECT_TRUE(seen.contains(button.box())) << button.position.y;
            EXPECT_LT(button.box().left - seen.left, 30) << button.position.y;
        }
        // The template starts hidden, so its appearing shows that a tap at the button's place on
        // this display was answered.
        ASSERT_FALSE(pilot.world().first<obj_assCar>()->visible);
        pilot.push<obj_btn_edit_shablon>();
        EXPECT_TRUE(pilot.world().first<obj_assCar>()->visible);
    }
}

TEST(PartEditor, AFailedSaveLeavesTheFileBeforeItAndSaysSo) {
    Editor pilot;
    pilot.open(Vehicle::truck);
    // A first save that succeeds gives the contents that the failed ones must leave alone.
    pilot.push<obj_btn_edit_save>();
    const auto before = pilot.kept();
    ASSERT_TRUE(before);
    const Vec2 start = pilot.active().position;
    pilot.drag(start, start + Vec2{40, 40});
    // A folder with the name of the temporary file keeps the save from opening that file for
    // writing, so it fails before the real table is replaced.
    std::filesystem::create_directory(pilot.options().data_folder + "/" + std::string(layout_table_file) +
                                      ".new");
    EXPECT_FALSE(pilot.editor().save());
    // Saved once by a direct call and once by the button, hence two lines in the log.
    pilot.push<obj_btn_edit_save>();
    EXPECT_EQ(pilot.kept(), before);
    EXPECT_EQ(pilot.count_logged(Log::Kind::debug, joined("could not save ", layout_table_file)), 2);
}

TEST(PartEditor, APartDraggedOffTheScreenStaysAtItsEdgeAndCanBeTakenUpAgain) {
    for (const Vec2 display : displays) {
        Editor pilot(display);
        pilot.open(Vehicle::truck);
        obj_partAss& part = pilot.active();
        pilot.down(0, pilot.on_display(part.position));
        pilot.step(2);
        // These are display coordinates beyond the top left corner, given without on_display, so
        // the finger truly leaves the screen.
        pilot.move(0, {-300, -300});
        pilot.step(2);
        pilot.up(0);
        pilot.step(2);
        const Rect seen = pilot.world().camera.view();
        EXPECT_DOUBLE_EQ(part.position.x, seen.left) << display.x;
        EXPECT_DOUBLE_EQ(part.position.y, seen.top) << display.x;

        // The part's position is now the very corner of the view, so it is taken up again 20 units
        // inwards, where a finger can reach it.
        const Vec2 corner = part.position + Vec2{20, 20};
        pilot.drag(corner, corner + Vec2{300, 250});
        // The part's position follows the finger itself and not the distance moved: from a corner
        // at (20, 20) the drag ends at (320, 270), though the part stood at (0, 0).
        EXPECT_NEAR(part.position.x, corner.x + 300, 1) << display.x;
        EXPECT_NEAR(part.position.y, corner.y + 250, 1) << display.x;
    }
}

TEST(PartEditor, AnotherVehicleIsLaidOutAsLoadedAndOnlyTheOneShownIsRebuilt) {
    Editor pilot;
    pilot.open(Vehicle::mulcher);
    // The table's text as loaded, before any edit, to compare with what is saved at the end.
    const std::string packaged = layout_table_text(pilot.editor().car);
    const Vec2 start = pilot.active().position;
    pilot.drag(start, start + Vec2{-50, 20});
    for (int part = 0; part < 3; ++part)
        pilot.press(Key::left);
    EXPECT_EQ(pilot.active().nmb, 3);

    // The mouse's right button on the Car button shows the next vehicle, a touch the one before.
    const obj_btn_edit_car& car_button = *pilot.world().first<obj_btn_edit_car>();
    pilot.move(0, pilot.on_display(car_button.position));
    pilot.press(Key::right_button);
    pilot.step();
    EXPECT_EQ(pilot.editor().sel_car, 1);
    pilot.push<obj_btn_edit_car>();
    EXPECT_EQ(pilot.editor().sel_car, 0);
    // A touch on the first vehicle stays there and does not wrap round to the last.
    pilot.push<obj_btn_edit_car>();
    EXPECT_EQ(pilot.editor().sel_car, 0);
    // Switching away and back has dropped the unsaved move, and the selection has returned to the
    // first part: one press of the left key then gives number 1, not 4.
    EXPECT_EQ(pilot.active().position, start);
    pilot.press(Key::left);
    EXPECT_EQ(pilot.active().nmb, 1);

    // Every vehicle stands inside the scene whichever came before it.
    const double floor = pilot.world().scene_size().y - 20;
    // Filled on the way up through the vehicles and compared on the way down. Each vehicle is then
    // reached from both neighbours, so a height that depended on the one shown before would
    // differ.
    std::vector<double> heights(vehicle_count);
    for (const int way : {1, -1})
        for (int step = 0; step < vehicle_count; ++step) {
            const int index = way > 0 ? step : vehicle_count - 1 - step;
            pilot.editor().show_vehicle(index);
            pilot.step();
            const obj_assCar& vehicle = *pilot.world().first<obj_assCar>();
            EXPECT_LE(vehicle.box().bottom, floor + 0.01) << index;
            if (way > 0)
                heights[index] = vehicle.position.y;
            EXPECT_EQ(vehicle.position.y, heights[index]) << index;
        }

    // The move made at the start was dropped, and looking through the vehicles changes nothing, so
    // the saved text equals the loaded one.
    pilot.push<obj_btn_edit_save>();
    EXPECT_EQ(pilot.kept(), packaged);
    // Saved in the frame in which it was chosen, a vehicle keeps its parts.
    pilot.editor().show_vehicle(1);
    // No frame is stepped between the choice and the save, so the parts of the new vehicle may not
    // depend on a later frame to be counted.
    EXPECT_TRUE(pilot.editor().save());
    EXPECT_EQ(pilot.kept(), packaged);
}

TEST(PartEditor, InAWindowTheFingerThatARightClickPinsIsNoTouch) {
    Editor pilot;
    pilot.open(Vehicle::destroyer);
    WindowEvents window(pilot.game().input(), pilot.game().device());
    const Vec2 display = pilot.game().device().display;
    // Sends real SDL events through the window's handler, with press and release handled before
    // the next frame, so a click shorter than a frame is covered too.
    const auto right_click = [&](Vec2 at) {
        const Vec2 pixel = pilot.on_display(at);
        const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = int(pixel.x), .y = int(pixel.y)}};
        window.handle(motion, display);
        for (const auto type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            const SDL_Event click{
                .button = {.type = type, .button = SDL_BUTTON_RIGHT, .x = int(pixel.x), .y = int(pixel.y)}};
            window.handle(click, display);
        }
        pilot.step(2);
    };
    // The first click pins a finger on the Car button, the second lifts it.
    const Vec2 car_button = pilot.world().first<obj_btn_edit_car>()->position;
    right_click(car_button);
    right_click(car_button);
    // Each click goes one vehicle forward. A pinned finger taken for a touch would have stepped
    // back, and the index would be lower.
    EXPECT_EQ(pilot.editor().sel_car, 3);

    const Vec2 part = pilot.active().position;
    // A single click leaves the finger pinned on the part while the pointer moves away. The part
    // must neither be held nor follow.
    right_click(part);
    pilot.move(0, pilot.on_display(part + Vec2{50, 30}));
    pilot.step(3);
    EXPECT_FALSE(pilot.active().drag);
    EXPECT_EQ(pilot.active().position, part);
}

TEST(PartEditor, DropsMoveOnlyWithTheRightButtonAndGoWithSpaceWhileHeld) {
    Editor pilot;
    pilot.open(Vehicle::destroyer);
    EXPECT_EQ(pilot.world().count<obj_water_drop_ed>(), 1);
    pilot.push<obj_btn_edit_draw_drop>();
    pilot.push<obj_btn_edit_drop>();
    // The list is built afresh at each call, since the space key can remove a marker and leave an
    // old pointer dangling.
    const auto drops = [&] {
        std::vector<obj_water_drop_ed*> all;
        for (obj_water_drop_ed& drop : pilot.world().all<obj_water_drop_ed>())
            all.push_back(&drop);
        return all;
    };
    ASSERT_EQ(drops().size(), 2u);
    obj_water_drop_ed& added = *drops().back();
    EXPECT_TRUE(added.visible);
    const Vec2 centre = pilot.world().scene_centre();
    EXPECT_EQ(added.position, centre);

    // An ordinary finger drag over the marker leaves it where it is; only the right button carries
    // it.
    pilot.drag(centre, centre + Vec2{80, 0});
    EXPECT_EQ(added.position, centre);
    pilot.move(0, pilot.on_display(centre));
    pilot.key(Key::right_button, true);
    pilot.step();
    pilot.move(0, pilot.on_display(centre + Vec2{-100, -60}));
    pilot.step(2);
    pilot.key(Key::right_button, false);
    pilot.step(2);
    EXPECT_EQ(added.position, (centre + Vec2{-100, -60}));
    EXPECT_FALSE(added.drag);

    // With no marker held, space removes nothing.
    pilot.press(Key::space);
    ASSERT_EQ(drops().size(), 2u);
    const Vec2 first = drops().front()->position;
    pilot.move(0, pilot.on_display(first));
    pilot.key(Key::right_button, true);
    pilot.step();
    // Pressed while the right button still holds the first marker, so that one goes and the added
    // one stays.
    pilot.press(Key::space);
    pilot.key(Key::right_button, false);
    pilot.step();
    ASSERT_EQ(drops().size(), 1u);

    // Worked out before the restart, while the editor still knows where the vehicle stands.
    const Vec2 expected = centre + Vec2{-100, -60} - pilot.vehicle_place();
    pilot.push<obj_btn_edit_save>();
    pilot.restart();
    pilot.go_to(rm_lang);
    // Exactly one drop may be left, which shows that the removal was saved as well as the move.
    EXPECT_THAT(scr_returnStruct(pilot.game(), Vehicle::destroyer).drops, testing::ElementsAre(expected));
}

TEST(PartEditor, ToddlersFindNoWayToWriteOnAPhoneAndTheBackKeyLeadsToTheMap) {
    for (const DeviceKind device : {DeviceKind::ios, DeviceKind::desktop}) {
        Pilot pilot({.device = device});
        // Goes straight to the scene, without the developers' menu, so the phone's editor can be
        // opened at all and be seen to have no buttons.
        pilot.go_to(rm_edit, Vehicle::loader);
        pilot.step(5);
        const bool desktop = device == DeviceKind::desktop;
        EXPECT_EQ(pilot.world().count<EditorButton>(), desktop ? 9 : 0);
        EXPECT_EQ(pilot.world().count<obj_partAss>(), 12);
        pilot.toddler_stays = true;
        pilot.mash(seconds(20));
        // Checked on the phone alone, because on the desktop the random taps may well land on the
        // save button.
        if (!desktop) {
            EXPECT_FALSE(pilot.game().storage().exists(layout_table_file));
        }
        pilot.press(Key::back);
        EXPECT_TRUE(pilot.settle_in(rm_new_menu, seconds(5)));
        EXPECT_THAT(pilot.missing(), IsEmpty());
    }
}

} // namespace
