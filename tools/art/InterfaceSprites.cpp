// Screen art: panels, buttons, toggles, bars, stars, the dimming glass and the backdrops.
// Stretchable pieces keep their corners inside the nine-slice borders listed with them.
#include "tools/art/Fonts.h"
#include "tools/art/Noise.h"
#include "tools/art/SpriteCatalog.h"
#include "tools/art/Style.h"

#include <cmath>

namespace Vesk::Quillo::Art {

namespace {

// Adapts a painter that needs no text: the spec's callback receives canvas and fonts, drops the
// fonts and calls paint. The lambda holds its own copy of paint, so the spec can be painted after
// the code that built it has returned. The border values run left, top, right, bottom: Panel's
// last value is 48 because its face ends at 116 of 128 px and a radius of 36 starts the curve at
// 80, which is 48 px from the bottom.
SpriteSpec Sliced(std::string name, int w, int h, std::array<int, 4> border,
                  std::function<void(Canvas&)> paint) {
    return {std::move(name), "Interface", w, h, border, [paint](Canvas& c, Fonts&) { paint(c); }};
}

// Makes a piece without slice borders. It is drawn as one whole picture, so its painter may use
// fixed pixel positions that fit a single canvas size.
SpriteSpec Plain(std::string name, int w, int h, std::function<void(Canvas&)> paint) {
    return Sliced(std::move(name), w, h, {0, 0, 0, 0}, std::move(paint));
}

// Builds a raised key from two layers of equal height, with y growing downwards. The lip stays at
// 12 to 92. At rest the face covers 4 to 84 and leaves 8 px of lip showing; pressed, it moves to
// 10 to 90 and leaves 2 px. Because the lip does not move, the base stays in place when one sprite
// replaces the other.
void DrawButton(Canvas& c, Color colour, bool pressed) {
    float w = static_cast<float>(c.Width());
    float sink = pressed ? 6 : 0;
    Shape lip = RoundedBox(4, 12, w - 4, 92, 34);
    Shape body = RoundedBox(4, 4 + sink, w - 4, 84 + sink, 34);
    DrawShadow(c, lip, pressed ? 0.18f : 0.3f, 3, 6);
    // The wider dark copy goes first, and the lip painted over it leaves a 3 px outline. In the
    // reverse order the dark copy would cover the lip.
    c.Fill(lip.Offset(3), Solid(Darker(colour, 0.55f)));
    c.Fill(lip, Solid(Darker(colour, 0.3f)));
    // Rim and shadow are 0 because they are drawn by hand here: the shadow belongs under the lip,
    // and the outline comes last so that it also separates the face from the lip.
    Look look{.Base = pressed ? Darker(colour, 0.08f) : colour,
              .Rim = 0,
              .Light = 0.3f,
              .Gloss = 0.42f,
              .ShadowAlpha = 0};
    DrawGlossy(c, body, look, 4 + sink, 84 + sink);
    // The cut at 50 moves with the face, so the light edge covers the same part of it in both
    // states.
    c.Fill(body.Outline(3) & Above(50 + sink), Solid(Color{1, 1, 1, 0.25f}));
    c.Fill(body.Offset(3) - body.Offset(0.5f), Solid(Darker(colour, 0.55f)));
}

// Layered like DrawButton, with circles. The lip's centre lies 6 px below the resting face,
// exactly the distance the face sinks, so a pressed face (52 + 6 = 58) hides the lip completely.
void DrawRoundButton(Canvas& c, Color colour, bool pressed) {
    float sink = pressed ? 6 : 0;
    Shape lip = Circle({56, 58}, 48);
    Shape body = Circle({56, 52 + sink}, 48);
    DrawShadow(c, lip, pressed ? 0.18f : 0.3f, 3, 6);
    c.Fill(lip.Offset(3), Solid(Darker(colour, 0.55f)));
    c.Fill(lip, Solid(Darker(colour, 0.3f)));
    DrawGlossy(c, body,
               {.Base = pressed ? Darker(colour, 0.08f) : colour,
                .Rim = 0,
                .Light = 0.3f,
                .Gloss = 0.42f,
                .ShadowAlpha = 0},
               4 + sink, 100 + sink);
    c.Fill(body.Offset(3) - body.Offset(0.5f), Solid(Darker(colour, 0.55f)));
}

// Lip and face have the same size, but the face sits 6 px higher, so the lip shows along the
// bottom. Width and height come from the canvas, while radii and insets are fixed to suit the
// slice borders.
void DrawPanel(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Shape lip = RoundedBox(6, 12, w - 6, h - 6, 36);
    Shape body = RoundedBox(6, 6, w - 6, h - 12, 36);
    DrawShadow(c, lip, 0.3f, 4, 8);
    c.Fill(lip.Offset(4), Solid(Palette::Ink));
    c.Fill(lip, Solid(Hex("#BFCBE4")));
    c.Fill(body, LinearGradient({0, 6}, {0, h - 12}, Hex("#FFFFFF"), Hex("#EDF1FA")));
    // Stopping the highlight at 40 keeps its cut ends inside the 44 px top border. Any lower and
    // they would lie in the part that stretches with the panel.
    c.Fill(body.Offset(-5).Outline(2.5f) & Above(40), Solid(Color{1, 1, 1, 0.9f}));
}

// Looks sunk in rather than raised: the shade lies inside the top edge and the light inside the
// bottom one.
void DrawPanelInner(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Shape box = RoundedBox(4, 4, w - 4, h - 4, 24);
    c.Fill(box.Offset(1.5f), Solid(Hex("#B7C4DD")));
    c.Fill(box, Solid(Hex("#DFE6F4")));
    // Taking away the same box moved down by 5 leaves a strip up to 5 px thick inside the top
    // edge, thinning out around the corners. The next fill moves the box up by 3 to get the
    // matching strip at the bottom.
    c.Fill(box - box.Translated({0, 5}), Solid(Hex("#9FB0D066")));
    c.Fill(box - box.Translated({0, -3}), Solid(Color{1, 1, 1, 0.8f}));
}

// Paints a ribbon from back to front: notched tails, dark folds, then the glossy band over their
// inner ends. The right side mirrors the left by using w - x. The tails end 44 px in and the
// band's corners 46 px in (28 + 18), both within the 64 px side borders, so widening the ribbon
// stretches just the plain middle.
void DrawPanelHeader(Canvas& c) {
    float w = static_cast<float>(c.Width());
    Color colour = Hex("#FF7A59");
    Shape tails = Polygon({{4, 34}, {44, 34}, {44, 88}, {4, 88}, {18, 61}}) |
                  Polygon({{w - 4, 34}, {w - 44, 34}, {w - 44, 88}, {w - 4, 88}, {w - 18, 61}});
    DrawShadow(c, tails, 0.25f, 3, 5);
    c.Fill(tails.Offset(3), Solid(Darker(colour, 0.6f)));
    c.Fill(tails, Solid(Darker(colour, 0.25f)));
    // The band ends at 78 and hides the top 2 px of these triangles, which makes them seem to fold
    // behind it. They must therefore be painted before it.
    c.Fill(Polygon({{32, 76}, {44, 76}, {44, 88}}) | Polygon({{w - 32, 76}, {w - 44, 76}, {w - 44, 88}}),
           Solid(Darker(colour, 0.5f)));
    Shape body = RoundedBox(28, 10, w - 28, 78, 18);
    DrawGlossy(c, body, {.Base = colour, .Rim = 3, .RimDarken = 0.5f, .Gloss = 0.4f}, 10, 78);
}

void DrawPanelDark(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Shape box = RoundedBox(3, 3, w - 3, h - 3, 26);
    c.Fill(box, Solid(Hex("#16233FC8")));
    c.Fill(box.Outline(2), Solid(Color{1, 1, 1, 0.18f}));
}

void DrawBoardFrame(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Shape box = RoundedBox(4, 4, w - 4, h - 4, 32);
    c.Fill(box, Solid(Hex("#1B2A558C")));
    // This shade lies over a fill that is itself translucent, so the top 6 px become more opaque
    // as well as darker.
    c.Fill(box - box.Translated({0, 6}), Solid(Hex("#0A122660")));
    c.Fill(box.Outline(3), Solid(Color{1, 1, 1, 0.28f}));
}

// Has no tail of its own. SpeechArrow is a separate sprite whose flat colour repeats the last stop
// of this gradient, so the two match where the arrow meets the bottom edge; change both colours
// together.
void DrawSpeechBubble(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Shape body = RoundedBox(6, 6, w - 6, h - 10, 36);
    DrawShadow(c, body, 0.3f, 4, 8);
    c.Fill(body.Offset(3.5f), Solid(Palette::Ink));
    c.Fill(body, LinearGradient({0, 6}, {0, h - 10}, Hex("#FFFFFF"), Hex("#F0F4FB")));
}

void DrawSpeechArrow(Canvas& c) {
    Shape arrow = Polygon({{10, 0}, {54, 0}, {32, 30}}).Offset(3);
    DrawShadow(c, arrow, 0.25f, 3, 5);
    // The subtracted box takes the outline off above y = 2, so the dark sides begin just below the
    // edge that joins the bubble.
    c.Fill(arrow.Offset(3.5f) - RoundedBox(-10, -10, 74, 2, 0), Solid(Palette::Ink));
    c.Fill(arrow, Solid(Hex("#F0F4FB")));
}

void DrawInputField(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The inset of 4 plus the radius of 20 ends at 24, exactly the slice border, so a larger
    // radius needs a wider border.
    Shape box = RoundedBox(4, 4, w - 4, h - 4, 20);
    c.Fill(box.Offset(2.5f), Solid(Hex("#8FA1C4")));
    c.Fill(box, Solid(Palette::White));
    c.Fill(box - box.Translated({0, 5}), Solid(Hex("#C9D3E666")));
}

// The states differ in more than colour: the knob sits 31 px to the right or left of the middle at
// 64, and the free side shows a tick or a ring. When on, the knob covers 74 to 116, clear of the
// tick, which ends at 49; when off, it covers 12 to 54 and the ring starts near 88.
void DrawToggle(Canvas& c, bool on) {
    Color colour = on ? Palette::Green : Hex("#B3BCCB");
    Shape track = RoundedBox(4, 8, 124, 58, 25);
    DrawShadow(c, track, 0.22f, 2, 4);
    c.Fill(track.Offset(3), Solid(Darker(colour, 0.5f)));
    c.Fill(track, LinearGradient({0, 8}, {0, 58}, Darker(colour, 0.25f), colour));
    c.Fill(track - track.Translated({0, 4}), Solid(Color{0, 0, 0, 0.18f}));
    Vector2 knob{on ? 95.f : 33.f, 31};
    Shape ball = Circle(knob, 21);
    DrawGlossy(c, ball,
               {.Base = Hex("#FDFEFF"), .Rim = 2.5f, .RimDarken = 0.55f, .Gloss = 0.5f, .ShadowAlpha = 0.3f},
               10, 52);
    if (on)
        c.Fill(Capsule({28, 33}, {34, 39}, 3) | Capsule({34, 39}, {46, 25}, 3), Solid(Palette::White));
    else
        c.Fill(Circle({97, 33}, 9).Outline(3.5f), Solid(Color{1, 1, 1, 0.85f}));
}

void DrawCheckbox(Canvas& c) {
    Shape box = RoundedBox(6, 6, 58, 58, 14);
    DrawShadow(c, box, 0.22f, 2, 4);
    c.Fill(box.Offset(2.5f), Solid(Hex("#8FA1C4")));
    c.Fill(box, LinearGradient({0, 6}, {0, 58}, Palette::White, Hex("#E8EDF6")));
}

// Uses the same 64 by 64 canvas as the checkbox, so the tick falls inside the box when one is laid
// over the other. Its outline reaches 50 + 5.5 + 2.5 = 58, the box's right edge, which leaves no
// room for a thicker stroke.
void DrawCheckmark(Canvas& c) {
    // The strokes share the point (28, 46) and are joined before the offset, so the outline runs
    // round the whole tick instead of crossing the bend.
    Shape tick = Capsule({16, 34}, {28, 46}, 5.5f) | Capsule({28, 46}, {50, 18}, 5.5f);
    c.Fill(tick.Offset(2.5f), Solid(Darker(Palette::Green, 0.55f)));
    c.Fill(tick, LinearGradient({0, 12}, {0, 52}, Lighter(Palette::Green, 0.3f), Palette::Green));
}

void DrawProgressBack(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // A radius of half the box's height gives round ends. At 40 px high that is 18, and with the
    // inset of 2 the ends take up exactly the 20 px side borders.
    Shape box = RoundedBox(2, 2, w - 2, h - 2, (h - 4) / 2);
    c.Fill(box, Solid(Hex("#1E2B4AE0")));
    c.Fill(box - box.Translated({0, 4}), Solid(Color{0, 0, 0, 0.3f}));
    c.Fill(box.Outline(2), Solid(Color{1, 1, 1, 0.25f}));
}

void DrawProgressFill(Canvas& c, Color colour) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Inset 3 px further than ProgressBack, so a rim of the track stays visible around the fill.
    // The radius drops to 15, and 5 + 15 again ends at the 20 px border.
    Shape box = RoundedBox(5, 5, w - 5, h - 5, (h - 10) / 2);
    DrawGlossy(c, box,
               {.Base = colour, .Rim = 0, .Light = 0.3f, .Gloss = 0.5f, .GlossDepth = 0.5f, .ShadowAlpha = 0},
               5, h - 5);
}

void DrawScrollbar(Canvas& c, Color colour) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The bar stands upright, so the radius comes from the width: 24 px gives 8, and the curves
    // end 12 px from the top and bottom, as the borders expect.
    c.Fill(RoundedBox(4, 4, w - 4, h - 4, (w - 8) / 2), Solid(colour));
}

