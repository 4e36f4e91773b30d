/*
 * Checks what the game keeps on disk and what it reads at the start: saved maps, the lock on the
 * data folder, the package with its catalog, and the paths each will accept. Many tests damage or
 * block files by hand, beside the storage or through its raw write, and then look at what the
 * loading calls return and which debug lines were logged. Refused saves, reads and paths come back
 * as false or empty results, while a folder the game cannot start with throws StartError. Two
 * short tests at the end cover malformed JSON and the addresses the device will open.
 */
#include "platform/start_error.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/package.h"
#include "platform/storage/storage.h"
#include "platform/test_runtime.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Has one value of each kind that is awkward to write as text: a fraction with no exact binary
// form, quotes, a line break and a letter outside ASCII.
const Value::Map sample{
    {"count", 3}, {"share", 0.1}, {"on", true}, {"name", "\"é\"\n"}, {"list", Value::List{0, 1}}};

TEST(Storage, AMapComesBackAsItWasAndAnyDamageIsRefused) {
    TestRuntime runtime;
    Storage& storage = runtime.storage();
    ASSERT_TRUE(storage.save_map("a.map", sample));
    EXPECT_TRUE(storage.load_map("a.map") == sample);

    const std::string whole = *storage.read("a.map");
    for (std::size_t at = 0; at < whole.size(); at += 3) {
        std::string changed = whole;
        // Flipping the lowest bit always changes the byte, so every third byte is tried once
        // altered and once as the place where the file breaks off.
        changed[at] ^= 1;
        for (const std::string& damaged : {changed, whole.substr(0, at)}) {
            storage.write("a.map", damaged);
            EXPECT_FALSE(storage.load_map("a.map")) << damaged;
        }
    }
}

TEST(Storage, RecoveryTakesUpTheSaveBeforeADamagedOneAndNeverOverwritesIt) {
    TestRuntime runtime;
    Storage& storage = runtime.storage();
    const Value::Map later{{"count", 4}};
    storage.save_map("a.map", sample);
    storage.save_map("a.map", later);
    EXPECT_TRUE(storage.recover_map("a.map") == later);
    EXPECT_THAT(runtime.debug_lines, testing::IsEmpty());

    // A save over a damaged file keeps the sound one before it.
    storage.write("a.map", "map 1 0\n{}");
    storage.save_map("a.map", later);
    storage.write("a.map", "damaged");
    // The second save left the sample as the earlier copy. The third found a damaged file and did
    // not let it take the sample's place, so the sample is still there to fall back on.
    EXPECT_TRUE(storage.recover_map("a.map") == sample);
    EXPECT_EQ(storage.read("a.map.damaged"), "damaged");
    EXPECT_FALSE(storage.exists("a.map"));
    EXPECT_EQ(runtime.debug_lines.size(), 2u);

    // A missing file is a fresh start, as it always was, whatever lies beside it.
    EXPECT_FALSE(storage.recover_map("a.map"));
    EXPECT_FALSE(storage.recover_map("b.map"));
    // The count has not moved, so recovering a missing file logs nothing.
    EXPECT_EQ(runtime.debug_lines.size(), 2u);
}

TEST(Storage, AFailedSaveKeepsTheEarlierFileAndSaysSo) {
    TestRuntime runtime;
    runtime.storage().save_map("a.map", sample);
    // A save is first written under this name. A folder in its place cannot be opened as a file,
    // so the save fails before it touches a.map.
    std::filesystem::create_directory(runtime.data_folder() + "/a.map.new");
    EXPECT_FALSE(runtime.storage().save_map("a.map", {}));
    EXPECT_TRUE(runtime.storage().load_map("a.map") == sample);
    EXPECT_THAT(runtime.debug_lines, testing::ElementsAre(testing::HasSubstr("a.map")));
}

