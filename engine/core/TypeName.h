#pragma once
// Full, namespace-qualified type names ("Vesk.UI.RateUsPrefsData"). Record keys and singleton
// object names are built from them, so they are written out by hand, never taken from typeid.
//
//   class RateUsPrefsData : public PrefsData {
//   public:
//       QUILLO_TYPE_NAME("Vesk.UI.RateUsPrefsData")
//   };
#include <string_view>

#define QUILLO_TYPE_NAME(full)                                                                               \
    static constexpr std::string_view FullTypeName() { return full; }                                        \
    static constexpr std::string_view ShortTypeName() {                                                      \
        constexpr std::string_view n = full;                                                                 \
        return n.substr(n.rfind('.') == std::string_view::npos ? 0 : n.rfind('.') + 1);                       \
    }

namespace Engine {

template <class T>
concept HasTypeName = requires {
    { T::FullTypeName() } -> std::convertible_to<std::string_view>;
};

template <HasTypeName T> constexpr std::string_view FullTypeName() { return T::FullTypeName(); }
template <HasTypeName T> constexpr std::string_view ShortTypeName() { return T::ShortTypeName(); }

} // namespace Engine
