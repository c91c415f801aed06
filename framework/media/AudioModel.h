#pragma once
// The authored sound settings an AudioManager plays from: the effect clips by index, the music,
// the object template made for every sound, the random pitch range of effects and the shortest
// time between two plays of one index. A new model has the defaults below and no clips.
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Vesk::Media {

class AudioModel {
public:
    static constexpr float DefaultLowPitchRange = 0.95f;
    static constexpr float DefaultHighPitchRange = 1.05f;
    static constexpr float DefaultInterval = 0.05f;

    // Effects played with PlaySfx draw their pitch uniformly from [LowPitchRange, HighPitchRange].
    float LowPitchRange = DefaultLowPitchRange;
    float HighPitchRange = DefaultHighPitchRange;
    // Seconds of game time: a request for an index played more recently than this is dropped.
    float Interval = DefaultInterval;
    // The name of an engine template whose root carries an AudioView (AudioView::TemplateName).
    std::string AudioViewTemplate;
    // Position = sound index. An entry may be empty when its sound could not be loaded.
    std::vector<std::shared_ptr<Engine::AudioClip>> AudioClips;
    // The background music; none: the manager plays no music.
    std::shared_ptr<Engine::AudioClip> MasterAudioClip;
};

} // namespace Vesk::Media
