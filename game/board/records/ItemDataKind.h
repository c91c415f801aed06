#pragma once
// What every concrete record class shares: its kind, the kind it reports in JSON, its class name
// and the defaults the kind table gives it; and the door and the picture switch that the jail,
// vault and sliding records add. Record classes derive from ItemDataKind<Self, Base, Kind>.
#include "engine/core/TypeName.h"
#include "framework/EnumExtension.h"
#include "game/board/records/IEmptyItem.h"
#include "game/board/records/ILockable.h"
#include "game/board/records/ItemAsset.h"
#include "game/board/records/ItemData.h"

namespace Vesk::Quillo {

template <class Self, class Base, ItemType Kind, ItemType Reported = Kind> class ItemDataKind : public Base {
public:
    static constexpr ItemType KindType = Kind;

    ItemDataKind() {
        const ItemAttribute* attribute = EnumExtension::GetCustomAttribute<ItemAttribute>(Kind);
        this->Health = attribute->Defaults.Health;
    }

    ItemType Type() const override { return Reported; }
    std::string_view ClassName() const override { return Self::ShortTypeName(); }
    void WriteFields(Engine::JsonWriter& writer) override { static_cast<Self&>(*this).Fields(writer); }
    void ReadFields(Engine::JsonReader& reader) override { static_cast<Self&>(*this).Fields(reader); }
};

// A jail or vault record: the door, closed unless the record says otherwise.
template <class Base> class LockedItemData : public Base, public ILockable {
public:
    bool Locked() const override { return _locked; }
    void SetLocked(bool locked) override { _locked = locked; }

    template <class V> void Fields(V& v) {
        Base::Fields(v);
        v("Locked", _locked);
    }

private:
    bool _locked = true;
};

// A sliding record: whether the cell holds the block's picture. An empty cell never takes one:
// Initialize gives it a fresh asset, which shows and matches nothing.
template <class Base, bool DefaultIsOn> class SlidingItemDataOf : public Base, public IEmptyItem {
public:
    bool IsOn() const override { return _isOn; }
    void SetIsOn(bool isOn) override { _isOn = isOn; }

    void Initialize(const ItemAsset& asset) override {
        Base::Initialize(asset);
        if (!_isOn) this->Asset = ItemAsset();
    }

    template <class V> void Fields(V& v) {
        Base::Fields(v);
        v("IsOn", _isOn);
    }

private:
    bool _isOn = DefaultIsOn;
};

} // namespace Vesk::Quillo
