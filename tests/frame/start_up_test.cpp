/*
 * Starts whole games and checks the way from the logo to the menu, then what the progress store
 * makes of new, old, mistyped and damaged saves. Most tests put values or bytes into the store
 * first and only then let the game load them, by stepping until obj_main exists or by a restart. A
 * restart keeps the data folder, so the next run meets what the last one left behind.
 */
#include "damaged_package.h"
#include "frame/actor.h"
#include "frame/ads/mediation.h"
#include "frame/run/run_controller.h"
#include "frame/run/struct_file.h"
#include "frame/scenes/curtain.h"
#include "frame/scenes/scene_change.h"
#include "frame/start/start_up.h"
#include "pilot/pilot.h"
#include "platform/device/window.h"
#include "platform/graphics/image.h"
#include "platform/storage/storage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace {

// Steps just far enough for the controller to exist, by which time the save has been read; values
// to be loaded must be set before. ASSERT_TRUE leaves only this function, so the calling test goes
// on after a failure.
void load_progress(Pilot& pilot) {
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_main>(); }));
}

TEST(StartUp, ReachesTheMenuOnEveryDeviceAndCountsSessions) {
    for (const DeviceKind device : {DeviceKind::android, DeviceKind::ios, DeviceKind::desktop}) {
        Pilot pilot({.device = device});
        ASSERT_TRUE(pilot.settle_in(rm_new_menu, seconds(8)));
        EXPECT_EQ(pilot.count_logged(Log::Kind::sound, "snd_start_logo"),
                  device == DeviceKind::desktop ? 0 : 1);
        // The number of values in a new save: it has to be changed here whenever one is added or
        // removed.
        EXPECT_EQ(pilot.game().storage().load_map("game.data").value().size(), 42u);
        EXPECT_EQ(pilot.game().progress().difficulty(), Difficulty::medium);
        EXPECT_TRUE(pilot.game().state().show_presentation);
        const std::string user = pilot.game().state().seed;
        // Five pairs of a digit and a letter, such as 3k7Q1a0Z9b. It is made once and must come
        // back unchanged after the restart.
        EXPECT_THAT(user, testing::MatchesRegex("([0-9][A-Za-z]){5}"));

        // Set before the restart, so that the second run has to read it from the save.
        pilot.set("dif_lvl", 0);
        pilot.restart();
        load_progress(pilot);
        EXPECT_EQ(pilot.game().progress()[saved::sess_cnt], 2);
        EXPECT_EQ(pilot.game().progress().difficulty(), Difficulty::low);
        EXPECT_FALSE(pilot.game().state().show_presentation);
        EXPECT_EQ(pilot.game().state().seed, user);
    }
}

TEST(StartUp, ALogoThatCannotPlayHoldsNothingUp) {
    // The damages differ in kind: one logo is JSON cut off in the middle, another is whole JSON
    // but a list.
    const struct {
        DeviceKind device;
        const char* logo;
        std::optional<std::string> bytes;
    } cases[] = {{DeviceKind::android, "skeletons/spr_start_logo.json", "{\"box\": [0, 0"},
                 {DeviceKind::android, "skeletons/spr_start_logo.json", std::nullopt},
                 {DeviceKind::ios, "skeletons/spr_start.json", "[]"}};
    for (const auto& row : cases) {
        const DamagedPackage package(executable_folder() + "/package", {{row.logo, row.bytes}});
        Pilot pilot({.device = row.device, .package_folder = package.folder()});
        EXPECT_TRUE(pilot.settle_in(rm_new_menu, seconds(8))) << row.logo;
        EXPECT_EQ(pilot.world().count<obj_main>(), 1);
    }
}

TEST(StartUp, TheEndedLogoHoldsItsLastFrameWhileItsPictureLivesOn) {
    for (const DeviceKind device : {DeviceKind::android, DeviceKind::ios}) {
        Pilot pilot({.device = device});
        const auto logo = [&] { return pilot.world().first<obj_start>(); };
        // A speed of 0 marks the end of the logo's animation, and the actor is still there.
        ASSERT_TRUE(pilot.step_until([&] { return logo() && logo()->frame_speed == 0; }));
        const Image held = pilot.shot();
        pilot.step(3);
        const Image later = pilot.shot();
        ASSERT_TRUE(logo());
        EXPECT_EQ(logo()->frame(), logo()->frame_count() - 1);
        // The frame stands still, yet the pictures differ: something in them goes on moving.
        EXPECT_NE(held.pixels, later.pixels);
        EXPECT_THAT(pilot.missing(), testing::IsEmpty());
    }
}

