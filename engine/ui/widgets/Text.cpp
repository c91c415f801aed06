/*
 * Lays out text in screen pixels and draws it in canvas units, with PixelScale converting between
 * the two. CurrentLayout breaks the text into lines through BreakLines, shrinks the font for best
 * fit and caches the result under a key built from its inputs. Draw, Lines, ShownFontSize and the
 * vertical NaturalSize all read that cached layout. Draw then places the block by its anchor,
 * works out the caret and clip, and draws one texture for the whole block.
 */
#include "engine/ui/widgets/Text.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/Alignment.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/draw/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Scripts written without spaces: a line may break between any two of their characters.
bool BreaksAnywhere(char32_t c) {
    // Hangul syllables lie outside these ranges, so Korean text breaks at its spaces like Latin
    // text.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Punctuation that must not begin a line; it stays with the character before it.
bool ClosesLine(char32_t c) {
    static constexpr char32_t Closing[] = {U'。', U'、', U'，', U'．', U'！', U'？', U'：', U'；', U'）',
                                           U'」', U'』', U'!',  U'?',  U'.',  U',',  U':',  U';',  U')'};
    return std::find(std::begin(Closing), std::end(Closing), c) != std::end(Closing);
}

// Pieces a paragraph may be broken between: words with their trailing spaces, and single
// characters of scripts without spaces.
std::vector<std::u32string> Tokens(const std::u32string& paragraph) {
    std::vector<std::u32string> tokens;
    std::u32string current;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        char32_t c = paragraph[i];
        bool anywhere = BreaksAnywhere(c);
        // A word ends at the first non-space after a space, so a run of spaces stays whole with
        // the word before it.
        bool endsWord = !current.empty() && current.back() == U' ' && c != U' ';
        // "go to 日本。" gives "go ", "to ", "日" and "本。": the full stop is in a break-anywhere range
        // but closes a line, so it stays with its character.
        if (!current.empty() && (endsWord || (anywhere && !ClosesLine(c)) ||
                                 (BreaksAnywhere(current.back()) && !ClosesLine(c)))) {
            tokens.push_back(current);
            current.clear();
        }
        current += c;
    }
    if (!current.empty()) tokens.push_back(current);
    return tokens;
}

std::u32string TrimEnd(std::u32string s) {
    while (!s.empty() && s.back() == U' ')
        s.pop_back();
    return s;
}

TextAlignment LineAlignment(TextAnchor anchor) {
    float x = AnchorFractions(anchor).x;
    return x < 0.25f ? TextAlignment::Left : (x > 0.75f ? TextAlignment::Right : TextAlignment::Center);
}

} // namespace

Text::Text() {
    SetColor(Color::FromBytes(50, 50, 60));
}

Text::Text(std::string text) : Text() {
    _text = std::move(text);
}

void Text::SetCaret(int index, Color color) {
    _caret = index;
    _caretColor = color;
}

// Screen pixels per canvas unit, taken from the vertical scale. The absolute values cope with
// mirrored transforms, and the lower bound matters because callers divide by the result.
float Text::PixelScale() const {
    float scale = std::fabs(GetTransform().LossyScale().y);
    if (Canvas* canvas = GetCanvas()) scale *= std::fabs(canvas->WorldToScreen().d);
    return scale > 1e-4f ? scale : 1e-4f;
}

TextStyle Text::StyleAt(int pixelSize) const {
    TextStyle style;
    style.Family = _family;
    style.Bold = _bold;
    style.PixelSize = std::max(1, pixelSize);
    style.Alignment = LineAlignment(_alignment);
    style.LineSpacing = _lineSpacing;
    return style;
}

