/*
 * Holds the process-wide table from booster kind to class and searches it both ways. Kinds must be
 * registered before ClassOf or RequireTypeOf is called, and again after a world reset, which
 * empties the table.
 */
#include "game/data/progress/BoosterClasses.h"

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace Vesk::Quillo {

namespace {

std::map<BoosterType, std::type_index>& Classes() {
    static std::map<BoosterType, std::type_index> classes;
    static const bool resetHooked = [] {
        Engine::World::AddResetHook([] { Classes().clear(); });
        return true;
    }();
    (void)resetHooked;
    return classes;
}

} // namespace

void BoosterClasses::Register(BoosterType type, const std::type_info& boosterClass) {
    // Registering a kind again replaces its class. Plain indexing would not compile, as type_index
    // has no default constructor.
    Classes().insert_or_assign(type, std::type_index(boosterClass));
}

std::type_index BoosterClasses::ClassOf(BoosterType type) {
    auto found = Classes().find(type);
    if (found == Classes().end())
        throw std::out_of_range(Engine::Format("No booster class is registered for BoosterType {0}.",
                                               static_cast<int32_t>(type)));
    return found->second;
}

// When two kinds share a class, the one with the lower value is returned.
std::optional<BoosterType> BoosterClasses::TypeOf(std::type_index boosterClass) {
    // In value order, as the kinds are searched for their class.
    for (const auto& [type, registered] : Classes())
        if (registered == boosterClass) return type;
    return std::nullopt;
}

BoosterType BoosterClasses::RequireTypeOf(std::type_index boosterClass) {
    if (auto type = TypeOf(boosterClass)) return *type;
    throw std::invalid_argument(ClassName(boosterClass) + std::string(MustBeBoosterTypeText));
}

std::string BoosterClasses::ClassName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below, which accepts null as
    // well.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Searching back from the first '<' ignores namespaces inside template arguments:
    // "A::Box<B::C>" gives "Box<B::C>".
    size_t cut = name.rfind("::", name.find('<'));
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

void BoosterClasses::ResetForTests() {
    Classes().clear();
}

} // namespace Vesk::Quillo