// Lengths are scaled by k, the canvas width over 128, so one drawing serves both sizes: at 48 px k
// is 0.375 and the outer radius of 54 becomes 20.25. Gold and empty stars share one shape, so a
// gold star covers an empty one in the same place.
void DrawStar(Canvas& c, bool gold) {
    float s = static_cast<float>(c.Width());
    float k = s / 128;
    Shape star = Polygon(StarPoints({s / 2, s * 0.53f}, 5, 54 * k, 25 * k)).Offset(-3 * k).Offset(5 * k);
    if (gold) {
        DrawGlossy(c, star, {.Base = Palette::Gold, .Rim = 3.5f * k, .RimDarken = 0.5f, .Gloss = 0.45f},
                   8 * k, 120 * k);
        c.Fill(Polygon(StarPoints({s * 0.36f, s * 0.36f}, 4, 8 * k, 2 * k)), Solid(Palette::White));
    } else {
        c.Fill(star.Offset(3.5f * k), Solid(Hex("#2A3960")));
        c.Fill(star, LinearGradient({0, 8 * k}, {0, 120 * k}, Hex("#56668C"), Hex("#3C4A6E")));
        c.Fill(star - star.Translated({0, 4 * k}), Solid(Color{0, 0, 0, 0.25f}));
    }
}

