// From UTF-8 to letters.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

/// Leaves out bytes that belong to no letter.
inline std::u32string decode_utf8(std::string_view text) {
    std::u32string letters;
    char32_t letter = 0;
    int awaited = 0;
    for (const std::uint8_t byte : text) {
        // Leading ones tell the byte's role: none for ASCII, one for a continuation, two to four
        // for the length of a sequence. 0xc3 0xa9 gives 3, then 3 << 6 | 0x29 = 0xe9.
        const int marks = std::countl_one(byte);
        if (marks == 1 && awaited > 0) {
            letter = letter << 6 | (byte & 0x3f);
            --awaited;
        } else if (marks == 1 || marks > 4) {
            // A stray byte also drops the unfinished letter before it.
            awaited = 0;
            continue;
        } else {
            letter = byte & (0x7f >> marks);
            awaited = marks == 0 ? 0 : marks - 1;
        }
        if (awaited == 0 && letter <= 0x10ffff)
            letters += letter;
    }
    return letters;
}
