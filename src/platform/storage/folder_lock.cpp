#include "platform/storage/folder_lock.h"

#include "platform/start_error.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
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
