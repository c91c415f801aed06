// Icons, 128 pixels square. Controls (settings, pause, sound...) are white glyphs with a navy
// rim, made to sit on the coloured buttons; things (key, chest, coin, boosters...) are drawn in
// colour in the same glossy look as the board.
#include "tools/art/Fonts.h"
#include "tools/art/SpriteCatalog.h"
#include "tools/art/Style.h"

#include <cmath>

namespace Vesk::Quillo::Art {

namespace {

// The centre of the 128 pixel square, used as the pivot for turns and the middle of round shapes.
constexpr Vector2 C{64, 64};

// Wraps a painter that needs no fonts and puts "Icon" before the name, so "Key" is registered as
// "IconKey". The painter is captured by copy because the spec outlives this call. Painters that
// need text are registered as full specs instead.
SpriteSpec Icon(std::string name, std::function<void(Canvas&)> paint) {
    return {"Icon" + std::move(name), "Icons", 128, 128, {}, [paint](Canvas& c, Fonts&) { paint(c); }};
}

// The shape is built when the sprite is painted, not when it is registered. Each glyph passes the
// same 16 and 112, whatever its own height.
SpriteSpec Glyph(std::string name, std::function<Shape()> shape) {
    return Icon(std::move(name), [shape](Canvas& c) { DrawGlyph(c, shape(), 16, 112); });
}

// A white glyph from text (the question mark), in the same rim and shadow as the drawn ones.
void DrawTextGlyph(Canvas& c, Fonts& fonts, const std::string& text) {
    Canvas glyphs = fonts.Text(text, 96);
    // The height is always brought to 84 and the width follows: glyphs of 50 by 70 get scale 1.2
    // and become 60 by 84, placed at (34, 22).
    float scale = 84.f / glyphs.Height();
    float w = glyphs.Width() * scale, h = glyphs.Height() * scale;
    Canvas sized(128, 128);
    sized.DrawScaled(glyphs, (128 - w) / 2, (128 - h) / 2, w, h);
    // Three layers made from one picture, back to front: a blurred shadow moved 4 down, a navy
    // copy grown by 4 that shows as the rim, and the white glyph. Drawing them in another order
    // would hide the glyph or its rim.
    Canvas shadow = sized.Dilated(5).Silhouette(Color{0.04f, 0.07f, 0.16f, 0.35f});
    shadow.BoxBlur(2, 2);
    c.Draw(shadow, 0, 4);
    c.Draw(sized.Dilated(4).Silhouette(Palette::Navy.WithAlpha(0.75f)), 0, 0);
    c.Draw(sized.Silhouette(Palette::White), 0, 0);
}

// One tooth at the top is turned in eight steps of 45 degrees. It reaches down to y 40 while the
// disc starts at y 28, so the two overlap and join without a seam. The loop starts from a default
// Shape and relies on it adding nothing to the union.
Shape Gear() {
    Shape teeth;
    for (int i = 0; i < 8; ++i)
        teeth = teeth | RoundedBox(54, 12, 74, 40, 5).Rotated(i * 45.f, C);
    return (Circle(C, 36) | teeth) - Circle(C, 15);
}

// Degrees give the direction it points: 0 is right and, with y growing downwards, -90 is up. The
// base lies size behind the tip and reaches 0.75 size to either side, so tip (110, 64) with size
// 40 has its base at x 70 from y 34 to 94. Offset then grows the outline, which carries the drawn
// point a little past tip.
Shape Arrowhead(Vector2 tip, float degrees, float size) {
    Vector2 back = PointOnCircle(tip, size, degrees + 180);
    Vector2 l = PointOnCircle(back, size * 0.75f, degrees + 90),
            r = PointOnCircle(back, size * 0.75f, degrees - 90);
    return Polygon({tip, l, r}).Offset(3);
}

Shape Restart() {
    // A ring with a gap at the top right and an arrowhead on one end, pointing onwards.
    float start = -50;
    // The ring runs from -50 to 230 degrees, which is 280 degrees of line and an 80 degree gap.
    // Turning the start angle back by 90 gives the direction along the ring into that gap. The tip
    // goes 14 pixels that way, and since the arrowhead is 30 long its base falls 16 behind the
    // ring's end and covers it.
    Vector2 end = PointOnCircle(C, 34, start);
    Vector2 onwards = PointOnCircle({0, 0}, 1, start - 90);
    return Arc(C, 34, start, 230, 15) | Arrowhead(end + onwards * 14, start - 90, 30);
}

// The box and the cone overlap between x 36 and 42 so that they read as one body.
Shape Speaker() {
    return RoundedBox(18, 48, 42, 80, 5) | Polygon({{36, 50}, {66, 24}, {66, 104}, {36, 78}}).Offset(3);
}

// Both arcs open to the right, 50 degrees either side of level. The inner one starts at about x 78
// (64 + 22 * cos 50), clear of the cone, which ends near x 69.
Shape Waves() {
    return Arc({64, 64}, 22, -50, 50, 8) | Arc({64, 64}, 40, -50, 50, 8);
}

// half is measured along each axis, not along the stroke: centre 64 and half 30 run from (34, 34)
// to (94, 94).
Shape Cross(Vector2 centre, float half, float width) {
    return Capsule({centre.x - half, centre.y - half}, {centre.x + half, centre.y + half}, width) |
           Capsule({centre.x + half, centre.y - half}, {centre.x - half, centre.y + half}, width);
}

Shape Notes() {
    // The stems end at the height of the centres of the note heads, and the slanted beam covers
    // both stem tops, so the union has no gaps.
    return Circle({40, 92}, 15) | Circle({90, 80}, 15) | RoundedBox(44, 28, 55, 92, 3) |
           RoundedBox(94, 16, 105, 80, 3) | Polygon({{44, 28}, {105, 14}, {105, 34}, {44, 48}});
}

// The "off" glyphs use this twice: grown by 6 to cut a channel through the picture, then at its
// own size inside that channel. Without the cut the white stroke would merge with the white glyph.
Shape Slash() {
    return Capsule({22, 22}, {106, 106}, 8);
}

Shape Phone() {
    Shape body = RoundedBox(42, 18, 86, 110, 12) - RoundedBox(50, 30, 78, 92, 4);
    Shape shake;
    // Mirrors one zigzag to both sides: it swings between x 30 and 20 on the left and between x 98
    // and 108 on the right.
    for (float side : {-1.f, 1.f}) {
        float x = 64 + side * 34, out = 64 + side * 44;
        shake = shake | Capsule({x, 38}, {out, 50}, 4) | Capsule({out, 50}, {x, 64}, 4) |
                Capsule({x, 64}, {out, 78}, 4) | Capsule({out, 78}, {x, 90}, 4);
    }
    return body | shake | Circle({64, 101}, 4);
}

void DrawCoin(Canvas& c) {
    Shape coin = Circle(C, 48);
    DrawGlossy(c, coin, {.Base = Palette::Gold, .Rim = 3.5f, .RimDarken = 0.5f, .Gloss = 0.35f}, 16, 112);
    c.Fill(Circle(C, 36).Outline(3), Solid(Darker(Palette::Gold, 0.3f)));
    Shape star = Polygon(StarPoints({64, 66}, 5, 24, 11)).Offset(1.5f);
    // A dark copy 2 pixels lower goes under the light star, which makes it look raised. The order
    // matters, as the dark one would otherwise cover it.
    c.Fill(star.Translated({0, 2}), Solid(Darker(Palette::Gold, 0.35f)));
    c.Fill(star, Solid(Lighter(Palette::Gold, 0.45f)));
}

void DrawKey(Canvas& c) {
    // Painted on a canvas of its own, without a shadow, because a shadow baked in here would turn
    // along with the key and fall the wrong way.
    Canvas flat(128, 128);
    Shape key = (Circle({34, 64}, 24) - Circle({34, 64}, 10)) | RoundedBox(54, 56, 114, 72, 4) |
                RoundedBox(88, 70, 98, 90, 2) | RoundedBox(102, 70, 112, 84, 2);
    DrawGlossy(flat, key,
               {.Base = Palette::Gold, .Rim = 3.5f, .RimDarken = 0.5f, .Gloss = 0.4f, .ShadowAlpha = 0}, 40,
               90);
    // Drawn level, then turned as a picture so its gradient turns with it.
    DrawShadow(c, key.Offset(1.75f).Rotated(-40, C), 0.25f, 3, 6);
    // The shadow shape above was turned by the same -40 degrees about the same centre, so the two
    // line up. Change both angles together.
    c.Draw(flat.Rotated(-40), 0, 0);
}

void DrawLock(Canvas& c) {
    // The arc is the upper half of a ring ending at x 40 and 88 (64 less and plus 24), and two
    // short legs carry those ends down to y 64. The body, painted afterwards from y 58, hides
    // where they stop.
    Shape shackle =
        Arc({64, 56}, 24, 180, 360, 12) | Capsule({40, 56}, {40, 64}, 6) | Capsule({88, 56}, {88, 64}, 6);
    DrawGlossy(c, shackle, {.Base = Hex("#C9D1DC"), .Rim = 3, .RimDarken = 0.55f}, 26, 66);
    Shape body = RoundedBox(26, 58, 102, 114, 14);
    DrawGlossy(c, body, {.Base = Palette::Gold, .Rim = 3.5f, .RimDarken = 0.5f}, 58, 114);
    c.Fill(Circle({64, 80}, 8) | Polygon({{58, 84}, {70, 84}, {67, 100}, {61, 100}}), Solid(Hex("#6B4A0C")));
}

// The lid and contents differ between the two states, while the base, bands and lock plate are
// shared. The base is painted after the lid so that its top edge covers the lower part of whatever
// stands behind it.
void DrawChest(Canvas& c, bool open) {
    Color wood = Hex("#C07A3A");
    Shape base = RoundedBox(16, 60, 112, 112, 10);
    if (open) {
        Shape lid = Polygon({{20, 48}, {108, 48}, {100, 14}, {28, 14}}).Offset(3);
        DrawGlossy(c, lid, {.Base = Darker(wood, 0.15f), .Rim = 3.5f}, 12, 50);
        // The gold heap is centred on the base's top edge at y 60, so the base painted later hides
        // its lower half and the treasure seems to lie inside.
        c.Fill(
            Ellipse({64, 60}, {42, 14}),
            RadialGradient({64, 56}, 44, {{0, Hex("#FFF6B0")}, {0.6f, Hex("#FFD23A")}, {1, Hex("#E09A12")}}));
        for (Vector2 p : {Vector2{46, 54}, Vector2{64, 50}, Vector2{82, 55}})
            c.Fill(Circle(p, 7).Outline(2), Solid(Hex("#B07A0C")));
    } else {
        Shape lid = RoundedBox(16, 24, 112, 64, 24, 24, 4, 4);
        DrawGlossy(c, lid, {.Base = wood, .Rim = 3.5f}, 24, 64);
        // Intersecting with the lid trims the straight bands to its rounded top corners; they
        // would stick out otherwise. The bands on the base are cut in the same way.
        c.Fill((RoundedBox(28, 24, 38, 64, 0) | RoundedBox(90, 24, 100, 64, 0)) & lid, Solid(Palette::Gold));
    }
    DrawGlossy(c, base, {.Base = Darker(wood, 0.08f), .Rim = 3.5f, .Gloss = 0.25f}, 60, 112);
    c.Fill((RoundedBox(28, 60, 38, 112, 0) | RoundedBox(90, 60, 100, 112, 0)) & base, Solid(Palette::Gold));
    c.Fill(Capsule({16, 61}, {112, 61}, 2.5f), Solid(Darker(wood, 0.5f)));
    // Spans y 52 to 76, across the seam at y 61, and so has to come after the lid, the base and
    // the seam line.
    Shape plate = RoundedBox(54, 52, 74, 76, 5);
    DrawGlossy(c, plate, {.Base = Palette::Gold, .Rim = 2.5f, .ShadowAlpha = 0.2f}, 52, 76);
    c.Fill(Circle({64, 62}, 3.5f) | RoundedBox(62.5f, 62, 65.5f, 70, 1), Solid(Hex("#6B4A0C")));
}

void DrawCrown(Canvas& c) {
    Shape crown = Polygon({{18, 96}, {14, 40}, {40, 64}, {64, 28}, {88, 64}, {114, 40}, {110, 96}}).Offset(3);
    DrawGlossy(c, crown, {.Base = Palette::Gold, .Rim = 3.5f, .RimDarken = 0.5f}, 26, 100);
    Shape band = RoundedBox(18, 88, 110, 108, 6);
    DrawGlossy(c, band, {.Base = Darker(Palette::Gold, 0.1f), .Rim = 3, .RimDarken = 0.5f, .ShadowAlpha = 0},
               88, 108);
    // The jewels sit on the middle line of the band (y 98) and must follow it. Each passes its own
    // top and bottom to DrawGlossy, so the shading fits the small circle and not the whole crown.
    for (auto [p, col] : {std::pair{Vector2{64, 98}, Palette::Red}, std::pair{Vector2{38, 98}, Palette::Blue},
                          std::pair{Vector2{90, 98}, Palette::Green}})
        DrawGlossy(c, Circle(p, 6), {.Base = col, .Rim = 1.5f, .ShadowAlpha = 0}, p.y - 6, p.y + 6);
    // These centres repeat the three upper points of the crown polygon; move them together.
    for (Vector2 p : {Vector2{14, 40}, Vector2{64, 28}, Vector2{114, 40}})
        DrawGlossy(c, Circle(p, 7), {.Base = Palette::Gold, .Rim = 2.5f}, p.y - 7, p.y + 7);
}

void DrawGift(Canvas& c) {
    // Painted first so that the lid, from y 38 down, covers the lower part of the loops.
    Shape bow = Ellipse({48, 30}, {17, 11}).Rotated(20, {48, 30}) |
                Ellipse({80, 30}, {17, 11}).Rotated(-20, {80, 30});
    DrawGlossy(c, bow, {.Base = Palette::Gold, .Rim = 3}, 18, 42);
    Shape box = RoundedBox(20, 58, 108, 112, 8), lid = RoundedBox(14, 38, 114, 62, 8);
    DrawGlossy(c, box, {.Base = Palette::Red, .Rim = 3.5f}, 58, 112);
    DrawGlossy(c, lid, {.Base = Lighter(Palette::Red, 0.1f), .Rim = 3.5f}, 38, 62);
    // Clipping to box and lid together gives one ribbon whose gradient runs unbroken from y 38 to
    // 112 across the step between them.
    c.Fill((RoundedBox(56, 38, 72, 112, 0)) & (box | lid),
           LinearGradient({0, 38}, {0, 112}, Lighter(Palette::Gold, 0.3f), Palette::Gold));
    c.Fill(Circle({64, 38}, 8), Solid(Darker(Palette::Gold, 0.1f)));
}

// A reward's new picture set: a framed picture of hills under a sun, with a second one behind it.
void DrawPictureSet(Canvas& c) {
    Shape back = RoundedBox(36, 14, 116, 80, 10).Rotated(12, C);
    DrawGlossy(c, back, {.Base = Palette::Purple, .Rim = 3.5f, .Gloss = 0.3f}, 10, 92);
    Shape frame = RoundedBox(12, 40, 100, 114, 10);
    DrawGlossy(c, frame, {.Base = Palette::Gold, .Rim = 3.5f, .RimDarken = 0.5f, .Gloss = 0.3f}, 40, 114);
    Shape picture = RoundedBox(22, 50, 90, 104, 4);
    c.Fill(picture, LinearGradient({0, 50}, {0, 104}, Hex("#7FD3FF"), Hex("#CDEEFF")));
    c.Fill(Circle({74, 64}, 8) & picture, Solid(Hex("#FFE066")));
    // The polygon is deliberately larger than the picture, down to y 108 against 104, and the
    // intersection cuts it to the frame's opening.
    Shape hills = Polygon({{18, 108}, {44, 72}, {62, 94}, {74, 82}, {96, 108}}) & picture;
    c.Fill(hills, LinearGradient({0, 72}, {0, 104}, Palette::Green, Darker(Palette::Green, 0.25f)));
}

void DrawHeart(Canvas& c) {
    Shape heart = Circle({44, 50}, 26) | Circle({84, 50}, 26);
    // The smooth union blends the two lobes into the point over 8 pixels, where a plain union
    // would leave a visible crease at the sides.
    heart = heart.SmoothUnion(Polygon({{20, 60}, {108, 60}, {64, 110}}).Offset(2), 8);
    DrawGlossy(c, heart, {.Base = Palette::Red, .Rim = 3.5f, .Gloss = 0.45f}, 24, 112);
}

void DrawShuffle(Canvas& c) {
    // Two crossing paths of three strokes each. The last strokes end at x 92 and the arrowheads
    // have their base at 114 - 24 = 90, so they overlap.
    Shape arrows = Capsule({18, 40}, {34, 40}, 8) | Capsule({34, 40}, {82, 88}, 8) |
                   Capsule({82, 88}, {92, 88}, 8) | Capsule({18, 88}, {34, 88}, 8) |
                   Capsule({34, 88}, {82, 40}, 8) | Capsule({82, 40}, {92, 40}, 8) |
                   Arrowhead({114, 40}, 0, 24) | Arrowhead({114, 88}, 0, 24);
    DrawGlossy(c, arrows, {.Base = Palette::Blue, .Rim = 3.5f, .Gloss = 0.35f}, 22, 106);
}

void DrawHammer(Canvas& c) {
    // Handle, head and highlight are laid out upright and turned by the same angle about the same
    // point, which keeps them aligned. The head comes second and covers the top of the handle.
    Shape handle = RoundedBox(56, 44, 72, 120, 7).Rotated(-35, {64, 64});
    DrawGlossy(c, handle, {.Base = Palette::Brown, .Rim = 3, .Gloss = 0.25f}, 40, 120);
    Shape head = RoundedBox(24, 18, 104, 50, 8).Rotated(-35, {64, 64});
    DrawGlossy(c, head, {.Base = Hex("#8F9CAD"), .Rim = 3.5f, .RimDarken = 0.55f, .Gloss = 0.45f}, 8, 86);
    c.Fill(RoundedBox(24, 18, 36, 50, 8, 0, 0, 8).Rotated(-35, {64, 64}), Solid(Color{1, 1, 1, 0.25f}));
}

void DrawBolt(Canvas& c) {
    Shape bolt =
        Polygon({{74, 10}, {30, 72}, {60, 72}, {48, 118}, {98, 52}, {68, 52}, {84, 10}}).Offset(2.5f);
    DrawGlossy(c, bolt, {.Base = Hex("#FFD23A"), .Rim = 3.5f, .RimDarken = 0.5f, .Gloss = 0.4f}, 10, 118);
}

void DrawWand(Canvas& c) {
    Shape stick = Capsule({28, 104}, {80, 52}, 7);
    DrawGlossy(c, stick, {.Base = Hex("#3A2E5A"), .Rim = 2.5f, .Gloss = 0.3f}, 50, 110);
    // Repeats the first stretch of the stick with the same width, so the white end fits over it
    // exactly.
    c.Fill(Capsule({28, 104}, {38, 94}, 7), Solid(Palette::White));
    // The star's centre lies just beyond the stick's end at (80, 52), so the star covers that end.
    Shape star = Polygon(StarPoints({88, 42}, 5, 28, 13, 15)).Offset(2);
    DrawGlossy(c, star, {.Base = Palette::Gold, .Rim = 3, .RimDarken = 0.5f, .Gloss = 0.4f}, 14, 70);
    c.Fill(Polygon(StarPoints({44, 30}, 4, 10, 2.5f)) | Polygon(StarPoints({108, 92}, 4, 8, 2)),
           Solid(Hex("#FFF1A0")));
    // The same two sparkles again as outlines; their points must stay equal to those filled above.
    c.Fill(Polygon(StarPoints({44, 30}, 4, 10, 2.5f)).Outline(1.5f) |
               Polygon(StarPoints({108, 92}, 4, 8, 2)).Outline(1.5f),
           Solid(Darker(Palette::Gold, 0.4f)));
}

void DrawRemoveTop(Canvas& c) {
    const Color colours[] = {Palette::Orange, Palette::Blue, Palette::Green};
    // Fills rows 1 and 2, leaving row 0 to the empty outlines below. Tiles are 29 wide at steps of
    // 33, so 4 pixels separate them. Adding the row to the colour index shifts the order: row 1 is
    // blue, green, orange and row 2 is green, orange, blue, so no colour stands above itself.
    for (int row = 2; row >= 1; --row)
        for (int col = 0; col < 3; ++col) {
            float x = 16 + col * 33.f, y = 58 + (row - 1) * 30.f;
            Shape tile = RoundedBox(x, y, x + 29, y + 26, 7);
            DrawGlossy(c, tile, {.Base = colours[(row + col) % 3], .Rim = 2.5f, .ShadowAlpha = 0.2f}, y,
                       y + 26);
        }
    for (int col = 0; col < 3; ++col) {
        float x = 16 + col * 33.f;
        c.Fill(RoundedBox(x, 26, x + 29, 52, 7).Outline(3), Solid(Color{1, 1, 1, 0.85f}));
    }
    // The shaft ends at y 22 and the arrowhead's base is at 4 + 22 = 26, so they overlap. It is
    // painted last to stand in front of the middle outline.
    Shape arrow = Capsule({64, 48}, {64, 22}, 7) | Arrowhead({64, 4}, -90, 22);
    DrawGlossy(c, arrow, {.Base = Palette::Red, .Rim = 3, .ShadowAlpha = 0.25f}, 4, 52);
}

void DrawNoAds(Canvas& c, Fonts& fonts) {
    Canvas text = fonts.Text("AD", 96);
    // Scales the letters to a height of 40; the width follows from the font.
    float scale = 40.f / text.Height();
    float w = text.Width() * scale, h = text.Height() * scale;
    Shape disc = Circle(C, 48);
    DrawGlossy(c, disc, {.Base = Palette::White, .Rim = 3, .RimDarken = 0.6f, .Gloss = 0.2f}, 16, 112);
    Canvas sized(128, 128);
    sized.DrawScaled(text, (128 - w) / 2, (128 - h) / 2, w, h);
    c.Draw(sized.Silhouette(Palette::Ink), 0, 0);
    // The bar ends about 42 pixels from the centre (30 * 1.41), which is the ring's radius, so
    // both ends meet the ring. It goes over the letters to cross them out.
    c.Fill(Circle(C, 42).Outline(10) | Capsule({34, 34}, {94, 94}, 5), Solid(Palette::Red));
}

Shape Images() {
    Shape frame = RoundedBox(16, 24, 112, 104, 12) - RoundedBox(28, 36, 100, 92, 4);
    // Cut with the same box that was taken out of the frame, so the hills stay inside the opening.
    // The two boxes must stay equal.
    Shape hills =
        Polygon({{30, 90}, {56, 56}, {72, 76}, {84, 64}, {98, 90}}) & RoundedBox(28, 36, 100, 92, 4);
    return frame | hills | Circle({84, 50}, 8);
}

Shape Cart() {
    Shape basket = Polygon({{30, 38}, {112, 38}, {102, 78}, {40, 78}}).Offset(3);
    // One bent line makes the handle, the back of the cart and the rail above the wheels.
    Shape handle =
        Capsule({12, 24}, {26, 24}, 6) | Capsule({26, 24}, {42, 84}, 6) | Capsule({42, 84}, {100, 84}, 6);
    return basket | handle | Circle({50, 104}, 9) | Circle({94, 104}, 9);
}

Shape Video() {
    // The lens starts at x 80, inside the body that ends at 86, so the two join.
    return RoundedBox(14, 34, 86, 96, 14) | Polygon({{80, 58}, {114, 38}, {114, 92}, {80, 72}}).Offset(3);
}

} // namespace

// Appends to the list and leaves what is already there. Nothing is painted here; each entry just
// holds the function that will paint it.
void AddIconSprites(std::vector<SpriteSpec>& sprites) {
    sprites.push_back(Glyph("Settings", Gear));
    sprites.push_back(
        Glyph("Pause", [] { return RoundedBox(32, 24, 54, 104, 8) | RoundedBox(74, 24, 96, 104, 8); }));
    sprites.push_back(Glyph("Play", [] {
        return Polygon({{40, 24}, {104, 64}, {40, 104}}).Offset(-6).Offset(9);
    }));
    sprites.push_back(Glyph("Close", [] { return Cross(C, 30, 12); }));
    sprites.push_back(Glyph("Restart", Restart));
    // The door is cut after roof and walls are joined, and its box runs to y 120, past the wall's
    // end at 112, so the opening has no sill.
    sprites.push_back(Glyph("Home", [] {
        return (Polygon({{64, 14}, {116, 60}, {12, 60}}).Offset(3) | RoundedBox(26, 52, 102, 112, 8)) -
               RoundedBox(54, 78, 74, 120, 5);
    }));
    sprites.push_back(Glyph("Menu", [] {
        return RoundedBox(22, 26, 106, 42, 8) | RoundedBox(22, 56, 106, 72, 8) |
               RoundedBox(22, 86, 106, 102, 8);
    }));
    sprites.push_back(Glyph("SoundOn", [] { return Speaker() | Waves(); }));
    // The cross takes the place of the waves, to the right of the cone, so no channel has to be
    // cut as in the struck-out glyphs.
    sprites.push_back(Glyph("SoundOff", [] { return Speaker() | Cross({94, 64}, 14, 6); }));
    sprites.push_back(Glyph("MusicOn", Notes));
    sprites.push_back(Glyph("MusicOff", [] { return (Notes() - Slash().Offset(6)) | Slash(); }));
    sprites.push_back(Glyph("Vibration", Phone));
    sprites.push_back(Glyph("VibrationOff", [] { return (Phone() - Slash().Offset(6)) | Slash(); }));
    sprites.push_back(Glyph("Check", [] {
        return Capsule({28, 66}, {54, 92}, 12) | Capsule({54, 92}, {102, 38}, 12);
    }));
    sprites.push_back(Glyph("Plus", [] {
        return Capsule({64, 24}, {64, 104}, 13) | Capsule({24, 64}, {104, 64}, 13);
    }));
    sprites.push_back(Glyph("ArrowRight", [] {
        return Capsule({20, 64}, {80, 64}, 12) | Arrowhead({110, 64}, 0, 40);
    }));
    // The mirror image of the right arrow: each x is 128 less the other one's, such as 110
    // becoming 18.
    sprites.push_back(Glyph("ArrowLeft", [] {
        return Capsule({48, 64}, {108, 64}, 12) | Arrowhead({18, 64}, 180, 40);
    }));
    // Written out in full because the painter needs the fonts, which Icon does not pass on; the
    // "Icon" prefix must therefore be typed by hand.
    sprites.push_back(
        {"IconQuestion", "Icons", 128, 128, {}, [](Canvas& c, Fonts& f) { DrawTextGlyph(c, f, "?"); }});
    sprites.push_back(Glyph("Images", Images));
    sprites.push_back(Glyph("Shop", Cart));
    sprites.push_back(Glyph("Video", Video));
    sprites.push_back({"IconNoAds", "Icons", 128, 128, {}, DrawNoAds});
    sprites.push_back(Icon("Star", [](Canvas& c) {
        Shape star = Polygon(StarPoints({64, 68}, 5, 54, 25)).Offset(-3).Offset(5);
        DrawGlossy(c, star, {.Base = Palette::Gold, .Rim = 3.5f, .RimDarken = 0.5f, .Gloss = 0.45f}, 10, 120);
    }));
    sprites.push_back(Icon("Coin", DrawCoin));
    sprites.push_back(Icon("Key", DrawKey));
    sprites.push_back(Icon("Lock", DrawLock));
    sprites.push_back(Icon("Chest", [](Canvas& c) { DrawChest(c, false); }));
    sprites.push_back(Icon("ChestOpen", [](Canvas& c) { DrawChest(c, true); }));
    sprites.push_back(Icon("Crown", DrawCrown));
    sprites.push_back(Icon("Gift", DrawGift));
    sprites.push_back(Icon("Heart", DrawHeart));
    sprites.push_back(Icon("PictureSet", DrawPictureSet));
    // The five boosters, named as the booster kinds are.
    sprites.push_back(Icon("Shuffle", DrawShuffle));
    sprites.push_back(Icon("Hammer", DrawHammer));
    // Here and in the next entry the name tells the booster and not the picture, which is a bolt
    // and then a wand.
    sprites.push_back(Icon("RemoveSameItems", DrawBolt));
    sprites.push_back(Icon("ChangeImages", DrawWand));
    sprites.push_back(Icon("RemoveTopItems", DrawRemoveTop));
}

} // namespace Vesk::Quillo::Art
