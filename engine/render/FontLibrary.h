#pragma once
// Fonts from the system's font folders, by family. A text is drawn with its family's font where
// that font has the glyph, and with the first fallback that has it otherwise: DejaVu Sans for
// Latin, Greek and Cyrillic, Noto Sans CJK for Chinese, Japanese and Korean. The fallback files
// are large (the CJK collections are about 20 MB each), so texts look a fallback up only when a
// glyph needs it: a screen written in Latin letters never opens them.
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
    // The same as the chain's, looking up the fallbacks only as far as the code point needs:
    // the first face of Chain(family, bold), and the face of it that draws the code point.
    // Null when no font exists.
    static const FontFace* First(std::string_view family, bool bold);
    static const FontFace* FaceFor(std::string_view family, bool bold, char32_t codePoint);
    // An open font at a pixel size, kept open for reuse; nullptr when the file cannot be opened.
    static TTF_Font* Open(const FontFace& face, int pixelSize);
    // The font files opened since the last Shutdown, by path.
    static std::vector<std::string> OpenedFiles();
    // Closes every font and forgets what was found (the display does this when it closes).
    static void Shutdown();
};

} // namespace Engine
