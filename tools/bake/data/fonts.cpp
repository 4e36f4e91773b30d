/*
 * Reads each font in font_files from the system's folders into one finished job, so a font that is
 * not installed stops the bake during planning.
 */
#include "data/fonts.h"

#include "core/files.h"
#include "platform/graphics/text/font_files.h"

namespace bake {

// "fonts/Comfortaa-Bold.ttf" gives "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf".
std::string installed_font(std::string_view packaged) {
    const std::string file = std::filesystem::path{packaged}.filename();
    const std::string family = file.starts_with("Noto") ? "noto" : "comfortaa";
    return "/usr/share/fonts/truetype/" + family + "/" + file;
}

std::vector<Job> plan_fonts(const Content&) {
    Output output;
    for (const std::string_view font : font_files)
        output.files[std::string{font}] = read_file(installed_font(font));
    return {finished_job("fonts", std::move(output))};
}

} // namespace bake
