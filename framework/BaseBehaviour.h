#pragma once
// Base of every scene component the game writes itself. It renames the engine's callbacks into
// the game's hooks, adds a ready and an activation protocol with their events, an explicit release
// (Destruct) and lazily made service wrappers for sound, alert toasts and haptics.
//
//   OnCreated     when the component is created (its object active)
//   OnEnabled     each time it is enabled
//   OnFirstFrame  on its first frame: OnActivated(IsActivated()), then OnReady (IsReady, Ready)
//   OnFrame       every frame; OnLateFrame after every component's OnFrame
//   OnFixedStep   every fixed step
//   OnTeardown    when its object is destroyed: the service wrappers made so far are released
//
// Subclasses override a hook and call the base first. The engine's own callbacks are sealed here
// so that every component of the game goes through the same hooks.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/IDestructible.h"

#include <memory>

namespace Vesk {

class IAudioService;
class IAlertService;
class IVibrationService;
class AudioService;
class AlertService;
class VibrationService;

class BaseBehaviour : public Engine::Component, public IDestructible {
public:
    ~BaseBehaviour() override;

    // Once, on the first frame, after IsReady has been set.
    Engine::Event<> Ready;
    // When Active/OnActivated changes the object's own active flag; carries the new value.
    Engine::Event<bool> Activated;
    // When Destruct has requested the object's destruction; carries this component. A Destruct
    // called twice before the end of the frame raises it twice, so listeners must tolerate repeats.
    Engine::Event<Engine::Component*> Destructed;

    bool IsReady() const { return _isReady; }
    // The object's own active flag, whatever its parents'.
    bool IsActivated() const;

    void Active(bool activated) { OnActivated(activated); }
    // Destroys the object at the end of the frame, then raises Destructed; nothing once it is gone.
    void Destruct() override;

protected:
    BaseBehaviour(); // only subclasses are components

    void SetIsReady(bool ready) { _isReady = ready; }

    virtual void OnCreated() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnLateFrame() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame();
    virtual void OnTeardown();
    virtual void OnReady();
    virtual void OnActivated(bool activated);

    // Made on first use from the providers in the scene at that moment, then kept.
    IAudioService& AudioService();
    IAlertService& AlertService();
    IVibrationService& VibrationService();

private:
    void Awake() final { OnCreated(); }
    void OnEnable() final { OnEnabled(); }
    void Start() final { OnFirstFrame(); }
    void Update() final { OnFrame(); }
    void LateUpdate() final { OnLateFrame(); }
    void FixedUpdate() final { OnFixedStep(); }
    void OnDestroy() final { OnTeardown(); }

    bool Exists() const;

    bool _isReady = false;
    std::unique_ptr<Vesk::AudioService> _audioService;
    std::unique_ptr<Vesk::AlertService> _alertService;
    std::unique_ptr<Vesk::VibrationService> _vibrationService;
};

} // namespace Vesk