void DrawBadge(Canvas& c, Color colour, bool plus) {
    Shape disc = Circle({24, 24}, 19);
    DrawShadow(c, disc, 0.3f, 2, 3);
    // The white ring reaches 19 + 3 = 22 px from a centre that is 24 px from the edges, so a disc
    // more than 2 px larger would be cut off.
    c.Fill(disc.Offset(3), Solid(Palette::White));
    DrawGlossy(c, disc, {.Base = colour, .Rim = 0, .Gloss = 0.4f, .ShadowAlpha = 0}, 5, 43);
    if (plus)
        c.Fill(Capsule({24, 14}, {24, 34}, 3.5f) | Capsule({14, 24}, {34, 24}, 3.5f), Solid(Palette::White));
}

void DrawBoosterSlot(Canvas& c) {
    Shape lip = RoundedBox(6, 12, 122, 122, 30);
    Shape body = RoundedBox(6, 6, 122, 114, 30);
    DrawShadow(c, lip, 0.3f, 3, 6);
    c.Fill(lip.Offset(3), Solid(Palette::Ink));
    c.Fill(lip, Solid(Hex("#8FA6D6")));
    c.Fill(body, LinearGradient({0, 6}, {0, 114}, Hex("#FFFFFF"), Hex("#DCE6F8")));
    c.Fill(body.Offset(-5).Outline(2.5f) & Above(40), Solid(Color{1, 1, 1, 0.9f}));
}

