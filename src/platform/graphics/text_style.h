// How a text is set.
#pragma once

enum class Align { start, centre, end };

struct TextStyle {
    double size = 20; ///< of the em, in scene units
    bool bold = true;
    /// Which point of the text's box lies at the place given, across and down. Lines align like the box.
    Align horizontal = Align::start;
    Align vertical = Align::start;
    // No text of the game is underlined, so there is no underline.
    double wrap_width = 0;   ///< 0 breaks lines only at "\n"
    double line_spacing = 0; ///< 0 takes the font's
};
