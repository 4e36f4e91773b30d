/*
 * Breaks a text into lines and places their glyphs in one box. The text is decoded, split at
 * newlines, and each paragraph is shaped and wrapped by trial, because a line's width is known
 * only once it is shaped. A last pass scales the lines from ems to scene units and aligns them.
 */
#include "platform/graphics/text/text_layout.h"

#include "platform/graphics/text/utf8.h"

namespace {

/// In ems.
struct LineMetrics {
    double height;
    double baseline;
};
constexpr LineMetrics usual_metrics{1.16, 0.94};
constexpr LineMetrics arabic_metrics{1.5, 1.0};

double share_of(Align align) {
    return align == Align::start ? 0 : align == Align::centre ? 0.5 : 1;
}

/// The first letter decides, for all the lines of a paragraph.
bool runs_right_to_left(std::u32string_view paragraph) {
    // Digits, spaces and most punctuation are passed over. A paragraph without any deciding letter
    // runs left to right.
    const auto first = std::ranges::find_if(paragraph, [](char32_t letter) {
        const char32_t lower = letter | 0x20;
        return (lower >= U'a' && lower <= U'z') || (letter >= 0xc0 && letter < 0x600) || is_arabic(letter);
    });
    return first != paragraph.end() && is_arabic(*first);
}

void add_paragraph(Fonts& fonts, std::u32string_view rest, const TextStyle& style,
                   std::vector<ShapedLine>& lines) {
    const bool right_to_left = runs_right_to_left(rest);
    const auto shape = [&](std::size_t end) {
        return fonts.shape(rest.substr(0, end), style.bold, right_to_left);
    };
    const auto fits = [&](const ShapedLine& line) {
        return style.wrap_width <= 0 || at_most(line.width * style.size, style.wrap_width);
    };
    const auto word_end = [&](std::size_t from) {
        // The end of the next word after `from`, or of the text. In "ab cd", 0 gives 2 and 2 gives
        // 5.
        return std::min(rest.find(U' ', rest.find_first_not_of(U' ', from)), rest.size());
    };

    // An empty paragraph also leaves here, as one line without glyphs, which keeps blank lines in
    // the text.
    if (ShapedLine whole = shape(rest.size()); fits(whole))
        return lines.push_back(std::move(whole));
    while (!rest.empty()) {
        // The first word is taken without a check, so every turn uses up some text and the loop
        // ends even if the word is too wide.
        std::size_t end = word_end(0);
        while (end < rest.size() && fits(shape(word_end(end))))
            end = word_end(end);
        lines.push_back(shape(end));
        // The spaces at a break belong to neither line; kept, they would indent the next one.
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
    }
}

} // namespace

TextLayout lay_out_text(Fonts& fonts, std::string_view text, const TextStyle& style) {
    std::u32string letters = decode_utf8(text);
    std::erase(letters, U'\r');
    if (letters.empty() || style.size <= 0)
        return {};

    std::vector<ShapedLine> lines;
    // With `<=`, a newline at the end still opens a last, empty line: "a\n" gives two lines. There
    // is thus at least one line for the maximum below.
    for (std::size_t start = 0; start <= letters.size();) {
        const std::size_t end = std::min(letters.find(U'\n', start), letters.size());
        add_paragraph(fonts, std::u32string_view(letters).substr(start, end - start), style, lines);
        start = end + 1;
    }

    const LineMetrics metrics = std::ranges::any_of(letters, is_arabic) ? arabic_metrics : usual_metrics;
    const double spacing = style.line_spacing > 0 ? style.line_spacing : metrics.height * style.size;
    TextLayout layout;
    // The last line counts with its full height and not with the spacing. Three usual lines at
    // size 20 with a spacing of 30 are 2 * 30 + 23.2 = 83.2 high.
    layout.size = {std::ranges::max_element(lines, {}, &ShapedLine::width)->width * style.size,
                   double(lines.size() - 1) * spacing + metrics.height * style.size};
    layout.anchor = scaled(layout.size, {share_of(style.horizontal), share_of(style.vertical)});
    double baseline = metrics.baseline * style.size;
    for (const ShapedLine& line : lines) {
        // In a box 100 wide, a centred line of 60 starts at 20.
        const Vec2 start{(layout.size.x - line.width * style.size) * share_of(style.horizontal), baseline};
        for (const auto& [glyph, position] : line.glyphs)
            layout.glyphs.push_back({glyph, start + position * style.size});
        baseline += spacing;
    }
    return layout;
}