// Looks at every byte, so each channel of each pixel must be 255. An image without pixels counts
// as white.
bool all_white(const Image& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(),
                       [](std::uint8_t byte) { return byte == 255; });
}

TEST(StartUp, TheWhiteFadeClosesOverTheLogoInsteadOfABareScreen) {
    Pilot pilot({.device = DeviceKind::android});
    // Stops as the fade appears, while the scene is still the logo's.
    ASSERT_TRUE(pilot.step_until([&] { return pilot.world().exists<obj_scr_trans>(); }, seconds(10)));
    ASSERT_EQ(pilot.scene(), rm_start);
    int white_in_a_row = 0;
    int most_white_in_a_row = 0;
    bool first = true;
    // Runs through both halves of the fade: up to the change of scene and on until the fade has
    // gone. Each shot() also moves the game on by a frame.
    while (pilot.scene() == rm_start || pilot.world().exists<obj_scr_trans>()) {
        const Image frame = pilot.shot();
        if (first) {
            EXPECT_FALSE(all_white(frame)) << "the logo vanished as the fade began";
        }
        first = false;
        // Any frame that is not white ends the run: after white, white, other, white the longest
        // is 2.
        white_in_a_row = all_white(frame) ? white_in_a_row + 1 : 0;
        most_white_in_a_row = std::max(most_white_in_a_row, white_in_a_row);
    }
    EXPECT_EQ(pilot.scene(), rm_new_menu);
    EXPECT_GE(most_white_in_a_row, 1);
    // White must be reached, but for no more than two frames on end, or the player would look at
    // an empty screen.
    EXPECT_LE(most_white_in_a_row, 2);
}

TEST(StartUp, ALateAssetCopyMakesNoSecondControllers) {
    Pilot pilot;
    pilot.step(seconds(1.4));
    // The answer arrives 1.4 seconds into the start and must not set up the controllers again.
    pilot.world().post_answer(Value::Map{{"id", "assets_copy"}});
    ASSERT_TRUE(pilot.settle_in(rm_new_menu, seconds(10)));
    EXPECT_TRUE(pilot.game().storage().exists("first_start.txt"));
    EXPECT_EQ(pilot.world().count<obj_main>(), 1);
    EXPECT_EQ(pilot.world().count<mediation>(), 1);
}

TEST(ProgressStore, AnUpdateIsJudgedByItsStoredStory) {
    // With no story the save counts as new, with some as an update. Three stories open only the
    // windows, five open all four.
    const struct {
        int stories;
        bool fresh, windows, wallpaper, electric, playground;
    } cases[] = {{0, true, false, false, false, false},
                 {3, false, true, false, false, false},
                 {5, false, true, true, true, true}};
    for (const auto& row : cases) {
        Pilot pilot({.device = DeviceKind::desktop});
        // Must come before load_progress, which lets the controller judge the save.
        pilot.set("tran_progress", row.stories);
        load_progress(pilot);
        const Progress& progress = pilot.game().progress();
        EXPECT_EQ(progress[saved::first_session], row.fresh);
        EXPECT_EQ(progress[saved::ud_flag], !row.fresh);
        EXPECT_EQ(progress[saved::windows_pass], row.windows);
        EXPECT_EQ(progress[saved::wallpaper_pass], row.wallpaper);
        EXPECT_EQ(progress[saved::electric_pass], row.electric);
        EXPECT_EQ(progress[saved::after_update_kids_playground], row.playground);
        EXPECT_EQ(pilot.game().state().selectAssCar, vehicle_at(row.stories));
    }
}

TEST(ProgressStore, TheOlderMenuOpensWithEverythingUnlocked) {
    Pilot pilot;
    // This one value changes the outcome: the stories jump to 5 and the start ends in rm_main
    // instead of rm_new_menu.
    pilot.set("show_new_menu", false);
    load_progress(pilot);
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 5);
    EXPECT_TRUE(pilot.game().progress()[saved::electric_pass]);
    EXPECT_TRUE(pilot.settle_in(rm_main));
}

TEST(ProgressStore, ValuesOfTheWrongTypeStayAndReadAsDefaults) {
    Pilot pilot({.device = DeviceKind::desktop});
    // A text where a number belongs reads as the default of 1, while the text itself stays in the
    // store.
    pilot.set("pr_truck", "far");
    pilot.set("visited_room", 3);
    pilot.set("dif_lvl_setted", true);
    // Far too large for a level and for an int, it is held to the highest level.
    pilot.set("dif_lvl", 1e30);
    load_progress(pilot);
    Progress& progress = pilot.game().progress();
    EXPECT_EQ(progress[saved::pr_truck], 1);
    EXPECT_EQ(progress.values()["pr_truck"].text(), "far");
    EXPECT_EQ(progress.difficulty(), Difficulty::hard);
    EXPECT_FALSE(progress.flag(saved::visited_room, 4));
    // The 3 is no set of flags, so it reads as no flag set; setting one must still work and be
    // read back.
    progress.set_flag(saved::visited_room, 11, true);
    EXPECT_TRUE(progress.flag(saved::visited_room, 11));
}

