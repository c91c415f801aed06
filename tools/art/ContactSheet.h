#pragma once
// Overview pictures of what the generator drew, for people to look at: every picture on a
// checkerboard (so transparency shows) with its name under it.
#include "tools/art/Canvas.h"

#include <map>
#include <string>
#include <vector>

namespace Vesk::Quillo::Art {

class Fonts;

struct SheetEntry {
    std::string Label;
    const Canvas* Picture;
};

// Pictures scaled to fit cellSize, in rows of columns.
Canvas ContactSheet(const std::string& title, const std::vector<SheetEntry>& entries, int columns,
                    int cellSize, Fonts& fonts);

// A made-up board laid out from the sprites the way the game stacks them (frame tinted like
// the tile material, background like the picture set, picture, shine, overlays), to see that
// pieces join and overlays sit right.
Canvas BoardPreview(const std::map<std::string, const Canvas*>& sprites,
                    const std::vector<const Canvas*>& pictures, Color setColour);

} // namespace Vesk::Quillo::Art
