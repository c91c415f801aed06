// The picture kinds drawn by code: lettered tiles, dashboard gauges, stars, candies and
// billiard balls. Each takes its colours and variant from its entry in the picture-set list.
#include "tools/art/Fonts.h"
#include "tools/art/PictureSets.h"
#include "tools/art/Style.h"

#include <cmath>
#include <stdexcept>

namespace Vesk::Quillo::Art {

using Json = nlohmann::ordered_json;

namespace {

// The painters' literal coordinates are laid out on a 128 by 128 picture with this as its middle.
// They line up only while PicturePixels agrees with that.
constexpr Vector2 Centre{64, 64};

// Required in each entry that reaches here: a missing key or a malformed colour throws instead of
// falling back to a default.
Color ColourOf(const Json& source) {
    return Hex(source.at("Colour").get<std::string>());
}

// White text with a rim in the tile's own deep colour, centred on a point.
void DrawLabel(Canvas& canvas, Fonts& fonts, const std::string& text, float height, float maxWidth,
               Vector2 centre, Color rim, Color fill = Palette::White) {
    // The text is rendered large once and then scaled to fit both limits without distortion.
    // Glyphs of 200 by 100 with height 50 and maxWidth 68 give min(0.5, 0.34), so the label
    // becomes 68 by 34.
    Canvas glyphs = fonts.Text(text, 96);
    float scale = std::min(height / glyphs.Height(), maxWidth / glyphs.Width());
    float w = glyphs.Width() * scale, h = glyphs.Height() * scale;
    // A picture-sized canvas leaves room around the glyphs for the rim to spread, and lets both
    // layers be drawn at 0, 0.
    Canvas sized(PicturePixels, PicturePixels);
    sized.DrawScaled(glyphs, centre.x - w / 2, centre.y - h / 2, w, h);
    // The rim is the same glyphs widened by 3 and must go down before the fill, which then covers
    // its middle. A rim colour with alpha 0 skips it.
    if (rim.a > 0) canvas.Draw(sized.Dilated(3).Silhouette(rim), 0, 0);
    canvas.Draw(sized.Silhouette(fill), 0, 0);
}

Shape TileShape(const std::string& shape) {
    if (shape == "Circle") return Circle(Centre, 50);
    if (shape == "Square") return RoundedBox(15, 15, 113, 113, 26);
    if (shape == "Hexagon") return Polygon(RegularPoints(Centre, 6, 54, 30)).Offset(-4).Offset(4);
    if (shape == "Shield") return Polygon({{20, 22}, {108, 22}, {104, 76}, {64, 112}, {24, 76}}).Offset(5);
    throw std::runtime_error("Unknown tile shape " + shape);
}

// Angles of a dial running from the lower left (135 degrees) clockwise to the lower right.
float DialAngle(float value) {
    // 0 gives 135, 0.5 gives 270 (straight up) and 1 gives 405, which is 45 degrees plus a full
    // turn. The result is left unwrapped so that an arc's end stays larger than its start. Values
    // outside 0 to 1 run into the gap at the bottom.
    return 135 + 270 * value;
}

// The dark inner face is 8 pixels smaller than the glossy disc, so a coloured bezel of that width
// stays visible. Its gradient is centred 8 pixels above the middle, which lights the face from the
// top.
void DrawDialFace(Canvas& c, Color colour, float radius = 50) {
    DrawGlossy(c, Circle(Centre, radius), {.Base = colour, .Rim = 3, .Gloss = 0.3f}, Centre.y - radius,
               Centre.y + radius);
    c.Fill(Circle(Centre, radius - 8),
           RadialGradient({64, 56}, radius, {{0, Hex("#34466B")}, {1, Hex("#141D33")}}));
}

// The needle runs from a tail 10 pixels behind the centre to its tip. The hub is filled last to
// hide the pivot, so anything that should lie beneath the needle must be drawn before this call.
void DrawNeedle(Canvas& c, float angle, float length, Color colour) {
    Vector2 tip = PointOnCircle(Centre, length, angle);
    Vector2 back = PointOnCircle(Centre, 10, angle + 180);
    Shape needle = Capsule(back, tip, 3.2f);
    DrawShadow(c, needle, 0.4f, 2, 2);
    c.Fill(needle, Solid(colour));
    c.Fill(Circle(Centre, 8), Solid(Hex("#E8ECF2")));
    c.Fill(Circle(Centre, 4), Solid(Darker(colour, 0.3f)));
}

void DrawSpeedometer(Canvas& c, Color colour, float value) {
    DrawDialFace(c, colour);
    // The faint track covers the whole sweep; the lit arc repeats its radius and width, so it
    // covers the track exactly up to the value.
    c.Fill(Arc(Centre, 34, DialAngle(0), DialAngle(1), 7), Solid(Color{1, 1, 1, 0.15f}));
    c.Fill(Arc(Centre, 34, DialAngle(0), DialAngle(value), 7), Solid(Lighter(colour, 0.15f)));
    // Nine ticks, 270 / 8 = 33.75 degrees apart. Both kinds start at radius 38: even ones run
    // inwards to 36, odd ones outwards to 40.
    for (int i = 0; i <= 8; ++i) {
        float a = DialAngle(i / 8.f);
        c.Fill(Capsule(PointOnCircle(Centre, 38, a), PointOnCircle(Centre, i % 2 ? 40 : 36, a), 1.4f),
               Solid(Palette::White));
    }
    DrawNeedle(c, DialAngle(value), 32, Hex("#FF5A4E"));
}

void DrawCompass(Canvas& c, Color colour, float value) {
    DrawDialFace(c, colour);
    for (int i = 0; i < 8; ++i) {
        // Subtracting 90 puts mark 0 at the top, since angle 0 points right. Even marks are the
        // four main directions and are longer and thicker.
        float a = i * 45.f - 90;
        float inner = i % 2 ? 36 : 31;
        c.Fill(Capsule(PointOnCircle(Centre, inner, a), PointOnCircle(Centre, 39, a), i % 2 ? 1.2f : 2.2f),
               Solid(Palette::White));
    }
    // Here the value is a share of a full clockwise turn from the top: 0.25 gives 0 degrees,
    // pointing right, and both 0 and 1 point up.
    float a = value * 360 - 90;
    Vector2 n = PointOnCircle(Centre, 30, a), s = PointOnCircle(Centre, 30, a + 180);
    // The halves share a base 14 pixels wide through the centre. South is north turned by half a
    // circle, hence the swapped l and r, which keeps both outlines winding the same way.
    Vector2 l = PointOnCircle(Centre, 7, a - 90), r = PointOnCircle(Centre, 7, a + 90);
    Shape north = Polygon({n, r, l}), south = Polygon({s, l, r});
    DrawShadow(c, north | south, 0.4f, 2, 2);
    c.Fill(north, Solid(Lighter(colour, 0.1f)));
    c.Fill(south, Solid(Hex("#E8ECF2")));
    c.Fill(Circle(Centre, 4.5f), Solid(Hex("#2A3550")));
}

void DrawRing(Canvas& c, Color colour, float value) {
    Shape face = Circle(Centre, 50);
    DrawGlossy(c, face, {.Base = Hex("#263557"), .Rim = 3, .Gloss = 0.2f}, 14, 114);
    c.Fill(Arc(Centre, 33, 0, 360, 14), Solid(Color{1, 1, 1, 0.12f}));
    // Starts at the top and runs clockwise over the faint full track: 0.6 sweeps 216 degrees, from
    // -90 to 126.
    c.Fill(Arc(Centre, 33, -90, -90 + 360 * value, 14),
           LinearGradient({0, 20}, {0, 108}, Lighter(colour, 0.25f), colour));
    c.Fill(Circle(Centre, 13), Solid(Lighter(colour, 0.2f)));
    c.Fill(Circle(Centre, 6), Solid(Palette::White));
}

void DrawPie(Canvas& c, Color colour, float value) {
    Shape disc = Circle(Centre, 48);
    // Gloss is off here because the slice is drawn over the disc and would cover it; the highlight
    // is added by hand at the end, across disc and slice alike.
    DrawGlossy(c, disc, {.Base = Lighter(colour, 0.6f), .Rim = 3, .RimDarken = 0.55f, .Gloss = 0}, 16, 112);
    Shape slice = Sector(Centre, 48, -90, -90 + 360 * value);
    c.Fill(slice, LinearGradient({0, 16}, {0, 112}, Lighter(colour, 0.15f), Darker(colour, 0.1f)));
    // White edges mark where the slice starts and ends. At value 0 or 1 both fall on the same line
    // at the top.
    c.Fill(Capsule(Centre, PointOnCircle(Centre, 47, -90), 1.5f) |
               Capsule(Centre, PointOnCircle(Centre, 47, -90 + 360 * value), 1.5f),
           Solid(Palette::White));
    // The gradient reaches alpha 0 at y 50, exactly where Above(50) cuts the shape, so the
    // highlight ends without a visible edge.
    c.Fill(disc.Offset(-4) & Above(50),
           LinearGradient({0, 16}, {0, 50}, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0}));
}

// Shared backdrop for the bars, meter, signal and line chart. The frame is 8 pixels wide on each
// side, which leaves x 20 to 108 and y 26 to 102 for what callers draw on it.
void DrawPanel(Canvas& c, Color colour) {
    Shape panel = RoundedBox(12, 18, 116, 110, 20);
    DrawGlossy(c, panel, {.Base = colour, .Rim = 3, .Gloss = 0.3f}, 18, 110);
    c.Fill(RoundedBox(20, 26, 108, 102, 13),
           LinearGradient({0, 26}, {0, 102}, Hex("#34466B"), Hex("#141D33")));
}

void DrawBars(Canvas& c, Color colour, float value) {
    DrawPanel(c, colour);
    float heights[] = {0.45f, 0.7f, 0.35f, 0.9f};
    for (int i = 0; i < 4; ++i) {
        // The value scales a fixed skyline instead of setting one bar. At 0.6 the factor is 0.96,
        // so the last bar is 62 * 0.864 = 53.6 pixels tall. At 1 the factor is 1.2 and that bar
        // would pass full height, so the clamp holds it at 62, inside the panel.
        float h = 62 * std::clamp(heights[i] * (0.6f + value * 0.6f), 0.15f, 1.f);
        float x = 30 + i * 18.5f;
        c.Fill(RoundedBox(x, 94 - h, x + 12, 94, 3),
               LinearGradient({0, 94 - h}, {0, 94}, Lighter(colour, 0.3f), colour));
    }
    c.Fill(Capsule({26, 95}, {102, 95}, 1.2f), Solid(Color{1, 1, 1, 0.7f}));
}

void DrawMeter(Canvas& c, Color colour, float value) {
    DrawPanel(c, colour);
    // Rounds to the nearest segment, halves upwards: 0.6 lights 3 and 0.5 also lights 3, from 2.5.
    // Below 0.1 none is lit, unlike the signal and battery, which keep at least one.
    int lit = static_cast<int>(std::round(value * 5));
    for (int i = 0; i < 5; ++i) {
        float x = 27 + i * 15.5f;
        Shape segment = RoundedBox(x, 40, x + 11, 88, 3);
        c.Fill(segment, i < lit ? Paint(LinearGradient({0, 40}, {0, 88}, Lighter(colour, 0.35f), colour))
                                : Solid(Color{1, 1, 1, 0.12f}));
    }
}

void DrawSignal(Canvas& c, Color colour, float value) {
    DrawPanel(c, colour);
    int lit = std::max(1, static_cast<int>(std::round(value * 4)));
    for (int i = 0; i < 4; ++i) {
        // Each bar's top is 12.5 pixels above the one before, from 71.5 up to 34, while all stand
        // on y 92.
        float x = 30 + i * 18, top = 84 - (i + 1) * 12.5f;
        Shape bar = RoundedBox(x, top, x + 12, 92, 3);
        c.Fill(bar, i < lit ? Paint(LinearGradient({0, top}, {0, 92}, Lighter(colour, 0.35f), colour))
                            : Solid(Color{1, 1, 1, 0.14f}));
    }
}

void DrawBattery(Canvas& c, Color colour, float value) {
    Shape body = RoundedBox(34, 22, 94, 116, 14);
    // The cap reaches down to y 26 and the body starts at y 22. Drawing the cap first lets the
    // body cover the overlap, so they look joined.
    Shape cap = RoundedBox(52, 12, 76, 26, 5);
    DrawGlossy(c, cap, {.Base = Hex("#8C98AB"), .Rim = 3}, 12, 26);
    DrawGlossy(c, body, {.Base = Hex("#E3E8F0"), .Rim = 3, .RimDarken = 0.6f, .Gloss = 0.2f}, 22, 116);
    c.Fill(RoundedBox(41, 29, 87, 109, 8), Solid(Hex("#1E2A44")));
    int lit = std::max(1, static_cast<int>(std::round(value * 4)));
    for (int i = 0; i < 4; ++i) {
        // Cells fill from the bottom up: their lower edges are at 104, 85, 66 and 47, and each is
        // 15 tall, which leaves gaps of 4. Unlit cells are not drawn, so the dark interior shows.
        float bottom = 104 - i * 19.f;
        Shape cell = RoundedBox(46, bottom - 15, 82, bottom, 4);
        if (i < lit) c.Fill(cell, LinearGradient({46, 0}, {82, 0}, Lighter(colour, 0.35f), colour));
    }
}

void DrawThermometer(Canvas& c, Color colour, float value) {
    Shape tube = RoundedBox(50, 10, 78, 96, 14) | Circle({64, 96}, 22);
    DrawGlossy(c, tube, {.Base = Hex("#E3E8F0"), .Rim = 3, .RimDarken = 0.6f, .Gloss = 0.25f}, 10, 118);
    // The column's top moves from y 84 at 0 to y 18 at 1; 0.6 gives 44.4. At 0 it is hidden within
    // the bulb, which is 18 pixels wide at that height against the column's 12, so only the bulb
    // shows.
    float top = 84 - 66 * value;
    Shape mercury = RoundedBox(58, top, 70, 100, 6) | Circle({64, 96}, 15);
    c.Fill(mercury, LinearGradient({50, 0}, {78, 0}, Lighter(colour, 0.35f), Darker(colour, 0.1f)));
    c.Fill(Circle({59, 91}, 4.5f), Solid(Color{1, 1, 1, 0.6f}));
    for (int i = 0; i < 5; ++i) {
        float y = 24 + i * 14.f;
        c.Fill(Capsule({82, y}, {i % 2 ? 88.f : 92.f, y}, 1.6f), Solid(Hex("#4A5772")));
    }
}

void DrawLineChart(Canvas& c, Color colour, float value) {
    DrawPanel(c, colour);
    // Only the last two points follow the value, and since y grows downwards they rise with it: at
    // 0.6 they sit at 44 and 32.4. The first three are fixed.
    std::vector<Vector2> points = {
        {28, 86}, {46, 66}, {62, 76}, {80, 50 - value * 10}, {100, 36 - value * 6}};
    // Starts from a default shape and joins one capsule per pair of neighbours. The white dots are
    // filled afterwards so that they cover the joints.
    Shape line;
    for (size_t i = 1; i < points.size(); ++i)
        line = line | Capsule(points[i - 1], points[i], 2.6f);
    c.Fill(line, Solid(Lighter(colour, 0.25f)));
    for (auto p : points)
        c.Fill(Circle(p, 4.5f), Solid(Palette::White));
}

// Stars --------------------------------------------------------------------------------------

Shape StarShape(const std::string& style) {
    // With a point upwards, a five-point star reaches its full radius above the centre but only
    // about 0.81 of it below. Centred on y 68 with radius 52, it spans 16 to 110, close to the
    // middle of the picture.
    if (style == "Classic") return Polygon(StarPoints({64, 68}, 5, 52, 23)).Offset(-3).Offset(4);
    if (style == "Chubby") return Polygon(StarPoints({64, 68}, 5, 44, 25)).Offset(8);
    if (style == "Sparkle") {
        // A four-point sparkle with curved sides: a square minus four circles.
        Shape s = RoundedBox(12, 12, 116, 116, 0);
        // The square's sides are 104 long and the circles on each take 47 from both ends, so each
        // tip is left 10 pixels wide. A radius of 52 would shrink the tips to nothing.
        for (Vector2 corner : {Vector2{12, 12}, Vector2{116, 12}, Vector2{12, 116}, Vector2{116, 116}})
            s = s - Circle(corner, 47);
        return s.Offset(1);
    }
    if (style == "Hexagram") return Polygon(StarPoints(Centre, 6, 54, 31)).Offset(-2).Offset(3);
    if (style == "Burst") return Polygon(StarPoints(Centre, 8, 54, 33)).Offset(1);
    // Just the disc; DrawStarPicture adds the star on top of it.
    if (style == "Badge") return Circle(Centre, 50);
    throw std::runtime_error("Unknown star style " + style);
}

// Candies ------------------------------------------------------------------------------------

Shape Heart(Vector2 centre, float size) {
    // All proportions follow from r. Size 100 gives r 30 and lobes 28.5 to either side of the
    // centre; being 57 apart and 60 wide, they overlap slightly and form the notch. The tip lies
    // 55 below the centre.
    float r = size * 0.3f;
    Shape lobes = Circle({centre.x - r * 0.95f, centre.y - r * 0.55f}, r) |
                  Circle({centre.x + r * 0.95f, centre.y - r * 0.55f}, r);
    Shape point = Polygon({{centre.x - r * 1.85f, centre.y - r * 0.25f},
                           {centre.x + r * 1.85f, centre.y - r * 0.25f},
                           {centre.x, centre.y + size * 0.55f}});
    return lobes.SmoothUnion(point.Offset(-2).Offset(2), 6);
}

Paint Stripes(Color a, Color b, float period, float slope) {
    return [=](Vector2 p) {
        // std::fmod keeps the sign of its input, so a negative slope would give a negative t, and
        // that whole region would take colour a. Adding 1000 whole periods keeps the input
        // positive without moving the pattern: with slope -1 and period 22, the point {0, 100}
        // gives 21900, a remainder of 10 and t = 0.45.
        float t = std::fmod(p.x + p.y * slope + 1000 * period, period) / period;
        return t < 0.5f ? a : b;
    };
}

} // namespace

