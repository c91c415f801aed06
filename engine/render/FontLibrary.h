#pragma once
// Fonts from the system's font folders, by family. A text is drawn with its family's font where
// that font has the glyph, and with the first fallback that has it otherwise: DejaVu Sans for
// Latin, Greek and Cyrillic, Noto Sans CJK for Chinese, Japanese and Korean.
#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One face of a font file (collections such as Noto CJK hold several).
struct FontFace {
    std::string Path;
    int Index = 0;
    std::string Family;
    bool operator==(const FontFace&) const = default;
};

class FontLibrary {
public:
    static constexpr std::string_view DefaultFamily = "DejaVu Sans";

    // The face of a family ("DejaVu Sans", "Noto Sans CJK JP", ...), bold or regular; nullopt when
    // the machine has no such font.
    static std::optional<FontFace> Find(std::string_view family, bool bold = false);
    // The family's face followed by the fallbacks that exist, each once.
    static std::vector<FontFace> Chain(std::string_view family, bool bold = false);
    // The face of the chain that draws a code point (the first one when none does).
    static const FontFace* FaceFor(const std::vector<FontFace>& chain, char32_t codePoint);
    // An open font at a pixel size, kept open for reuse; nullptr when the file cannot be opened.
    static TTF_Font* Open(const FontFace& face, int pixelSize);
    // Closes every font (the display does this when it closes).
    static void Shutdown();
};

} // namespace Engine
