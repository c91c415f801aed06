/*
 * Turns styled UTF-8 text into a texture of white glyphs on a transparent ground, or just measures
 * it. Both ways go through MakeLayout, which decodes the text, splits it into lines and runs of
 * one font, and adds up the sizes. Render looks first in a cache keyed by text and style, and
 * stores what it draws there; the cache drops its least recently used textures beyond a byte limit
 * and is emptied on a world reset. Measure neither reads nor fills that cache.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

// Writes one code point as UTF-8, the reverse of Decode: 0xE9 takes the second branch and gives
// 0xC3 0xA9. There is no range check because the input comes from Decode, which lets no surrogates
// or values above 0x10FFFF through.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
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

struct Run {
    TTF_Font* font;
    std::string text;
    int width = 0;
};

struct Line {
    std::vector<Run> runs;
    int width = 0;
};

struct Layout {
    std::vector<Line> lines;
    int ascent = 0;
    int lineHeight = 0;
    int width = 0;
    int height = 0;
};

// Returns false when the style has no usable font or nothing has any width, such as text of line
// breaks only. Expects a fresh layout, since lines and maxima build on what is already in it.
bool MakeLayout(std::string_view utf8, const TextStyle& style, Layout& layout) {
    const FontFace* first = FontLibrary::First(style.Family, style.Bold);
    if (!first) return false;
    TTF_Font* primary = FontLibrary::Open(*first, style.PixelSize);
    if (!primary) return false;
    layout.ascent = TTF_FontAscent(primary);
    // SDL_ttf reports the descent as a negative number; it is made positive here so it can be
    // added to the ascent.
    int descent = -TTF_FontDescent(primary);
    layout.lineHeight = TTF_FontLineSkip(primary);
    layout.lines.emplace_back();
    for (char32_t c : TextRasterizer::Decode(utf8)) {
        if (c == U'\n') {
            layout.lines.emplace_back();
            continue;
        }
        if (c == U'\r') continue;
        const FontFace* face = FontLibrary::FaceFor(style.Family, style.Bold, c);
        TTF_Font* font = FontLibrary::Open(*face, style.PixelSize);
        if (!font) font = primary;
        auto& runs = layout.lines.back().runs;
        // A run ends only where the font changes or the line does, so SDL_ttf measures and draws
        // each stretch as one string.
        if (runs.empty() || runs.back().font != font) {
            runs.push_back({font, {}});
            // Taller scripts widen every line alike, so mixed lines share one baseline.
            layout.ascent = std::max(layout.ascent, TTF_FontAscent(font));
            descent = std::max(descent, -TTF_FontDescent(font));
            layout.lineHeight = std::max(layout.lineHeight, TTF_FontLineSkip(font));
        }
        Encode(c, runs.back().text);
    }
    // With mixed fonts the tallest ascent and the deepest descent may come from different ones,
    // and their sum can exceed every single line skip.
    layout.lineHeight = std::max(layout.lineHeight, layout.ascent + descent);
    for (auto& line : layout.lines) {
        line.width = 0;
        for (auto& run : line.runs) {
            int w = 0, h = 0;
            TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h);
            run.width = w;
            line.width += w;
        }
        layout.width = std::max(layout.width, line.width);
    }
    int step = static_cast<int>(std::lround(layout.lineHeight * style.LineSpacing));
    // The last line takes its full height and only the steps between lines are scaled: 3 lines of
    // 20 pixels at spacing 1.5 give 20 + 2 * 30 = 80.
    layout.height = layout.lineHeight + step * static_cast<int>(layout.lines.size() - 1);
    return layout.width > 0 && layout.height > 0;
}

struct TextCache {
    static constexpr size_t MaxBytes = 48u << 20;
    struct Entry {
        std::string key;
        std::shared_ptr<Texture> texture;
        size_t bytes;
    };
    std::list<Entry> recent; // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey;
    size_t bytes = 0;

    TextCache() {
        World::AddResetHook([this] { Clear(); });
    }
    void Clear() {
        recent.clear();
        byKey.clear();
        bytes = 0;
    }
    std::shared_ptr<Texture> Find(const std::string& key) {
        auto it = byKey.find(key);
        if (it == byKey.end()) return nullptr;
        // splice relinks the node without copying it, so the iterator kept in byKey stays valid.
        recent.splice(recent.begin(), recent, it->second);
        return it->second->texture;
    }
    void Add(std::string key, std::shared_ptr<Texture> texture) {
        size_t size = static_cast<size_t>(texture->Width()) * texture->Height() * 4;
        // The entry holds its own copy of the key, so eviction from the back of the list can find
        // the matching map entry.
        recent.push_front({key, texture, size});
        byKey[std::move(key)] = recent.begin();
        bytes += size;
        // The newest entry stays even when it alone exceeds the limit. An evicted texture lives on
        // while a caller still holds its shared_ptr.
        while (bytes > MaxBytes && recent.size() > 1) {
            bytes -= recent.back().bytes;
            byKey.erase(recent.back().key);
            recent.pop_back();
        }
    }
};

TextCache& Cache() {
    static TextCache cache;
    return cache;
}

std::string CacheKey(std::string_view utf8, const TextStyle& style) {
    std::string key = style.Family;
    // The separators keep the parts apart; without the second one, digits at the start of the text
    // would run into the line spacing.
    key += '\x1f';
    key += style.Bold ? 'b' : 'r';
    key += std::to_string(style.PixelSize);
    key += '/';
    key += std::to_string(static_cast<int>(style.Alignment));
    key += '/';
    // Spacing is keyed in thousandths, so 1.2 and 1.2001 share one texture.
    key += std::to_string(std::lround(style.LineSpacing * 1000));
    key += '\x1f';
    key += utf8;
    return key;
}

} // namespace

std::u32string TextRasterizer::Decode(std::string_view s) {
    // Indexed by the number of continuation bytes, this is the smallest value that needs such a
    // length. 0xC0 0x80 decodes to 0, below 0x80, and is refused.
    static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t c;
        if (b < 0x80) {
            out += static_cast<char32_t>(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07;
        } else {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here, before a byte beyond it is read.
        bool ok = i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are broken text too.
        if (!ok || c < Least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += U'\uFFFD';
            // Only the lead byte is skipped, so decoding resumes at the very next one: 0xE2 0x41
            // gives U+FFFD and then A.
            ++i;
            continue;
        }
        out += c;
        i += extra + 1;
    }
    return out;
}

std::shared_ptr<Texture> TextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    std::string key = CacheKey(utf8, style);
    if (auto cached = Cache().Find(key)) return cached;

    Layout layout;
    if (!MakeLayout(utf8, style, layout)) return nullptr;
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    // Transparent white underneath: blending white glyphs onto it keeps their edges white, where a
    // transparent black one would darken them.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    // This has to equal the step MakeLayout used for the height, or the last lines would miss the
    // canvas.
    int step = static_cast<int>(std::lround(layout.lineHeight * style.LineSpacing));
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const Line& line = layout.lines[l];
        // In a layout 100 pixels wide, a line of 60 starts at 0 for Left, at 40 for Right and at
        // 20 otherwise.
        int x = style.Alignment == TextAlignment::Left    ? 0
                : style.Alignment == TextAlignment::Right ? layout.width - line.width
                                                          : (layout.width - line.width) / 2;
        int top = static_cast<int>(l) * step;
        for (const Run& run : line.runs) {
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
            if (!glyphs) continue;
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            // Moving each run down by the difference in ascent puts all fonts on one baseline:
            // with a layout ascent of 20 and a font ascent of 15 it starts 5 pixels lower.
            SDL_Rect at{x, top + layout.ascent - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            x += run.width;
            SDL_FreeSurface(glyphs);
        }
    }
    auto texture = Texture::FromSurface(canvas);
    Cache().Add(std::move(key), texture);
    return texture;
}

Vector2 TextRasterizer::Measure(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return {0, 0};
    Layout layout;
    if (!MakeLayout(utf8, style, layout)) return {0, 0};
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

size_t TextRasterizer::CachedCount() {
    return Cache().recent.size();
}
void TextRasterizer::ClearCache() {
    Cache().Clear();
}

} // namespace Engine