// The stock on a booster button: a light disc in a dark ring, so both its dark count and its
// yellow "+" read against it.
void DrawBoosterBadge(Canvas& c) {
    Shape disc = Circle({32, 32}, 27);
    DrawShadow(c, disc, 0.3f, 2, 3);
    c.Fill(disc, Solid(Palette::Navy));
    // A radius of 22 over the disc of 27 leaves the 5 px dark ring. The gradient spans 10 to 54,
    // the inner disc's own top and bottom.
    c.Fill(Circle({32, 32}, 22), LinearGradient({0, 10}, {0, 54}, Hex("#FFFFFF"), Hex("#E3EAF7")));
}

// The turning, pulsing rays behind what an earn popup shows: gold wedges fading outwards.
void DrawStarBurst(Canvas& c) {
    const Vector2 centre{128, 128};
    constexpr int Rays = 12;
    constexpr float HalfWidth = 7.5f;
    // The first ray starts the union and the loop adds the other eleven, 30 degrees apart. Each is
    // 15 degrees wide, so rays and gaps are equal.
    Shape rays = Sector(centre, 127, -HalfWidth, HalfWidth);
    for (int i = 1; i < Rays; ++i) {
        const float at = i * 360.f / Rays;
        rays = rays | Sector(centre, 127, at - HalfWidth, at + HalfWidth);
    }
    // The rays are filled as one shape because the paint is partly transparent: filled one by one,
    // they would build up where they meet at the centre. The last two stops differ in alpha alone,
    // so the outer part fades without changing hue.
    c.Fill(rays, RadialGradient(centre, 127,
                                {{0, Hex("#FFF6C8FF")}, {0.4f, Hex("#FFD75ADD")}, {1, Hex("#FFD75A00")}}));
    c.Fill(Circle(centre, 72), RadialGradient(centre, 72, {{0, Hex("#FFFBE6F0")}, {1, Hex("#FFF6C800")}}));
}

