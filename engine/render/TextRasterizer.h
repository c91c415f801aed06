#pragma once
// Turns text into a white picture (tinted when drawn), one texture per text, style and size,
// cached so a label that does not change is laid out once. Lines break at '\n'; each line is
// split into runs by the font that has its glyphs, so "Level 5 关卡" mixes DejaVu and Noto CJK on
// one baseline.
#include "engine/core/Math.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    std::string Family{FontLibrary::DefaultFamily};
    bool Bold = false;
    int PixelSize = 32;                              // the font's em in pixels
    TextAlignment Alignment = TextAlignment::Center; // of lines within the block
    float LineSpacing = 1.f;                         // times the font's line height
    bool operator==(const TextStyle&) const = default;
};

class TextRasterizer {
public:
    // nullptr for an empty text or when no font exists.
    static std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style);
    // Width and height in pixels of what Render would make.
    static Vector2 Measure(std::string_view utf8, const TextStyle& style);
    // Code points of UTF-8 text; a broken sequence reads as U+FFFD.
    static std::u32string Decode(std::string_view utf8);

    static size_t CachedCount();
    static void ClearCache();
};

} // namespace Engine
