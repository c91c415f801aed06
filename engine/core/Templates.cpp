/*
 * Keeps a process-wide map from template name to builder and runs the builder on request. Tables
 * of entries go through Register one by one, so a later registration of a name replaces the
 * earlier one unless onlyMissing is set. Instantiate gives null for an unknown name.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"

#include <map>
#include <memory>

namespace Engine {
namespace {
// Shared, so that instantiating keeps the builder alive without copying what it captured.
using Registered = std::shared_ptr<const Templates::Builder>;

// Built at the first call, so static initializers elsewhere may register templates in whatever
// order they run.
std::map<std::string, Registered, std::less<>>& Registry() {
    static std::map<std::string, Registered, std::less<>> registry;
    return registry;
}
} // namespace

void Templates::Register(const std::string& name, Builder builder) {
    Registry()[name] = std::make_shared<const Builder>(std::move(builder));
}
void Templates::RegisterAll(std::span<const Entry> entries, bool onlyMissing) {
    for (const Entry& entry : entries) {
        const std::string name(entry.Name);
        if (!onlyMissing || !Has(name)) Register(name, entry.Build);
    }
}

// The views share the entries' characters and are valid only as long as those are.
std::vector<std::string_view> Templates::NamesOf(std::span<const Entry> entries) {
    std::vector<std::string_view> names;
    for (const Entry& entry : entries)
        names.push_back(entry.Name);
    return names;
}

bool Templates::Has(const std::string& name) {
    return Registry().count(name) > 0;
}
void Templates::Unregister(const std::string& name) {
    Registry().erase(name);
}
void Templates::Clear() {
    Registry().clear();
}

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return nullptr;
    const Registered builder = it->second; // a builder may register templates while it runs
    return (*builder)(parent);
}

} // namespace Engine
