#include "frame/dialogs/exit_dialog.h"
#include "frame/run/story.h"
#include "frame/scenes/scene_change.h"
#include "menus/garage/carousel.h"
#include "menus/older/buttons.h"
#include "menus/older/older_menu.h"
#include "pilot/pilot.h"

#include "assets/menus/map.h"

#include <gmock/gmock.h>

namespace {

using enum Log::Kind;

/// The carousel in the older menu's town, with an empty scene in place of each stage and job.
class Carousel : public testing::Test {
protected:
    explicit Carousel(RuntimeOptions options = {}) : pilot(std::move(options)) {
        for (const Scene scene : room_order)
            world().define_scene(scene, {1024, 575}, [] {});
        pilot.go_to(rm_assamble);
        progress().set(saved::sess_cnt, 2);
        state().ad_enable = false;
        state().allowed_metrica_folders = {"other"};
        progress().set(saved::tran_progress, 3);
    }

    void TearDown() override { EXPECT_THAT(pilot.missing(), testing::IsEmpty()); }

    void open(int centre, bool after_story = false) {
        pilot.place_carousel(vehicle_at(centre), after_story);
        pilot.step();
    }

    World& world() const { return pilot.world(); }
    RunState& state() const { return pilot.game().state(); }
    Progress& progress() const { return pilot.game().progress(); }
    obj_menu_controller& carousel() const { return *world().first<obj_menu_controller>(); }
    obj_menu_car& centre() const { return *carousel().centre(); }
    std::vector<int> on_show() const {
        std::vector<int> numbers;
        for (const Handle<obj_menu_car>& car : carousel().current_cars)
            numbers.push_back(car->numb);
        EXPECT_EQ(numbers.size(), std::size_t(world().count<obj_menu_car>()));
        return numbers;
    }
    obj_menu_btn& arrow(bool right) const {
        return *world().first<obj_menu_btn>([&](const obj_menu_btn& it) { return it.right == right; });
    }
    bool settled() {
        pilot.step();
        return pilot.step_until([&] { return !carousel().shifting(); }, seconds(1));
    }
    /// A finger that goes down, moves by `by` and lifts `frames` later, in scene units.
    void stroke(Vec2 from, Vec2 by, int frames) {
        pilot.down(0, pilot.on_display(from));
        pilot.step();
        for (int frame = 1; frame < frames; ++frame) {
            pilot.move(0, pilot.on_display(from + by * (double(frame) / frames)));
            pilot.step();
        }
        pilot.move(0, pilot.on_display(from + by));
        pilot.up(0);
        pilot.step();
    }
    bool started() {
        return pilot.step_until([&] { return scene_is_changing(pilot.game()); }, 3);
    }