// The treasure chest's key gauge: a ring of three gold segments (one per key), swept clockwise
// from the top by a radial fill; the same sprite tinted dark is the empty gauge behind it.
void DrawKeyRing(Canvas& c) {
    float s = static_cast<float>(c.Width());
    Vector2 centre{s / 2, s / 2};
    // Half the gap comes off each end of a segment, so the first runs from -83 to 23 degrees and
    // the boundaries at -90, 30 and 150 fall in the middle of gaps. A fill of one third therefore
    // shows one whole segment and nothing of the next.
    constexpr float Gap = 14;
    auto segment = [&](int i) {
        return Arc(centre, s * 0.41f, -90 + i * 120.f + Gap / 2, -90 + (i + 1) * 120.f - Gap / 2, s * 0.12f);
    };
    Shape ring = segment(0) | segment(1) | segment(2);
    DrawGlossy(c, ring, {.Base = Palette::Gold, .Rim = 3, .RimDarken = 0.5f, .Gloss = 0.3f}, s * 0.03f,
               s * 0.97f);
}

// The bubble a level reward's icon sits in above its mark on the bar, pointing down at it.
void DrawRewardBubble(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The circle is centred by the width, and the extra height is for the pointer. The pointer's
    // top edge at 104 lies inside the circle, which is still about 39 px wide on either side there
    // against the pointer's 22, so the union shows no seam and one outline follows both.
    Shape body = Circle({w / 2, w / 2}, w / 2 - 8) |
                 Polygon({{w / 2 - 22, w - 24}, {w / 2 + 22, w - 24}, {w / 2, h - 6}});
    DrawShadow(c, body, 0.3f, 3, 6);
    c.Fill(body.Offset(3.5f), Solid(Palette::Ink));
    c.Fill(body, LinearGradient({0, 8}, {0, h - 6}, Hex("#FFFFFF"), Hex("#DCE6F8")));
    c.Fill(Circle({w / 2, w / 2}, w / 2 - 20).Outline(2.5f) & Above(w * 0.45f), Solid(Color{1, 1, 1, 0.9f}));
}