// Takes the whole picture entry, not a nested object as the other painters do, so Colour and Shape
// stand beside Text. Shape falls back to Square.
void DrawTextTile(Canvas& canvas, const Json& source, Fonts& fonts) {
    Color colour = ColourOf(source);
    Shape tile = TileShape(source.value("Shape", "Square"));
    DrawGlossy(canvas, tile, {.Base = colour, .Rim = 3.5f, .Gloss = 0.35f}, 12, 116);
    std::string text = source.at("Text").get<std::string>();
    // size() counts bytes, so the high bit of the first byte tells a single non-ASCII character
    // from several ASCII ones. "12" gets height 50, while "7" and a three-byte symbol get 60.
    // Longer text is then held to 68 pixels wide by DrawLabel.
    float height = text.size() > 1 && (text[0] & 0x80) == 0 ? 50 : 60;
    DrawLabel(canvas, fonts, text, height, 68, {64, 66}, Darker(colour, 0.45f));
}

void DrawGauge(Canvas& canvas, const Json& source) {
    std::string kind = source.at("Kind").get<std::string>();
    Color colour = ColourOf(source);
    // Optional, and passed on as it stands. The painters are laid out for 0 to 1, and most do not
    // clamp it.
    float value = source.value("Value", 0.6f);
    if (kind == "Speedometer")
        DrawSpeedometer(canvas, colour, value);
    else if (kind == "Compass")
        DrawCompass(canvas, colour, value);
    else if (kind == "Ring")
        DrawRing(canvas, colour, value);
    else if (kind == "Pie")
        DrawPie(canvas, colour, value);
    else if (kind == "Bars")
        DrawBars(canvas, colour, value);
    else if (kind == "Meter")
        DrawMeter(canvas, colour, value);
    else if (kind == "Signal")
        DrawSignal(canvas, colour, value);
    else if (kind == "Battery")
        DrawBattery(canvas, colour, value);
    else if (kind == "Thermometer")
        DrawThermometer(canvas, colour, value);
    else if (kind == "LineChart")
        DrawLineChart(canvas, colour, value);
    else
        throw std::runtime_error("Unknown gauge kind " + kind);
}

