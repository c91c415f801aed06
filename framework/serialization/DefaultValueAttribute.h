#pragma once
// A default merged into a stored record on every read: a record attaches one to a member in its
// Fields, after the value,
//   v("Assets", Assets, AssetsDefault());
// and JsonPrefs hands it the stored value. It returns the value to keep and says whether that
// differs from the stored one; the record is saved again only when some default changed it.
#include <type_traits>

namespace Vesk::Serialization {

class DefaultValueAttributeBase {
public:
    virtual ~DefaultValueAttributeBase() = default;
};

template <class T> class DefaultValueAttribute : public DefaultValueAttributeBase {
public:
    virtual T GetDefaultValue(const T& value, bool& isChanged) const = 0;
};

// Visits a record's Fields and applies every DefaultValueAttribute found on its members.
class DefaultValueMerger {
public:
    static constexpr bool IsWriter = false;
    static constexpr bool IsReader = false;

    template <class Key, class T, class... Markers>
    void operator()(const Key&, T& value, const Markers&... markers) {
        (Apply(value, markers), ...);
    }

    bool Changed() const { return _changed; }

private:
    template <class T, class M> void Apply(T& value, const M& marker) {
        if constexpr (std::is_base_of_v<DefaultValueAttribute<T>, M>) {
            bool isChanged = false;
            value = marker.GetDefaultValue(value, isChanged);
            _changed = _changed || isChanged;
        } else {
            static_assert(!std::is_base_of_v<DefaultValueAttributeBase, M>,
                          "This default is declared for another type than the member it is attached to.");
        }
    }

    bool _changed = false;
};

} // namespace Vesk::Serialization
