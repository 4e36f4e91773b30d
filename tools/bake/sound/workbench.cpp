/*
 * Runs external programs inside a private folder that lives as long as the object. Files go in
 * through write(), run() starts a program there and waits for it, and read() fetches the results,
 * which must happen before the destructor removes the folder.
 */
#include "sound/workbench.h"

#include "sound/clip.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace bake::sound {

Workbench::Workbench() {
    std::string name = std::filesystem::temp_directory_path() / "diggerton-bake-XXXXXX";
    // mkdtemp replaces the X's within `name` itself, so the folder's real name is known only
    // afterwards.
    if (!mkdtemp(name.data()))
        throw Fault(fmt::format("cannot make the folder {}", name));
    folder = name;
}

Workbench::~Workbench() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Workbench::write(const std::string& name, const std::string& bytes) const {
    // The flush brings out write errors while the stream can still be tested.
    if (!(std::ofstream(path(name), std::ios::binary) << bytes << std::flush))
        throw Fault(fmt::format("cannot write {}", path(name).string()));
}

std::string Workbench::read(const std::string& name) const {
    // A file that cannot be opened gives "", just like an empty one.
    std::ostringstream bytes;
    bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
    return bytes.str();
}

std::string Workbench::run(std::vector<std::string> command) const {
    // These pointers lead into `command`, which must stay unchanged until the program is started.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions take effect in this order: the folder is entered first, so "printed" lands in
    // it, and standard error joins standard output once that is redirected.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "printed", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw Fault(fmt::format("cannot run {}: is it installed?", command[0]));

    int status = 0;
    // Any status but 0 counts as failure, be it an exit code or a signal. The message includes
    // what the program printed.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw Fault(fmt::format("{} failed: {}", command[0], read("printed")));
    return read("printed");
}

} // namespace bake::sound
