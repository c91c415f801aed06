#pragma once
// The fonts the art is drawn with: Debian's colour emoji (its bitmaps come in one size, 109
// points, and are scaled by us) and DejaVu for digits and letters. SDL_ttf is not safe to call
// from several threads, so every call goes through one lock.
#include "tools/art/Canvas.h"

#include <map>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace Vesk::Quillo::Art {

class Fonts {
public:
    static constexpr const char* EmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr const char* TextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The emoji of the given UTF-8 text in colour, cropped to its pixels; throws when the font
    // lacks it or draws it without colour (a missing glyph would otherwise pass unnoticed).
    Canvas Emoji(const std::string& utf8);
    // White text in DejaVu Sans Bold at a pixel size, cropped to its pixels.
    Canvas Text(const std::string& utf8, int pointSize);

private:
    TTF_Font* TextFontAt(int pointSize);

    std::mutex _lock;
    TTF_Font* _emoji = nullptr;
    std::map<int, TTF_Font*> _text;
};

// Code points ("1F34E", "2764 FE0F") to UTF-8.
std::string CodePointsToUtf8(const std::string& codePoints);
// A canvas cut to its opaque pixels (a one-pixel canvas when it has none).
Canvas Cropped(const Canvas& canvas);

} // namespace Vesk::Quillo::Art
