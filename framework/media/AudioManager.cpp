/*
 * Turns sound requests into AudioView objects made from the model's template. All four play
 * methods meet in Request, which drops a repeat that comes too soon, finds the clip, makes and
 * sets up a view, then starts it. One-shot views are destroyed through their Completed event,
 * while looping ones are tracked so that the effects' mute can reach them.
 */
#include "framework/media/AudioManager.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/system/Random.h"
#include "framework/media/AudioView.h"

namespace Vesk::Media {

AudioManager::AudioManager(std::shared_ptr<AudioModel> model) : _model(std::move(model)) {}

void AudioManager::OnCreated() {
    BaseBehaviour::OnCreated();
    Engine::DontDestroyOnLoad(&GetGameObject());
    // The object is kept across scenes even when there is no music to start.
    if (!_model || !_model->MasterAudioClip) return;
    AudioView* master = MakeView();
    if (!master) return;
    master->SetAudioClip(_model->MasterAudioClip);
    master->GetGameObject().SetName(_model->MasterAudioClip->Name());
    // Music loops whatever the template says, and so never raises Completed.
    master->SetLoop(true);
    _master = Engine::Ref<AudioView>(master);
    master->Play();
}

void AudioManager::OnTeardown() {
    // Dropping the model makes any later request return at its first check.
    _model.reset();
    _loops.clear();
    _lastPlayTimes.clear();
    BaseBehaviour::OnTeardown();
}

std::vector<AudioView*> AudioManager::Loops() const {
    std::vector<AudioView*> loops;
    // Views destroyed in the meantime give null and are left out; their entries stay in _loops.
    for (const auto& loop : _loops)
        if (AudioView* view = loop.Get()) loops.push_back(view);
    return loops;
}

void AudioManager::SetMuteSfx(bool mute) {
    _muteSfx = mute;
    for (AudioView* loop : Loops())
        loop->SetMute(mute);
}

bool AudioManager::MuteMaster() const {
    AudioView* master = Master();
    return master && master->Mute();
}

void AudioManager::SetMuteMaster(bool mute) {
    if (AudioView* master = Master()) master->SetMute(mute);
}

void AudioManager::Play(int index) {
    Request(index, std::nullopt, false);
}
void AudioManager::Play(int index, float volume) {
    Request(index, volume, false);
}
void AudioManager::PlaySfx(int index) {
    Request(index, std::nullopt, true);
}
void AudioManager::PlaySfx(int index, float volume) {
    Request(index, volume, true);
}

void AudioManager::Request(int index, std::optional<float> volume, bool randomPitch) {
    if (!_model) return;
    // Exactly Interval apart counts as long enough (the float setting is a hair above its decimal).
    constexpr double Slack = 1e-6;
    const double now = Engine::Time::GameTimeDouble();
    // With Interval 0.05f, held as about 0.05000000075, a gap of 0.05 plus the slack is 0.050001
    // and plays; a gap of 0.049 gives 0.049001 and is dropped. An index not played yet has no
    // entry and passes.
    if (auto last = _lastPlayTimes.find(index);
        last != _lastPlayTimes.end() && now - last->second + Slack < static_cast<double>(_model->Interval))
        return;

    // An index with no clip makes nothing: a view without a sound would only come and go.
    std::shared_ptr<Engine::AudioClip> clip = ClipAt(index);
    if (!clip) return;
    AudioView* view = MakeView();
    if (!view) return;
    // Noted only once a view exists, so a request that made no sound does not hold back the next
    // one.
    _lastPlayTimes[index] = now;

    view->SetAudioClip(clip);
    view->GetGameObject().SetName(clip->Name());
    if (_muteSfx) view->SetMute(true);
    Engine::Ref<AudioView> ref(view);
    // The handler holds a Ref, not a raw pointer, so a view already destroyed is skipped.
    view->Completed.Add([ref] {
        if (AudioView* done = ref.Get()) Engine::Destroy(&done->GetGameObject());
    });
    // Whether a sound loops comes from the template; a looping view never completes, so the
    // handler above does not remove it.
    if (view->Loop()) _loops.push_back(ref);

    if (volume) view->SetVolume(*volume);
    if (randomPitch) view->SetPitch(Engine::Random::Range(_model->LowPitchRange, _model->HighPitchRange));
    view->Play();
}

AudioView* AudioManager::MakeView() {
    AudioView* view = Engine::Templates::Instantiate<AudioView>(_model->AudioViewTemplate, &GetGameObject());
    if (!view)
        Engine::Log::Warning(
            Engine::Format("AudioManager: the sound template \"{0}\" does not make an AudioView.",
                           _model->AudioViewTemplate));
    return view;
}

std::shared_ptr<Engine::AudioClip> AudioManager::ClipAt(int index) {
    const auto& clips = _model->AudioClips;
    // The sign is tested before the cast, which would turn -1 into a huge position. With 34 clips,
    // 0 to 33 are in range, and an empty entry there counts as missing.
    if (index >= 0 && static_cast<size_t>(index) < clips.size() && clips[static_cast<size_t>(index)])
        return clips[static_cast<size_t>(index)];
    // insert reports true only for an index not yet in the set, which limits the warning to one
    // per index.
    if (_reportedMissing.insert(index).second)
        Engine::Log::Warning(
            Engine::Format("AudioManager: no sound for index {0} (the list has {1}).", index, clips.size()));
    return nullptr;
}

} // namespace Vesk::Media
