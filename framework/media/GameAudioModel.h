#pragma once
// The game's audio settings, as the scene's AudioManager is given them: one clip per AudioType
// member, in member order, each the packaged sound of the member's name ("sounds/Fall.wav"); the
// looping "Music" as the background music; the plain AudioView template; the default pitch range
// and interval. A sound that is missing from the data folder leaves its entry empty (the engine
// warns once) and that index plays nothing.
#include "framework/media/AudioModel.h"

#include <memory>
#include <string_view>

namespace Vesk::Quillo {

class GameAudioModel {
public:
    static constexpr std::string_view MusicClipName = "Music";

    static std::shared_ptr<Media::AudioModel> Create();
};

} // namespace Vesk::Quillo