// maxWidth is in pixels, like the style's size. Each newline starts a new paragraph and each
// paragraph yields at least one line, so empty text gives one empty line and "a\n" gives two
// lines.
std::vector<std::string> Text::BreakLines(const TextStyle& style, float maxWidth) const {
    std::vector<std::string> lines;
    std::u32string all = Utf8::Decode(_text);
    size_t start = 0;
    // Trailing spaces are left out of the measurement, so a word is not pushed to the next line
    // just because the space after it overflows.
    auto width = [&](const std::u32string& s) {
        return TextRasterizer::Measure(Utf8::Encode(TrimEnd(s)), style).x;
    };
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        std::u32string paragraph =
            all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (!_wrap || maxWidth <= 0) {
            lines.push_back(Utf8::Encode(paragraph));
        } else {
            std::u32string line;
            for (const std::u32string& token : Tokens(paragraph)) {
                // An empty line takes the token whatever its width, and the loop below cuts it
                // down. If four characters fit, "abcdefghij" becomes "abcd", "efgh" and "ij", and
                // the next token may still join "ij".
                if (line.empty() || width(line + token) <= maxWidth) {
                    line += token;
                    // A single word longer than the line is cut where it overflows.
                    while (line.size() > 1 && width(line) > maxWidth) {
                        size_t keep = line.size() - 1;
                        // At least one character is kept even when it is wider than the line;
                        // otherwise the outer loop would never finish.
                        while (keep > 1 && width(line.substr(0, keep)) > maxWidth)
                            --keep;
                        lines.push_back(Utf8::Encode(line.substr(0, keep)));
                        line = line.substr(keep);
                    }
                    continue;
                }
                lines.push_back(Utf8::Encode(TrimEnd(line)));
                line = token;
            }
            // Runs for an empty paragraph too, which is how blank lines in the text survive.
            lines.push_back(Utf8::Encode(TrimEnd(line)));
        }
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Recomputes only when the key changes. Any new setting that affects line breaks or size has to
// join the key, or a stale layout is returned; colour and caret are left out because they change
// neither. The reference points at the cached member, so a later call may overwrite what it refers
// to.
const Text::Layout& Text::CurrentLayout() const {
    Vector2 size = GetRectTransform().Size();
    float scale = PixelScale();
    std::string key =
        Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}|{9}|{10}|{11}", _text, _fontSize, scale, size.x, size.y,
               _wrap, _bold, _family, static_cast<int>(_alignment), _lineSpacing, _bestFit, _minSize);
    if (key == _layoutKey) return _layout;
    _layoutKey = key;

    float widthPixels = size.x * scale;
    auto layoutAt = [&](int pixelSize) {
        Layout layout;
        layout.style = StyleAt(pixelSize);
        layout.lines = BreakLines(layout.style, widthPixels);
        std::string joined;
        for (size_t i = 0; i < layout.lines.size(); ++i)
            joined += (i ? "\n" : "") + layout.lines[i];
        layout.blockPixels = TextRasterizer::Measure(joined, layout.style);
        layout.scale = scale;
        return layout;
    };
    // Rounded to whole pixels: font size 36 at scale 0.5 is rasterized at 18.
    int maxPixels = std::max(1, static_cast<int>(std::lround(_fontSize * scale)));
    _layout = layoutAt(maxPixels);
    if (_bestFit) {
        auto fits = [&](const Layout& l) {
            // Half a pixel of tolerance stops rounding in the scaled rectangle from forcing a
            // smaller font.
            return l.blockPixels.y <= size.y * scale + 0.5f && l.blockPixels.x <= widthPixels + 0.5f;
        };
        if (!fits(_layout)) {
            // Binary search for the largest pixel size that fits, below the full size that has
            // just failed. The minimum size is the starting answer and is kept even if it
            // overflows the rectangle. It assumes that a size fits whenever a larger one does.
            int lo = std::max(1, static_cast<int>(std::lround(_minSize * scale)));
            Layout best = layoutAt(lo);
            int hi = maxPixels - 1;
            while (lo < hi) {
                // Rounds up so that the range always shrinks: with lo 10 and hi 11, mid is 11,
                // whereas rounding down would give 10 and leave lo in place for ever.
                int mid = (lo + hi + 1) / 2;
                Layout candidate = layoutAt(mid);
                if (fits(candidate)) {
                    best = std::move(candidate);
                    lo = mid;
                } else {
                    hi = mid - 1;
                }
            }
            if (best.style.PixelSize != lo) best = layoutAt(lo);
            _layout = std::move(best);
        }
    }
    return _layout;
}

std::vector<std::string> Text::Lines() const {
    return CurrentLayout().lines;
}

float Text::ShownFontSize() const {
    const Layout& layout = CurrentLayout();
    return layout.style.PixelSize / layout.scale;
}

// The width is that of the unwrapped text at full font size, so it does not depend on the current
// rectangle. The height comes from the current layout, so with wrapping it follows the present
// width, and the width has to be settled first.
LayoutSizes Text::NaturalSize(RectTransform::Axis axis) const {
    float scale = PixelScale();
    TextStyle style = StyleAt(static_cast<int>(std::lround(_fontSize * scale)));
    if (axis == RectTransform::Axis::Horizontal)
        return {0, TextRasterizer::Measure(_text, style).x / scale, 0};
    return {0, CurrentLayout().blockPixels.y / CurrentLayout().scale, 0};
}

