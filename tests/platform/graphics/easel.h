// Graphics over the test package, with frames drawn by hand, at one pixel to a unit.
#pragma once

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"
#include "platform/storage/package.h"
#include "platform/test_runtime.h"

#include <gmock/gmock.h>

inline constexpr Sprite spr_quarters{"spr_quarters"}; ///< red and green above blue and white
inline constexpr Sprite spr_right_half{"spr_right_half"};
inline constexpr Sprite spr_wall{"spr_wall"};
inline constexpr Sprite spr_lever{"spr_lever"};
inline constexpr Colour lime = rgb(0x00ff00);
inline constexpr Colour blue = rgb(0x0000ff);

// Members are built in the order declared, and each needs those before it: the log writes to the
// list, the package takes the log, and the graphics take both.
struct Easel {
    explicit Easel(const std::string& folder = TestRuntime::package_folder()) : package(folder, log) {}

    // Runs one whole frame around the drawing and reads it back only once the frame has ended.
    Image paint(const std::function<void()>& draw) {
        graphics.begin_frame(display, true);
        draw();
        graphics.end_frame();
        return graphics.read_pixels();
    }

    Vec2 display{400, 300};
    std::vector<std::string> logged;
    // Only the name of each entry is kept; its kind and text are dropped.
    Log log{[this](Log::Kind, std::string_view name, std::string_view) { logged.emplace_back(name); }};
    Package package;
    Graphics graphics{package, log, Graphics::Output::offscreen, display};
    Painter& painter = graphics.painter();
    Sprites& sprites = graphics.sprites();
};

struct Spot {
    int x;
    int y;
    Colour colour;
};

// Stops at the first spot that is off and reports the colour seen there. Each of red, green and
// blue may differ by up to 3, so a wanted 128 passes from 125 to 131; alpha is not compared.
inline testing::AssertionResult shows(const Image& image, std::initializer_list<Spot> spots) {
    constexpr int slack = 3;
    for (const auto& [x, y, wanted] : spots) {
        const Colour seen = image.at(x, y);
        if (std::max({std::abs(seen.red - wanted.red), std::abs(seen.green - wanted.green),
                      std::abs(seen.blue - wanted.blue)}) > slack)
            return testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int(seen.red) << " "
                                               << int(seen.green) << " " << int(seen.blue);
    }
    return testing::AssertionSuccess();
}
