/*
 * Builds the sprite list by letting each group append to one vector in a fixed order.
 */
#include "tools/art/SpriteCatalog.h"

namespace Vesk::Quillo::Art {

std::vector<SpriteSpec> SpriteCatalog() {
    std::vector<SpriteSpec> sprites;
    AddBoardSprites(sprites);
    AddInterfaceSprites(sprites);
    AddIconSprites(sprites);
    AddParticleSprites(sprites);
    return sprites;
}

} // namespace Vesk::Quillo::Art
