/*
 * Paints shapes in layers from back to front: shadow, rim, body, then gloss. Each layer is the
 * same shape grown, shrunk or moved, so the order of the fills matters, as later ones cover
 * earlier ones.
 */
#include "tools/art/Style.h"

namespace Vesk::Quillo::Art {

void DrawShadow(Canvas& canvas, const Shape& shape, float alpha, float offset, float blur) {
    if (alpha <= 0) return;
    canvas.Fill(shape.Translated({0, offset}), Solid(Color{0.04f, 0.07f, 0.16f, alpha}), blur);
}

void DrawGlossy(Canvas& canvas, const Shape& shape, const Look& look, float top, float bottom) {
    DrawShadow(canvas, shape.Offset(look.Rim * 0.5f), look.ShadowAlpha, look.ShadowOffset, look.ShadowBlur);
    // The grown shape is filled whole; the body painted over it leaves only the rim visible.
    if (look.Rim > 0) canvas.Fill(shape.Offset(look.Rim), Solid(Darker(look.Base, look.RimDarken)));
    canvas.Fill(shape, LinearGradient({0, top}, {0, bottom}, Lighter(look.Base, look.Light),
                                      Darker(look.Base, look.Deep)));
    if (look.Gloss > 0) {
        float height = bottom - top;
        float inset = std::max(2.f, height * 0.06f);
        float glossBottom = top + height * look.GlossDepth;
        // Shrinking the shape first keeps the gloss off the edge, by at least 2 pixels.
        Shape band = shape.Offset(-inset) & Above(glossBottom);
        canvas.Fill(band, LinearGradient({0, top}, {0, glossBottom}, Color{1, 1, 1, look.Gloss},
                                         Color{1, 1, 1, look.Gloss * 0.15f}));
    }
}

void DrawGlyph(Canvas& canvas, const Shape& shape, float top, float bottom) {
    DrawShadow(canvas, shape.Offset(2), 0.35f, 4, 5);
    canvas.Fill(shape.Offset(3.5f), Solid(Palette::Navy.WithAlpha(0.75f)));
    canvas.Fill(shape, LinearGradient({0, top}, {0, bottom}, Palette::White, Color{0.88f, 0.92f, 0.98f, 1}));
}

} // namespace Vesk::Quillo::Art
