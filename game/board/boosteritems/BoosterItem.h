#pragma once
// The base of the special items (rockets, dynamite, rainbow): one picture below a "Container"
// that pops in when shown, faded in a preview row. A special item goes off once (Execute): a
// click, its last hit or the level's end sets it off, its kind runs the effect, and the object is
// destroyed only when the effect reports completion. Executed tells the game mode how long the
// effect will take, Completed that it is over.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Coord.h"
#include "game/board/items/DamageableItem.h"
#include "game/board/items/PopItemLook.h"
#include "game/board/boosteritems/BoosterItemEventArgs.h"

#include <string>

namespace Vesk::Quillo {

class Creator;
enum class AudioType : int32_t;

class BoosterItem : public DamageableItem {
public:
    using BoosterItemEvent = Engine::Event<BoosterItem*, const BoosterItemEventArgs&>;

    // The item went off; Duration is the length of its effect.
    BoosterItemEvent Executed;
    // The effect is over; the object is destroyed right after.
    BoosterItemEvent Completed;

    bool IsExecuted() const { return _isExecuted; }
    bool IsCompleted() const { return _isCompleted; }

    // Sets the item off. False when it went off before (nothing happens then), else whether the
    // kind handled it.
    bool Execute();
    // Sets the item off instead of destroying it: the effect destroys the object when it is over.
    void Destruct() override;
    // Neighbour removals never touch a special item; every other cause counts as usual.
    void TakeDamage(const DamagingPtr& damaging) override;

    // One special-item hit to the item, when it takes damage at all.
    static void DestructItem(Item* item);
    // Destroys the item's collider, so that it takes no more pointer input.
    void RemoveBoxCollider();

    void Show() override;
    void Hide() override;

protected:
    struct Outcome {
        bool Handled = false;
        float Duration = 0; // seconds
    };

    BoosterItem() = default;

    // The template: root, "Container", then a "Body" (with the click wobble when asked) holding
    // the "Sprite".
    static Engine::GameObject* BuildParts(Engine::GameObject* root, const std::string& spriteName,
                                          bool clickAnimation);

    // The kind's effect; starts its routines and says how long they take.
    virtual Outcome OnExecuted() = 0;
    // Marks the effect over, raises Completed and destroys the object.
    void OnCompleted(const BoosterItemEventArgs& args);

    // The board the item stands on: the game mode's, else the container it hangs under.
    Creator* BoardCreator() const;
    // The item's cell on that board; Coord::Default when there is none.
    Coord BoardCoord();
    // A click sets the item off only while the game mode it is bound to takes input.
    bool CanExecuteOnClick() const;
    void PlaySfx(AudioType type);
    void PlaySound(AudioType type);

    void OnCreated() override;
    void OnTeardown() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;

private:
    bool _isExecuted = false;
    bool _isCompleted = false;
    PopItemLook _look;
};

} // namespace Vesk::Quillo