// A unit mark on the reward bar: a round stud, light grey so that its tint shows (dim until
// the fill reaches it, white once it has).
void DrawUnitMark(Canvas& c) {
    float s = static_cast<float>(c.Width());
    Shape stud = Circle({s / 2, s / 2}, s / 2 - 6);
    DrawShadow(c, stud, 0.3f, 2, 4);
    c.Fill(stud.Offset(3), Solid(Hex("#2A3960")));
    DrawGlossy(c, stud, {.Base = Hex("#F4F7FC"), .Rim = 0, .Gloss = 0.5f, .ShadowAlpha = 0}, 6, s - 6);
    c.Fill(Polygon(StarPoints({s / 2, s * 0.53f}, 5, s * 0.28f, s * 0.13f)), Solid(Palette::Gold));
}

// A single flat colour, so a tiny canvas is enough to stretch to any size. The box reaches 2 px
// past each side, which keeps its edges off the canvas and the border pixels as dense as the rest.
void DrawGlass(Canvas& c) {
    c.Fill(RoundedBox(-2, -2, c.Width() + 2.f, c.Height() + 2.f, 0), Solid(Hex("#0A1224A8")));
}

// Darkens from clear at the top to an alpha of 0.92 at the bottom, along a smoothstep curve that
// flattens at both ends and so leaves no visible line. On a 256 px canvas, y = 64 gives 0.92 *
// 0.156 = 0.14 and y = 128 gives 0.46.
void DrawFog(Canvas& c) {
    float h = static_cast<float>(c.Height());
    c.Fill(RoundedBox(-2, -2, c.Width() + 2.f, h + 2, 0), [h](Vector2 p) {
        float t = std::clamp(p.y / h, 0.f, 1.f);
        return Color{0.09f, 0.15f, 0.29f, 0.92f * t * t * (3 - 2 * t)};
    });
}

void DrawBackground(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Fill(
        RoundedBox(-2, -2, w + 2, h + 2, 0),
        LinearGradient({0, 0}, {0, h}, {{0, Hex("#8FD3FF")}, {0.55f, Hex("#5C9BF0")}, {1, Hex("#4C6FD8")}}));
    // Soft round lights, placed the same way on every run.
    for (int i = 0; i < 18; ++i) {
        // The second argument of Hash selects a separate number for the same light: x, y, radius
        // and alpha in turn. Radii fall between 8 and 36 and alpha between 0.05 and 0.12. Another
        // seed would rearrange the whole picture.
        float x = Hash(i, 1, 77) * w, y = Hash(i, 2, 77) * h, r = 8 + Hash(i, 3, 77) * 28;
        c.Fill(Circle({x, y}, r), Solid(Color{1, 1, 1, 0.05f + Hash(i, 4, 77) * 0.07f}), 6);
    }
}

} // namespace

