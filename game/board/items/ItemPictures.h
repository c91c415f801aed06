#pragma once
// The pictures tiles draw from: one packaged picture set (picturesets/<name>/<index>.png with its
// background colour in picturesets/index.json). The first packaged set serves until another is
// chosen; the player's picture-set choice takes over here once it exists.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vesk::Quillo {

class ItemPictures {
public:
    static constexpr std::string_view Folder = "picturesets";

    // The set in use ("" when no set is packaged).
    static std::string CurrentSetName();
    // False, with a warning, for a name that is no packaged set (the current set stays).
    static bool SetCurrentSet(std::string_view assetName);

    static int32_t Count();
    // 0 or more and below the set's picture count.
    static bool IsValidIndex(int32_t index);
    // The picture, or null (with an error logged) for an index the set does not have.
    static std::shared_ptr<Engine::Sprite> Picture(int32_t index);
    static Engine::Color BackgroundColor();

    // Forgets the index and the choice; tests only.
    static void ResetForTests();
};

} // namespace Vesk::Quillo