void DrawStarPicture(Canvas& canvas, const Json& source) {
    std::string style = source.at("Style").get<std::string>();
    Color colour = ColourOf(source);
    // An unknown style throws here, before anything is drawn, so the chain below needs no final
    // else. Classic matches none of its branches and stays a plain glossy star.
    Shape star = StarShape(style);
    DrawGlossy(canvas, star, {.Base = colour, .Rim = 3.5f, .Gloss = 0.4f}, 12, 118);
    if (style == "Badge") {
        Shape inner = Polygon(StarPoints({64, 67}, 5, 34, 15)).Offset(2);
        canvas.Fill(inner.Offset(2.5f), Solid(Darker(colour, 0.45f)));
        canvas.Fill(inner, LinearGradient({0, 30}, {0, 100}, Palette::White, Hex("#E3E9F2")));
    } else if (style == "Chubby") {
        for (float x : {52.f, 76.f}) {
            canvas.Fill(Ellipse({x, 66}, {4.5f, 6.5f}), Solid(Hex("#2A2140")));
            canvas.Fill(Circle({x + 1.5f, 63.5f}, 1.8f), Solid(Palette::White));
        }
        // Angles run clockwise from the right, so 25 to 155 is the lower part of the circle and
        // the arc reads as a smile.
        canvas.Fill(Arc({64, 74}, 8, 25, 155, 3.2f), Solid(Hex("#2A2140")));
        canvas.Fill(Circle({42, 80}, 5) | Circle({86, 80}, 5), Solid(Color{1, 0.5f, 0.6f, 0.45f}));
    } else if (style == "Sparkle") {
        // The small star sits in the top right corner that StarShape cuts away, so it stands
        // beside the large one.
        canvas.Fill(Polygon(StarPoints({94, 30}, 4, 11, 3)), Solid(Palette::White));
    } else if (style == "Hexagram") {
        canvas.Fill(Polygon(RegularPoints(Centre, 6, 22, 30)), Solid(Lighter(colour, 0.45f)));
    } else if (style == "Burst") {
        canvas.Fill(Circle(Centre, 20), Solid(Lighter(colour, 0.5f)));
        canvas.Fill(Circle(Centre, 9), Solid(Palette::White));
    }
}

