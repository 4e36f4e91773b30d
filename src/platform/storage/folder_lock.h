// One game at a time on a data folder: a second one would overwrite the first one's progress.
#pragma once

#include <string>

class FolderLock {
public:
    /// Makes the folder when it is missing. Throws `StartError` while another game holds it, and when the
    /// folder cannot be made or written in; a file system that has no locks is let be.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};
