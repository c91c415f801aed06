#pragma once
// The class an enum member stands for, kept as the member's data in the enum's table. Factories
// and the "Type"-keyed JSON converters create instances only from these closed tables, never from
// a class name found in data.
//
//   template <> struct Engine::EnumInfo<GoalType> {
//       static constexpr std::string_view Name = "GoalType";
//       static inline const std::array<Engine::EnumEntry<GoalType, CustomTypeAttribute<Goal>>, 1> Table{{
//           {GoalType::StepEnded, "StepEnded", CustomType<StepEndedGoal, Goal>()},
//       }};
//   };
//
// Constructor arguments go after the two classes: CustomType<BoosterReward, Reward, BoosterType::Hammer>().
#include "engine/json/JsonConvert.h"

#include <memory>
#include <typeinfo>

namespace Vesk::Quillo {

template <class TBase> struct CustomTypeAttribute {
    const std::type_info* Type = nullptr;
    std::unique_ptr<TBase> (*Create)() = nullptr;
    // Write or read the instance's own members (set for classes with Fields, else null).
    void (*WriteFields)(Engine::JsonWriter& writer, const TBase& instance) = nullptr;
    void (*ReadFields)(Engine::JsonReader& reader, TBase& instance) = nullptr;

    // Exactly this class: neither a base nor a derived one.
    bool Names(const std::type_info& type) const { return Type && *Type == type; }
};

template <class TClass, class TBase, auto... Args> CustomTypeAttribute<TBase> CustomType() {
    static_assert(std::is_base_of_v<TBase, TClass>, "The class must belong to the family it is listed in.");
    CustomTypeAttribute<TBase> attribute;
    attribute.Type = &typeid(TClass);
    attribute.Create = [] { return std::unique_ptr<TBase>(std::make_unique<TClass>(Args...)); };
    if constexpr (Engine::JsonRecord<TClass>) {
        attribute.WriteFields = [](Engine::JsonWriter& writer, const TBase& instance) {
            // Fields serves reading and writing alike; the writer only looks.
            const_cast<TClass&>(static_cast<const TClass&>(instance)).Fields(writer);
        };
        attribute.ReadFields = [](Engine::JsonReader& reader, TBase& instance) {
            static_cast<TClass&>(instance).Fields(reader);
        };
    }
    return attribute;
}

} // namespace Vesk::Quillo