void Text::Draw(UiPainter& painter) const {
    const Layout& layout = CurrentLayout();
    Rect rect = GetRectTransform().GetRect();
    float scale = layout.scale;
    Vector2 block = layout.blockPixels / scale;
    float lineHeight = layout.lines.empty() || block.y <= 0
                           ? layout.style.PixelSize * 1.2f / scale
                           : block.y / static_cast<float>(layout.lines.size());
    // Empty text still gets a block one line high, so the caret is aligned where the first line
    // would be.
    if (block.y <= 0) block.y = lineHeight;
    Vector2 f = AnchorFractions(_alignment);
    float x = rect.x + (rect.width - block.x) * f.x;
    // Y grows upwards, and f.y is the share of the spare height left above the block: a 40-high
    // block in a 100-high rectangle at 0.5 starts 30 below the top.
    float top = rect.yMax() - (rect.height - block.y) * f.y;

    // The caret: its line, and its x from the width of what comes before it on that line.
    bool caret = _caret >= 0;
    float caretX = 0, caretTop = top;
    if (caret) {
        size_t remaining = static_cast<size_t>(_caret);
        size_t line = 0;
        // For "ab cd" broken into "ab" and "cd", caret index 4 passes the first line, losing 2
        // characters and the space, and lands at 1, before the "d". Index 2 stays at the end of
        // the first line.
        for (; line + 1 < layout.lines.size(); ++line) {
            size_t length = Utf8::Length(layout.lines[line]);
            if (remaining <= length) break;
            remaining -= std::min(remaining, length + 1); // the break ate a space or newline
        }
        std::string text = line < layout.lines.size() ? layout.lines[line] : "";
        std::u32string points = Utf8::Decode(text);
        // An index past the end puts the caret after the last character.
        remaining = std::min(remaining, points.size());
        float lineWidth = TextRasterizer::Measure(text, layout.style).x / scale;
        float before =
            TextRasterizer::Measure(Utf8::Encode(points.substr(0, remaining)), layout.style).x / scale;
        // A line narrower than the block is shifted inside it by the alignment, so the caret needs
        // the same shift.
        caretX = x + (block.x - lineWidth) * f.x + before;
        caretTop = top - lineHeight * static_cast<float>(line);
        // A single-line field scrolls so the caret stays inside it.
        float margin = 2 / scale;
        if (!_wrap && caretX > rect.xMax() - margin) {
            float shift = caretX - (rect.xMax() - margin);
            // The text and the caret move left by the same amount, which keeps the caret at its
            // character.
            x -= shift;
            caretX -= shift;
        }
    }

    Affine2D toWorld = GetTransform().LocalToWorld();
    auto previousClip = painter.Clip();
    if (caret) {
        // Fields clip their text to their own rectangle.
        Rect world = painter.ToScreen(GetRectTransform().WorldRect());
        if (previousClip) {
            // Intersects with the clip already in force, so a field inside a scroll list cannot
            // draw outside the list. The clamps below turn rectangles that do not overlap into an
            // empty one.
            float x0 = std::max(world.x, previousClip->x), y0 = std::max(world.y, previousClip->y);
            float x1 = std::min(world.xMax(), previousClip->xMax()),
                  y1 = std::min(world.yMax(), previousClip->yMax());
            world = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
        painter.SetClip(world);
    }

    Color color = DrawColor();
    if (!layout.lines.empty() && block.x > 0 && color.a > 0) {
        std::string joined;
        for (size_t i = 0; i < layout.lines.size(); ++i)
            joined += (i ? "\n" : "") + layout.lines[i];
        _texture = TextRasterizer::Render(joined, layout.style);
        if (_texture) {
            // Texels on whole screen pixels keep small type sharp (when the text is not turned).
            // A text scaled down to nothing (a button folded away before it pops in) has no
            // pixels to snap to: dividing by its zero scale would give the quad no position.
            Affine2D toScreen = painter.WorldToScreen() * toWorld;
            if (std::fabs(toScreen.b) < 1e-6f && std::fabs(toScreen.c) < 1e-6f &&
                std::fabs(toScreen.a) > 1e-6f && std::fabs(toScreen.d) > 1e-6f) {
                Vector3 corner = toScreen.Apply({x, top, 0});
                // The offset is found in screen pixels and divided by the scale to get back to
                // local units: a corner at 10.3 with scale 0.5 moves x by -0.6.
                x += (std::round(corner.x) - corner.x) / toScreen.a;
                top += (std::round(corner.y) - corner.y) / toScreen.d;
            }
            // The quad takes its size from the texture, not the measured block, so one texel
            // covers one screen pixel. Its y is the bottom edge.
            Rect quad{x, top - _texture->Height() / scale, _texture->Width() / scale,
                      _texture->Height() / scale};
            if (SDL_Texture* t = _texture->Get(painter.Renderer()))
                painter.DrawQuad(t, toWorld, quad, {0, 0, 1, 1}, color);
        }
    }
    if (caret && _caretColor.a > 0) {
        // At least two screen pixels wide, so the caret does not vanish when the canvas is scaled
        // down.
        float width = std::max(2.f / scale, 1.f);
        // Leaves 8% of the line height free above and below the bar.
        Rect bar{caretX - width / 2, caretTop - lineHeight * 0.92f, width, lineHeight * 0.84f};
        painter.DrawQuad(nullptr, toWorld, bar, {0, 0, 1, 1}, _caretColor);
    }
    // The painter is shared with whatever is drawn next, so the caret's clip must not outlast this
    // call.
    if (caret) painter.SetClip(previousClip);
}

} // namespace Engine