TEST(Storage, ASaveKilledAtAnyPointLeavesTheOldOrTheNewFile) {
    const TemporaryFolder folder;
    const Log log;
    Storage storage(folder.path(), log);
    const Value::Map versions[] = {sample, {{"long", std::string(100'000, 'x')}}};
    storage.save_map("a.map", sample);

    for (int round = 0; round < 200; ++round) {
        const pid_t saver = fork();
        // This must come before the kill below: with -1 as its target, kill would signal every
        // process the user may signal.
        ASSERT_GE(saver, 0);
        // Only the child has 0 here, and it saves the two versions in turn until it is killed, so
        // it never reaches the checks. The parent skips the loop.
        for (int turn = 1; saver == 0; turn = 1 - turn)
            storage.save_map("a.map", versions[turn]);
        // The delay grows from 0 to 199 * 23 = 4577 microseconds, so the kill falls at a different
        // point of the saving each round.
        usleep(round * 23);
        kill(saver, SIGKILL);
        // The child must be gone before the file is read, or it might still be writing.
        waitpid(saver, nullptr, 0);
        const auto found = storage.load_map("a.map");
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << round;
    }
}

TEST(FolderLock, HoldsOffASecondGameUntilTheFirstHasEnded) {
    const TemporaryFolder folder;
    const std::string data = folder.path() + "/data";
    {
        const FolderLock first(data);
        // The braces matter: FolderLock(data) as a statement would declare a variable called data.
        // The second lock is tried from the same process, so a kind of lock that only holds off
        // other processes would not pass.
        EXPECT_THROW(FolderLock{data}, StartError);
        // A lock covers its own folder only, so the parent of a locked folder can still be locked.
        const FolderLock elsewhere(folder.path());
    }
    EXPECT_NO_THROW(FolderLock{data});
}

TEST(FolderLock, RefusesAFolderInWhichNoSaveCouldBeKept) {
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/a file";
    std::ofstream{file} << "not a folder";
    // The three cases are a file where the folder should be, a folder beneath a file, and a place
    // where the system lets no folder be made.
    EXPECT_THROW(FolderLock{file}, StartError);
    EXPECT_THROW(FolderLock{file + "/data"}, StartError);
    EXPECT_THROW(FolderLock{"/proc/no such folder"}, StartError);
}

TEST(Storage, PathsCannotLeaveTheirFolder) {
    TestRuntime runtime;
    // Shows that the catalog is there, so the full path to the same file is refused for its form
    // and not because nothing is found.
    ASSERT_TRUE(runtime.package().exists("catalog.json"));
    for (const std::string& path :
         {std::string("../package/catalog.json"), TestRuntime::package_folder() + "/catalog.json"}) {
        EXPECT_FALSE(runtime.package().exists(path));
        EXPECT_FALSE(runtime.package().read(path));
    }
    EXPECT_FALSE(runtime.storage().write("../escaped", "x"));
    EXPECT_THROW(Package(runtime.data_folder(), runtime.log()), StartError);
}

TEST(Package, TakesTheCatalogReadAheadOnlyForItsOwnFolderAndOnce) {
    TestRuntime runtime;
    const TemporaryFolder first, second, empty;
    std::ofstream{first.path() + "/catalog.json"} << R"({"sprites": {"first": 1}})";
    std::ofstream{second.path() + "/catalog.json"} << R"({"sprites": {"second": 2}})";

    Package::read_catalog_ahead(first.path());
    EXPECT_TRUE(Package(second.path(), runtime.log()).catalog()["sprites"].map().contains("second"));
    EXPECT_TRUE(Package(first.path(), runtime.log()).catalog()["sprites"].map().contains("first"));
    // The text read ahead has been used up by now, so this package has to read the file again and
    // sees the change.
    std::ofstream{first.path() + "/catalog.json"} << R"({"sprites": {"again": 3}})";
    EXPECT_TRUE(Package(first.path(), runtime.log()).catalog()["sprites"].map().contains("again"));

    // Reading ahead in a folder without a catalog does not throw. The error comes when the package
    // is built.
    Package::read_catalog_ahead(empty.path());
    EXPECT_THROW(Package(empty.path(), runtime.log()), StartError);
}

TEST(Storage, FoldersAreMadeOnlyInsideTheDataFolder) {
    TestRuntime runtime;
    Storage& storage = runtime.storage();
    EXPECT_FALSE(storage.write("a/b/c.txt", "x"));
    // The second time the folder exists already, which counts as success.
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(storage.make_folder("a/b"));
    EXPECT_TRUE(storage.write("a/b/c.txt", "x"));
    EXPECT_EQ(storage.read("a/b/c.txt"), "x");

    EXPECT_FALSE(storage.make_folder("a/b/c.txt"));
    EXPECT_EQ(storage.read("a/b/c.txt"), "x");
    EXPECT_FALSE(storage.make_folder("../outside"));
    EXPECT_FALSE(std::filesystem::exists(runtime.data_folder() + "/../outside"));
    // One line for each of the three refusals, in order: the early write, the folder over a file,
    // the folder outside. The calls that succeeded logged nothing.
    EXPECT_THAT(runtime.debug_lines,
                testing::ElementsAre(testing::HasSubstr("a/b/c.txt"), testing::HasSubstr("a/b/c.txt"),
                                     testing::HasSubstr("../outside")));
}

TEST(Value, MalformedOrEndlessJsonIsRefused) {
    // The last text opens 100,000 lists. A parser that calls itself for each level without a limit
    // would run out of stack here, not return a failure.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("[1,]"), std::string(100'000, '[')})
        EXPECT_FALSE(Value::parse(text));
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    TestRuntime runtime;
    for (const char* address : {"https://example.org/a?b=c", "market://details?id=x"})
        EXPECT_TRUE(runtime.device().open_page(address)) << address;
    // The last address has an accepted scheme but a space in it, so the scheme alone is not
    // enough.
    for (const char* address : {"file:///etc/passwd", "-x", "", "javascript:a", "https://a b"})
        EXPECT_FALSE(runtime.device().open_page(address)) << address;
}

} // namespace
