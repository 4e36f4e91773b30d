#include "platform/graphics/gpu/driver_memory.h"

#ifdef __linux__
#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#endif

void let_shader_compiler_code_go() {
#ifdef __linux__
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::string rights, offset, device, inode, path;
        words >> std::hex >> start >> dash >> end >> rights >> offset >> device >> inode >> path;
        // Only code that is read from its file and never written: a page let go reads back the same.
        if (rights != "r-xp" || !path.starts_with('/') || path.find("/libLLVM") == std::string::npos)
            continue;
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
#endif
}
