// For drivers that complain at length where one line would do.
#pragma once

#include <fcntl.h>
#include <unistd.h>

/// Discards what is written to the standard error stream while it lives.
class MutedErrors {
public:
    MutedErrors() {
        if (original >= 0 && sink >= 0)
            dup2(sink, STDERR_FILENO);
    }
    MutedErrors(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(original, STDERR_FILENO);
        close(original);
        close(sink);
    }

private:
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
};
