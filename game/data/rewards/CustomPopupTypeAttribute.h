#pragma once
// The popup that shows an enum member's thing, by the popup's class name (popups are templates
// loaded by that name).
#include <string_view>

namespace Vesk::Quillo {

struct CustomPopupTypeAttribute {
    std::string_view ClassName;
};

} // namespace Vesk::Quillo
