#pragma once
// Every named sprite the game loads, with its size, nine-slice borders and the painter that
// draws it. Board sprites are drawn at 128 pixels per board cell.
#include "tools/art/Canvas.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Vesk::Quillo::Art {

class Fonts;

constexpr int CellPixels = 128;

struct SpriteSpec {
    std::string Name;
    std::string Group; // "Board", "Interface", "Icons" or "Particles": the sections of the README
    int Width = CellPixels;
    int Height = CellPixels;
    // Nine-slice borders in pixels: left, top, right, bottom (all 0 for a plain sprite).
    std::array<int, 4> Border{0, 0, 0, 0};
    std::function<void(Canvas&, Fonts&)> Painter;
};

std::vector<SpriteSpec> SpriteCatalog();

// The groups' own lists, joined by SpriteCatalog in this order.
void AddBoardSprites(std::vector<SpriteSpec>& sprites);
void AddInterfaceSprites(std::vector<SpriteSpec>& sprites);
void AddIconSprites(std::vector<SpriteSpec>& sprites);
void AddParticleSprites(std::vector<SpriteSpec>& sprites);

} // namespace Vesk::Quillo::Art
