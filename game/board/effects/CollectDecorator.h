#pragma once
// A collectable whose look is a child of class T: the first T among its children when it is
// created, else a new child from the template named after T, at its centre. The decorator is what
// the manager moves and scales; the child only draws.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "game/board/effects/BaseCollect.h"

#include <string>

namespace Vesk::Quillo {

template <class T> class CollectDecorator : public BaseCollect {
public:
    T* Item() const { return _item.Get(); }

protected:
    CollectDecorator() = default;

    void OnCreated() override {
        BaseCollect::OnCreated();
        Engine::GameObject& self = GetGameObject();
        for (size_t i = 0; i < self.ChildCount() && !_item; ++i)
            _item = self.Child(i)->template GetComponentInChildren<T>(true);
        if (_item) return;
        if (T* item = Engine::Templates::Instantiate<T>(std::string(T::ShortTypeName()), &self)) {
            item->GetTransform().SetLocalPosition({0, 0, 0});
            _item = item;
        }
    }

    Engine::Ref<T> _item;
};

} // namespace Vesk::Quillo
