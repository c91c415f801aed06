/*
 * Wraps the AudioSource on the same object and tells listeners when a one-shot sound has run out.
 * Play sets a flag that Stop and Pause clear; OnFrame compares it with the source each frame and
 * raises Completed when the flag is set but the source has gone quiet. Without a source, setters
 * do nothing and getters give neutral values.
 */
#include "framework/media/AudioView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

#include <string>

namespace Vesk::Media {

void AudioView::RegisterTemplate() {
    const std::string name(TemplateName);
    // A template already registered under this name is kept, so repeated calls change nothing.
    if (!Engine::Templates::Has(name))
        Engine::Templates::Register(name, [](Engine::GameObject* parent) { return Build(parent); });
}

Engine::GameObject* AudioView::Build(Engine::GameObject* parent, bool loop) {
    Engine::GameObject* object = Engine::GameObject::Create(std::string(TemplateName), parent);
    // The source is added before the view because the view's OnCreated looks it up.
    object->AddComponent<Engine::AudioSource>()->SetLoop(loop);
    object->AddComponent<AudioView>();
    return object;
}

void AudioView::OnCreated() {
    BaseBehaviour::OnCreated();
    _source = Engine::Ref<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
}

void AudioView::OnFrame() {
    BaseBehaviour::OnFrame();
    Engine::AudioSource* source = Source();
    // A looping source is never taken as finished, and a quiet one counts only if Play was the
    // last command.
    if (!source || source->Loop() || !_isPlaying || source->IsPlaying()) return;
    // Cleared before raising, so Completed comes once per Play, and a handler that calls Play
    // again keeps the flag it sets.
    _isPlaying = false;
    Completed.Raise();
}

float AudioView::Length() const {
    Engine::AudioSource* source = Source();
    // Zero seconds both without a source and with a source that has no clip.
    return source && source->Clip() ? source->Clip()->Length() : 0.f;
}

float AudioView::Pitch() const {
    Engine::AudioSource* source = Source();
    // 1 is normal speed, the pitch of an unchanged sound.
    return source ? source->Pitch() : 1.f;
}

void AudioView::SetPitch(float pitch) {
    if (Engine::AudioSource* source = Source()) source->SetPitch(pitch);
}

float AudioView::Volume() const {
    Engine::AudioSource* source = Source();
    return source ? source->Volume() : 1.f;
}

void AudioView::SetVolume(float volume) {
    if (Engine::AudioSource* source = Source()) source->SetVolume(volume);
}

bool AudioView::Mute() const {
    Engine::AudioSource* source = Source();
    return source && source->Mute();
}

void AudioView::SetMute(bool mute) {
    if (Engine::AudioSource* source = Source()) source->SetMute(mute);
}

bool AudioView::Loop() const {
    Engine::AudioSource* source = Source();
    return source && source->Loop();
}

void AudioView::SetLoop(bool loop) {
    if (Engine::AudioSource* source = Source()) source->SetLoop(loop);
}

void AudioView::Play() {
    // Set even without a source, but OnFrame then returns early and Completed is not raised.
    _isPlaying = true;
    if (Engine::AudioSource* source = Source()) source->Play();
}

void AudioView::Stop() {
    // Clearing the flag keeps OnFrame from taking the silence for the sound's end, so stopping
    // raises no Completed.
    _isPlaying = false;
    if (Engine::AudioSource* source = Source()) source->Stop();
}

void AudioView::Pause() {
    // As with Stop, a pause is not an end; Play sets the flag again, and completion is then
    // watched for once more.
    _isPlaying = false;
    if (Engine::AudioSource* source = Source()) source->Pause();
}

void AudioView::SetAudioClip(std::shared_ptr<Engine::AudioClip> clip) {
    if (Engine::AudioSource* source = Source()) source->SetClip(std::move(clip));
}

} // namespace Vesk::Media
