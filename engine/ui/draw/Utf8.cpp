/*
 * Converts between UTF-8 bytes and code points; Decode leaves the work to TextRasterizer, and
 * Length counts what Decode yields.
 */
#include "engine/ui/draw/Utf8.h"

#include "engine/render/TextRasterizer.h"

namespace Engine::Utf8 {

std::u32string Decode(std::string_view utf8) {
    return TextRasterizer::Decode(utf8);
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    for (char32_t c : codePoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

size_t Length(std::string_view utf8) {
    // Decodes the whole text on each call, so keep the result when looping.
    return Decode(utf8).size();
}

} // namespace Engine::Utf8
