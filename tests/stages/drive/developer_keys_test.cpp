/*
 * Presses the stage's keyboard shortcuts in a running race and checks what they change in the
 * world. The first test repeats one key sequence on a desktop and on an Android device, where the
 * same presses must have no effect; the second works the gadgets and the scene changes on a
 * desktop.
 */
#include "stages/drive/cars/aerial_platform.h"
#include "stages/drive/drive_game.h"
#include "stages/drive/gadgets/balance_board.h"
#include "stages/drive/gadgets/shutters.h"

TEST(DriveKeys, SteerTheVehicleOnADesktopOnly) {
    for (const DeviceKind device : {DeviceKind::desktop, DeviceKind::android}) {
        const bool heard = device == DeviceKind::desktop;
        DriveGame game({.device = device});
        game.start_story(Vehicle::air_platform);
        const obj_car& car = game.car();

        game.press(Key::enter);
        EXPECT_EQ(game.world().first<obj_demWorker>()->move_to, heard);
        game.key(Key::g, true);
        game.key(Key::w, true);
        game.step(20);
        // The flag is also the expected outcome, so on Android this demands a speed of 3 or less.
        EXPECT_EQ(car.gear.hull.speed() > 3, heard);
        EXPECT_EQ(car.acting, heard);
        game.key(Key::g, false);
        game.press(Key::down);
        EXPECT_LT(car.gear.hull.speed(), 1);

        game.press(Key::i);
        EXPECT_EQ(car.bonusAcc > seconds(14), heard);
        game.press(Key::left);
        EXPECT_FALSE(car.boosting());

        // R going down also restarts the scene, so its release meets a new vehicle.
        game.key(Key::left_shift, true);
        game.press(Key::r);
        // The vehicle is looked up afresh because the restart replaced the one held in the
        // reference. As a count, the flag means one restore on a desktop and none on Android.
        EXPECT_EQ(game.car().recovery.restores, int(heard));
    }
}

TEST(DriveKeys, WorkTheGadgetsAndTheScene) {
    DriveGame game({.device = DeviceKind::desktop});
    game.start_story(Vehicle::destroyer);
    const obj_rot_panel& board = create_board(game.world(), {1200, 372}, 408);
    const obj_shutter& shutter =
        game.world().create<obj_shutter>({3000, -500}, 0, obj_shutter::End::entrance);

    game.press(Key::l);
    game.step(20);
    EXPECT_GT(board.body.rotation(), 15);
    game.key(Key::right, true);
    game.step(10);
    game.key(Key::right, false);
    EXPECT_NEAR(shutter.body.rotation(), 10, 1);

    game.press(Key::d);
    game.key(Key::left_control, true);
    game.step();
    EXPECT_TRUE(game.game().state().debug);

    // A handle can be asked later whether its vehicle still exists, which a reference cannot.
    const Handle<obj_car> car = game.car();
    game.press(Key::q);
    EXPECT_TRUE(game.settle_in(rm_game));
    EXPECT_FALSE(car);
    game.press(Key::space);
    EXPECT_TRUE(game.settle_in(rm_action));
    EXPECT_EQ(game.game().state().tran_progress[Vehicle::destroyer], 3);
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}
