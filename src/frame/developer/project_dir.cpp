/*
 * Turns the build's DIGGERTON_PROJECT_DIR into a path without touching the disk.
 */
#include "frame/developer/project_dir.h"

std::filesystem::path get_project_dir() {
    return DIGGERTON_PROJECT_DIR;
}
