// A picture folder's index.json. What reads must give a scale a picture can be drawn at and
// borders inside a picture's reach.
#include "engine/render/SpriteIndex.h"
#include "tests/fuzz/FuzzInput.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto index = Engine::SpriteIndex::Parse(Fuzz::Text(data, size), "index.json");
    if (!index) return 0;
    if (!std::isfinite(index->PixelsPerUnit) || index->PixelsPerUnit <= 0)
        Fuzz::Broken("a scale no picture can be drawn at");
    for (const auto& [name, border] : index->Borders)
        for (int side : {border.Left, border.Bottom, border.Right, border.Top})
            if (side < 0 || side > 1 << 16) Fuzz::Broken("a border no picture can be sliced by");
    return 0;
}