    Pilot pilot;
};

TEST_F(Carousel, ShowsOnlyTheNeighboursThatExistAndStopsAtEitherEnd) {
    open(0);
    EXPECT_THAT(on_show(), testing::ElementsAre(0, 1));
    EXPECT_FALSE(arrow(false).visible);
    EXPECT_TRUE(arrow(true).visible);
    EXPECT_EQ(pilot.count_logged(analytics, "main_menu"), 2) << "the older menu's own, then the carousel's";
    stroke(world().scene_centre(), {120, 0}, 2);
    EXPECT_TRUE(settled());
    EXPECT_EQ(carousel().central_car, 0);

    open(9);
    EXPECT_THAT(on_show(), testing::ElementsAre(8, 9));
    EXPECT_FALSE(arrow(true).visible);
    stroke(world().scene_centre(), {-120, 0}, 2);
    EXPECT_TRUE(settled());
    EXPECT_EQ(carousel().central_car, 9);
    EXPECT_THAT(on_show(), testing::ElementsAre(8, 9));
}

TEST_F(Carousel, AfterTheFifthStoryItOpensOnTheFirstVehicle) {
    progress().set(saved::tran_progress, 5);
    open(3);
    EXPECT_EQ(carousel().central_car, 0);
}

TEST_F(Carousel, ASwipeMustBeQuickAndLevel) {
    const struct {
        Vec2 by;
        int frames;
        int centre_after;
    } cases[] = {{{60, 0}, 2, 3}, {{60, 0}, 4, 4}, {{60, 40}, 2, 4}, {{-60, 0}, 2, 5}};
    for (const auto& row : cases) {
        open(4);
        stroke(world().scene_centre() + Vec2{0, -150}, row.by, row.frames);
        EXPECT_TRUE(settled());
        EXPECT_EQ(carousel().central_car, row.centre_after)
            << row.by.x << " " << row.by.y << " " << row.frames;
        EXPECT_EQ(world().count<obj_menu_car>(), 3);
        EXPECT_NEAR(centre().position.x, world().scene_centre().x, 0.5);
    }
}

TEST_F(Carousel, ATapJustInsideTheReachStartsTheMiddleVehicleWhereItsStoryWasLeft) {
    state().tran_progress[Vehicle::truck] = 2;
    open(2);
    const Vec2 middle = centre().box().centre();
    stroke(middle, {29, 0}, 2);
    EXPECT_TRUE(started());
    EXPECT_EQ(state().room_next_, rm_game);
    EXPECT_EQ(state().selectAssCar, Vehicle::truck);
    EXPECT_FALSE(state().endless);

    open(2);
    stroke(middle, {30, 0}, 4);
    EXPECT_FALSE(started());
}

TEST_F(Carousel, ATapOnASideVehicleBringsItToTheMiddle) {
    open(2);
    const auto* left = world().first<obj_menu_car>([](const obj_menu_car& car) { return car.numb == 1; });
    pilot.tap(*left);
    EXPECT_TRUE(settled());
    EXPECT_EQ(carousel().central_car, 1);
    EXPECT_THAT(on_show(), testing::ElementsAre(0, 1, 2));
    EXPECT_TRUE(arrow(false).visible);
}

TEST_F(Carousel, AClosedVehicleNeverStartsItOnlyShakesItsPadlock) {
    open(5);
    ASSERT_TRUE(centre().locked());
    pilot.tap(centre());
    EXPECT_FALSE(started());
    EXPECT_TRUE(centre().lock_wiggle);
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), 1);
    // The padlock's scale is taken frame upon frame, and stays about its size at rest.
    double smallest = 1;
    double largest = 0;
    for (int frame = 0; frame < seconds(0.5); ++frame) {
        pilot.step();
        smallest = std::min(smallest, centre().img_sc);
        largest = std::max(largest, centre().img_sc);
    }
    EXPECT_GT(smallest, 0.4);
    EXPECT_LT(largest, 0.65);

    // A second tap sounds again, and does not start the wiggle over.
    pilot.step(seconds(0.5) + 1 - 3);
    pilot.tap(centre());
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), 2);
    pilot.step(seconds(1));
    EXPECT_FALSE(centre().lock_wiggle);
    EXPECT_DOUBLE_EQ(centre().img_sc, obj_menu_car::resting_lock_scale);

    // Play on it answers as the tap does.
    pilot.tap(*world().first<obj_play_menu>());
    pilot.step(5);
    EXPECT_FALSE(started());
    EXPECT_EQ(pilot.scene(), rm_main);
    EXPECT_EQ(pilot.count_logged(sound, "snd_all_wrong"), 3);
    EXPECT_TRUE(centre().lock_wiggle);
}

TEST_F(Carousel, TheOlderMenusArrowsAndPlayButtonDriveItWithoutTheirOwnController) {
    open(1);
    pilot.tap(arrow(true));
    EXPECT_TRUE(settled());
    EXPECT_EQ(carousel().central_car, 2);
    pilot.step(seconds(0.6));
    pilot.tap(arrow(false));
    EXPECT_TRUE(settled());
    EXPECT_EQ(carousel().central_car, 1);
    pilot.step(seconds(0.6));
    pilot.tap(*world().first<obj_play_menu>());
    EXPECT_TRUE(pilot.settle_in(room_order[state().tran_progress[Vehicle::destroyer]]));
    EXPECT_EQ(state().selectAssCar, Vehicle::destroyer);
}

