// A headless runtime over the package baked from tests/platform/content/, standing in an empty scene.
#pragma once

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/world/world.h"
#include "temporary_folder.h"

#include <vector>

inline constexpr Scene first_scene{"first"};

class TestRuntime : private TemporaryFolder, public Runtime {
public:
    /// The scene is as large as the display, so that a scene unit is a pixel.
    explicit TestRuntime(Vec2 display = {400, 300}, std::uint64_t seed = 1)
        : Runtime({.device = DeviceKind::desktop,
                   .display = display,
                   .package_folder = package_folder(),
                   .data_folder = path(),
                   .seed = seed}) {
        log().listener = [this](Log::Kind kind, std::string_view name, std::string_view) {
            if (kind == Log::Kind::missing)
                missing.emplace_back(name);
            else if (kind == Log::Kind::debug)
                debug_lines.emplace_back(name);
        };
        world().define_scene(first_scene, display, [] {});
        world().go_to(first_scene);
        step();
    }
    ~TestRuntime() override { log().listener = nullptr; }

    static std::string package_folder() {
        return std::filesystem::canonical("/proc/self/exe").parent_path() / TEST_PACKAGE;
    }
    const std::string& data_folder() const { return path(); }

    void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            run_frame(false);
    }

    std::vector<std::string> missing;
    std::vector<std::string> debug_lines;
};
