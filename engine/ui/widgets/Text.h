#pragma once
// A label: UTF-8 text laid out in the object's rectangle. FontSize is in canvas units and the
// glyphs are rasterized at the size the screen shows them, so text stays sharp at any scale.
// Fonts fall back per glyph (DejaVu Sans for Latin and Cyrillic, Noto Sans CJK for Chinese,
// Japanese and Korean), so every language the game ships reads right. With Wrap, lines break at
// spaces and between CJK characters to fit the width; with BestFit the size shrinks (down to
// MinSize) until the text fits the rectangle.
#include "engine/render/TextRasterizer.h"
#include "engine/ui/core/Alignment.h"
#include "engine/ui/core/Graphic.h"

#include <memory>
#include <string>

namespace Engine {

class Text : public Graphic {
public:
    Text();
    explicit Text(std::string text);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size > 0 ? size : 1; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    const std::string& FontFamily() const { return _family; }
    void SetFontFamily(std::string family) { _family = std::move(family); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing > 0 ? spacing : 1; }
    bool BestFit() const { return _bestFit; }
    float MinSize() const { return _minSize; }
    void SetBestFit(bool enabled, float minSize = 10) {
        _bestFit = enabled;
        _minSize = minSize > 0 ? minSize : 1;
    }

    // A text cursor before code point `index` (an input field's caret); negative for none.
    void SetCaret(int index, Color color = Color::Black());
    int Caret() const { return _caret; }
    Color CaretColor() const { return _caretColor; }

    // The lines as laid out for the current rectangle and screen scale.
    std::vector<std::string> Lines() const;
    // The font size actually used (smaller than FontSize when BestFit shrank it).
    float ShownFontSize() const;

    LayoutSizes NaturalSize(RectTransform::Axis axis) const override;
    void Draw(UiPainter& painter) const override;

private:
    struct Layout {
        std::vector<std::string> lines;
        TextStyle style;
        Vector2 blockPixels;
        float scale = 1; // screen pixels per canvas unit
    };
    const Layout& CurrentLayout() const;
    TextStyle StyleAt(int pixelSize) const;
    std::vector<std::string> BreakLines(const TextStyle& style, float maxWidth) const;
    float PixelScale() const;

    std::string _text;
    float _fontSize = 36;
    bool _bold = false;
    std::string _family{FontLibrary::DefaultFamily};
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    float _lineSpacing = 1;
    bool _bestFit = false;
    float _minSize = 10;
    int _caret = -1;
    Color _caretColor = Color::Black();

    mutable std::string _layoutKey;
    mutable Layout _layout;
    mutable std::shared_ptr<Texture> _texture; // keeps the shown picture out of the cache's eviction
};

} // namespace Engine