void DrawCandy(Canvas& canvas, const Json& source) {
    std::string kind = source.at("Kind").get<std::string>();
    Color colour = ColourOf(source);
    Color light = Lighter(colour, 0.55f);
    if (kind == "Wrapped") {
        // The twisted ends reach in to x 37 or so, under the body, which spans 32 to 96 and is
        // drawn after them to hide the join.
        Shape ends = Polygon({{40, 64}, {12, 40}, {20, 64}, {12, 88}}).Offset(3) |
                     Polygon({{88, 64}, {116, 40}, {108, 64}, {116, 88}}).Offset(3);
        DrawGlossy(canvas, ends, {.Base = light, .Rim = 3, .RimDarken = 0.55f}, 38, 90);
        Shape body = Ellipse(Centre, {32, 26});
        DrawGlossy(canvas, body, {.Base = colour, .Rim = 3}, 38, 90);
        // The second stripe is fully transparent, so the body's own colour and gloss show between
        // the white bands. The 3 pixel inset keeps the bands off the rim.
        canvas.Fill(body.Offset(-3), Stripes(Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0}, 18, 0.6f));
        canvas.Fill(Ellipse({56, 52}, {12, 6}).Rotated(-20, {56, 52}), Solid(Color{1, 1, 1, 0.55f}));
    } else if (kind == "Lollipop") {
        Shape stick = RoundedBox(59, 70, 69, 120, 5);
        DrawGlossy(canvas, stick, {.Base = Hex("#F4F1EA"), .Rim = 2.5f, .RimDarken = 0.5f}, 70, 120);
        Vector2 c{64, 50};
        Shape disc = Circle(c, 40);
        DrawGlossy(canvas, disc, {.Base = colour, .Rim = 3}, 10, 90);
        // Rings of radius 10, 20 and 30 each sweep 270 degrees, and each starts 40 degrees after
        // the one inside it. The staggered gaps make them read as a swirl.
        for (int i = 0; i < 3; ++i)
            canvas.Fill(Arc(c, 10.f + i * 10, 200 + i * 40.f, 470 + i * 40.f, 5) & disc.Offset(-4),
                        Solid(Color{1, 1, 1, 0.75f}));
        canvas.Fill(disc.Offset(-4) & Above(36),
                    LinearGradient({0, 12}, {0, 36}, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0}));
    } else if (kind == "Gumball") {
        Shape ball = Circle({64, 66}, 46);
        DrawGlossy(canvas, ball, {.Base = colour, .Rim = 3, .Gloss = 0}, 20, 112);
        // One gradient gives both light and shade: white fades out 30 pixels from the upper left,
        // then the far side darkens. This is why the Gloss above is 0.
        canvas.Fill(ball,
                    RadialGradient(
                        {50, 50}, 60,
                        {{0, Color{1, 1, 1, 0.45f}}, {0.5f, Color{1, 1, 1, 0}}, {1, Color{0, 0, 0, 0.15f}}}));
        canvas.Fill(Ellipse({46, 44}, {14, 9}).Rotated(-35, {46, 44}), Solid(Color{1, 1, 1, 0.75f}));
        canvas.Fill(Circle({78, 86}, 4) | Circle({88, 70}, 3) | Circle({66, 96}, 3),
                    Solid(Color{1, 1, 1, 0.5f}));
    } else if (kind == "Heart") {
        Shape heart = Heart({64, 66}, 100);
        DrawGlossy(canvas, heart, {.Base = colour, .Rim = 3.5f, .Gloss = 0.4f}, 18, 118);
        canvas.Fill(Ellipse({44, 44}, {10, 6}).Rotated(-35, {44, 44}), Solid(Color{1, 1, 1, 0.6f}));
    } else if (kind == "Cane") {
        // The arc from 180 to 360 is the upper half circle. Its left end is at 64 - 18 = 46, y 42,
        // exactly where the shaft begins.
        Shape cane = Arc({64, 42}, 18, 180, 360, 16) | Capsule({46, 42}, {46, 100}, 8);
        // DrawGlossy takes a single base colour, so the striped cane lays down its own layers:
        // shadow, grown dark rim, stripes, then a light strip along the left side. Each partly
        // covers the one before, so the order matters.
        DrawShadow(canvas, cane, 0.28f, 3, 6);
        canvas.Fill(cane.Offset(3), Solid(Darker(colour, 0.45f)));
        canvas.Fill(cane, Stripes(Palette::White, colour, 22, -1));
        canvas.Fill(cane & LeftOf(44), Solid(Color{1, 1, 1, 0.25f}));
    } else if (kind == "Bean") {
        Shape bean = Ellipse({52, 58}, {30, 26}).SmoothUnion(Ellipse({78, 74}, {30, 24}), 16);
        DrawGlossy(canvas, bean, {.Base = colour, .Rim = 3, .Gloss = 0.45f}, 30, 100);
        canvas.Fill(Ellipse({48, 48}, {12, 6}).Rotated(-15, {48, 48}), Solid(Color{1, 1, 1, 0.55f}));
    } else {
        throw std::runtime_error("Unknown candy kind " + kind);
    }
}

