#pragma once
// The one look every sprite shares: a soft drop shadow, a dark rim in the body's own hue, a
// vertical gradient from a lighter top to a deeper bottom and a glossy band across the top.
// Painters describe shapes and colours; these helpers make them look like one family.
#include "tools/art/Canvas.h"

namespace Vesk::Quillo::Art {

struct Look {
    Color Base;
    float Rim = 3;            // width of the dark rim around the body, in pixels
    float RimDarken = 0.45f;  // how much darker than the base the rim is
    float Light = 0.28f;      // how much lighter the top of the body is
    float Deep = 0.14f;       // how much darker the bottom is
    float Gloss = 0.38f;      // opacity of the glossy band (0 for none)
    float GlossDepth = 0.42f; // the band covers this part of the body's height
    float ShadowAlpha = 0.25f;
    float ShadowOffset = 3;
    float ShadowBlur = 6;
};

// Paints shape in the house look; top and bottom are the body's vertical extent, which the
// gradient and the gloss follow (so pieces of one bar, cut at different x, still join).
void DrawGlossy(Canvas& canvas, const Shape& shape, const Look& look, float top, float bottom);
// Only the soft shadow of a shape.
void DrawShadow(Canvas& canvas, const Shape& shape, float alpha, float offset, float blur);
// A white glyph with a navy rim and shadow: the icons that sit on coloured buttons.
void DrawGlyph(Canvas& canvas, const Shape& shape, float top, float bottom);

// The palette the art shares.
namespace Palette {
inline const Color Navy{0.11f, 0.17f, 0.30f, 1};
inline const Color Ink{0.13f, 0.20f, 0.36f, 1};
inline const Color Gold{1.00f, 0.78f, 0.20f, 1};
inline const Color Green{0.30f, 0.80f, 0.33f, 1};
inline const Color Blue{0.24f, 0.61f, 1.00f, 1};
inline const Color Orange{1.00f, 0.63f, 0.18f, 1};
inline const Color Red{0.95f, 0.32f, 0.31f, 1};
inline const Color Grey{0.66f, 0.70f, 0.77f, 1};
inline const Color Purple{0.62f, 0.45f, 1.00f, 1};
inline const Color Pink{1.00f, 0.42f, 0.70f, 1};
inline const Color Teal{0.16f, 0.74f, 0.68f, 1};
inline const Color Brown{0.74f, 0.49f, 0.27f, 1};
inline const Color White{1, 1, 1, 1};
} // namespace Palette

} // namespace Vesk::Quillo::Art