TEST(ProgressStore, ADamagedSaveIsKeptAsideAndTheOneBeforeItTakesOver) {
    Pilot pilot({.device = DeviceKind::desktop});
    load_progress(pilot);
    pilot.set("tran_progress", 3);
    // Set after the 3, so that a save one step behind the newest holds the 3 as well.
    pilot.set("last_play", 2);
    const std::string folder = pilot.options().data_folder;
    const std::string path = folder + "/game.data";
    const std::string whole = pilot.game().storage().read("game.data").value();
    const auto with_crlf = [&] {
        std::string bytes = whole;
        // Changes only the first line end, which makes the file one byte longer.
        bytes.replace(bytes.find('\n'), 1, "\r\n");
        return bytes;
    };
    std::string flipped = whole;
    // Flips one bit in the middle and leaves the length as it was.
    flipped[flipped.size() / 2] ^= 1;

    // A flipped bit, a missing last byte, a changed line end, extra lines at the end and an empty
    // file: each must be noticed.
    const std::string damages[] = {flipped, whole.substr(0, whole.size() - 1), with_crlf(), whole + "\n\n",
                                   std::string()};
    int kept_aside = 0;
    for (const std::string& bytes : damages) {
        pilot.game().storage().write("game.data", bytes);
        pilot.restart();
        ASSERT_TRUE(pilot.settle_in(rm_new_menu));
        EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 3) << kept_aside;
        EXPECT_EQ(pilot.game().state().selectAssCar, vehicle_at(3));
        // The first file set aside ends in .damaged and the later ones are numbered from 2, so
        // with one kept already the next is .damaged.2. None overwrites another.
        const std::string aside =
            kept_aside == 0 ? path + ".damaged" : fmt::format("{}.damaged.{}", path, kept_aside + 1);
        // Storage takes names inside its folder, so the folder and the slash after it are cut off.
        // The damaged bytes must be kept exactly.
        EXPECT_EQ(pilot.game().storage().read(aside.substr(folder.size() + 1)), bytes);
        EXPECT_EQ(pilot.count_logged(Log::Kind::debug,
                                     "game.data could not be read and was moved aside to " + aside),
                  1);
        ++kept_aside;
    }

    // A folder in its place can be neither read nor replaced, whoever runs the test.
    std::filesystem::remove(path);
    // A folder with something in it cannot be replaced by a file. After the five damages it is
    // moved to .damaged.6 with its content.
    std::filesystem::create_directories(path + "/in the way");
    pilot.restart();
    EXPECT_TRUE(pilot.settle_in(rm_new_menu));
    EXPECT_EQ(pilot.game().progress()[saved::tran_progress], 3);
    EXPECT_TRUE(std::filesystem::exists(fmt::format("{}.damaged.{}/in the way", path, kept_aside + 1)));
    // A readable save stands in its place again.
    EXPECT_TRUE(pilot.game().storage().load_map("game.data"));
}

TEST(ProgressStore, WithNoSaveBeforeADamagedOneTheGameStartsAfresh) {
    Pilot pilot({.device = DeviceKind::desktop});
    // Written before the first load, so there is no earlier save to fall back on, and the session
    // count starts at 1.
    pilot.game().storage().write("game.data", "map 1 0\n{}");
    load_progress(pilot);
    EXPECT_EQ(pilot.game().progress()[saved::sess_cnt], 1);
    EXPECT_TRUE(pilot.game().storage().exists("game.data.damaged"));
    EXPECT_TRUE(pilot.settle_in(rm_new_menu));
}

TEST(StructFile, GivesBackWhatWasSavedAndNothingForBadJson) {
    Pilot pilot;
    const Value record = Value::Map{{"rooms", Value::List{"rm_game", 2}}};
    EXPECT_FALSE(load_struct(pilot.game(), "record.map"));
    save_struct(pilot.game(), record, "record.map");
    EXPECT_EQ(load_struct(pilot.game(), "record.map"), record);
    // The map itself is well formed here; only the text under its key is broken JSON, and that
    // must give nothing too.
    pilot.game().storage().save_map("record.map", {{"me", "{oops"}});
    EXPECT_FALSE(load_struct(pilot.game(), "record.map"));
}

} // namespace