void DrawBall(Canvas& canvas, const Json& source, Fonts& fonts) {
    Color colour = ColourOf(source);
    bool stripe = source.value("Stripe", false);
    int number = source.at("Number").get<int>();
    Shape ball = Circle(Centre, 50);
    DrawShadow(canvas, ball, 0.28f, 3, 6);
    canvas.Fill(ball.Offset(2.5f), Solid(Darker(colour, 0.6f)));
    if (stripe) {
        canvas.Fill(ball, Solid(Hex("#F6F4EE")));
        // The box is as wide as the picture, so the ball's outline alone trims the band's ends.
        // The band runs from y 38 to 90 and leaves pale caps above and below.
        canvas.Fill(ball & RoundedBox(0, 38, 128, 90, 0), Solid(colour));
    } else {
        canvas.Fill(ball, Solid(colour));
    }
    // Shading goes over plain and striped balls alike, and before the number's disc, which
    // therefore stays evenly pale behind the digits.
    canvas.Fill(
        ball,
        RadialGradient({52, 48}, 64,
                       {{0, Color{1, 1, 1, 0.35f}}, {0.55f, Color{1, 1, 1, 0}}, {1, Color{0, 0, 0, 0.3f}}}));
    canvas.Fill(Circle(Centre, 22), Solid(Hex("#FBFAF6")));
    // The clear rim makes DrawLabel skip its outline. Two digits are held to 30 pixels wide,
    // inside the disc's 44.
    DrawLabel(canvas, fonts, std::to_string(number), 24, 30, {64, 64}, Color::Clear(), Hex("#1C1C22"));
    canvas.Fill(Ellipse({46, 36}, {14, 8}).Rotated(-30, {46, 36}), Solid(Color{1, 1, 1, 0.65f}));
}

} // namespace Vesk::Quillo::Art
