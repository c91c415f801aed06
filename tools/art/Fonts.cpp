/*
 * Turns text and emoji into cropped canvases by way of SDL_ttf. Emoji and Text render a surface
 * under the lock, then convert, free and crop it outside the lock, so threads wait on each other
 * just for the font work. The emoji font is opened once in the constructor, while text fonts are
 * opened at first use and kept by size until the destructor. Emoji also rejects a result that came
 * out without colour.
 */
#include "tools/art/Fonts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Vesk::Quillo::Art {

namespace {

// The ranges decide the length, one to four bytes, with six bits in each byte after the first.
// 1F34E takes the last branch and gives F0 9F 8D 8E. The upper limit of 10FFFF is checked by the
// caller.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A colour bitmap came out, not a plain glyph in the drawing colour: we draw in white, so a
// picture with no pixel other than white is the font's fallback, not its emoji.
bool HasColour(const Canvas& canvas) {
    int painted = 0, opaque = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            Color c = canvas.At(x, y);
            if (c.a < 0.5f) continue;
            ++opaque;
            // Colours are premultiplied, so white at alpha 0.6 has channels of 0.6, not 1; the
            // limit must scale with alpha or faint white would count as coloured.
            if (std::min({c.r, c.g, c.b}) < 0.85f * c.a) ++painted;
        }
    // One coloured pixel in twenty is enough, so a mostly white emoji passes: 1000 opaque pixels
    // need 50. A blank canvas fails.
    return opaque > 0 && painted * 20 >= opaque;
}

} // namespace

std::string CodePointsToUtf8(const std::string& codePoints) {
    std::istringstream in(codePoints);
    std::string part, out;
    while (in >> part) {
        size_t used = 0;
        unsigned long cp = std::stoul(part, &used, 16);
        // stoul stops quietly at the first character that is not hexadecimal, so "1F34G" would
        // pass as 1F34 without the length check.
        if (used != part.size() || cp > 0x10FFFF) throw std::invalid_argument("Not a code point: " + part);
        AppendUtf8(out, static_cast<uint32_t>(cp));
    }
    if (out.empty()) throw std::invalid_argument("No code points in \"" + codePoints + "\"");
    return out;
}

Canvas Cropped(const Canvas& canvas) {
    Engine::Rect bounds = canvas.OpaqueBounds();
    // One transparent pixel instead of an empty canvas lets callers divide by the width and
    // height.
    if (bounds.width <= 0) return Canvas(1, 1);
    Canvas out(static_cast<int>(bounds.width), static_cast<int>(bounds.height));
    out.Draw(canvas, -static_cast<int>(bounds.x), -static_cast<int>(bounds.y));
    return out;
}

Fonts::Fonts() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    // The colour bitmaps exist at this one size only.
    _emoji = TTF_OpenFont(EmojiFont, 109);
    if (!_emoji) throw std::runtime_error(std::string("Could not open ") + EmojiFont + ": " + TTF_GetError());
}

Fonts::~Fonts() {
    // Both kinds of font are owned here, which is why the class cannot be copied: a copy would
    // close them twice.
    if (_emoji) TTF_CloseFont(_emoji);
    for (auto& [size, font] : _text)
        TTF_CloseFont(font);
}

Canvas Fonts::Emoji(const std::string& utf8) {
    SDL_Surface* surface = nullptr;
    {
        std::lock_guard guard(_lock);
        surface = TTF_RenderUTF8_Blended(_emoji, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) throw std::runtime_error(std::string("Emoji could not be drawn: ") + TTF_GetError());
    }
    Canvas canvas = Canvas::FromSurface(surface);
    SDL_FreeSurface(surface);
    Canvas cropped = Cropped(canvas);
    // Works only because the text was rendered in white above. The surface is already freed, so
    // throwing here leaks nothing.
    if (!HasColour(cropped)) throw std::runtime_error("The emoji font has no colour picture for this emoji.");
    return cropped;
}

// The caller must hold _lock, as this reads and changes _text. It must not take the lock itself,
// because std::mutex cannot be locked twice by one thread.
TTF_Font* Fonts::TextFontAt(int pointSize) {
    auto found = _text.find(pointSize);
    if (found != _text.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(TextFont, pointSize);
    if (!font) throw std::runtime_error(std::string("Could not open ") + TextFont + ": " + TTF_GetError());
    _text[pointSize] = font;
    return font;
}

Canvas Fonts::Text(const std::string& utf8, int pointSize) {
    SDL_Surface* surface = nullptr;
    {
        std::lock_guard guard(_lock);
        surface = TTF_RenderUTF8_Blended(TextFontAt(pointSize), utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) throw std::runtime_error(std::string("Text could not be drawn: ") + TTF_GetError());
    }
    Canvas canvas = Canvas::FromSurface(surface);
    SDL_FreeSurface(surface);
    return Cropped(canvas);
}

} // namespace Vesk::Quillo::Art