TEST_F(Carousel, VehiclesThatDriveTogetherShareOneLoudnessUnderTheMusic) {
    const auto drive_loops = [&] {
        std::vector<Audio::Live> loops;
        for (const Audio::Live& live : pilot.game().audio().live())
            if (live.name.ends_with("_move"))
                loops.push_back(live);
        return loops;
    };
    for (const int from : {0, 1}) {
        SCOPED_TRACE(from);
        open(from);
        pilot.tap(arrow(true));
        pilot.step(3);
        const std::vector<Audio::Live> loops = drive_loops();
        // Each vehicle on show and the one driving in is heard, and all of them together no louder than one.
        EXPECT_EQ(loops.size(), std::size_t(world().count<obj_menu_car>()));
        double together = 0;
        for (const Audio::Live& loop : loops)
            together += loop.gain;
        EXPECT_GT(together, 0.2);
        EXPECT_LE(together, 0.4 + 1e-9);
        EXPECT_TRUE(settled());
        pilot.step(seconds(0.6));
        EXPECT_THAT(drive_loops(), testing::IsEmpty());
    }
}

TEST_F(Carousel, AfterAStoryTheNextVehicleDropsItsPadlockAndStartsByItself) {
    progress().set(saved::tran_progress, 4);
    open(3, true);
    // While the next vehicle drives in, its padlock rides on it, never above it.
    const obj_menu_car& coming =
        *world().first<obj_menu_car>([](const obj_menu_car& car) { return car.to_unlock; });
    for (int frame = 0; frame < seconds(1) && !coming.lock_fall; ++frame) {
        const Rect body = coming.box();
        EXPECT_GT(coming.lock_place().y, body.top) << "frame " << frame;
        EXPECT_LT(coming.lock_place().y, body.bottom) << "frame " << frame;
        EXPECT_NEAR(coming.lock_place().x, coming.position.x, 1) << "frame " << frame;
        pilot.step();
    }
    EXPECT_TRUE(coming.lock_fall);
    EXPECT_TRUE(settled());
    EXPECT_EQ(carousel().central_car, 4);
    EXPECT_TRUE(centre().lock_fall);
    EXPECT_EQ(pilot.count_logged(sound, "snd_fanfara"), 1);
    pilot.tap(world().scene_centre() + Vec2{0, -250}); // a touch stops neither the fall nor the start
    EXPECT_TRUE(pilot.step_until([&] { return !centre().lock_fall; }, seconds(2) + 2));
    EXPECT_FALSE(started());
    pilot.step(seconds(0.5) - 3);
    EXPECT_TRUE(started());
    EXPECT_EQ(state().selectAssCar, Vehicle::loader);

    open(9, true);
    EXPECT_TRUE(settled());
    EXPECT_EQ(carousel().central_car, 9);
}

TEST_F(Carousel, TheBackKeyAsksWhetherToLeaveAndAPressDuringAShiftIsDropped) {
    open(4);
    pilot.press(Key::back);
    EXPECT_TRUE(world().exists<obj_menu_dialog>());
    world().remove_all<obj_menu_dialog>();
    pilot.step();

    pilot.tap(arrow(true));
    EXPECT_TRUE(carousel().shifting());
    stroke(world().scene_centre() + Vec2{0, -150}, {-120, 0}, 2); // while the vehicles drive
    EXPECT_TRUE(settled());
    EXPECT_EQ(carousel().central_car, 5);
    pilot.step(seconds(0.6));
    stroke(world().scene_centre() + Vec2{0, -150}, {-120, 0}, 2);
    EXPECT_TRUE(settled());
    EXPECT_EQ(carousel().central_car, 6);
}

/// The developers' way in: key V on the desktop puts the carousel in the older menu's place.
TEST_F(Carousel, KeyVOnTheDesktopOpensItInTheOlderMenuAndNowhereElse) {
    for (const DeviceKind device : {DeviceKind::desktop, DeviceKind::android}) {
        Pilot on(RuntimeOptions{.device = device});
        on.go_to(rm_main);
        on.press(Key::v);
        on.step();
        const bool desktop = device == DeviceKind::desktop;
        EXPECT_EQ(on.world().exists<obj_menu_controller>(), desktop);
        EXPECT_EQ(on.world().exists<obj_menu_ctrl>(), !desktop);
        EXPECT_THAT(on.missing(), testing::IsEmpty());
    }
}

