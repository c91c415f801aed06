#pragma once
// One entry of a selectable list as the list sees it: its label, whether it takes clicks, the
// label's colour, the picture shown while selected, and the click news (the item as sender).
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace Engine {
class Component;
class Image;
} // namespace Engine

namespace Vesk::UI {

class IListViewItem {
public:
    virtual ~IListViewItem() = default;

    Engine::Event<Engine::Component*> Click;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual Engine::Color Color() const = 0;
    virtual void SetColor(Engine::Color color) = 0;
    virtual Engine::Image* Image() const = 0;
};

} // namespace Vesk::UI
