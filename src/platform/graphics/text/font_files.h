// Where the fonts lie in the package. The bake puts them there.
#pragma once

#include <array>
#include <string_view>

/// By `Face`.
inline constexpr std::array<std::string_view, 4> font_files{
    "fonts/Comfortaa-Regular.ttf",
    "fonts/Comfortaa-Bold.ttf",
    "fonts/NotoSansArabic-Regular.ttf",
    "fonts/NotoSansArabic-Bold.ttf",
};

enum class Face { regular, bold, arabic_regular, arabic_bold };
