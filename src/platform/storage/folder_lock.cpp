/*
 * Keeps an exclusive `flock` on a file named "lock" while the object lives. Closing the descriptor
 * releases it, and the file itself stays behind.
 */
#include "platform/storage/folder_lock.h"

#include "platform/start_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::string& folder) {
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    // A folder that cannot be made or written in would lose every save without a word.
    if (failed)
        throw StartError("cannot keep the progress in " + folder + ": " + failed.message());
    descriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw StartError("cannot keep the progress in " + folder + ": " + std::strerror(errno));
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    // `close` may change `errno`, so it is read first. Closing by hand is needed because a
    // constructor that throws runs no destructor.
    const bool taken = errno == EWOULDBLOCK;
    close(descriptor);
    descriptor = -1;
    if (taken)
        throw StartError("another Diggerton is already playing with the progress in " + folder);
}

FolderLock::~FolderLock() {
    if (descriptor >= 0)
        close(descriptor);
}
