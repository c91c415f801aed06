#include "engine/core/Templates.h"

#include "engine/core/Log.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> registry;
    return registry;
}
} // namespace

void Templates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool Templates::Has(const std::string& name) { return Registry().count(name) > 0; }
void Templates::Unregister(const std::string& name) { Registry().erase(name); }
void Templates::Clear() { Registry().clear(); }

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return nullptr;
    auto builder = it->second; // a builder may register templates while it runs
    return builder(parent);
}

} // namespace Engine
