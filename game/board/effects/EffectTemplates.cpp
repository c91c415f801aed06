/*
 * Keeps one table of template names and factory functions, from which both registration methods
 * and the name list are served. The collect and explode managers call EnsureRegistered when
 * constructed, then instantiate by class name.
 */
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

using TemplateEntry = Engine::Templates::Entry;

template <class T> constexpr TemplateEntry Entry() {
    return {T::ShortTypeName(), &T::CreateTemplate};
}

// A kind left out here has no packaged template from this table, and a manager would fall back to
// an empty object with the bare component.
constexpr std::array Entries{Entry<DefaultCollect>(), Entry<Collect>(), Entry<Explode>(),
                             Entry<StarExplode>()};

} // namespace

void EffectTemplates::Register() { Engine::Templates::RegisterAll(Entries); }

void EffectTemplates::EnsureRegistered() { Engine::Templates::RegisterAll(Entries, true); }

std::vector<std::string_view> EffectTemplates::Names() { return Engine::Templates::NamesOf(Entries); }

} // namespace Vesk::Quillo
