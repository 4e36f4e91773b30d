/*
 * Checks that the command line is parsed or refused with a StartError, and that text commands
 * drive a Pilot and answer with values that can be read by key. Each command test builds the Pilot
 * first and Commands on top of it. State carries over from one `run` to the next, so the order of
 * the commands matters.
 */
#include "app/command_line.h"
#include "pilot/commands.h"
#include "platform/start_error.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, AWrongOptionIsOneClearLine) {
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit seed can hold.
    for (const char* wrong :
         {"--speed=2", "--device=watch", "--display=wide", "--display=0x0", "--seed=x", "--seed=-1",
          "--seed=18446744073709551616", "--seed=123456789012345678901234567890", "--seed= 5", "--seed=5x",
          "--seed=", "--services=/no/such/file"}) {
        const char* arguments[] = {"diggerton", wrong};
        try {
            parse_command_line(2, arguments, "", {});
            ADD_FAILURE() << wrong;
        } catch (const StartError& error) {
            const std::string_view line = error.what();
            // Six characters are enough to tell these options apart: `--seed=x` is looked for as
            // `--seed`, `--display=0x0` as `--disp`.
            EXPECT_NE(line.find(std::string_view(wrong, 6)), line.npos) << line;
            EXPECT_EQ(line.find('\n'), line.npos) << line;
        }
    }
}

TEST(CommandLine, EveryWholeSeedIsTakenAsItIs) {
    // `~0ull` is 2^64 - 1, the largest seed, so the range is tried at both ends.
    for (const auto& [text, seed] : {std::pair{"0", 0ull}, {"42", 42ull}, {"18446744073709551615", ~0ull}}) {
        const std::string option = std::string("--seed=") + text;
        const char* arguments[] = {"diggerton", option.c_str()};
        EXPECT_EQ(parse_command_line(2, arguments, "", {})->runtime.seed, seed) << text;
    }
    // The value is an argument of its own here, hence the count of 3.
    const char* arguments[] = {"diggerton", "--seed", "-1"};
    EXPECT_THROW(parse_command_line(3, arguments, "", {}), StartError);
}

TEST(PilotCommands, ABadCommandAnswersAnErrorAndChangesNothing) {
    Pilot pilot;
    Commands commands(pilot);
    const std::string before = commands.run("stats").json();
    for (const char* line :
         {"", "fly", "step", "step -1", "step 3 more", "down 5 1 1", "down 0 x 1", "key nothing down",
          "key back sideways", "answer {", "set sound", "goto rm_nowhere", "goto rm_game vehicle=10",
          "play 5 until rm_nowhere", "shot /no/such/folder/a.png", "render maybe", "ads maybe"})
        EXPECT_TRUE(commands.run(line)["error"].is_text()) << line;
    EXPECT_EQ(commands.run("stats").json(), before);
}

TEST(PilotCommands, AScriptCanFindAButtonAndTapIt) {
    Pilot pilot({.display = {1024, 768}});
    Commands commands(pilot);
    commands.run("set last_play 3");
    EXPECT_EQ(commands.run("goto rm_action vehicle=2")["scene"].text(), "rm_action");
    EXPECT_EQ(commands.run("progress")["progress"]["last_play"].whole(), 3);

    // The query names obj_button, yet the entity found answers as obj_home_btn, so a reported type
    // may differ from the one asked for.
    const Value button = commands.run("entities obj_button")["entities"][0];
    EXPECT_EQ(button["type"].text(), "obj_home_btn");
    EXPECT_TRUE(button["touchable"].flag());
    commands.run("log");
    // The answer's own screen coordinates go back in as the touch point, and the same finger, 2,
    // must be lifted afterwards.
    commands.run("down 2 " + button["screen"][0].json() + ' ' + button["screen"][1].json());
    commands.run("up 2");
    EXPECT_TRUE(commands.run("play 100 until rm_new_menu")["reached"].flag());
    EXPECT_NE(commands.run("log").json().find("snd_system_click_button"), std::string::npos);
}

// Advertising changes a quest's layout: the picture at full size without it, smaller and higher with it.
TEST(PilotCommands, AScriptCanShowAQuestWithAndWithoutTheBanner) {
    Pilot pilot;
    Commands commands(pilot);
    // One Pilot serves both rounds, so the setting is changed before the scene is entered again;
    // with the banner the picture stands 80 units higher.
    for (const auto& [ads, y] : {std::pair{"off", 288.0}, {"on", 208.0}}) {
        commands.run(std::string("ads ") + ads);
        ASSERT_EQ(commands.run("goto rm_windows vehicle=1")["scene"].text(), "rm_windows");
        EXPECT_EQ(commands.run("entities obj_windows_anim")["entities"][0]["y"].number(), y) << ads;
    }
}

TEST(PilotCommands, PicturesAndRecordingsAreWritten) {
    // Declared first, so that it is destroyed last, after the Pilot and Commands that write into
    // it.
    const TemporaryFolder folder;
    Pilot pilot;
    Commands commands(pilot);
    for (const std::string& line : {"record " + folder.path() + "/a.wav", std::string("step 29"),
                                    "shot " + folder.path() + "/a.png", std::string("record off")})
        EXPECT_TRUE(commands.run(line)["error"].is_null()) << line;
    // A 44-byte WAV header, then 44100 frames of two 16-bit samples: 176444 bytes.
    constexpr int one_second_of_stereo = 44 + 44100 * 4;
    EXPECT_EQ(std::filesystem::file_size(folder.path() + "/a.wav"), one_second_of_stereo);
    // The compressed size depends on the picture, so only a lower bound is checked.
    EXPECT_GT(std::filesystem::file_size(folder.path() + "/a.png"), 5000u);
}

} // namespace