// Appends descriptions and paints nothing itself. The sizes and borders given here must agree with
// the fixed numbers inside the painters, so change them together.
void AddInterfaceSprites(std::vector<SpriteSpec>& sprites) {
    sprites.push_back(Sliced("Panel", 128, 128, {44, 44, 44, 48}, DrawPanel));
    sprites.push_back(Sliced("PanelInner", 96, 96, {30, 30, 30, 30}, DrawPanelInner));
    sprites.push_back(Sliced("PanelHeader", 256, 96, {64, 0, 64, 0}, DrawPanelHeader));
    sprites.push_back(Sliced("PanelDark", 96, 96, {32, 32, 32, 32}, DrawPanelDark));
    sprites.push_back(Sliced("BoardFrame", 128, 128, {40, 40, 40, 40}, DrawBoardFrame));
    sprites.push_back(Sliced("SpeechBubble", 128, 128, {44, 44, 44, 48}, DrawSpeechBubble));
    sprites.push_back(Plain("SpeechArrow", 64, 40, DrawSpeechArrow));
    sprites.push_back(Sliced("InputField", 128, 64, {24, 24, 24, 24}, DrawInputField));
    const std::pair<const char*, Color> buttons[] = {{"Green", Palette::Green},
                                                     {"Blue", Palette::Blue},
                                                     {"Orange", Palette::Orange},
                                                     {"Red", Palette::Red},
                                                     {"Grey", Palette::Grey}};
    for (auto& [name, colour] : buttons) {
        // The callback can run after this function has returned and the table is gone, so the
        // lambda must hold the colour by value.
        Color col = colour;
        sprites.push_back(Sliced(std::string("Button") + name, 192, 96, {44, 40, 44, 48},
                                 [col](Canvas& c) { DrawButton(c, col, false); }));
        sprites.push_back(Sliced(std::string("Button") + name + "Pressed", 192, 96, {44, 40, 44, 48},
                                 [col](Canvas& c) { DrawButton(c, col, true); }));
    }
    for (auto& [name, colour] : buttons) {
        Color col = colour;
        sprites.push_back(Plain(std::string("ButtonRound") + name, 112, 112,
                                [col](Canvas& c) { DrawRoundButton(c, col, false); }));
        sprites.push_back(Plain(std::string("ButtonRound") + name + "Pressed", 112, 112,
                                [col](Canvas& c) { DrawRoundButton(c, col, true); }));
    }
    sprites.push_back(Plain("ToggleOn", 128, 64, [](Canvas& c) { DrawToggle(c, true); }));
    sprites.push_back(Plain("ToggleOff", 128, 64, [](Canvas& c) { DrawToggle(c, false); }));
    sprites.push_back(Plain("Checkbox", 64, 64, DrawCheckbox));
    sprites.push_back(Plain("Checkmark", 64, 64, DrawCheckmark));
    sprites.push_back(Sliced("ProgressBack", 128, 40, {20, 18, 20, 18}, DrawProgressBack));
    sprites.push_back(Sliced("ProgressFill", 128, 40, {20, 18, 20, 18},
                             [](Canvas& c) { DrawProgressFill(c, Palette::Green); }));
    sprites.push_back(Sliced("ProgressFillBlue", 128, 40, {20, 18, 20, 18},
                             [](Canvas& c) { DrawProgressFill(c, Palette::Blue); }));
    sprites.push_back(Sliced("ProgressFillOrange", 128, 40, {20, 18, 20, 18},
                             [](Canvas& c) { DrawProgressFill(c, Palette::Orange); }));
    sprites.push_back(Sliced("ScrollbarBack", 24, 64, {10, 12, 10, 12},
                             [](Canvas& c) { DrawScrollbar(c, Hex("#1E2B4A40")); }));
    sprites.push_back(Sliced("ScrollbarHandle", 24, 64, {10, 12, 10, 12},
                             [](Canvas& c) { DrawScrollbar(c, Hex("#6F84B8")); }));
    sprites.push_back(Plain("StarGold", 128, 128, [](Canvas& c) { DrawStar(c, true); }));
    sprites.push_back(Plain("StarEmpty", 128, 128, [](Canvas& c) { DrawStar(c, false); }));
    sprites.push_back(Plain("StarSmall", 48, 48, [](Canvas& c) { DrawStar(c, true); }));
    sprites.push_back(Plain("Badge", 48, 48, [](Canvas& c) { DrawBadge(c, Palette::Red, false); }));
    sprites.push_back(Plain("BadgePlus", 48, 48, [](Canvas& c) { DrawBadge(c, Palette::Green, true); }));
    sprites.push_back(Plain("BoosterSlot", 128, 128, DrawBoosterSlot));
    sprites.push_back(Plain("BoosterBadge", 64, 64, DrawBoosterBadge));
    sprites.push_back(Plain("StarBurst", 256, 256, DrawStarBurst));
    sprites.push_back(Plain("KeyRing", 256, 256, DrawKeyRing));
    sprites.push_back(Plain("RewardBubble", 128, 148, DrawRewardBubble));
    sprites.push_back(Plain("UnitMark", 64, 64, DrawUnitMark));
    sprites.push_back(Plain("Glass", 16, 16, DrawGlass));
    sprites.push_back(Plain("Fog", 64, 256, DrawFog));
    sprites.push_back(Plain("Background", 270, 480, DrawBackground));
}

} // namespace Vesk::Quillo::Art
