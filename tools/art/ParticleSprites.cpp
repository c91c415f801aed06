// Particle sprites. The plain ones are white so an effect's start colour tints them (a tile's
// "Destruct" takes the tile frame's colour); the material ones carry their own colour.
#include "tools/art/Fonts.h"
#include "tools/art/Noise.h"
#include "tools/art/SpriteCatalog.h"
#include "tools/art/Style.h"

namespace Vesk::Quillo::Art {

namespace {

// Hands the painter the sprite's middle and half its size, so 64 gives {32, 32} and a radius of
// 32. The lambda copies the painter and size because the spec runs it after this function has
// returned.
SpriteSpec Particle(std::string name, int size, std::function<void(Canvas&, Vector2, float)> paint) {
    return {"Particle" + std::move(name), "Particles", size, size, {}, [paint, size](Canvas& c, Fonts&) {
                float s = static_cast<float>(size);
                paint(c, {s / 2, s / 2}, s / 2);
            }};
}

const Color White = Palette::White;

} // namespace

// Painters that take the centre and radius follow the size given beside them. Those that ignore
// both use literal pixel coordinates, so changing their size also means moving every point.
void AddParticleSprites(std::vector<SpriteSpec>& sprites) {
    sprites.push_back(Particle(
        "Dot", 32, [](Canvas& c, Vector2 m, float r) { c.Fill(Circle(m, r - 3), Solid(White), 2); }));
    // Alpha drops to 0.7 within the first 8 pixels, then fades to 0 exactly at the circle's edge,
    // so no rim shows.
    sprites.push_back(Particle("Glow", 64, [](Canvas& c, Vector2 m, float r) {
        c.Fill(Circle(m, r),
               RadialGradient(m, r, {{0, White}, {0.25f, White.WithAlpha(0.7f)}, {1, White.WithAlpha(0)}}));
    }));
    // A soft halo of radius 16 lies under a four-point star. Its points reach 30 pixels out, while
    // the notches sit only 32 * 0.16 = 5.1 from the centre, which makes the rays thin.
    sprites.push_back(Particle("Spark", 64, [](Canvas& c, Vector2 m, float r) {
        c.Fill(Circle(m, r * 0.5f),
               RadialGradient(m, r * 0.5f, {{0, White.WithAlpha(0.6f)}, {1, White.WithAlpha(0)}}));
        c.Fill(Polygon(StarPoints(m, 4, r - 2, r * 0.16f)), Solid(White));
    }));
    sprites.push_back(Particle("Star", 64, [](Canvas& c, Vector2 m, float r) {
        c.Fill(Polygon(StarPoints({m.x, m.y + 1}, 5, r - 6, (r - 6) * 0.46f)).Offset(2), Solid(White));
    }));
    sprites.push_back(Particle("Ring", 64, [](Canvas& c, Vector2 m, float r) {
        c.Fill(Circle(m, r - 8).Outline(6), Solid(White), 2);
    }));
    sprites.push_back(Particle("Smoke", 64, [](Canvas& c, Vector2 m, float r) {
        Shape puff = Circle({m.x - 9, m.y + 4}, r * 0.42f) | Circle({m.x + 10, m.y + 3}, r * 0.4f) |
                     Circle({m.x, m.y - 8}, r * 0.45f);
        c.Fill(puff, Solid(White.WithAlpha(0.85f)), 6);
    }));
    sprites.push_back(Particle("Confetti", 32, [](Canvas& c, Vector2 m, float) {
        c.Fill(RoundedBox(m.x - 10, m.y - 5, m.x + 10, m.y + 5, 2), Solid(White));
    }));
    // The strip across the upper part is a little darker than white, so it still stands apart from
    // the body after tinting.
    sprites.push_back(Particle("Square", 32, [](Canvas& c, Vector2 m, float) {
        c.Fill(RoundedBox(m.x - 11, m.y - 11, m.x + 11, m.y + 11, 4), Solid(White));
        c.Fill(RoundedBox(m.x - 8, m.y - 8, m.x + 8, m.y - 2, 2), Solid(Color{0.8f, 0.85f, 0.9f, 1}));
    }));
    sprites.push_back(Particle("Shard", 48, [](Canvas& c, Vector2, float) {
        Shape shard = Polygon({{24, 4}, {38, 28}, {26, 44}, {12, 24}});
        // The grown copy goes down first and the shard covers all but its outer 1.5 pixels, which
        // leaves a dark rim. Swapping the two fills would hide the shard. Chip, Pebble and Drop
        // build their rims the same way.
        c.Fill(shard.Offset(1.5f), Solid(Hex("#5AA9E6")));
        c.Fill(shard, LinearGradient({12, 4}, {38, 44}, Hex("#FFFFFF"), Hex("#A8DEFF")));
        c.Fill(Polygon({{24, 8}, {30, 24}, {24, 30}}), Solid(Color{1, 1, 1, 0.8f}));
    }));
    sprites.push_back(Particle("Chip", 48, [](Canvas& c, Vector2, float) {
        Shape chip = Polygon({{6, 20}, {30, 10}, {42, 22}, {20, 38}}).Offset(2);
        c.Fill(chip.Offset(1.5f), Solid(Hex("#6A3A16")));
        c.Fill(chip, LinearGradient({0, 8}, {0, 40}, Hex("#E8B272"), Hex("#B0702F")));
        c.Fill(Capsule({12, 22}, {34, 18}, 0.9f), Solid(Color{0.42f, 0.22f, 0.08f, 0.5f}));
    }));
    sprites.push_back(Particle("Pebble", 48, [](Canvas& c, Vector2, float) {
        Shape pebble = Polygon({{10, 22}, {22, 8}, {38, 14}, {40, 32}, {24, 40}}).Offset(2);
        c.Fill(pebble.Offset(1.5f), Solid(Hex("#525C68")));
        // A Paint is any function from a point to a colour, so this one blends two greys by noise
        // at each pixel to mottle the stone.
        c.Fill(pebble, [](Vector2 p) {
            return Mix(Hex("#C3CBD4"), Hex("#7D8896"), LayeredNoise(p.x, p.y, 8, 0, 3, 2));
        });
    }));
    sprites.push_back(Particle("Drop", 48, [](Canvas& c, Vector2, float) {
        // The triangle's base at y 24 lies inside the circle, which starts at y 17, so the smooth
        // union melts them into one outline with no crease.
        Shape drop = Circle({24, 30}, 13).SmoothUnion(Polygon({{24, 4}, {34, 24}, {14, 24}}), 6);
        c.Fill(drop.Offset(1.5f), Solid(Hex("#B81F66")));
        c.Fill(drop, LinearGradient({0, 4}, {0, 44}, Hex("#FF9BD0"), Hex("#EE3D8E")));
        c.Fill(Ellipse({19, 27}, {4, 6}), Solid(Color{1, 1, 1, 0.6f}));
    }));
    sprites.push_back(Particle("Bolt", 64, [](Canvas& c, Vector2, float) {
        Shape bolt = Polygon({{38, 4}, {14, 36}, {30, 36}, {22, 60}, {50, 26}, {34, 26}, {44, 4}});
        // The last hex pair is alpha: 60 is 96 of 255, about 0.38. The bolt spans y 4 to 60, so
        // growing the halo by 4 uses the sprite's full height.
        c.Fill(bolt.Offset(4), Solid(Hex("#FFF6A060")), 4);
        c.Fill(bolt, LinearGradient({0, 4}, {0, 60}, Hex("#FFFFFF"), Hex("#FFE14D")));
    }));
    // The same circle and point construction as Drop, with the gradient centred low in the round
    // part so the palest colour sits at the base and the tip is deepest.
    sprites.push_back(Particle("Flame", 64, [](Canvas& c, Vector2, float) {
        Shape flame = Circle({32, 40}, 16).SmoothUnion(Polygon({{32, 4}, {44, 32}, {20, 32}}), 10);
        c.Fill(
            flame,
            RadialGradient({32, 42}, 28, {{0, Hex("#FFF6C0")}, {0.45f, Hex("#FFC23A")}, {1, Hex("#FF5A1F")}}),
            2);
    }));
    sprites.push_back(Particle("Heart", 48, [](Canvas& c, Vector2, float) {
        Shape heart = (Circle({17, 19}, 10) | Circle({31, 19}, 10))
                          .SmoothUnion(Polygon({{8, 23}, {40, 23}, {24, 42}}), 4);
        c.Fill(heart, Solid(White));
    }));
}

} // namespace Vesk::Quillo::Art
