#include "game/board/effects/EffectTemplates.h"

#include "engine/core/Templates.h"
#include "game/board/effects/Collect.h"
#include "game/board/effects/DefaultCollect.h"
#include "game/board/effects/Explode.h"
#include "game/board/effects/StarExplode.h"

#include <array>
#include <string>

namespace Vesk::Quillo {

namespace {

struct TemplateEntry {
    std::string_view Name;
    Engine::GameObject* (*Build)(Engine::GameObject* parent);
};

template <class T> constexpr TemplateEntry Entry() {
    return {T::ShortTypeName(), &T::CreateTemplate};
}

constexpr std::array Entries{Entry<DefaultCollect>(), Entry<Collect>(), Entry<Explode>(),
                             Entry<StarExplode>()};

} // namespace

void EffectTemplates::Register() {
    for (const TemplateEntry& entry : Entries)
        Engine::Templates::Register(std::string(entry.Name), entry.Build);
}

void EffectTemplates::EnsureRegistered() {
    for (const TemplateEntry& entry : Entries) {
        const std::string name(entry.Name);
        if (!Engine::Templates::Has(name)) Engine::Templates::Register(name, entry.Build);
    }
}

std::vector<std::string_view> EffectTemplates::Names() {
    std::vector<std::string_view> names;
    for (const TemplateEntry& entry : Entries)
        names.push_back(entry.Name);
    return names;
}

} // namespace Vesk::Quillo