/// The model child, at each display.
class CarouselByDisplay : public Carousel, public testing::WithParamInterface<Vec2> {
protected:
    CarouselByDisplay() : Carousel({.display = GetParam()}) {}
};

TEST_P(CarouselByDisplay, TheModelChildStepsBackToAnOpenVehicleAndStartsIt) {
    open(6);
    EXPECT_TRUE(pilot.play(seconds(30)));
    EXPECT_EQ(state().selectAssCar, Vehicle::air_platform);
    EXPECT_EQ(pilot.count_logged(scene, "rm_main"), 1);
}

INSTANTIATE_TEST_SUITE_P(Displays, CarouselByDisplay,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}));

} // namespace

// A closed vehicle's padlock hangs under its cab: the child sees the face of each vehicle still to come, in
// the middle and beside it, on a wide display as on a squarer one.
TEST(CarouselLook, APadlockLeavesTheClosedVehiclesFaceInSight) {
    constexpr double eyes_reach = 4; ///< about the eyes' middle, at the smaller scale beside the middle
    constexpr double shackle = 35;   ///< the padlock's picture, from the shackle's top to the body
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{2400, 1080}}) {
        Pilot pilot({.display = display});
        pilot.go_to(rm_assamble);
        pilot.game().state().ad_enable = false;
        pilot.game().progress().set(saved::tran_progress, 0);
        // Every vehicle but the first and the last in the middle, so that each is also seen beside it.
        for (int centre = 1; centre <= 8; ++centre) {
            pilot.place_carousel(vehicle_at(centre), false);
            pilot.step(seconds(0.5));
            for (const obj_menu_car& car : pilot.world().all<obj_menu_car>()) {
                if (!car.locked()) {
                    EXPECT_EQ(car.numb, 0); // open from the start
                    continue;
                }
                // The eyes lie above the padlock's body, or beside it; they may show through its shackle.
                const Vec2 eyes = car.bone_position("eyes");
                const double half_width = pilot.game().sprites().size(spr_menu_lock).x * car.img_sc / 2;
                const bool beside = std::abs(eyes.x - car.lock_place().x) > half_width + eyes_reach;
                const double body_top = car.lock_place().y + shackle * car.img_sc;
                EXPECT_TRUE(beside || eyes.y + eyes_reach < body_top)
                    << "vehicle " << car.numb << " beside " << centre << " at " << display.x << ": eyes at "
                    << eyes.x << ", " << eyes.y << ", padlock from " << car.lock_place().x << ", "
                    << car.lock_place().y;
            }
        }
    }
}

// In the middle, under the play button, the roller's awning and lamp and the crane's giraffe keep clear of
// the button's rim at every display: the figure bends there, and the child sees the whole button.
TEST(CarouselLook, TheMiddleVehicleKeepsClearOfThePlayButton) {
    struct Part {
        std::string_view bone;
        double reach; ///< from the bone's pivot to its picture's far edge, at the middle's scale
    };
    struct Figure {
        int numb;
        std::vector<Part> parts;
    };
    const std::vector<Figure> figures{
        {6, {{"beacon", 12}, {"canopy", 10}}},
        {9, {{"head", 40}, {"ear", 26}}}, // the head's reach is to the tops of its horns
    };
    for (const Vec2 display : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        Pilot pilot({.display = display});
        pilot.go_to(rm_assamble);
        pilot.game().state().ad_enable = false;
        pilot.go_to(rm_main);
        pilot.step(seconds(1));
        for (const Figure& figure : figures) {
            pilot.place_carousel(vehicle_at(figure.numb), false);
            pilot.step(seconds(1));
            const obj_play_menu& play = *pilot.world().first<obj_play_menu>();
            const double radius = (play.box().right - play.box().left) / 2;
            const obj_menu_car& car = *pilot.world().first<obj_menu_controller>()->centre();
            ASSERT_EQ(car.numb, figure.numb);
            for (const Part& part : figure.parts)
                EXPECT_GT(distance(car.bone_position(part.bone), play.position), radius + part.reach)
                    << "vehicle " << figure.numb << "'s " << part.bone << " at " << display.x;
        }
    }
}
