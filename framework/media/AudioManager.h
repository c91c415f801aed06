#pragma once
// The scene's sound, behind every component's AudioService: the looping background music and,
// per request, one short-lived sound object for an index of the model's clip list.
//
//   auto* audio = object->AddComponent<Vesk::Media::AudioManager>(Vesk::Quillo::GameAudioModel::Create());
//   audio->PlaySfx(3); // a Fall at a pitch between 0.95 and 1.05
//
// The model is given when the component is added, as the scene would have it authored: at
// creation the manager keeps its object across scene loads and starts the music. Without a model
// every request is ignored.
//
// A request for an index played less than Interval seconds of game time ago is dropped, so a
// burst (a match removing many tiles) sounds once per index. A sound object is removed when its
// sound has run out; one made from a looping template stays for the run.
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioModel.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Vesk::Media {

class AudioView;

class AudioManager : public BaseBehaviour, public IAudioService {
public:
    explicit AudioManager(std::shared_ptr<AudioModel> model = nullptr);

    // Nothing once the manager has been destroyed.
    const std::shared_ptr<AudioModel>& Model() const { return _model; }
    // The music's view; nullptr without music.
    AudioView* Master() const { return _master.Get(); }
    // The looping sound objects made so far (the music is not one of them).
    std::vector<AudioView*> Loops() const;

    // The effects' flag: applied to every looping sound made so far and to every sound made later;
    // one-shot sounds already playing keep theirs.
    bool MuteSfx() const override { return _muteSfx; }
    void SetMuteSfx(bool mute) override;
    // The music's mute only; false without music.
    bool MuteMaster() const override;
    void SetMuteMaster(bool mute) override;

    // At the template's pitch.
    void Play(int index) override;
    void Play(int index, float volume);
    // At a random pitch from the model's range.
    void PlaySfx(int index) override;
    void PlaySfx(int index, float volume);

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    void Request(int index, std::optional<float> volume, bool randomPitch);
    // A copy of the template under this object, or nullptr (logged) when it cannot be made.
    AudioView* MakeView();
    std::shared_ptr<Engine::AudioClip> ClipAt(int index);

    std::shared_ptr<AudioModel> _model;
    Engine::Ref<AudioView> _master;
    std::vector<Engine::Ref<AudioView>> _loops;
    // Game time in seconds of the last sound made for each index.
    std::map<int, double> _lastPlayTimes;
    // Indexes already reported as having no clip, so a missing sound is logged once.
    std::set<int> _reportedMissing;
    bool _muteSfx = false;
};

} // namespace Vesk::Media
