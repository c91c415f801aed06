// The board's sprites: block edges per kind, overlays, obstacles, special items, the drag
// selection and the warning lights. A block of one to four cells is drawn as one rounded bar:
// every edge piece is cut from the same bar shape, and gradients and textures depend only on y
// (or repeat every cell), so pieces placed side by side join without a seam.
#include "tools/art/Fonts.h"
#include "tools/art/Noise.h"
#include "tools/art/SpriteCatalog.h"
#include "tools/art/Style.h"

#include <cmath>
#include <string>

namespace Vesk::Quillo::Art {

namespace {

// With a 128-pixel cell the drawing space runs from 0 to W on both axes, y growing downwards. Many
// shapes below use plain numbers such as 64 for the centre, so they do not follow a change of the
// cell size, while the bar's right end does.
constexpr float W = CellPixels;
// The bar is centred in the cell: 7 and 121 lie equally far from 64. BarEnd keeps a closed end 6
// pixels off the cell side, so two neighbouring blocks show a 12-pixel gap.
constexpr float BarTop = 7, BarBottom = 121, BarEnd = 6, BarRadius = 28;

// The order matters beyond the names: DrawStone and DrawWood turn the value (Single 0, Left 1,
// Middle 2, Right 3) into seeds and offsets, so reordering changes their textures.
enum class Piece { Single, Left, Middle, Right };
constexpr Piece Pieces[] = {Piece::Single, Piece::Left, Piece::Middle, Piece::Right};

// The result becomes the front half of a sprite name in AddPieces, so Piece::Left with the word
// "Stone" gives "LeftStone".
const char* PieceName(Piece piece) {
    switch (piece) {
    case Piece::Single:
        return "Single";
    case Piece::Left:
        return "Left";
    case Piece::Middle:
        return "Middle";
    case Piece::Right:
        return "Right";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

// Single answers yes here and in HasRightEnd, Middle answers no to both. Decorations that belong
// to a block's ends are chosen through this pair.
bool HasLeftEnd(Piece p) {
    return p == Piece::Single || p == Piece::Left;
}
bool HasRightEnd(Piece p) {
    return p == Piece::Single || p == Piece::Right;
}

// The whole bar this piece is cut from: open sides run far past the cell.
Shape Bar(Piece piece) {
    // Pushing an open side to -400 or W + 400 keeps the rounded corners out of the canvas. Callers
    // then inset the bar by up to 15 pixels and still get straight horizontal edges across the
    // join. A Middle spans -400 to 528 in a 128-pixel cell.
    float x0 = HasLeftEnd(piece) ? BarEnd : -400;
    float x1 = HasRightEnd(piece) ? W - BarEnd : W + 400;
    return RoundedBox(x0, BarTop, x1, BarBottom, BarRadius);
}

// A faint line where two cells of one block meet; each piece draws its half.
void DrawSeams(Canvas& c, Piece piece, Color colour, float inset) {
    Shape seam;
    // The line sits exactly on the cell side, so the canvas clips it and the neighbour supplies
    // the rest at its x = 0. The inset holds its ends off the bar's outline: 16 gives y 23 to 105.
    if (!HasRightEnd(piece)) seam = seam | Capsule({W, BarTop + inset}, {W, BarBottom - inset}, 1.5f);
    if (!HasLeftEnd(piece)) seam = seam | Capsule({0, BarTop + inset}, {0, BarBottom - inset}, 1.5f);
    c.Fill(seam, Solid(colour));
}

// A framed bar: dark edge, a light rim around an open middle where background and picture go.
void DrawFrame(Canvas& c, Piece piece, Color rimLight, Color rimDeep, Color edge, Color innerTint) {
    // Works from the outside in by insets of one bar: the dark ring covers 0 to 13, the light rim
    // 2.5 to 10.5 on top of it. What remains visible of the dark ring is a 2.5-pixel line on each
    // side of the rim, so the rim has to be filled after it.
    Shape bar = Bar(piece);
    DrawShadow(c, bar, 0.22f, 3, 6);
    c.Fill(bar - bar.Offset(-13), Solid(edge));
    // A tint with zero alpha leaves the middle transparent. Otherwise the fill starts at inset 12,
    // one pixel under the dark ring's inner border at 13, so no half-covered gap appears between
    // them.
    if (innerTint.a > 0)
        c.Fill(bar.Offset(-12),
               LinearGradient({0, BarTop}, {0, BarBottom}, innerTint, Darker(innerTint, 0.08f)));
    c.Fill(bar.Offset(-2.5f) - bar.Offset(-10.5f),
           LinearGradient({0, BarTop}, {0, BarBottom}, rimLight, rimDeep));
    // The highlight lies within the rim, at insets 4 to 9, and has faded to nothing at BarTop +
    // 34, where Above cuts it off. The cut is therefore invisible.
    c.Fill((bar.Offset(-4) - bar.Offset(-9)) & Above(BarTop + 34),
           LinearGradient({0, BarTop}, {0, BarTop + 34}, Color{1, 1, 1, 0.7f}, Color{1, 1, 1, 0}));
    DrawSeams(c, piece, edge.WithAlpha(0.45f), 16);
}

// The inset of 10 makes the background reach 3 pixels under the ring that DrawFrame draws down to
// inset 13, so the two sprites can be stacked without a gap.
void DrawBackground(Canvas& c, Piece piece, Color top, Color bottom) {
    c.Fill(Bar(piece).Offset(-10), LinearGradient({0, BarTop}, {0, BarBottom}, top, bottom));
}

void DrawShiny(Canvas& c, Piece piece) {
    Shape bar = Bar(piece);
    // Inset 15 keeps the shine clear of the frame's ring. The gradient runs from y 15 to 49 but
    // the shape only begins at y 22, so its upper edge is already about a fifth of the way through
    // the fade.
    c.Fill(bar.Offset(-15) & Above(BarTop + 42),
           LinearGradient({0, BarTop + 8}, {0, BarTop + 42}, Color{1, 1, 1, 0.42f}, Color{1, 1, 1, 0}));
    // A block has just one piece with a left end, so the sparkles appear once per block however
    // long it is.
    if (HasLeftEnd(piece)) {
        Vector2 at{30, 30};
        c.Fill(Polygon(StarPoints(at, 4, 9, 2.2f)), Solid(Color{1, 1, 1, 0.9f}));
        c.Fill(Circle({42, 24}, 2.2f), Solid(Color{1, 1, 1, 0.75f}));
    }
}

void DrawIce(Canvas& c, Piece piece) {
    Shape bar = Bar(piece);
    // This outline reaches one pixel beyond the bar, so the ice also covers the outer border of a
    // tile beneath it.
    c.Fill(bar.Offset(1) - bar.Offset(-2), Solid(Hex("#4A9BDAF2")));
    // See-through enough that the picture under the ice stays easy to recognise.
    c.Fill(bar.Offset(-2), LinearGradient({0, BarTop}, {0, BarBottom}, Hex("#E8F8FF66"), Hex("#9ED8FF3C")));
    c.Fill(bar.Offset(-2) - bar.Offset(-8), Solid(Color{1, 1, 1, 0.6f}));
    Shape inside = bar.Offset(-9);
    // The streaks and the star use the same cell coordinates for each piece and stay well away
    // from x = 0 and x = W, so a join never cuts them. Intersecting with the inset bar holds them
    // inside the pale rim.
    c.Fill((Capsule({20, 96}, {44, 40}, 4) | Capsule({36, 104}, {52, 70}, 2.2f) |
            Capsule({90, 54}, {104, 24}, 2.6f)) &
               inside,
           Solid(Color{1, 1, 1, 0.5f}));
    c.Fill(Polygon(StarPoints({100, 96}, 6, 9, 3.2f)) & inside, Solid(Color{1, 1, 1, 0.8f}));
    c.Fill(Circle({88, 104}, 2.5f) & inside, Solid(Color{1, 1, 1, 0.7f}));
}

void DrawStone(Canvas& c, Piece piece) {
    Shape bar = Bar(piece);
    DrawShadow(c, bar, 0.25f, 3, 6);
    // The full bar in dark grey stays visible as a 3-pixel outline once the body, inset by 3, is
    // painted over it.
    c.Fill(bar, Solid(Hex("#525C68")));
    Shape body = bar.Offset(-3);
    // Darkness is the noise plus a downward slope of up to 0.35. Noise of 0.5 gives 0.5 at the top
    // of the bar and 0.85 at the bottom; the clamp keeps the mix between the two greys.
    c.Fill(body, [](Vector2 p) {
        float n = LayeredNoise(p.x, p.y, 32, 4, 7, 3);
        float shade = (p.y - BarTop) / (BarBottom - BarTop);
        Color light = Hex("#C3CBD4"), dark = Hex("#7D8896");
        Color c = Mix(light, dark, std::clamp(n * 1.1f - 0.05f + shade * 0.35f, 0.f, 1.f));
        return c;
    });
    // Speckles and pits kept away from the cell's sides, so a seam never cuts one.
    int seed = static_cast<int>(piece) * 31 + 5;
    for (int i = 0; i < 26; ++i) {
        // For hashes between 0 and 1, x falls within 12 and 116 and the radius is at most 3.6,
        // which leaves more than 8 pixels to either side. The second Hash argument separates the
        // position, size and tone of one speckle.
        float x = 12 + Hash(i, 1, seed) * (W - 24),
              y = BarTop + 10 + Hash(i, 2, seed) * (BarBottom - BarTop - 20);
        float r = 1.2f + Hash(i, 3, seed) * 2.4f;
        bool dark = Hash(i, 4, seed) < 0.6f;
        c.Fill(Circle({x, y}, r) & body,
               Solid(dark ? Color{0.25f, 0.29f, 0.34f, 0.45f} : Color{1, 1, 1, 0.45f}));
    }
    // A crack or two, different per piece so a long block does not repeat itself.
    float shift = static_cast<int>(piece) * 23.f;
    Shape crack = Capsule({30 + shift * 0.5f, 40}, {44 + shift * 0.5f, 58}, 1.4f) |
                  Capsule({44 + shift * 0.5f, 58}, {38 + shift * 0.5f, 76}, 1.2f) |
                  Capsule({44 + shift * 0.5f, 58}, {58 + shift * 0.5f, 66}, 1.0f);
    // A light copy 1.5 pixels lower goes first and the dark crack over it. The sliver left below
    // reads as a lit edge, which makes the crack look carved; in the other order the light would
    // cover the crack.
    c.Fill(crack.Translated({0, 1.5f}) & body, Solid(Color{1, 1, 1, 0.35f}));
    c.Fill(crack & body, Solid(Color{0.2f, 0.23f, 0.28f, 0.7f}));
    c.Fill(body.Offset(-2) & Above(BarTop + 36),
           LinearGradient({0, BarTop}, {0, BarTop + 36}, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0}));
    // Subtracting the body moved up by 5 leaves a dark strip along the lower edge only. The move
    // has no x part, so open sides get no strip that would show as a line at the join.
    c.Fill(body - body.Translated({0, -5}), Solid(Color{0.1f, 0.12f, 0.16f, 0.25f}));
    DrawSeams(c, piece, Color{0.25f, 0.29f, 0.34f, 0.35f}, 10);
}

// Returns a wavy line as a distance function: the vertical distance to the curve minus half the
// width, negative inside. Since waves is a whole number, the sine has the same value at x = 0 and
// x = W and the line carries on into the next cell. The parameters are captured by value because
// the Shape outlives this call.
Shape Grain(float y, float amplitude, int waves, float phase, float width) {
    return Shape([=](Vector2 p) {
        float curve = y + amplitude * std::sin(2 * 3.14159265f * (p.x / W) * waves + phase);
        return std::abs(p.y - curve) - width / 2;
    });
}

// The dark disc 1.5 pixels lower is the nail's shadow, and the highlight's centre is shifted up
// and left to suit light from that side. Nothing clips the nail, so callers must place it on the
// wood themselves.
void DrawNail(Canvas& c, Vector2 at) {
    c.Fill(Circle(at + Vector2{0, 1.5f}, 5), Solid(Color{0.2f, 0.12f, 0.05f, 0.5f}));
    c.Fill(Circle(at, 5),
           RadialGradient(at + Vector2{-1.5f, -1.5f}, 6, {{0, Hex("#F1F3F5")}, {1, Hex("#7B848E")}}));
    c.Fill(Circle(at, 5).Outline(1.2f), Solid(Hex("#4B525A")));
}

void DrawWood(Canvas& c, Piece piece) {
    Shape bar = Bar(piece);
    DrawShadow(c, bar, 0.25f, 3, 6);
    c.Fill(bar, Solid(Hex("#6A3A16")));
    Shape body = bar.Offset(-3);
    c.Fill(body, LinearGradient({0, BarTop}, {0, BarBottom}, Hex("#E0A868"), Hex("#A8662E")));
    // Six grain lines from y 21 to 108.5, 17.5 apart. They differ in amplitude, phase and number
    // of waves (1 or 2) but not by piece, because a line has to meet its continuation in the
    // neighbouring cell.
    for (int k = 0; k < 6; ++k) {
        float y = BarTop + 14 + k * 17.5f;
        c.Fill(Grain(y, 2.5f + (k % 3), 1 + k % 2, k * 1.7f, 1.6f) & body,
               Solid(Color{0.42f, 0.22f, 0.08f, 0.33f}));
    }
    // The dark line with a light one 3 pixels below reads as a groove between two boards. Both
    // start and stop 200 pixels outside the cell, so their round ends stay out of sight and the
    // groove crosses joins unbroken.
    c.Fill(Capsule({-200, 64}, {W + 200, 64}, 1.4f) & body, Solid(Color{0.35f, 0.18f, 0.06f, 0.6f}));
    c.Fill(Capsule({-200, 67}, {W + 200, 67}, 0.9f) & body, Solid(Color{1, 0.9f, 0.75f, 0.35f}));
    // The knot sits at x 40, 57, 74 or 91 depending on the piece, far enough from both sides not
    // to be cut by a join.
    float knotX = 40 + static_cast<int>(piece) * 17.f;
    c.Fill(Ellipse({knotX, 88}, {9, 4.5f}).Outline(1.6f) & body, Solid(Color{0.42f, 0.22f, 0.08f, 0.5f}));
    c.Fill(Ellipse({knotX, 88}, {3.5f, 1.8f}) & body, Solid(Color{0.42f, 0.22f, 0.08f, 0.55f}));
    c.Fill(body.Offset(-2) & Above(BarTop + 30),
           LinearGradient({0, BarTop}, {0, BarTop + 30}, Color{1, 0.95f, 0.85f, 0.4f}, Color{1, 1, 1, 0}));
    // Nails go only to real ends: a Single gets four, a longer block two at each end and none in
    // its Middle pieces.
    if (HasLeftEnd(piece)) {
        DrawNail(c, {22, 28});
        DrawNail(c, {22, 100});
    }
    if (HasRightEnd(piece)) {
        DrawNail(c, {W - 22, 28});
        DrawNail(c, {W - 22, 100});
    }
    DrawSeams(c, piece, Color{0.35f, 0.18f, 0.06f, 0.45f}, 8);
}

// One extra plank nailed across the cell; the right layer is its mirror image.
void DrawBarrier(Canvas& c, bool mirrored) {
    // The plank is painted on its own transparent layer so that mirroring flips shadow, grain,
    // light and nails together and leaves alone what the target canvas already holds.
    Canvas layer(CellPixels, CellPixels);
    Vector2 centre{64, 64};
    // The plank is 120 by 26 pixels around the cell centre before it is turned. Its grain below is
    // turned by the same angle about the same point, so a change of angle has to be made in both,
    // and in the nail positions.
    Shape plank = RoundedBox(4, 51, 124, 77, 8).Rotated(-42, centre);
    DrawShadow(layer, plank, 0.35f, 4, 5);
    layer.Fill(plank.Offset(2.5f), Solid(Hex("#6A3A16")));
    layer.Fill(plank, [](Vector2 p) {
        // Light along the plank's length, a touch darker at its lower edge.
        float t = std::clamp((p.x + p.y - 100) / 56, 0.f, 1.f);
        // The sum x + y runs across the diagonal: up to 100 gives the light colour, from 156 on
        // the dark one, and the centre with 128 gives exactly half.
        return Mix(Hex("#F0C088"), Hex("#C27C3C"), t);
    });
    layer.Fill(
        (Capsule({14, 62}, {114, 62}, 0.9f) | Capsule({20, 68}, {104, 69}, 0.8f)).Rotated(-42, centre) &
            plank,
        Solid(Color{0.42f, 0.22f, 0.08f, 0.4f}));
    // The angles 138 and -42 are 180 degrees apart and match the plank's turn, so both nails lie
    // on its centre line, 44 pixels from the middle and 16 from the ends.
    Vector2 a = PointOnCircle(centre, 44, 138), b = PointOnCircle(centre, 44, -42);
    DrawNail(layer, a);
    DrawNail(layer, b);
    c.Draw(mirrored ? layer.MirroredX() : layer, 0, 0);
}

// Paints a tube by light across its width. x0 and x1 should be the shape's own sides: for a bar
// from 22.5 to 33.5 the brightest stripe falls at 25.8.
Paint Metal(float x0, float x1) {
    return LinearGradient(
        {x0, 0}, {x1, 0},
        {{0, Hex("#5F6B78")}, {0.3f, Hex("#E8EDF2")}, {0.6f, Hex("#98A4B2")}, {1, Hex("#4C5662")}});
}

// Shared by the closed and the open door, which differ in the heights they pass. The cross rail is
// 14 pixels tall and drawn last, so barTop should lie between crossTop and crossTop + 14 for the
// rail to hide the bars' upper ends.
void DrawJailBars(Canvas& c, float barTop, float barBottom, float crossTop) {
    // All bars are joined into one shape so that shadow and outline are painted once; separate
    // shadows would darken a neighbouring bar.
    Shape bars;
    for (float x : {28.f, 52.f, 76.f, 100.f})
        bars = bars | RoundedBox(x - 5.5f, barTop, x + 5.5f, barBottom, 5);
    Shape top = RoundedBox(12, crossTop, 116, crossTop + 14, 6);
    DrawShadow(c, bars | top, 0.35f, 4, 5);
    c.Fill(bars.Offset(2), Solid(Hex("#2C333C")));
    // The bars are filled one by one because each needs a Metal gradient fitted to its own sides.
    for (float x : {28.f, 52.f, 76.f, 100.f})
        c.Fill(RoundedBox(x - 5.5f, barTop, x + 5.5f, barBottom, 5), Metal(x - 5.5f, x + 5.5f));
    c.Fill(top.Offset(2), Solid(Hex("#2C333C")));
    c.Fill(top, LinearGradient({0, crossTop}, {0, crossTop + 14}, Hex("#E8EDF2"), Hex("#5F6B78")));
    for (float x : {20.f, 108.f})
        c.Fill(Circle({x, crossTop + 7}, 2.6f), Solid(Hex("#3B434D")));
}

void DrawJailDoor(Canvas& c) {
    DrawJailBars(c, 18, 110, 10);
    // This rail spans y 104 to 118 and is painted over the bars, whose lower ends at 110 vanish
    // beneath it.
    Shape bottom = RoundedBox(12, 104, 116, 118, 6);
    c.Fill(bottom.Offset(2), Solid(Hex("#2C333C")));
    c.Fill(bottom, LinearGradient({0, 104}, {0, 118}, Hex("#E8EDF2"), Hex("#5F6B78")));
    for (float x : {20.f, 108.f})
        c.Fill(Circle({x, 111}, 2.6f), Solid(Hex("#3B434D")));
    // The padlock that says "locked" at a glance.
    Shape shackle = Arc({64, 88}, 8, 180, 360, 4);
    Shape body = RoundedBox(52, 88, 76, 108, 5);
    DrawShadow(c, body, 0.35f, 3, 4);
    c.Fill(shackle.Offset(1.5f), Solid(Hex("#5A4210")));
    c.Fill(shackle, Solid(Hex("#C9CED6")));
    // The shadow was already painted under the shackle, so the glossy fill switches its own off; a
    // second one would fall on the shackle.
    DrawGlossy(c, body, {.Base = Palette::Gold, .Rim = 2, .ShadowAlpha = 0}, 88, 108);
    c.Fill(Circle({64, 96}, 3) | RoundedBox(62.5f, 96, 65.5f, 102, 1), Solid(Hex("#6B4A0C")));
}

void DrawJailDoorOpen(Canvas& c) {
    // The bars shrink to stubs from y 14 to 26 under a rail at y 2 to 16, which leaves 10 pixels
    // of bar showing and the rest of the cell transparent.
    DrawJailBars(c, 14, 26, 2);
}

// The closed and the disabled vault share this drawing and differ in the three plate colours. The
// gold of the wheel is fixed here and stays the same for both.
void DrawVaultPlate(Canvas& c, Color light, Color deep, Color edge, bool hinges) {
    Shape plate = RoundedBox(10, 10, 118, 118, 22);
    DrawShadow(c, plate, 0.3f, 3, 6);
    c.Fill(plate.Offset(2.5f), Solid(edge));
    c.Fill(plate, LinearGradient({0, 10}, {0, 118}, light, deep));
    c.Fill(plate.Offset(-6).Outline(2), Solid(Darker(deep, 0.25f).WithAlpha(0.6f)));
    c.Fill(plate.Offset(-8) & Above(40),
           LinearGradient({0, 12}, {0, 40}, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0}));
    for (Vector2 r : {Vector2{24, 24}, Vector2{104, 24}, Vector2{24, 104}, Vector2{104, 104}}) {
        c.Fill(Circle(r, 3.5f),
               RadialGradient(r + Vector2{-1, -1}, 4, {{0, Lighter(light, 0.5f)}, {1, deep}}));
        c.Fill(Circle(r, 3.5f).Outline(1), Solid(edge));
    }
    if (hinges)
        for (float y : {30.f, 82.f}) {
            // The hinges span x 4 to 14 while the plate starts at 10, so they are painted after it
            // and stick out by 6 pixels.
            Shape hinge = RoundedBox(4, y, 14, y + 16, 3);
            c.Fill(hinge.Offset(1.5f), Solid(edge));
            c.Fill(hinge, Metal(4, 14));
        }
    Vector2 centre{64, 64};
    c.Fill(Circle(centre, 33), Solid(Darker(deep, 0.3f)));
    c.Fill(Circle(centre, 30), RadialGradient({56, 56}, 40, {{0, Lighter(light, 0.2f)}, {1, deep}}));
    c.Fill(Circle(centre, 22).Outline(2), Solid(Darker(deep, 0.35f).WithAlpha(0.7f)));
    Shape spokes;
    for (float a : {45.f, 135.f, 225.f, 315.f})
        spokes = spokes | Capsule(centre, PointOnCircle(centre, 24, a), 3.5f);
    Shape knobs;
    for (float a : {45.f, 135.f, 225.f, 315.f})
        knobs = knobs | Circle(PointOnCircle(centre, 25, a), 5.5f);
    // Spokes, knobs and hub are merged before filling, so shadow, outline and gradient run over
    // one wheel and no outline shows where the parts meet.
    Shape wheel = spokes | knobs | Circle(centre, 9);
    DrawShadow(c, wheel, 0.35f, 3, 3);
    c.Fill(wheel.Offset(1.8f), Solid(edge));
    c.Fill(wheel, LinearGradient({0, 36}, {0, 92}, Hex("#FFE27A"), Hex("#D08E12")));
    c.Fill(Circle({61, 61}, 3.5f), Solid(Color{1, 1, 1, 0.7f}));
}

void DrawVaultDoor(Canvas& c) {
    DrawVaultPlate(c, Hex("#B9C4D0"), Hex("#6F7C8C"), Hex("#333C47"), true);
}

void DrawVaultDisabled(Canvas& c) {
    DrawVaultPlate(c, Hex("#E4E8EE"), Hex("#AEB7C2"), Hex("#6F7884"), true);
}

void DrawVaultDoorOpen(Canvas& c) {
    // The empty frame of the opening, and the heavy door swung aside on its hinges.
    Shape frame = RoundedBox(10, 10, 118, 118, 22);
    // Two bands on the same contour: the narrower metal one leaves the dark one visible beside it.
    // The inside of the frame is not filled and stays transparent.
    c.Fill(frame.Outline(6), Solid(Hex("#4E5966")));
    c.Fill(frame.Outline(3), Metal(10, 118));
    // The door is 120 pixels high at x 2 but 96 at x 24, and this taper makes it look turned
    // towards the viewer. The narrow gold ellipse on it stands for the wheel seen from the side.
    Shape door = Polygon({{2, 4}, {24, 16}, {24, 112}, {2, 124}});
    DrawShadow(c, door, 0.35f, 3, 5);
    c.Fill(door.Offset(2), Solid(Hex("#333C47")));
    c.Fill(door, LinearGradient({2, 0}, {24, 0}, Hex("#6F7C8C"), Hex("#C9D2DC")));
    c.Fill(Ellipse({15, 64}, {4, 16}), Solid(Hex("#D7A628")));
}

void DrawJelly(Canvas& c) {
    // The smooth unions melt the two circles into the box over a distance of 12, giving soft bumps
    // on top instead of creases.
    Shape blob = RoundedBox(12, 24, 116, 114, 34)
                     .SmoothUnion(Circle({46, 30}, 20), 12)
                     .SmoothUnion(Circle({84, 27}, 16), 12);
    DrawShadow(c, blob, 0.28f, 4, 7);
    c.Fill(blob.Offset(3), Solid(Hex("#B81F66")));
    // The body colours are slightly see-through, so the dark pink fill beneath does more than form
    // the 3-pixel outline: it also deepens the body a little. The glow after it ends in its own
    // colour at zero alpha, so it has no visible border.
    c.Fill(blob, LinearGradient({0, 10}, {0, 114}, Hex("#FF9BD0F0"), Hex("#EE3D8EF0")));
    c.Fill(blob.Offset(-8), RadialGradient({64, 76}, 52, {{0, Hex("#FFB8DC80")}, {1, Hex("#FFB8DC00")}}));
    c.Fill(Ellipse({40, 46}, {15, 9}).Rotated(-28, {40, 46}), Solid(Color{1, 1, 1, 0.6f}));
    c.Fill(Circle({58, 38}, 4), Solid(Color{1, 1, 1, 0.55f}));
    c.Fill(Circle({94, 88}, 5) | Circle({84, 100}, 3), Solid(Color{1, 1, 1, 0.4f}));
    for (float x : {50.f, 78.f}) {
        c.Fill(Ellipse({x, 72}, {5.5f, 7}), Solid(Hex("#5A0F32")));
        c.Fill(Circle({x + 1.8f, 69}, 2), Solid(Color{1, 1, 1, 0.9f}));
    }
    // With y pointing down, 25 to 155 degrees is the lower part of the circle, which makes the
    // mouth a smile.
    c.Fill(Arc({64, 80}, 9, 25, 155, 3.5f), Solid(Hex("#5A0F32")));
    c.Fill(Circle({40, 86}, 5) | Circle({88, 86}, 5), Solid(Hex("#FF6FA860")));
}

// Here cells scales the width only: three cells give a bar from 6 to 378, which expects a canvas
// 384 pixels wide. A softness of 8 fades from 4 pixels inside the edge to 4 outside, so the
// 6-pixel margin holds the whole fade.
void DrawShadowBar(Canvas& c, int cells) {
    Shape bar = RoundedBox(6, 10, cells * W - 6, 118, 26);
    c.Fill(bar, Solid(Hex("#0A163070")), 8);
    c.Fill(bar.Offset(-4).Outline(3), Solid(Color{1, 1, 1, 0.18f}), 3);
}

void DrawSelection(Canvas& c) {
    float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The box extends past the canvas on all sides so that its smoothed edge falls outside and
    // only the paint decides the alpha.
    c.Fill(RoundedBox(-4, -4, w + 4, h + 4, 0), [w, h](Vector2 p) {
        // Alpha falls from 0.30 at the top to 0.10 at the bottom. The two exponentials add a
        // narrow and a wide glow along the left and right sides, about 0.57 at the very edge and
        // almost nothing in the middle of a 128-pixel width. Top and bottom get no such rim.
        float vertical = 0.10f + 0.20f * (1 - p.y / h);
        float edge = std::min(p.x, w - p.x);
        float rim = 0.45f * std::exp(-edge / 5) + 0.12f * std::exp(-edge / 22);
        return Color{0.90f, 0.97f, 1, std::min(1.f, vertical + rim)};
    });
}

void DrawWarningLamp(Canvas& c) {
    Shape base = RoundedBox(12, 40, 52, 56, 6);
    // Cutting the circle at y 42 makes a dome whose flat lower side overlaps the base, which
    // starts at 40, so no gap opens between them.
    Shape dome = Circle({32, 38}, 18) & Above(42);
    DrawShadow(c, base | dome, 0.3f, 2, 4);
    DrawGlossy(c, base, {.Base = Hex("#5A6574"), .Rim = 2, .ShadowAlpha = 0}, 40, 56);
    DrawGlossy(c, dome,
               {.Base = Hex("#DDE2E9"), .Rim = 2, .RimDarken = 0.5f, .Gloss = 0.6f, .ShadowAlpha = 0}, 20,
               42);
    c.Fill(Circle({32, 38}, 6) & Above(42), Solid(Color{1, 1, 1, 0.5f}));
}

void DrawWarningLight(Canvas& c) {
    // The last stop has zero alpha at radius 64, exactly where the circle touches the cell sides,
    // so the glow ends without a hard border.
    c.Fill(Circle({64, 64}, 64), RadialGradient({64, 64}, 64,
                                                {{0, Hex("#FFE6DEFF")},
                                                 {0.16f, Hex("#FF6450F5")},
                                                 {0.45f, Hex("#FF2D2080")},
                                                 {1, Hex("#FF2D2000")}}));
}

// A rocket pointing right along the middle of a 128-pixel cell.
void DrawRocketRight(Canvas& c, bool flame) {
    // The flame comes first because the body, starting at x 36, must cover its front part, which
    // reaches to 42.
    if (flame) {
        c.Fill(Ellipse({24, 64}, {18, 9}),
               RadialGradient({30, 64}, 20,
                              {{0, Hex("#FFF6B0")}, {0.5f, Hex("#FFB020")}, {1, Hex("#FF5A1FA0")}}));
        c.Fill(Ellipse({30, 64}, {8, 4.5f}), Solid(Color{1, 1, 0.9f, 0.9f}));
    }
    Shape fins =
        Polygon({{40, 52}, {28, 36}, {52, 48}}).Offset(2) | Polygon({{40, 76}, {28, 92}, {52, 80}}).Offset(2);
    // In these calls the last two numbers are the top and bottom of the shape after its Offset:
    // fins from 36 to 92 grown by 2 give 34 and 94. Moving a shape means moving them too.
    DrawGlossy(c, fins, {.Base = Palette::Blue, .Rim = 2.5f}, 34, 94);
    Shape body = RoundedBox(36, 50, 94, 78, 12);
    Shape nose = Polygon({{88, 50}, {116, 64}, {88, 78}}).Offset(3);
    // The nose is painted before the body, which ends at x 94 and so hides the nose's flat base at
    // 88.
    DrawGlossy(c, nose, {.Base = Palette::Red, .Rim = 2.5f}, 47, 81);
    DrawGlossy(c, body, {.Base = Hex("#F4F6FA"), .Rim = 2.5f, .RimDarken = 0.55f}, 50, 78);
    c.Fill(RoundedBox(44, 50, 52, 78, 0) & body, Solid(Palette::Red));
    c.Fill(Circle({72, 64}, 7.5f), Solid(Hex("#2A3F66")));
    c.Fill(Circle({72, 64}, 5.5f), RadialGradient({70, 62}, 7, {{0, Hex("#BFEAFF")}, {1, Hex("#3A8EE0")}}));
}

void DrawDoubleRocket(Canvas& c) {
    Shape fins = Polygon({{54, 50}, {48, 30}, {74, 30}, {70, 50}}).Offset(2) |
                 Polygon({{54, 78}, {48, 98}, {74, 98}, {70, 78}}).Offset(2);
    DrawGlossy(c, fins, {.Base = Palette::Blue, .Rim = 2.5f}, 28, 100);
    // The tips at x 8 and 120 mirror each other about the centre. The bases at 34 and 94 lie under
    // the body, which is why the body is filled afterwards.
    Shape noses =
        Polygon({{34, 50}, {8, 64}, {34, 78}}).Offset(3) | Polygon({{94, 50}, {120, 64}, {94, 78}}).Offset(3);
    DrawGlossy(c, noses, {.Base = Palette::Red, .Rim = 2.5f}, 47, 81);
    Shape body = RoundedBox(28, 49, 100, 79, 12);
    DrawGlossy(c, body, {.Base = Hex("#F4F6FA"), .Rim = 2.5f, .RimDarken = 0.55f}, 49, 79);
    // The stripes are drawn taller than the body and cut by it, so they follow its outline without
    // having to match its height.
    c.Fill((RoundedBox(36, 40, 42, 90, 0) | RoundedBox(86, 40, 92, 90, 0)) & body, Solid(Palette::Red));
    c.Fill(Circle({64, 64}, 9), Solid(Hex("#2A3F66")));
    c.Fill(Circle({64, 64}, 7), RadialGradient({62, 62}, 9, {{0, Hex("#BFEAFF")}, {1, Hex("#3A8EE0")}}));
}

void DrawDynamite(Canvas& c) {
    // The fuse is painted first so that the middle stick, whose top is at y 40, covers its lower
    // end. The spark is painted last, over the other end near (84, 17).
    Shape fuse = Capsule({64, 40}, {66, 28}, 2.6f) | Capsule({66, 28}, {74, 20}, 2.6f) |
                 Capsule({74, 20}, {84, 17}, 2.6f);
    c.Fill(fuse.Offset(1.2f), Solid(Hex("#2E241E")));
    c.Fill(fuse, Solid(Hex("#8A6A4A")));
    for (float x : {34.f, 74.f}) {
        Shape stick = RoundedBox(x, 48, x + 20, 114, 8);
        DrawGlossy(c, stick, {.Base = Hex("#E84336"), .Rim = 2.5f}, 48, 114);
    }
    // The middle stick follows the outer two and stands 8 pixels higher, which puts it in front;
    // the band then goes across all three.
    Shape middle = RoundedBox(54, 40, 74, 108, 8);
    DrawGlossy(c, middle, {.Base = Hex("#F2503F"), .Rim = 2.5f}, 40, 108);
    Shape band = RoundedBox(30, 70, 98, 86, 4);
    DrawGlossy(c, band, {.Base = Hex("#4A3B35"), .Rim = 2, .Gloss = 0.25f, .ShadowAlpha = 0.2f}, 70, 86);
    c.Fill(RoundedBox(30, 76, 98, 79, 1) & band, Solid(Palette::Gold));
    c.Fill(Polygon(StarPoints({86, 16}, 6, 11, 4)), Solid(Hex("#FFD23A")));
    c.Fill(Circle({86, 16}, 4), Solid(Hex("#FFF7C8")));
}

void DrawRainbow(Canvas& c) {
    Vector2 centre{64, 64};
    Shape ball = Circle(centre, 46);
    DrawShadow(c, ball, 0.3f, 4, 7);
    c.Fill(ball.Offset(3), Solid(Hex("#3B2E6E")));
    c.Fill(ball, ConicRainbow(centre, 20));
    // This layer turns the flat colour wheel into a ball: white towards the upper left, and a
    // faint black towards the rim.
    c.Fill(ball, RadialGradient(
                     {56, 54}, 52,
                     {{0, Color{1, 1, 1, 0.75f}}, {0.45f, Color{1, 1, 1, 0.1f}}, {1, Color{0, 0, 0, 0.2f}}}));
    c.Fill(Ellipse({48, 40}, {16, 9}).Rotated(-30, {48, 40}), Solid(Color{1, 1, 1, 0.7f}));
    c.Fill(Polygon(StarPoints({82, 82}, 4, 12, 3)), Solid(Color{1, 1, 1, 0.95f}));
    c.Fill(Polygon(StarPoints({40, 84}, 4, 7, 2)), Solid(Color{1, 1, 1, 0.85f}));
}

void DrawRainbowLine(Canvas& c) {
    const Color bands[] = {Hex("#FF4D4D"), Hex("#FF9F2E"), Hex("#FFE14D"),
                           Hex("#4DD06A"), Hex("#3DA5FF"), Hex("#9B6BFF")};
    float h = static_cast<float>(c.Height());
    // The box passes the left and right borders by 4 pixels, so the line keeps full strength there
    // and copies can be laid end to end. Capturing bands by reference is fine because Fill calls
    // the paint only before it returns.
    c.Fill(RoundedBox(-4, 0, c.Width() + 4.f, h, 0), [&, h](Vector2 p) {
        // At a height of 32 each band is about 5.3 pixels: y 16.5 gives 3.09 and picks the fourth
        // colour. The fade takes the outer 4 pixels at top and bottom down towards zero.
        float t = p.y / h * 6;
        int i = std::clamp(static_cast<int>(t), 0, 5);
        float fade = std::min(1.f, std::min(p.y, h - p.y) / 4);
        return bands[i].WithAlpha(fade);
    });
}

void DrawCollect(Canvas& c) {
    Shape star = Polygon(StarPoints({32, 34}, 5, 26, 12)).Offset(2);
    c.Fill(Circle({32, 34}, 30),
           RadialGradient({32, 34}, 30, {{0, Hex("#FFF3A080")}, {1, Hex("#FFF3A000")}}));
    DrawGlossy(c, star, {.Base = Palette::Gold, .Rim = 2.5f, .RimDarken = 0.5f}, 6, 60);
}

void DrawCell(Canvas& c) {
    // The inset of 3 leaves 6 pixels between two neighbouring cells.
    c.Fill(RoundedBox(3, 3, W - 3, W - 3, 20), Solid(Palette::White));
}

void DrawSingleGlow(Canvas& c) {
    // The canvas is larger than a cell, and m is the margin around a centred cell: (192 - 128) / 2
    // = 32. The box then runs from 36 to 156, which leaves room for the soft outline to fade out
    // before the border.
    float s = static_cast<float>(c.Width()), m = (s - W) / 2;
    Shape box = RoundedBox(m + 4, m + 4, m + W - 4, m + W - 4, BarRadius);
    c.Fill(box.Outline(12), Solid(Hex("#FFF1A0")), 28);
    c.Fill(box.Outline(4), Solid(Color{1, 1, 0.85f, 0.9f}));
}

void DrawBoosterGlow(Canvas& c) {
    float s = static_cast<float>(c.Width());
    // On a 192-pixel canvas the ring has radius 66, and the 30 pixels outside it are there for the
    // glow.
    c.Fill(Circle({s / 2, s / 2}, s / 2 - 30).Outline(16), Solid(Hex("#FFF1A0")), 30);
    c.Fill(Circle({s / 2, s / 2}, s / 2 - 30).Outline(4), Solid(Color{1, 1, 0.85f, 0.9f}));
}

void DrawHand(Canvas& c, Fonts& fonts) {
    Canvas hand = fonts.Emoji(CodePointsToUtf8("1F446"));
    // The longer side becomes 104 pixels and the other keeps its proportion, so a 130 by 104 glyph
    // would be drawn 104 by 83.2. Both maxima are above zero because a Canvas cannot have an empty
    // size.
    float scale = 104.f / std::max(hand.Width(), hand.Height());
    float w = hand.Width() * scale, h = hand.Height() * scale;
    Canvas shadow = hand.Silhouette(Color{0.04f, 0.07f, 0.16f, 0.35f});
    c.DrawScaled(shadow, (W - w) / 2 + 3, (W - h) / 2 + 5, w, h);
    // The blur works on the whole canvas, so it must run while only the shadow is there; after the
    // next call it would smear the hand as well.
    c.BoxBlur(2, 2);
    c.DrawScaled(hand, (W - w) / 2, (W - h) / 2, w, h);
}

// Adds four sprites named Single, Left, Middle and Right plus the word. The painter and the piece
// are captured by value because the stored function is called after this one has returned.
void AddPieces(std::vector<SpriteSpec>& sprites, const std::string& word,
               std::function<void(Canvas&, Piece)> paint) {
    for (Piece piece : Pieces)
        sprites.push_back({std::string(PieceName(piece)) + word,
                           "Board",
                           CellPixels,
                           CellPixels,
                           {},
                           [paint, piece](Canvas& c, Fonts&) { paint(c, piece); }});
}

// Wraps a painter that needs no fonts in the two-argument form that SpriteSpec stores.
SpriteSpec Plain(std::string name, int w, int h, std::function<void(Canvas&)> paint,
                 std::string group = "Board") {
    return {std::move(name), std::move(group), w, h, {}, [paint](Canvas& c, Fonts&) { paint(c); }};
}

} // namespace

// Only appends descriptions to the list; nothing is painted until a stored function is called with
// a canvas of the size given here. Painters that read the canvas size or assume a cell depend on
// the width and height passed with them.
void AddBoardSprites(std::vector<SpriteSpec>& sprites) {
    // Picture tiles: a frame tinted by the tile material, a background tinted by the picture
    // set's colour, and a shine on top. Frame and background are near white for that reason.
    AddPieces(sprites, "Block", [](Canvas& c, Piece p) {
        DrawFrame(c, p, Hex("#FFFFFF"), Hex("#D3DCE8"), Hex("#74849C"), Color::Clear());
    });
    AddPieces(sprites, "BlockBackground",
              [](Canvas& c, Piece p) { DrawBackground(c, p, Hex("#FFFFFF"), Hex("#E6ECF4")); });
    AddPieces(sprites, "BlockShiny", [](Canvas& c, Piece p) { DrawShiny(c, p); });
    // The chooser's preview tiles: only the rim of a single tile, so the set's colour shows inside.
    sprites.push_back(Plain("SingleBlockRim", CellPixels, CellPixels, [](Canvas& c) {
        // Starts from the same inset of 10 that DrawBackground fills, then keeps a ring from 3
        // pixels outside that border to 1 inside, so the ring closes tightly around the
        // background.
        Shape body = Bar(Piece::Single).Offset(-10);
        c.Fill(body.Offset(3) - body.Offset(-1), Solid(Hex("#8A9BB8")));
    }));
    AddPieces(sprites, "Freeze", [](Canvas& c, Piece p) { DrawIce(c, p); });
    AddPieces(sprites, "Sliding", [](Canvas& c, Piece p) {
        DrawFrame(c, p, Hex("#B9A4FF"), Hex("#7A5AE6"), Hex("#43308F"), Hex("#E9E2FF66"));
        // Double arrows on the empty cells; the picture cell covers them with its background.
        Shape arrow = Polygon({{40, 64}, {54, 52}, {54, 76}}) | Polygon({{88, 64}, {74, 52}, {74, 76}}) |
                      RoundedBox(52, 61, 76, 67, 2);
        c.Fill(arrow.Offset(1), Solid(Hex("#7A5AE680")));
    });
    sprites.push_back(Plain("SingleSlidingBackground", CellPixels, CellPixels, [](Canvas& c) {
        DrawBackground(c, Piece::Single, Hex("#F7F3FF"), Hex("#DCD0FF"));
    }));
    AddPieces(sprites, "Wide", [](Canvas& c, Piece p) {
        DrawFrame(c, p, Hex("#8FF0DF"), Hex("#1FA793"), Hex("#0F5E55"), Hex("#D9FBF466"));
    });
    sprites.push_back(Plain("SingleWideBackground", CellPixels, CellPixels, [](Canvas& c) {
        DrawBackground(c, Piece::Single, Hex("#F0FFFB"), Hex("#C4F0E6"));
    }));
    AddPieces(sprites, "Stone", [](Canvas& c, Piece p) { DrawStone(c, p); });
    AddPieces(sprites, "Wooden", [](Canvas& c, Piece p) { DrawWood(c, p); });
    sprites.push_back(
        Plain("WoodenBarrierLeft", CellPixels, CellPixels, [](Canvas& c) { DrawBarrier(c, false); }));
    sprites.push_back(
        Plain("WoodenBarrierRight", CellPixels, CellPixels, [](Canvas& c) { DrawBarrier(c, true); }));
    sprites.push_back(Plain("JailDoor", CellPixels, CellPixels, DrawJailDoor));
    sprites.push_back(Plain("JailDoorOpen", CellPixels, CellPixels, DrawJailDoorOpen));
    sprites.push_back(Plain("VaultDoor", CellPixels, CellPixels, DrawVaultDoor));
    sprites.push_back(Plain("VaultDoorOpen", CellPixels, CellPixels, DrawVaultDoorOpen));
    sprites.push_back(Plain("VaultDisabled", CellPixels, CellPixels, DrawVaultDisabled));
    sprites.push_back(Plain("Jelly", CellPixels, CellPixels, DrawJelly));
    // The loop variable is copied into the painter because the loop is long over when it runs. The
    // same count sets the canvas width and the bar length, and the two must agree.
    for (int n = 1; n <= 4; ++n)
        sprites.push_back(Plain("Shadow" + std::to_string(n), CellPixels * n, CellPixels,
                                [n](Canvas& c) { DrawShadowBar(c, n); }));
    sprites.push_back(Plain("Selection", CellPixels, CellPixels * 4, DrawSelection));
    sprites.push_back(Plain("WarningLamp", 64, 64, DrawWarningLamp));
    sprites.push_back(Plain("WarningLight", CellPixels, CellPixels, DrawWarningLight));
    sprites.push_back(Plain("HorizontalRocket", CellPixels, CellPixels, DrawDoubleRocket));
    sprites.push_back(Plain("VerticalRocket", CellPixels, CellPixels, [](Canvas& c) {
        // The turned picture needs a canvas of its own, as RotatedQuarter returns a new one and
        // does not turn in place.
        Canvas flat(CellPixels, CellPixels);
        DrawDoubleRocket(flat);
        c.Draw(flat.RotatedQuarter(1), 0, 0);
    }));
    // The order has to follow clockwise quarter turns, since the index is the number of turns: the
    // rocket drawn to the right points down after one turn, left after two and up after three.
    const char* heads[] = {"RocketHeadRight", "RocketHeadDown", "RocketHeadLeft", "RocketHeadUp"};
    for (int turns = 0; turns < 4; ++turns)
        sprites.push_back(Plain(heads[turns], CellPixels, CellPixels, [turns](Canvas& c) {
            Canvas flat(CellPixels, CellPixels);
            DrawRocketRight(flat, true);
            c.Draw(flat.RotatedQuarter(turns), 0, 0);
        }));
    sprites.push_back(Plain("Dynamite", CellPixels, CellPixels, DrawDynamite));
    sprites.push_back(Plain("Rainbow", CellPixels, CellPixels, DrawRainbow));
    sprites.push_back(Plain("RainbowLine", 64, 32, DrawRainbowLine));
    sprites.push_back(Plain("Collect", 64, 64, DrawCollect));
    sprites.push_back(Plain("Cell", CellPixels, CellPixels, DrawCell));
    sprites.push_back(Plain("SingleGlow", 192, 192, DrawSingleGlow));
    sprites.push_back(Plain("BoosterGlow", 192, 192, DrawBoosterGlow));
    // Built directly rather than through Plain because DrawHand needs the fonts that Plain drops.
    sprites.push_back({"HandGesture", "Board", CellPixels, CellPixels, {}, DrawHand});
}

} // namespace Vesk::Quillo::Art
